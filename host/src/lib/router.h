#pragma once

#include <functional>
#include <memory>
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

    static std::string encode(const Outcome& outcome);

private:
    Plugin* plugin(std::string_view name) const;

    CommandRegistry& commands_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
};

}  // namespace grelune
