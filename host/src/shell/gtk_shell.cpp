// The GTK 3 + WebKitGTK 4.1 backend of the shell.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <sys/prctl.h>
#include <csignal>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "lib/asset_server.h"
#include "lib/download_name.h"
#include "lib/percent_decode.h"
#include "lib/page_recovery.h"
#include "plugins/file_io.h"
#include "shell/gobject_ptr.h"
#include "shell/main_thread.h"
#include "shell/webkit_ptr.h"
#include "shell/shell.h"

namespace grelune {

namespace {

constexpr const char* kHandler = "grelune";

void finish_with_bytes(WebKitURISchemeRequest* request, std::string body, const std::string& media_type,
                       const std::vector<std::pair<std::string, std::string>>& headers, guint status = 200) {
    auto* copy = new std::string(std::move(body));
    GBytes* bytes = g_bytes_new_with_free_func(copy->data(), copy->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); }, copy);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    const gint64 length = static_cast<gint64>(g_bytes_get_size(bytes));
    g_bytes_unref(bytes);
    WebKitPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), length));
    webkit_uri_scheme_response_set_status(response.get(), status, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), media_type.c_str());
    SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(h, "Content-Type", media_type.c_str());
    for (const auto& [name, value] : headers) soup_message_headers_append(h, name.c_str(), value.c_str());
    webkit_uri_scheme_response_set_http_headers(response.get(), h);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void finish_with_error(WebKitURISchemeRequest* request, const std::string& message) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, message.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// The system's languages as the page's preferred ones ("de_DE.UTF-8" gives "de-DE", then "de").
void prefer_system_languages(WebKitWebContext* context) {
    std::vector<std::string> tags;
    for (const gchar* const* name = g_get_language_names(); *name; ++name) {
        std::string tag = *name;
        if (tag == "C" || tag == "POSIX" || tag.find_first_of(".@") != std::string::npos) continue;
        std::replace(tag.begin(), tag.end(), '_', '-');
        tags.push_back(std::move(tag));
    }
    std::vector<const gchar*> list;
    for (const auto& t : tags) list.push_back(t.c_str());
    list.push_back(nullptr);
    webkit_web_context_set_preferred_languages(context, list.data());
}

// The replies the page waits for, each with the context its answer is made in. WebKit objects
// stay on the main thread: a worker refers to a reply by its number only.
class PendingReplies {
public:
    PendingReplies() = default;
    PendingReplies(const PendingReplies&) = delete;
    PendingReplies& operator=(const PendingReplies&) = delete;
    ~PendingReplies() {
        // Only once the window is gone, maybe on a worker: WebKit can no longer take them back,
        // and the process is ending.
        for (auto& [id, waiting] : waiting_) {
            (void)waiting.reply.release();
            (void)waiting.context.release();
        }
    }

    // On the main thread.
    std::uint64_t add(WebKitScriptMessageReply* reply, JSCContext* context) {
        const std::uint64_t id = next_++;
        waiting_.emplace(id, Waiting{ScriptReplyPtr(webkit_script_message_reply_ref(reply)),
                                     WebKitPtr<JSCContext>(JSC_CONTEXT(g_object_ref(context)))});
        return id;
    }

    // Returns the answer to the page and lets the reply go. Once the window is gone this may run
    // on the answering thread (nothing else runs the loop then): the answer is dropped.
    void answer(std::uint64_t id, const std::string& text) {
        if (closed_.load() || !on_main_thread()) return;
        auto it = waiting_.find(id);
        if (it == waiting_.end()) return;
        Waiting waiting = std::move(it->second);
        waiting_.erase(it);
        WebKitPtr<JSCValue> result(jsc_value_new_string(waiting.context.get(), text.c_str()));
        webkit_script_message_reply_return_value(waiting.reply.get(), result.get());
    }

    // The window is destroyed: no answer goes out any more.
    void close() { closed_.store(true); }

private:
    struct Waiting {
        ScriptReplyPtr reply;
        WebKitPtr<JSCContext> context;
    };
    std::unordered_map<std::uint64_t, Waiting> waiting_;
    std::uint64_t next_ = 1;
    std::atomic<bool> closed_{false};
};

class GtkShell final : public Shell {
public:
    using Shell::Shell;

protected:
    bool create_window_impl() override;
    int run_loop_impl() override {
        gtk_main();
        return 0;
    }
    void post_impl(std::function<void()> fn) override { invoke_on_main_thread(std::move(fn)); }
    void present_impl() override {
        if (alive_->load() && window_) gtk_window_present(GTK_WINDOW(window_));
    }

private:
    static void on_app_request(WebKitURISchemeRequest* request, gpointer self);
    static void on_asset_request(WebKitURISchemeRequest* request, gpointer self);
    void on_bytes_request(WebKitURISchemeRequest* request, std::string_view command);
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                               gpointer self);
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self);
    static WebKitWebView* on_automation_view(WebKitAutomationSession*, gpointer self);
    static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self);
    static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self);

    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    PageRecovery recovery_;
    // False once the window is destroyed.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<PendingReplies> replies_ = std::make_shared<PendingReplies>();
    const BridgeToken bridge_token_;
};

void GtkShell::on_app_request(WebKitURISchemeRequest* request, gpointer self) {
    auto* shell = static_cast<GtkShell*>(self);
    const std::string_view path = webkit_uri_scheme_request_get_path(request);
    if (path.starts_with(kBytesPath)) {
        shell->on_bytes_request(request, path.substr(kBytesPath.size()));
        return;
    }
    try {
        AssetResponse r = shell->hooks_.serve_app(webkit_uri_scheme_request_get_path(request));
        finish_with_bytes(request, std::move(r.body), r.media_type, r.headers);
    } catch (const std::exception& e) {
        finish_with_error(request, e.what());
    }
}

// File contents as raw bytes: the command runs on a worker, which reads the body there; only
// the answer comes back to this thread, as bytes handed to WebKit without a copy or a parse.
void GtkShell::on_bytes_request(WebKitURISchemeRequest* request, std::string_view command) {
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    const char* view_uri = webkit_web_view_get_uri(view_);
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    auto header = [headers](std::string_view name) -> const char* {
        return headers ? soup_message_headers_get_one(headers, std::string(name).c_str()) : nullptr;
    };
    BytesCaller caller{method ? method : "", webkit_uri_scheme_request_get_web_view(request) == view_,
                       view_uri ? view_uri : "", std::nullopt, ""};
    if (const char* origin = header("Origin")) caller.origin = origin;
    if (const char* token = header(BridgeToken::kHeader)) caller.token = token;
    if (!bytes_caller_allowed(caller, bridge_token_)) {
        finish_with_bytes(request, "bridge refused", "text/plain; charset=utf-8", {}, 403);
        return;
    }
    BytesRequest bytes{percent_decode(command), std::nullopt, false, nullptr};
    if (const char* path = header("path")) bytes.path = path;
    const char* append = header("append");
    bytes.append = append && std::string_view(append) == "true";
    // Both are let go on this thread, once answered.
    GInputStream* body = webkit_uri_scheme_request_get_http_body(request);
    g_object_ref(request);
    bytes.body = [body] {
        std::string all;
        if (!body) return all;
        char chunk[65536];
        gssize n;
        GError* error = nullptr;
        while ((n = g_input_stream_read(body, chunk, sizeof chunk, nullptr, &error)) > 0) all.append(chunk, n);
        if (n < 0) {  // a body cut short is never written as if whole
            std::string why = error ? error->message : "unknown error";
            g_clear_error(&error);
            throw std::runtime_error("the request's body could not be read: " + why);
        }
        return all;
    };
    hooks_.on_bytes(std::move(bytes), [alive = alive_, request, body](BytesOutcome outcome) {
        invoke_on_main_thread([alive, request, body, outcome = std::move(outcome)]() mutable {
            // The window is gone (this may then run on the answering worker): WebKit's objects
            // are left alone, as the process is ending.
            if (!alive->load() || !on_main_thread()) return;
            WebKitPtr<WebKitURISchemeRequest> held(request);
            WebKitPtr<GInputStream> read(body);
            if (outcome.ok) {
                finish_with_bytes(request, std::move(outcome.bytes), "application/octet-stream", {});
            } else {
                finish_with_bytes(request, std::move(outcome.error), "text/plain; charset=utf-8", {}, 400);
            }
        });
    });
}

void GtkShell::on_asset_request(WebKitURISchemeRequest* request, gpointer self) {
    auto* shell = static_cast<GtkShell*>(self);
    const std::filesystem::path path = percent_decode(webkit_uri_scheme_request_get_path(request));
    if (!path.is_absolute() || !shell->hooks_.asset_allowed(path)) {
        finish_with_error(request, "asset outside the allowed scope");
        return;
    }
    std::string body;
    if (read_whole_file(path, body, shell->hooks_.asset_allowed)) {
        finish_with_error(request, "asset not found");
        return;
    }
    finish_with_bytes(request, std::move(body), AssetServer::media_type(path.extension().string()),
                      {{"Access-Control-Allow-Origin", "app://localhost"}});
}

gboolean GtkShell::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                              gpointer self) {
    auto* shell = static_cast<GtkShell*>(self);
    // Only the application's own page may reach the bridge.
    const char* uri = webkit_web_view_get_uri(shell->view_);
    if (!uri || !is_app_uri(uri) || !jsc_value_is_string(value)) {
        webkit_script_message_reply_return_error_message(reply, "bridge refused");
        return TRUE;
    }
    gchar* text = jsc_value_to_string(value);
    std::string message(text);
    g_free(text);
    const std::uint64_t id = shell->replies_->add(reply, jsc_value_get_context(value));
    // The answer may come from any thread, after the window is gone (and the shell with it): it
    // carries the reply's number and the text, nothing of WebKit, and is handed back to the main
    // thread, where the reply waits.
    shell->hooks_.on_message(std::move(message), [replies = shell->replies_, id](std::string answer) {
        invoke_on_main_thread([replies, id, answer = std::move(answer)] { replies->answer(id, answer); });
    });
    return TRUE;
}

gboolean GtkShell::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer self) {
    auto* shell = static_cast<GtkShell*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const std::string uri = webkit_uri_request_get_uri(request);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_app_uri(uri)) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    // A document the page made itself (a blob of its own origin) is saved as a download.
    if (uri.starts_with("blob:app://localhost/")) {
        webkit_policy_decision_download(decision);
        return TRUE;
    }
    // Every other origin stays out of the window; links the user follows open outside.
    webkit_policy_decision_ignore(decision);
    if (webkit_navigation_action_is_user_gesture(action) || type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        shell->hooks_.open_external(uri);
    }
    return TRUE;
}

// Downloads go to the user's download folder, never where the page would say.
gboolean GtkShell::on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self) {
    auto* shell = static_cast<GtkShell*>(self);
    std::filesystem::path folder = shell->paths_.downloads.empty() ? shell->paths_.home / "Downloads" : shell->paths_.downloads;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path target = download_destination(folder, suggested ? suggested : "");
    std::unique_ptr<char, decltype(&g_free)> uri(g_filename_to_uri(target.c_str(), nullptr, nullptr), g_free);
    if (ec || !uri) {
        webkit_download_cancel(download);
        return TRUE;
    }
    webkit_download_set_allow_overwrite(download, FALSE);
    webkit_download_set_destination(download, uri.get());
    return TRUE;
}

WebKitWebView* GtkShell::on_automation_view(WebKitAutomationSession*, gpointer self) {
    return static_cast<GtkShell*>(self)->view_;
}

// The first of the system's languages, as a bare code ("de_DE.UTF-8" gives "de").
std::string system_language() {
    const gchar* const* names = g_get_language_names();
    std::string tag = names && *names ? *names : "";
    return tag.substr(0, tag.find_first_of("_.@-"));
}

// A page whose process ended leaves a frozen window: bring it back, or say why it cannot.
void GtkShell::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                         gpointer self) {
    auto* shell = static_cast<GtkShell*>(self);
    const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                    ? "crashed"
                      : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit"
                                                                           : "was ended by the program";
    // Ended on purpose, or with the window going away: nothing to recover.
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API || !shell->alive_->load()) {
        std::fprintf(stderr, "web view: the page's process %s\n", why);
        return;
    }
    if (shell->recovery_.on_process_ended(PageRecovery::Clock::now()) == PageRecovery::Action::Reload) {
        std::fprintf(stderr, "web view: the page's process %s; reloading (%d of %d)\n", why,
                     shell->recovery_.reloads_in_row(), PageRecovery::kMaxReloadsInARow);
        webkit_web_view_reload(view);  // the same route the user was on
        return;
    }
    std::fprintf(stderr, "web view: the page's process %s again; showing the message instead of reloading\n", why);
    const std::string html = page_ended_message_html(system_language(), shell->window_config_.url);
    webkit_web_view_load_alternate_html(view, html.c_str(), shell->window_config_.url.c_str(), nullptr);
}

bool GtkShell::create_window_impl() {
    if (!gtk_init_check(nullptr, nullptr)) return false;

    // The web view's own data lives outside every folder the page may write.
    const std::string data_dir = (paths_.cache / "webview" / "data").string();
    const std::string cache_dir = (paths_.cache / "webview" / "cache").string();
    WebKitPtr<WebKitWebsiteDataManager> manager(WEBKIT_WEBSITE_DATA_MANAGER(
        g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data_dir.c_str(),
                     "base-cache-directory", cache_dir.c_str(), nullptr)));
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager.get());
    // One page that never navigates away, served from memory by the host: no cache of earlier
    // pages, but a small memory cache, without which every preloaded script and font (and each
    // module a lazy screen preloads) is fetched a second time when used, on the start's path.
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);

    prefer_system_languages(context);
    g_signal_connect(context, "download-started",
                     G_CALLBACK(+[](WebKitWebContext*, WebKitDownload* download, gpointer self) {
                         g_signal_connect(download, "decide-destination",
                                          G_CALLBACK(&GtkShell::on_decide_destination), self);
                     }),
                     this);
    webkit_web_context_register_uri_scheme(context, "app", &GtkShell::on_app_request, this, nullptr);
    webkit_web_context_register_uri_scheme(context, "asset", &GtkShell::on_asset_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "app");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "app");
    webkit_security_manager_register_uri_scheme_as_secure(security, "asset");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "asset");

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler_with_reply(content, kHandler, nullptr);
    g_signal_connect(content, "script-message-with-reply-received::grelune", G_CALLBACK(&GtkShell::on_message), this);
    // The page's token for raw-bytes requests: its top frame only, and only on the application's origin.
    const char* const own_pages[] = {"app://localhost/*", nullptr};
    WebKitUserScript* token_script =
        webkit_user_script_new(bridge_token_.page_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, own_pages, nullptr);
    webkit_user_content_manager_add_script(content, token_script);
    webkit_user_script_unref(token_script);

#ifdef GRELUNE_AUTOMATION
    const gboolean automated = automation_ ? TRUE : FALSE;
    if (automation_) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started",
                         G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                             WebKitApplicationInfo* info = webkit_application_info_new();
                             webkit_application_info_set_name(info, "grelune");
                             webkit_application_info_set_version(info, GRELUNE_VERSION_MAJOR, GRELUNE_VERSION_MINOR,
                                                                 GRELUNE_VERSION_PATCH);
                             webkit_automation_session_set_application_info(session, info);
                             webkit_application_info_unref(info);
                             g_signal_connect(session, "create-web-view",
                                              G_CALLBACK(&GtkShell::on_automation_view), self);
                         }),
                         this);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
#else
    const gboolean automated = FALSE;
#endif

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                                         "is-controlled-by-automation", automated, nullptr));
    WebKitUnref{}(content);
    WebKitUnref{}(context);

    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, TRUE);
    webkit_settings_set_enable_developer_extras(settings, automated);
    // Under automation the camera is WebKit's mock device, so tests see a picture without hardware.
    webkit_settings_set_enable_mock_capture_devices(settings, automated);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&GtkShell::on_decide_policy), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&GtkShell::on_web_process_terminated), this);
    g_signal_connect(view_, "permission-request",
                     G_CALLBACK(+[](WebKitWebView*, WebKitPermissionRequest* request, gpointer) -> gboolean {
                         // The camera of the material form; nothing else is granted.
                         if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
                             webkit_permission_request_allow(request);
                         } else {
                             webkit_permission_request_deny(request);
                         }
                         return TRUE;
                     }),
                     nullptr);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), window_config_.title.c_str());
    gtk_window_set_role(GTK_WINDOW(window_), window_config_.label.c_str());
    gtk_window_set_icon_name(GTK_WINDOW(window_), kAppIdentifier);
    gtk_window_set_default_size(GTK_WINDOW(window_), window_config_.width, window_config_.height);
    GdkGeometry hints{};
    hints.min_width = window_config_.min_width;
    hints.min_height = window_config_.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

    // Closing asks the page first (its unsaved-changes guard), then the view closes the window.
    g_signal_connect(window_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer view) -> gboolean {
                         webkit_web_view_try_close(WEBKIT_WEB_VIEW(view));
                         return TRUE;
                     }),
                     view_);
    g_signal_connect(view_, "close", G_CALLBACK(+[](WebKitWebView*, gpointer window) {
                         gtk_widget_destroy(GTK_WIDGET(window));
                     }),
                     window_);
    g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                         static_cast<GtkShell*>(self)->alive_->store(false);
                         static_cast<GtkShell*>(self)->replies_->close();
                         gtk_main_quit();
                     }),
                     this);

    webkit_web_view_load_uri(view_, window_config_.url.c_str());
    gtk_widget_show_all(window_);
    return true;
}

}  // namespace

void prepare_platform_environment() {
    // The page is painted on the CPU and only composited with GL: a screen of forms and lists
    // gains nothing from GPU painting, whose contexts and caches (a software rasteriser's
    // compiler where there is no GPU) weigh more than the rest of the page's process.
    // A value the user set is kept.
    g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
}

std::unique_ptr<Shell> make_platform_shell(WindowConfig window_config, ShellHooks hooks, AppPaths paths, bool automation) {
    return std::make_unique<GtkShell>(std::move(window_config), std::move(hooks), std::move(paths), automation);
}

}  // namespace grelune
