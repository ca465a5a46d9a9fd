/*
 * Opens web, mail and telephone addresses, folders and PDF files in the user's default
 * application. invoke moves the call to the task pool and run selects the operation. An address
 * must match a scheme list and a path must pass the scope and the type rules before either reaches
 * the Launcher. Refusals and launch errors return as failed Outcomes, with the launcher's own text
 * added where there is one.
 */
#include "plugins/opener_plugin.h"

#include <cctype>
#include <memory>
#include <system_error>

#include <gio/gio.h>

#include "plugins/file_io.h"
#include "plugins/plugin_args.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

// Has no state of its own, so several worker threads can share one instance.
class GioLauncher final : public Launcher {
public:
    std::string launch(const std::string& uri) override {
        GError* error = nullptr;
        if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return {};
        // GIO leaves the error for the caller to free. The returned string is built from the
        // message before `owned` releases it.
        std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        return owned ? owned->message : "no application can open it";
    }
};

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::string file_uri(const fs::path& p) {
    std::unique_ptr<char, decltype(&g_free)> uri(g_filename_to_uri(p.c_str(), nullptr, nullptr), g_free);
    if (!uri) throw OperationError("cannot open " + p.native() + ": not a valid file name");
    return uri.get();
}

// Only the part from the last dot counts: "Report.PDF" passes, "a.pdf.sh" does not.
bool is_pdf(const fs::path& p) {
    std::string ext = p.extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".pdf";
}

}  // namespace

std::shared_ptr<Launcher> make_gio_launcher() { return std::make_shared<GioLauncher>(); }

bool opener_url_allowed(std::string_view url) {
    // The match is at the start of the text, so "file:" addresses are refused here; local files
    // have to go through open_path and its scope.
    for (std::string_view scheme : {"mailto:", "tel:", "http://", "https://"}) {
        if (starts_with_nocase(url, scheme)) return true;
    }
    return false;
}

OpenerPlugin::OpenerPlugin(TaskPool& tasks, Scope paths, std::shared_ptr<Launcher> launcher)
    : tasks_(tasks), paths_(std::move(paths)), launcher_(std::move(launcher)) {}

void OpenerPlugin::invoke(std::string_view operation, const Json& args, Responder done) {
    // Starting an application may wait on the session bus: not on the caller's thread.
    tasks_.spawn([this, op = std::string(operation), args, done = std::move(done)] { done(run(op, args)); });
}

Outcome OpenerPlugin::run(std::string_view op, const Json& args) const {
    return run_operation([&]() -> Outcome {
        if (op == "open_url") return open_url(text_arg(args, "url"));
        if (op == "open_path") return open_path(text_arg(args, "path"), false);
        if (op == "reveal_item_in_dir") return open_path(text_arg(args, "path"), true);
        return Outcome::failure("unknown operation plugin:opener|" + std::string(op));
    });
}

Outcome OpenerPlugin::open_url(const std::string& url) const {
    if (!opener_url_allowed(url)) return Outcome::failure("Not allowed to open url " + url);
    std::string error = launcher_->launch(url);
    if (!error.empty()) return Outcome::failure("cannot open " + url + ": " + error);
    return Outcome::success();
}

Outcome OpenerPlugin::open_path(const std::string& given, bool reveal) const {
    auto p = paths_.resolve(given);
    if (!p) return Outcome::failure("Not allowed to open path " + given);
    std::error_code ec;
    const fs::file_status st = fs::status(*p, ec);
    if (ec || !fs::exists(st)) {
        // describe needs a code even if the status says "not found" without setting an error.
        if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
        return Outcome::failure("cannot open " + given + ": " + describe(ec));
    }
    fs::path target = *p;
    if (reveal) {
        // The folder holding the item, when the scope admits it; the export folder itself (or a
        // granted folder) is shown as it is, never its parent, which may be the data folder.
        if (paths_.admits(p->parent_path())) target = p->parent_path();
        else if (!fs::is_directory(st)) return Outcome::failure("Not allowed to open path " + given);
    } else if (!fs::is_directory(st) && !(fs::is_regular_file(st) && is_pdf(*p))) {
        // A document the page wrote, or a folder: never a program or a script.
        return Outcome::failure("Not allowed to open path " + given + ": only folders and PDF files open");
    }
    // file_uri may throw OperationError, which is why this has to run inside run_operation.
    std::string error = launcher_->launch(file_uri(target));
    if (!error.empty()) return Outcome::failure("cannot open " + given + ": " + error);
    return Outcome::success();
}

}  // namespace grelune
