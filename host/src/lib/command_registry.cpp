/*
 * Keeps a fixed table of named commands and answers calls to them. The constructor declares each
 * command's arguments and gives it a placeholder body, which set_body replaces; dispatch then
 * looks the name up, chooses where the call runs, and leaves the argument check and the error
 * handling to run. The length index and the queued calls hold plain pointers into the table, so it
 * must not grow once built. Replacing a body takes no lock, so bodies have to be installed before
 * calls arrive.
 */
#include "lib/command_registry.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace grelune {
namespace {

using Runs = CommandRegistry::Runs;
using T = CommandRegistry::ArgType;

CommandRegistry::Body not_yet(std::string_view name) {
    std::string text = "commande « " + std::string(name) + " » indisponible dans cette version";
    return [text](const Json&) { return Outcome::failure(text); };
}

bool has_type(const Json& v, T type) {
    switch (type) {
        case T::String: return v.is_string();
        case T::Object: return v.is_object();
        case T::Array: return v.is_array();
        // A non-negative number stored as signed passes too: 5 is accepted either way, while -1
        // and 5.0 are refused.
        case T::UnsignedInteger: return v.is_number_unsigned() || (v.is_number_integer() && v.get<long long>() >= 0);
    }
    return false;
}

const char* type_name(T type) {
    switch (type) {
        case T::String: return "a string";
        case T::Object: return "an object";
        case T::Array: return "a list";
        case T::UnsignedInteger: return "an unsigned integer";
    }
    return "a value";
}

}  // namespace

CommandRegistry::CommandRegistry(TaskPool& tasks) : tasks_(tasks) {
    const std::vector<Arg> ai_common = {{"lang", T::String}, {"token", T::String}};
    // Takes the first list by value and appends to that copy, so the shared arguments come last
    // and are also checked last.
    auto with = [](std::vector<Arg> a, const std::vector<Arg>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    commands_ = {
        {"smtp_test", Runs::Task, {{"payload", T::Object}}, {}},
        {"send_report_email", Runs::Task, {{"payload", T::Object}}, {}},
        {"ai_personalize_day", Runs::Task, with({{"activites", T::Array}, {"enfants", T::Array}}, ai_common), {}},
        {"ai_analyze_material", Runs::Task, with({{"nom", T::String}}, ai_common), {}},
        {"oauth_loopback_listen", Runs::Task, {{"expectedState", T::String}, {"timeoutSecs", T::UnsignedInteger}}, {}},
        {"keychain_get_device_key", Runs::Keychain, {}, {}, "sync-device-key"},
        {"keychain_set_device_key", Runs::Keychain, {{"value", T::String}}, {}, "sync-device-key"},
        {"keyring_set_smtp_password", Runs::Keychain, {{"value", T::String}}, {}, "smtp-password"},
        {"keyring_has_smtp_password", Runs::Keychain, {}, {}, "smtp-password"},
        {"keyring_clear_smtp_password", Runs::Keychain, {}, {}, "smtp-password"},
        {"ai_analyze_material_from_photo", Runs::Task,
         with({{"photoBase64", T::String}, {"mimeType", T::String}}, ai_common), {}},
    };
    for (auto& cmd : commands_) {
        cmd.body = not_yet(cmd.name);
        // The name's length is the index, so a name longer than kLongest would fall outside the
        // array and one shorter than kShortest could never be found. The present names run from 9
        // ("smtp_test") to 30 characters; adding one beyond these means changing the constants.
        auto& slot = by_length_[cmd.name.size()];
        if (slot[1]) throw std::logic_error("more than two command names of one length");
        (slot[0] ? slot[1] : slot[0]) = &cmd;
    }
}

CommandRegistry::Command* CommandRegistry::find(std::string_view name) {
    // This test also keeps the index below within the array.
    if (name.size() < kShortest || name.size() > kLongest) return nullptr;
    for (Command* cmd : by_length_[name.size()]) {
        if (cmd && std::memcmp(cmd->name.data(), name.data(), name.size()) == 0) return cmd;
    }
    return nullptr;
}

bool CommandRegistry::set_body(std::string_view name, Body body) {
    Command* cmd = find(name);
    if (!cmd) return false;
    cmd->body = std::move(body);
    return true;
}

Outcome CommandRegistry::run(const Command& cmd, const Json& args) {
    static const Json kEmpty = Json::object();
    // Arguments that are not an object, such as null or a list, count as an empty object: a
    // command without keys still runs, one with keys reports its first key as missing.
    const Json& given = args.is_object() ? args : kEmpty;
    for (const Arg& arg : cmd.args) {
        auto it = given.find(arg.key);
        // An explicit null is treated like an absent key; keys the command does not declare are
        // passed on unchecked.
        if (it == given.end() || it->is_null()) {
            return Outcome::failure("invalid args `" + std::string(arg.key) + "` for command `" +
                                    std::string(cmd.name) + "`: command " + std::string(cmd.name) +
                                    " missing required key " + std::string(arg.key));
        }
        if (!has_type(*it, arg.type)) {
            return Outcome::failure("invalid args `" + std::string(arg.key) + "` for command `" +
                                    std::string(cmd.name) + "`: expected " + type_name(arg.type));
        }
    }
    // An exception from the body becomes an ordinary failure, so the caller still gets an answer.
    try {
        return cmd.body(given);
    } catch (const std::exception& e) {
        return Outcome::failure(std::string("erreur interne : ") + e.what());
    }
}

bool CommandRegistry::dispatch(std::string_view name, const Json& args, Responder done) {
    Command* cmd = find(name);
    // `done` has not been called here: on false, the caller has to answer.
    if (!cmd) return false;
    if (cmd->runs == Runs::Synchronous) {
        done(run(*cmd, args));
    } else if (cmd->runs == Runs::Keychain) {
        // The same call made again while the first still waits (a reload of the page) joins it.
        keychain_calls_.run(std::string(cmd->item), std::string(cmd->name) + '\0' + args.dump(-1, ' ', false, Json::error_handler_t::replace),
                            [cmd, args] { return run(*cmd, args); }, std::move(done));
    } else {
        // The arguments are copied because the caller's may be gone when the task runs; `cmd`
        // stays a pointer, so the registry must outlive the queued tasks.
        tasks_.spawn([cmd, args, done = std::move(done)] { done(run(*cmd, args)); });
    }
    return true;
}

}  // namespace grelune
