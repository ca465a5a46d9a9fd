#include "lib/router.h"

#include "plugins/capability.h"

namespace grelune {

Router::Router(CommandRegistry& commands, std::vector<std::unique_ptr<Plugin>> plugins)
    : commands_(commands), plugins_(std::move(plugins)) {}

std::string Router::encode(const Outcome& outcome) {
    Json reply = outcome.ok ? Json{{"ok", true}, {"value", outcome.value}} : Json{{"ok", false}, {"error", outcome.error}};
    // Invalid UTF-8 from a file or the database must not break the reply.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Plugin* Router::plugin(std::string_view name) const {
    for (const auto& p : plugins_) {
        if (p->name() == name) return p.get();
    }
    return nullptr;
}

void Router::handle(std::string_view message, Reply reply) {
    Json parsed = Json::parse(message, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("cmd") || !parsed["cmd"].is_string()) {
        reply(encode(Outcome::failure("malformed message")));
        return;
    }
    const std::string cmd = parsed["cmd"].get<std::string>();
    Json args = parsed.contains("args") ? parsed["args"] : Json::object();
    handle(cmd, args, [reply = std::move(reply)](Outcome o) { reply(encode(o)); });
}

void Router::handle(std::string_view cmd, const Json& args, Responder done) {
    constexpr std::string_view kPrefix = "plugin:";
    if (cmd.starts_with(kPrefix)) {
        std::string_view rest = cmd.substr(kPrefix.size());
        auto bar = rest.find('|');
        std::string_view name = rest.substr(0, bar);
        std::string_view op = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        Plugin* target = plugin(name);
        if (!target || op.empty()) {
            done(Outcome::failure("command " + std::string(cmd) + " not found"));
        } else if (!capability_allows(name, op)) {
            done(Outcome::failure(std::string(cmd) + " not allowed"));
        } else {
            target->invoke(op, args, std::move(done));
        }
        return;
    }
    Responder keep = done;
    if (!commands_.dispatch(cmd, args, std::move(done))) {
        keep(Outcome::failure("command " + std::string(cmd) + " not found"));
    }
}

}  // namespace grelune
