/*
 * Decides whether a path may be attached to an e-mail and reads the file under a size cap.
 * attachment_path checks the extension and leaves the location to the Scope; read_attachment then
 * opens the resulting path and separates refusals from system errors.
 */
#include "email/attachment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>

#include "plugins/file_io.h"

namespace grelune {
namespace {

bool ends_with_pdf(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view tail = path.substr(path.size() - 4);
    return std::equal(tail.begin(), tail.end(), ".pdf", [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

AttachmentRead failed(int error) {
    AttachmentRead r;
    r.status = AttachmentRead::Status::Failed;
    r.error = describe(std::error_code(error, std::generic_category()));
    return r;
}

}  // namespace

std::optional<std::filesystem::path> attachment_path(const Scope& scope, std::string_view path) {
    if (!ends_with_pdf(path)) return std::nullopt;
    return scope.resolve(path);
}

AttachmentRead read_attachment(const std::filesystem::path& checked, std::size_t cap) {
    AttachmentRead refused;
    // O_NOFOLLOW makes a final symbolic link fail with ELOOP, treated as a refusal; O_NONBLOCK
    // keeps a FIFO without a writer from hanging the open.
    int fd = ::open(checked.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP ? refused : failed(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Examines the open descriptor, so the checks concern the very file being read even if the
    // path changes.
    if (::fstat(fd, &st) != 0) return failed(errno);
    if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > cap) return refused;
    AttachmentRead r;
    r.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        // With cap 100 and 80 bytes found, the buffer grows to 101 and the next read returns 0.
        // Had the file grown to 150, got would reach 101 and be refused.
        if (got == r.bytes.size()) {
            if (got >= cap) break;
            r.bytes.resize(std::min(cap + 1, got + 65536));  // the file grew since fstat
        }
        ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > cap) return refused;
    }
    r.bytes.resize(got);
    r.status = AttachmentRead::Status::Read;
    return r;
}

}  // namespace grelune
