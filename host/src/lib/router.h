#pragma once

#include <functional>
#include <memory>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_registry.h"
#include "plugins/plugin.h"

namespace grelune {

// Routes one page message {"cmd", "args"} to a plug-in (after the capability check) or to the
// command registry, and answers a JSON text {"ok":true,"value":…} or {"ok":false,"error":"…"}.
class Router {
public:
    using Reply = std::function<void(std::string)>;

    Router(CommandRegistry& commands, std::vector<std::unique_ptr<Plugin>> plugins);

    void handle(std::string_view message, Reply reply);
    void handle(std::string_view cmd, const Json& args, Responder done);

    // A request whose file contents travel raw (docs/bridge.md): checked against the capability
    // like a message, its header `path` percent-decoded into the argument `path`.
    void handle_bytes(BytesRequest request, BytesResponder done);

    static std::string encode(const Outcome& outcome);

    // Deeper messages are refused before they are parsed: the page's own are a few levels deep.
    static constexpr int kMaxDepth = 64;

    // At exit: the plug-ins finish what is queued (their answers still go out) and are destroyed;
    // later messages are answered with a refusal.
    void close();

private:
    Plugin* plugin(std::string_view name);
    // The plug-in a "plugin:<name>|<operation>" call may reach, or the refusal to answer.
    Plugin* checked_target(std::string_view cmd, std::string_view& op, std::string& refusal);

    CommandRegistry& commands_;
    std::mutex mutex_;  // guards plugins_ against close()
    std::vector<std::unique_ptr<Plugin>> plugins_;
    std::atomic<bool> closed_{false};
};

}  // namespace grelune
