/*
 * Builds GTK choosers and message boxes and hands the user's answer to a callback. Each entry
 * point moves its arguments into a closure for the main thread, so none waits for the user: the
 * call ends once the dialog is queued or shown. The callback is put on the heap and passed to the
 * dialog's "response" handler, which takes ownership, disposes of the dialog and then calls it.
 * Opening and saving share the same path: filters first, then the starting location, then
 * run_chooser.
 */
#include "shell/gtk_dialogs.h"

#include <cctype>
#include <memory>
#include <system_error>

#include <gtk/gtk.h>

#include "shell/main_thread.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

// The application's window: the active one, else the first visible one.
GtkWindow* parent_window() {
    GList* all = gtk_window_list_toplevels();
    GtkWindow* chosen = nullptr;
    for (GList* l = all; l; l = l->next) {
        auto* w = GTK_WINDOW(l->data);
        // Menus and tooltips are toplevels in this list too, but of the popup type, so they are
        // passed over.
        if (!gtk_widget_get_visible(GTK_WIDGET(w)) || gtk_window_get_window_type(w) != GTK_WINDOW_TOPLEVEL) continue;
        if (gtk_window_is_active(w)) {
            chosen = w;
            break;
        }
        // Kept only as a fallback: the loop goes on, since a later window may be the active one.
        if (!chosen) chosen = w;
    }
    // Frees the list cells only; the windows belong to GTK. With no match the result is null, and
    // the dialog has no parent.
    g_list_free(all);
    return chosen;
}

// "*.[pP][dD][fF]": extensions match whatever their case.
std::string any_case_pattern(const std::string& ext) {
    // Without this case "*" would become "*.[*]", which matches only names ending in a literal
    // star.
    if (ext == "*") return "*";
    std::string pattern = "*.";
    // Unsigned, because std::isalpha is undefined for negative values, which the bytes of a UTF-8
    // name can be as plain char.
    for (unsigned char c : ext) {
        if (std::isalpha(c)) {
            pattern += '[';
            pattern += static_cast<char>(std::tolower(c));
            pattern += static_cast<char>(std::toupper(c));
            pattern += ']';
        } else if (c == '[' || c == ']' || c == '*' || c == '?') {
            // Inside brackets a wildcard stands for itself: "c?" gives "*.[cC][?]".
            pattern += '[';
            pattern += static_cast<char>(c);
            pattern += ']';
        } else {
            pattern += static_cast<char>(c);
        }
    }
    return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<DialogBackend::Filter>& filters) {
    for (const auto& f : filters) {
        GtkFileFilter* filter = gtk_file_filter_new();  // floating: the chooser takes it
        gtk_file_filter_set_name(filter, f.name.c_str());
        // A file is shown when one of the filter's patterns matches it.
        for (const auto& ext : f.extensions) gtk_file_filter_add_pattern(filter, any_case_pattern(ext).c_str());
        gtk_file_chooser_add_filter(chooser, filter);
    }
}

// Opens the chooser on the default path: a folder is shown, a file is preselected or named.
void apply_default_path(GtkFileChooser* chooser, const std::optional<fs::path>& p, bool saving) {
    if (!p) return;
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing through GTK's C code.
    if (p->is_absolute() && fs::is_directory(*p, ec)) {
        gtk_file_chooser_set_current_folder(chooser, p->c_str());
        return;
    }
    // "/home/u/a.pdf" opens "/home/u". A relative path sets no folder, so when saving it gives
    // only the name, and when opening it has no effect.
    if (p->is_absolute()) gtk_file_chooser_set_current_folder(chooser, p->parent_path().c_str());
    if (saving) {
        gtk_file_chooser_set_current_name(chooser, p->filename().c_str());
    } else if (p->is_absolute() && fs::exists(*p, ec)) {
        gtk_file_chooser_set_filename(chooser, p->c_str());
    }
}

using Answer = std::function<void(std::vector<fs::path>)>;

// Shows a native chooser and answers with the chosen paths (none when cancelled).
void run_chooser(GtkFileChooserNative* native, Answer done) {
    // On the heap because the dialog is answered after this function has returned.
    auto* answer = new Answer(std::move(done));
    g_signal_connect(native, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
                         // Takes the callback back, so it is freed when the handler ends, even if
                         // the call throws.
                         std::unique_ptr<Answer> answer(static_cast<Answer*>(data));
                         std::vector<fs::path> chosen;
                         if (response == GTK_RESPONSE_ACCEPT) {
                             GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
                             for (GSList* l = names; l; l = l->next) chosen.emplace_back(static_cast<char*>(l->data));
                             // The caller owns both the list and its strings; the paths above are
                             // already copies.
                             g_slist_free_full(names, g_free);
                         }
                         // Drops the reference held since creation; a native chooser is no widget
                         // that GTK would destroy itself.
                         g_object_unref(dialog);
                         (*answer)(std::move(chosen));
                     }),
                     answer);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

// The result points into the argument, which must outlive its use.
const char* or_null(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

}  // namespace

void GtkDialogBackend::message(std::string title, std::string text, MessageKind kind, std::function<void()> done) {
    invoke_on_main_thread([title = std::move(title), text = std::move(text), kind, done = std::move(done)] {
        // A kind that is neither an error nor a warning is shown as information.
        GtkMessageType type = kind == MessageKind::Error     ? GTK_MESSAGE_ERROR
                              : kind == MessageKind::Warning ? GTK_MESSAGE_WARNING
                                                             : GTK_MESSAGE_INFO;
        auto flags = static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT);
        // The text goes through "%s" so that a percent sign in it is not read as a format.
        GtkWidget* dialog =
            gtk_message_dialog_new(parent_window(), flags, type, GTK_BUTTONS_OK, "%s", text.c_str());
        gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
        auto* answer = new std::function<void()>(done);
        // Closing the window also emits "response", so the response code is ignored and the
        // callback runs either way.
        g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint, gpointer data) {
                             std::unique_ptr<std::function<void()>> answer(static_cast<std::function<void()>*>(data));
                             gtk_widget_destroy(GTK_WIDGET(d));
                             (*answer)();
                         }),
                         answer);
        gtk_widget_show(dialog);
    });
}

void GtkDialogBackend::open(OpenRequest request, std::function<void(std::vector<fs::path>)> done) {
    invoke_on_main_thread([request = std::move(request), done = std::move(done)] {
        auto action = request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
        GtkFileChooserNative* native =
            gtk_file_chooser_native_new(or_null(request.title), parent_window(), action, nullptr, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(native);
        gtk_file_chooser_set_select_multiple(chooser, request.multiple);
        // Limits the choice to local files, which have a path to return.
        gtk_file_chooser_set_local_only(chooser, TRUE);
        // Name patterns have no use when picking folders.
        if (!request.directory) add_filters(chooser, request.filters);
        apply_default_path(chooser, request.default_path, false);
        run_chooser(native, done);
    });
}

void GtkDialogBackend::save(SaveRequest request, std::function<void(std::optional<fs::path>)> done) {
    invoke_on_main_thread([request = std::move(request), done = std::move(done)] {
        GtkFileChooserNative* native = gtk_file_chooser_native_new(or_null(request.title), parent_window(),
                                                                   GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(native);
        // The chooser itself asks before an existing file is picked, so the callback receives a
        // name the user has confirmed.
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_file_chooser_set_local_only(chooser, TRUE);
        add_filters(chooser, request.filters);
        apply_default_path(chooser, request.default_path, true);
        // Adapts the list to a single path: cancelling gives an empty list and so nullopt.
        run_chooser(native, [done](std::vector<fs::path> chosen) {
            done(chosen.empty() ? std::nullopt : std::optional<fs::path>(chosen.front()));
        });
    });
}

}  // namespace grelune
