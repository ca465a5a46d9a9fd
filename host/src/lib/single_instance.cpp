/*
 * Lets one process per folder hold an flock on instance.lock and answer later starts through
 * instance.sock. start() tries the lock, asks the holder to raise itself unless told to wait for
 * the lock, and repeats until one of the two works or patience runs out. The lock holder then
 * calls listen(), whose thread runs serve() and answers one client at a time. The socket file is
 * created and removed only while the lock is held, which is why the destructor stops listening
 * first.
 */
#include "lib/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace grelune {
namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "ok\n";

bool socket_address(const std::filesystem::path& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // On Linux sun_path holds 108 bytes: a 107-byte path fits and keeps a zero after it, a
    // 108-byte one is refused.
    if (path.native().size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.native().size());
    return true;
}

// Asks the running application to come to the front; true when it said it will.
bool ask_to_raise(const std::filesystem::path& path) {
    sockaddr_un addr;
    if (!socket_address(path, addr)) return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Keeps a holder that accepts but never answers from blocking this start: after two seconds
    // the request counts as refused.
    timeval timeout{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    bool raised = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRaise - 1)) {
        char answer[8] = {};
        raised = ::recv(fd, answer, sizeof answer - 1, 0) == static_cast<ssize_t>(sizeof kRaised - 1) &&
                 std::strcmp(answer, kRaised) == 0;
    }
    ::close(fd);
    return raised;
}

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::start(const std::filesystem::path& folder, bool wait_for_lock,
                                                      std::chrono::milliseconds patience) {
    std::unique_ptr<SingleInstance> self(new SingleInstance());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    self->socket_path_ = folder / "instance.sock";
    // O_CLOEXEC matters for the lock: an flock lasts while any copy of the descriptor is open, so
    // a launched program inheriting it would keep the folder taken.
    self->lock_fd_ = ::open((folder / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (self->lock_fd_ < 0) {
        // A state folder that cannot be written must not keep the application from starting.
        self->error_ = "cannot open " + (folder / "instance.lock").native() + ": " + std::strerror(errno);
        self->outcome_ = Start::First;
        return self;
    }
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(self->lock_fd_, LOCK_EX | LOCK_NB) == 0) {
            self->outcome_ = Start::First;
            return self;
        }
        // Any other errno is final, and outcome_ keeps its initial Failed.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            self->error_ = std::string("cannot lock the instance file: ") + std::strerror(errno);
            return self;
        }
        // The running one may be starting (not listening yet) or ending (no window any more):
        // ask again, or take its place once it has gone.
        if (!wait_for_lock && ask_to_raise(self->socket_path_)) {
            self->outcome_ = Start::Raised;
            return self;
        }
        // Checked after an attempt, so even zero patience tries the lock once.
        if (std::chrono::steady_clock::now() > until) {
            self->error_ = "another start of the application holds " + folder.native() + " and does not answer";
            return self;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void SingleInstance::listen(std::function<bool()> raise) {
    if (outcome_ != Start::First || lock_fd_ < 0 || listener_.joinable()) return;
    sockaddr_un addr;
    if (!socket_address(socket_path_, addr)) return;  // a folder path too long for a socket: no raising
    ::unlink(socket_path_.c_str());                   // left by a start that ended without cleaning up
    listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) return;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 4) != 0) {
        ::close(listen_fd_);
        listen_fd_ = -1;
        return;
    }
    // Set before the thread starts, since serve() reads it without a lock.
    raise_ = std::move(raise);
    listener_ = std::thread([this] { serve(); });
}

void SingleInstance::serve() {
    for (;;) {
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        // Tested before fd, because the shutdown that ends the loop makes accept4 fail as well.
        if (stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        timeval timeout{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char request[16] = {};
        const ssize_t n = ::recv(fd, request, sizeof request - 1, 0);
        // A false raise_() closes the connection unanswered; the asker then reads 0 bytes and goes
        // back to trying the lock.
        if (n == static_cast<ssize_t>(sizeof kRaise - 1) && std::strcmp(request, kRaise) == 0 && raise_ && raise_())
            ::send(fd, kRaised, sizeof kRaised - 1, MSG_NOSIGNAL);
        ::close(fd);
    }
}

void SingleInstance::stop_listening() {
    if (!listener_.joinable()) return;
    // Set before the shutdown so the woken thread sees it; the descriptor is closed only after the
    // join, when serve() can no longer be accepting on it.
    stopping_ = true;
    ::shutdown(listen_fd_, SHUT_RDWR);  // wakes accept()
    listener_.join();
    ::close(listen_fd_);
    listen_fd_ = -1;
    ::unlink(socket_path_.c_str());
}

SingleInstance::~SingleInstance() {
    stop_listening();
    if (lock_fd_ >= 0) ::close(lock_fd_);  // releases the lock
}

}  // namespace grelune
