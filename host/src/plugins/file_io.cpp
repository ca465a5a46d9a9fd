/*
 * Reads, appends to and replaces whole files through POSIX calls, handing back errno as an error
 * code. Each function keeps its descriptor in an Fd, so an early return still closes it. Both
 * writing functions go through write_all and end with Fd::close, whose result counts as part of
 * the write.
 */
#include "plugins/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace grelune {
namespace {

// Call this straight after the failing call: a later library call may change errno.
std::error_code last_error() { return {errno, std::generic_category()}; }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // close() reports write-back failures that write() did not.
    std::error_code close() {
        // fd_ is cleared first so that the destructor does not close the same number again, which
        // another thread may have been given by then.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code{} : last_error();
    }

private:
    int fd_;
};

std::error_code write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next turn offers
        // the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

void sync_folder(const std::filesystem::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename has already happened when this runs, so a failure here is not reported.
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::error_code read_whole_file(const std::filesystem::path& path, std::string& out, const OpenedCheck& check,
                                unsigned* mode) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) return last_error();
    // Type, size and mode come from the descriptor, not the path, so they describe the very file
    // that is read below.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return last_error();
    if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(st.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    if (check) {
        std::error_code ec;
        // The kernel's link for the descriptor names the file actually opened, even if a folder in
        // `path` was swapped just before the open.
        auto real = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd.get()), ec);
        if (ec || !check(real)) return std::make_error_code(std::errc::permission_denied);
    }
    if (mode) *mode = st.st_mode & 07777;
    // Earlier failures leave `out` untouched; a read error further down leaves the part read so
    // far in it.
    out.clear();
    // The size is only a hint for reserving memory. The loop ends when read returns 0, so a file
    // that grows is still read to its end.
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        if (n == 0) return {};
        out.append(buf, static_cast<std::size_t>(n));
    }
}

std::error_code append_to_file(const std::filesystem::path& path, std::string_view bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (fd.get() < 0) return last_error();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return last_error();
    if (!S_ISREG(st.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    if (auto ec = write_all(fd.get(), bytes)) return ec;
    return fd.close();
}

std::error_code replace_file(const std::filesystem::path& path, std::string_view bytes, unsigned new_mode) {
    struct stat target {};
    bool existed = ::stat(path.c_str(), &target) == 0;
    if (existed && S_ISDIR(target.st_mode)) return std::make_error_code(std::errc::is_a_directory);

    // The temporary name shares the target's folder because rename cannot cross file systems.
    std::string temp = path.native() + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return last_error();
    // The caller's last_error() is evaluated before unlink runs, so the reported errno is that of
    // the failed step.
    auto fail = [&](std::error_code ec) {
        ::unlink(temp.c_str());
        return ec;
    };
    mode_t mode = existed ? (target.st_mode & 07777) : static_cast<mode_t>(new_mode);
    // mkostemp creates the file as 0600, and fchmod sets the exact mode, unaffected by the umask.
    if (::fchmod(fd.get(), mode) != 0) return fail(last_error());
    if (auto ec = write_all(fd.get(), bytes)) return fail(ec);
    // The contents must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    if (::fsync(fd.get()) != 0) return fail(last_error());
    if (auto ec = fd.close()) return fail(ec);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(last_error());
    sync_folder(path.parent_path());
    return {};
}

std::string describe(const std::error_code& ec) {
    return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

}  // namespace grelune
