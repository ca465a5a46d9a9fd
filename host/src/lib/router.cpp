/*
 * Takes the page's calls, as JSON text or as raw-bytes requests, to a plug-in or to the command
 * registry, and answers the refusals itself. Text is checked for depth and parsed before it
 * reaches the overload that separates "plugin:" calls from the application's own commands. Both
 * plug-in routes go through checked_target, so the capability check covers them alike. Closing
 * takes the plug-ins away, after which plug-in calls are refused.
 */
#include "lib/router.h"

#include "lib/percent_decode.h"
#include "plugins/capability.h"

namespace grelune {

Router::Router(CommandRegistry& commands, std::vector<std::unique_ptr<Plugin>> plugins)
    : commands_(commands), plugins_(std::move(plugins)) {}

std::string Router::encode(const Outcome& outcome) {
    Json reply = outcome.ok ? Json{{"ok", true}, {"value", outcome.value}} : Json{{"ok", false}, {"error", outcome.error}};
    // Invalid UTF-8 from a file or the database must not break the reply.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The lock covers the search only. The pointer returned is good until close() destroys the
// plug-in, which is why run() joins the queued tasks before closing.
Plugin* Router::plugin(std::string_view name) {
    std::lock_guard lock(mutex_);
    for (const auto& p : plugins_) {
        if (p->name() == name) return p.get();
    }
    return nullptr;
}

namespace {

// The deepest nesting of lists and objects in a JSON text, outside its strings; stops counting
// past `limit`.
int nesting(std::string_view text, int limit) {
    // For example, [[1],{}] gives 2, and {"a":"[["} gives 1 because brackets inside a string are
    // skipped. The escape flag keeps \" from ending the string.
    int depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Stopping at the first level past the limit is enough for the caller, which only
            // compares: with 64, the answer is at most 65.
            if (++depth > deepest && (deepest = depth) > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

void Router::close() {
    std::vector<std::unique_ptr<Plugin>> closing;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        // The list is emptied under the lock but destroyed after it is released, so a lookup made
        // while the plug-ins finish does not wait for them.
        closing.swap(plugins_);
    }
    closing.clear();  // each plug-in runs its queued work and answers it as it goes
}

void Router::handle(std::string_view message, Reply reply) {
    if (nesting(message, kMaxDepth) > kMaxDepth) {
        reply(encode(Outcome::failure("malformed message: nested deeper than " + std::to_string(kMaxDepth) + " levels")));
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    Json parsed = Json::parse(message, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("cmd") || !parsed["cmd"].is_string()) {
        reply(encode(Outcome::failure("malformed message")));
        return;
    }
    const std::string cmd = parsed["cmd"].get<std::string>();
    Json args = parsed.contains("args") ? parsed["args"] : Json::object();
    handle(cmd, args, [reply = std::move(reply)](Outcome o) { reply(encode(o)); });
}

Plugin* Router::checked_target(std::string_view cmd, std::string_view& op, std::string& refusal) {
    constexpr std::string_view kPrefix = "plugin:";
    // Callers must have checked the "plugin:" prefix; on a shorter text substr would throw.
    std::string_view rest = cmd.substr(kPrefix.size());
    auto bar = rest.find('|');
    std::string_view name = rest.substr(0, bar);
    // `op` is a view into `cmd` and lives no longer than it. Without a bar it is empty, and the
    // call is refused as not found.
    op = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    Plugin* target = plugin(name);
    // Tested before the missing plug-in, since close() empties the list and the answer would
    // otherwise be "not found".
    if (closed_) {
        refusal = "the application is closing";
    } else if (!target || op.empty()) {
        refusal = "command " + std::string(cmd) + " not found";
    } else if (!capability_allows(name, op)) {
        refusal = std::string(cmd) + " not allowed";
    } else {
        return target;
    }
    return nullptr;
}

void Router::handle(std::string_view cmd, const Json& args, Responder done) {
    if (cmd.starts_with("plugin:")) {
        std::string_view op;
        std::string refusal;
        if (Plugin* target = checked_target(cmd, op, refusal)) {
            target->invoke(op, args, std::move(done));
        } else {
            done(Outcome::failure(refusal));
        }
        return;
    }
    // dispatch consumes `done` even when it returns false without calling it; this copy gives the
    // answer then.
    Responder keep = done;
    if (!commands_.dispatch(cmd, args, std::move(done))) {
        keep(Outcome::failure("command " + std::string(cmd) + " not found"));
    }
}

void Router::handle_bytes(BytesRequest request, BytesResponder done) {
    // Only the body and the responder are moved out later, so this reference, and `op` within it,
    // stay valid for the error text.
    const std::string& cmd = request.cmd;
    std::string_view op;
    // Stands for commands without the prefix; checked_target overwrites it with its own reason.
    std::string refusal = "command " + cmd + " not found";
    Plugin* target = cmd.starts_with("plugin:") ? checked_target(cmd, op, refusal) : nullptr;
    if (target) {
        Json args = Json::object();
        // Without the header the key is left out rather than set to an empty text. The default
        // path form turns "a%20b+c" into "a b+c".
        if (request.path) args["path"] = percent_decode(*request.path);
        if (request.append) args["append"] = true;
        BytesResponder keep = done;
        if (target->invoke_bytes(op, args, std::move(request.body), std::move(done))) return;
        keep(BytesOutcome::failure("command " + cmd + " not found"));
        return;
    }
    done(BytesOutcome::failure(refusal));
}

}  // namespace grelune
