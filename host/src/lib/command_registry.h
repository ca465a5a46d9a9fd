#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "lib/outcome.h"
#include "lib/task_pool.h"
#include "lib/waiting_calls.h"

namespace grelune {

// The application's own commands (not plug-in calls). Names are matched by length, then by at
// most two exact byte comparisons; own commands are not subject to the page's capability.
class CommandRegistry {
public:
    // Keychain: on a thread of its own (the Secret Service may keep a call waiting for long), never
    // on the shared workers nor on the dispatching thread (the window's).
    enum class Runs { Task, Synchronous, Keychain };
    enum class ArgType { String, Object, Array, UnsignedInteger };
    struct Arg {
        std::string_view key;
        ArgType type;
    };
    // Receives the arguments already checked against the command's keys.
    using Body = std::function<Outcome(const Json& args)>;

    struct Command {
        std::string_view name;
        Runs runs;
        std::vector<Arg> args;
        Body body;
        std::string_view item = {};  // for a keychain command: the item it reads or writes
    };

    explicit CommandRegistry(TaskPool& tasks);

    // Returns false when the name is not one of the commands; otherwise answers through `done`
    // (synchronous commands before returning, the others when they finish).
    bool dispatch(std::string_view name, const Json& args, Responder done);

    // Installs the body of a command; returns false for an unknown name.
    bool set_body(std::string_view name, Body body);

    static constexpr std::size_t kShortest = 9;
    static constexpr std::size_t kLongest = 30;

private:
    Command* find(std::string_view name);
    static Outcome run(const Command& cmd, const Json& args);

    TaskPool& tasks_;
    std::vector<Command> commands_;
    std::array<std::array<Command*, 2>, kLongest + 1> by_length_{};
    // Last, so it is destroyed first: its threads run the commands above.
    WaitingCalls keychain_calls_;
};

}  // namespace grelune
