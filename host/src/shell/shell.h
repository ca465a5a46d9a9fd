#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/app_paths.h"
#include "lib/asset_server.h"
#include "lib/bridge_token.h"
#include "lib/outcome.h"

namespace grelune {

struct WindowConfig {
    std::string label = "main";
    std::string title = "Grelune";
    int width = 1440;
    int height = 900;
    int min_width = 1024;
    int min_height = 720;
    std::string url = "app://localhost/";  // index.html, through the route "/"
};

// What the platform backend asks of the platform-neutral host.
struct ShellHooks {
    // app://localhost/<path>: the embedded front end.
    std::function<AssetResponse(std::string_view path)> serve_app;
    // asset://localhost/<absolute path>: a local file, when its path is inside the asset scope.
    std::function<bool(const std::filesystem::path&)> asset_allowed;
    // One bridge message of the page; `reply` may be called from any thread.
    std::function<void(std::string message, std::function<void(std::string)> reply)> on_message;
    // A request of the application's own page carrying file contents as raw bytes
    // (POST app://localhost/ipc/<command>); `reply` may be called from any thread.
    std::function<void(BytesRequest request, BytesResponder reply)> on_bytes;
    // A link to another origin that the user followed: handed to the system.
    std::function<void(const std::string& uri)> open_external;
};

// One window holding one web view. A backend implements the *_impl hooks for its platform
// (GTK 3 + WebKitGTK here; a Cocoa one could sit beside it).
class Shell {
public:
    Shell(WindowConfig window_config, ShellHooks hooks, AppPaths paths, bool automation)
        : window_config_(std::move(window_config)), hooks_(std::move(hooks)), paths_(std::move(paths)), automation_(automation) {}
    virtual ~Shell() = default;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Creates the window and runs the event loop until the window closes.
    int run() {
        if (!create_window_impl()) return 1;
        return run_loop_impl();
    }

    // Runs `fn` on the thread of the event loop.
    void post(std::function<void()> fn) { post_impl(std::move(fn)); }

    // Brings the window to the front (a second start of the application asked for it); from any
    // thread, and nothing once the window is gone.
    void present() { post([this] { present_impl(); }); }

protected:
    virtual bool create_window_impl() = 0;
    virtual int run_loop_impl() = 0;
    virtual void post_impl(std::function<void()> fn) = 0;
    virtual void present_impl() = 0;

    WindowConfig window_config_;
    ShellHooks hooks_;
    AppPaths paths_;
    bool automation_;
};

std::unique_ptr<Shell> make_platform_shell(WindowConfig window_config, ShellHooks hooks, AppPaths paths, bool automation);

// Settings the platform's web engine reads from the environment; called first thing, before
// any other thread runs.
void prepare_platform_environment();

// True when `uri` is a page of the application itself (app://localhost/…).
inline bool is_app_uri(std::string_view uri) {
    return uri.starts_with("app://localhost/") || uri == "app://localhost";
}

// The path under app://localhost/ at which the page sends its raw-bytes requests.
inline constexpr std::string_view kBytesPath = "/ipc/";

// A raw-bytes request as the web view hands it over.
struct BytesCaller {
    std::string_view method;
    bool own_view = false;                   // made in the application's web view
    std::string_view view_uri;               // what that view shows
    std::optional<std::string_view> origin;  // WebKit sends none on a same-origin request
    std::string_view token;                  // the header `bridge-token`
};

// Whether a raw-bytes request may reach the plug-ins: a POST of the application's page in its
// own web view, carrying this start's token; an Origin, when one is sent, must be that page's.
inline bool bytes_caller_allowed(const BytesCaller& caller, const BridgeToken& token) {
    return caller.method == "POST" && caller.own_view && is_app_uri(caller.view_uri) &&
           (!caller.origin || *caller.origin == "app://localhost") && token.matches(caller.token);
}

}  // namespace grelune
