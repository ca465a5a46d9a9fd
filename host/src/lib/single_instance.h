#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace grelune {

// One running application per state folder: the first start holds a lock there and listens on
// a local socket beside it; a later start asks it to bring its window to the front and ends.
class SingleInstance {
public:
    enum class Start {
        First,   // this process is the application: call listen() (error() may hold a warning)
        Raised,  // the running one brings its window to the front: end this process
        Failed,  // neither could be done (see error())
    };

    // `wait_for_lock`: instead of raising the running one, wait until it has ended (a driven
    // test start wants a window of its own). `patience` bounds every wait.
    static std::unique_ptr<SingleInstance> start(const std::filesystem::path& folder, bool wait_for_lock,
                                                 std::chrono::milliseconds patience = std::chrono::seconds(20));

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Start outcome() const { return outcome_; }
    const std::string& error() const { return error_; }

    // First only: from now on each later start calls `raise` (on a thread of its own) and is told
    // whether the window will come to the front (false once the window is gone: it then waits
    // for the lock and starts anew).
    void listen(std::function<bool()> raise);
    // Stops answering later starts; the lock is kept until this object goes.
    void stop_listening();

private:
    SingleInstance() = default;
    void serve();

    Start outcome_ = Start::Failed;
    std::string error_;
    std::filesystem::path socket_path_;
    int lock_fd_ = -1;
    int listen_fd_ = -1;
    std::function<bool()> raise_;
    std::atomic<bool> stopping_{false};
    std::thread listener_;
};

}  // namespace grelune
