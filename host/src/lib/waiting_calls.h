#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "lib/outcome.h"

namespace grelune {

// Calls that may wait long on an outside service (the system keychain, whose Secret Service
// may never answer). Each waits on a thread of its own, never on the shared workers, so other
// commands go on being answered. A call identical (same key) to the newest one still pending of
// its group (the calls on one keychain item) joins it and receives its answer, so calls repeated
// while the service hangs do not pile up.
class WaitingCalls {
public:
    WaitingCalls() = default;
    // Waits for the calls still running (the keychain gives up at once when the application
    // closes).
    ~WaitingCalls();
    WaitingCalls(const WaitingCalls&) = delete;
    WaitingCalls& operator=(const WaitingCalls&) = delete;

    void run(std::string group, std::string key, std::function<Outcome()> work, Responder done);

    // Calls started and not yet answered (joined ones count once).
    std::size_t pending();

private:
    struct Call {
        std::string group;
        std::string key;
        std::vector<Responder> waiting;
    };
    struct State {
        std::mutex mutex;
        std::condition_variable finished;
        std::vector<std::shared_ptr<Call>> pending;  // oldest first
        std::size_t running = 0;                     // threads not yet done answering
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace grelune
