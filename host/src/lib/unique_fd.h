/*
 * Ties a descriptor's lifetime to a scope, a negative value meaning that nothing is held.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace grelune {

// A file descriptor that closes itself.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    // Hands ownership to the caller: fd_ becomes -1, so the destructor closes nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace grelune
