/*
 * Writes a backup as a zip file and unpacks such a file into staged names for a restore. Writing
 * goes through ZipWriter, which streams one entry after another and then appends the central
 * directory that it collected on the way. Restoring goes the other way: read_directory parses the
 * central directory, role_of sorts the names, stage_backup_archive applies the limits, and extract
 * then inflates the chosen entries. An archive that is not acceptable comes back as a refusal
 * text, while failing file operations mostly throw OperationError; both ways out delete the
 * partial output. Progress is counted in uncompressed bytes through a shared ArchiveProgress.
 */
#include "plugins/backup_archive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "lib/unique_fd.h"
#include "plugins/plugin_args.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

constexpr std::size_t kChunk = 1 << 20;
constexpr std::uint32_t kLocalSig = 0x04034b50, kCentralSig = 0x02014b50, kEndSig = 0x06054b50;
constexpr std::uint32_t kEnd64Sig = 0x06064b50, kLocator64Sig = 0x07064b50;
constexpr std::uint16_t kUtf8Names = 0x0800;
constexpr std::uint16_t kStored = 0, kDeflated = 8;
// The largest 32-bit value doubles as zip's marker for "the real number is in the zip64 data", so
// a real value equal to it cannot be stored plainly either. That is why the comparisons against it
// use >= and not >.
constexpr std::uint32_t k32 = 0xffffffffu;
constexpr std::uint64_t kMaxEntries = 1'000'000;
// Deflate's quick level: an export is read far more often than it is kept on a small disk, and
// the photos, most of its bytes, are stored as they are.
constexpr int kDeflateLevel = 1;

std::string system_text(int err) { return std::strerror(err); }

using Fd = UniqueFd;

// write may take fewer bytes than asked, so the loop goes on from where it stopped. A return of 0
// counts as a failure, as retrying it could spin forever.
void write_all(int fd, const void* data, std::size_t size, const fs::path& file) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw OperationError("cannot write " + file.string() + ": " + system_text(errno));
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Writes at a given position without moving the descriptor's own one. ZipWriter relies on this:
// after finish patches a header, the next write_all still appends at the end.
void pwrite_all(int fd, const void* data, std::size_t size, std::uint64_t at, const fs::path& file) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size) {
        const ssize_t n = ::pwrite(fd, p, size, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw OperationError("cannot write " + file.string() + ": " + system_text(errno));
        p += n;
        at += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
}

// Up to `size` bytes; fewer only at the end of the file.
std::size_t read_some(int fd, void* data, std::size_t size, const fs::path& file) {
    auto* p = static_cast<unsigned char*>(data);
    std::size_t got = 0;
    // Looping until the buffer is full is what lets add_file take a short result as the end of the
    // file; a single read may return less in the middle.
    while (got < size) {
        const ssize_t n = ::read(fd, p + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw OperationError("cannot read " + file.string() + ": " + system_text(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// An error and an early end of file both give false, so the callers report them as a damaged
// archive and not as an OperationError.
bool pread_exact(int fd, void* data, std::size_t size, std::uint64_t at) {
    auto* p = static_cast<unsigned char*>(data);
    while (size) {
        const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        at += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Little-endian fields, as zip writes every number.
struct Bytes {
    // The calls chain, so a record is written as the list of its fields in order. For example
    // u32(0x04034b50) appends the bytes 50 4b 03 04, low half first.
    std::string out;
    Bytes& u16(std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
        return *this;
    }
    Bytes& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v & 0xffff)).u16(static_cast<std::uint16_t>(v >> 16)); }
    Bytes& u64(std::uint64_t v) { return u32(static_cast<std::uint32_t>(v & k32)).u32(static_cast<std::uint32_t>(v >> 32)); }
    Bytes& text(std::string_view s) {
        out.append(s);
        return *this;
    }
};

// Numbers are put together byte by byte, so the pointer needs no alignment and the host's byte
// order does not matter. The caller must have checked that the bytes are there.
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t get32(const unsigned char* p) { return get16(p) | (static_cast<std::uint32_t>(get16(p + 2)) << 16); }
std::uint64_t get64(const unsigned char* p) { return get32(p) | (static_cast<std::uint64_t>(get32(p + 4)) << 32); }

// ---- writing ----

struct WrittenEntry {
    std::string name;
    std::uint16_t method;
    std::uint32_t crc;
    // The offset is that of the entry's local header, counted from the start of the archive.
    std::uint64_t compressed, size, offset;
};

// Call add_file and add_text as often as needed, then close once. The descriptor must stand at the
// start of an empty file and nobody else may move it, because offset_ is counted from the bytes
// written and not asked of the system. The descriptor is borrowed and is not closed here.
class ZipWriter {
public:
    ZipWriter(int fd, fs::path file, ArchiveProgress& progress) : fd_(fd), file_(std::move(file)), progress_(progress) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // DOS time keeps seconds in steps of two: 13:45:30 becomes 13<<11 | 45<<5 | 15, which is
        // 28079.
        dos_time_ = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
        // DOS years count from 1980 and tm_year from 1900, so 2024 gives 124 - 80 = 44. An earlier
        // clock is raised to 1980, as a negative year would spoil the other bits.
        dos_date_ = static_cast<std::uint16_t>(((std::max(local.tm_year, 80) - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
        in_.resize(kChunk);
        out_.resize(kChunk);
    }

    void add_file(const std::string& name, const fs::path& source, bool deflate) {
        // O_NOFOLLOW makes the open fail if the last part of the path is a symbolic link, so a
        // photo replaced by a link after the listing is not followed.
        Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (in.get() < 0) throw OperationError("cannot read " + source.string() + ": " + system_text(errno));
        begin(name, deflate ? kDeflated : kStored);
        z_stream z{};
        // Negative window bits ask zlib for a raw deflate stream without its own header and
        // trailer, which is the form zip entries hold.
        if (deflate && deflateInit2(&z, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw OperationError("cannot start compressing");
        // Frees the compressor on a throw as well. For a stored entry the pointer is null and the
        // deleter does not run, since z was not initialised.
        std::unique_ptr<z_stream, int (*)(z_stream*)> end_z(deflate ? &z : nullptr, deflateEnd);
        std::uint32_t crc = crc32(0, nullptr, 0);
        std::uint64_t size = 0, compressed = 0;
        for (;;) {
            const std::size_t got = read_some(in.get(), in_.data(), in_.size(), source);
            crc = crc32(crc, in_.data(), static_cast<uInt>(got));
            size += got;
            progress_.done += got;
            // A chunk that is not full marks the end. A file of exactly 1 MiB therefore takes a
            // second pass with 0 bytes, and an empty file takes one such pass; that pass is what
            // lets deflate finish its stream.
            const bool last = got < in_.size();
            if (!deflate) {
                write_all(fd_, in_.data(), got, file_);
                compressed += got;
            } else {
                z.next_in = in_.data();
                z.avail_in = static_cast<uInt>(got);
                int rc;
                do {
                    z.next_out = out_.data();
                    z.avail_out = static_cast<uInt>(out_.size());
                    rc = ::deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                    if (rc == Z_STREAM_ERROR) throw OperationError("compression failed");
                    const std::size_t made = out_.size() - z.avail_out;
                    write_all(fd_, out_.data(), made, file_);
                    // A full output buffer may mean that more is waiting, so deflate is called
                    // again. On the last chunk the loop also runs until Z_STREAM_END, without
                    // which the stream would lack its end.
                    compressed += made;
                } while (z.avail_out == 0 || (last && rc != Z_STREAM_END));
            }
            if (last) break;
        }
        finish(crc, compressed, size);
    }

    void add_text(const std::string& name, std::string_view text) {
        // A few hundred bytes: stored, as deflate would not shrink them.
        begin(name, kStored);
        // These bytes are not added to the progress, and the total in write_backup_archive leaves
        // the manifest out too, so the two still meet.
        write_all(fd_, text.data(), text.size(), file_);
        finish(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())), text.size(),
               text.size());
    }

    void close() {
        const std::uint64_t cd_offset = offset_;
        Bytes cd;
        for (const auto& e : entries_) {
            // Sizes need no such test, because finish refuses an entry that does not fit 32 bits.
            // The offset can pass 4 GiB in a large archive; it then goes into a 12-byte extra
            // field and the normal field holds the marker.
            const bool far = e.offset >= k32;
            Bytes extra;
            if (far) extra.u16(0x0001).u16(8).u64(e.offset);
            // The upper half of the external attributes holds a Unix mode, here a regular file
            // with 0644, and the 3 in the version field says that the attributes are Unix ones.
            cd.u32(kCentralSig).u16((3 << 8) | 45).u16(far ? 45 : 20).u16(kUtf8Names).u16(e.method).u16(dos_time_)
                .u16(dos_date_).u32(e.crc).u32(static_cast<std::uint32_t>(e.compressed)).u32(static_cast<std::uint32_t>(e.size))
                .u16(static_cast<std::uint16_t>(e.name.size())).u16(static_cast<std::uint16_t>(extra.out.size())).u16(0).u16(0)
                .u16(0).u32(0100644u << 16).u32(far ? k32 : static_cast<std::uint32_t>(e.offset)).text(e.name).text(extra.out);
        }
        write_all(fd_, cd.out.data(), cd.out.size(), file_);
        const std::uint64_t cd_size = cd.out.size(), end64_offset = cd_offset + cd_size;
        // A count of exactly 65,535 already needs zip64, since that value in the 16-bit field is
        // itself the marker, and read_directory takes it as such.
        const bool zip64 = cd_offset >= k32 || entries_.size() >= 0xffff;
        Bytes end;
        if (zip64) {
            // The 44 is the length of the rest of this record: 56 bytes less the 4 of the
            // signature and the 8 of this field.
            end.u32(kEnd64Sig).u64(44).u16((3 << 8) | 45).u16(45).u32(0).u32(0).u64(entries_.size()).u64(entries_.size())
                .u64(cd_size).u64(cd_offset);
            // The locator must come directly before the end record, as readers look for it in the
            // 20 bytes there.
            end.u32(kLocator64Sig).u32(0).u64(end64_offset).u32(1);
        }
        const auto count = static_cast<std::uint16_t>(std::min<std::size_t>(entries_.size(), 0xffff));
        end.u32(kEndSig).u16(0).u16(0).u16(count).u16(count).u32(static_cast<std::uint32_t>(std::min<std::uint64_t>(cd_size, k32)))
            .u32(zip64 ? k32 : static_cast<std::uint32_t>(cd_offset)).u16(0);
        write_all(fd_, end.out.data(), end.out.size(), file_);
    }

private:
    // The local header goes first with its sizes left at zero; they are written in place once
    // the entry's data has streamed past (the file is ours and seekable).
    void begin(const std::string& name, std::uint16_t method) {
        // The name's length has a 16-bit field; a longer name would be cut in the number but not
        // in the bytes, and shift what follows.
        if (name.size() > 0xffff) throw OperationError("name too long: " + name);
        // The offset is taken before the header is written, so it points at the header itself.
        current_ = {name, method, 0, 0, 0, offset_};
        Bytes h;
        h.u32(kLocalSig).u16(20).u16(kUtf8Names).u16(method).u16(dos_time_).u16(dos_date_).u32(0).u32(0).u32(0)
            .u16(static_cast<std::uint16_t>(name.size())).u16(0).text(name);
        write_all(fd_, h.out.data(), h.out.size(), file_);
        offset_ += h.out.size();
    }

    void finish(std::uint32_t crc, std::uint64_t compressed, std::uint64_t size) {
        // The size is known only after the data has been written, so this can fail late; the
        // exception makes write_backup_archive delete the part file.
        if (compressed >= k32 || size >= k32) throw OperationError(current_.name + " is too large for the archive");
        Bytes sizes;
        sizes.u32(crc).u32(static_cast<std::uint32_t>(compressed)).u32(static_cast<std::uint32_t>(size));
        // The checksum and the two sizes start at byte 14 of the local header: 4 for the signature
        // and five 2-byte fields before them.
        pwrite_all(fd_, sizes.out.data(), sizes.out.size(), current_.offset + 14, file_);
        current_.crc = crc;
        current_.compressed = compressed;
        current_.size = size;
        // begin has already counted the header, so adding the data brings offset_ back in line
        // with the descriptor's position.
        offset_ += compressed;
        entries_.push_back(current_);
    }

    int fd_;
    fs::path file_;
    ArchiveProgress& progress_;
    std::uint16_t dos_time_ = 0, dos_date_ = 0;
    // Both buffers are reused for all entries, which keeps the memory flat however many files are
    // added.
    std::vector<unsigned char> in_, out_;
    std::vector<WrittenEntry> entries_;
    WrittenEntry current_{};
    std::uint64_t offset_ = 0;
};

// ---- reading ----

struct ArchiveEntry {
    std::string name;
    std::uint16_t flags = 0, method = 0;
    std::uint32_t crc = 0;
    // These are the numbers the archive claims. They stay unproven until extract has compared them
    // with the data.
    std::uint64_t compressed = 0, size = 0, offset = 0;
};

std::optional<std::string> refused(const std::string& code, const std::string& detail) {
    return "restore refused: " + code + ": " + detail;
}

// The central directory, or the reason the file is not a zip archive.
std::optional<std::string> read_directory(int fd, std::uint64_t file_size, std::vector<ArchiveEntry>& entries) {
    // The end record sits in the last 22 bytes, or before a comment of at most 65,535 bytes.
    const std::uint64_t tail = std::min<std::uint64_t>(file_size, 22 + 0xffff);
    std::vector<unsigned char> buf(tail);
    if (tail < 22 || !pread_exact(fd, buf.data(), tail, file_size - tail)) return refused("not-a-zip", "too short");
    std::optional<std::size_t> at;
    // The search runs backwards from the last place where 22 bytes fit, so the record nearest the
    // end wins. In a file of 22 bytes, i starts at 1 and the body runs once with 0.
    for (std::size_t i = tail - 22 + 1; i-- > 0;) {
        // The comment's length must lead exactly to the end of the file. This skips a signature
        // that merely occurs in data or in a comment, and it also refuses an archive with bytes
        // appended to it.
        if (get32(&buf[i]) == kEndSig && i + 22 + get16(&buf[i + 20]) == tail) {
            at = i;
            break;
        }
    }
    if (!at) return refused("not-a-zip", "no end of central directory");
    const unsigned char* end = &buf[*at];
    std::uint64_t count = get16(end + 10), cd_size = get32(end + 12), cd_offset = get32(end + 16);
    const std::uint64_t end_offset = file_size - tail + *at;
    if (count == 0xffff || cd_size == k32 || cd_offset == k32) {
        unsigned char locator[20];
        if (end_offset < 20 || !pread_exact(fd, locator, 20, end_offset - 20) || get32(locator) != kLocator64Sig)
            return refused("not-a-zip", "no zip64 locator");
        unsigned char end64[56];
        if (!pread_exact(fd, end64, 56, get64(locator + 8)) || get32(end64) != kEnd64Sig)
            return refused("not-a-zip", "no zip64 end record");
        count = get64(end64 + 32);
        cd_size = get64(end64 + 40);
        cd_offset = get64(end64 + 48);
    }
    // The count is limited first, so the product cannot overflow, and the size is compared by
    // subtraction, so a huge offset cannot wrap. The last test ties the buffer allocated below to
    // the count: 0x1002e is 46 fixed bytes plus 64 KiB for each entry, so one entry allows at most
    // 65,628 bytes.
    if (count > kMaxEntries || cd_offset > file_size || cd_size > file_size - cd_offset || cd_size > count * 0x1002e + 46)
        return refused("not-a-zip", "central directory out of bounds");
    std::vector<unsigned char> cd(cd_size);
    if (!pread_exact(fd, cd.data(), cd_size, cd_offset)) return refused("not-a-zip", "central directory unreadable");
    std::size_t p = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (p + 46 > cd.size() || get32(&cd[p]) != kCentralSig) return refused("not-a-zip", "central directory damaged");
        ArchiveEntry e;
        e.flags = get16(&cd[p + 8]);
        e.method = get16(&cd[p + 10]);
        e.crc = get32(&cd[p + 16]);
        e.compressed = get32(&cd[p + 20]);
        e.size = get32(&cd[p + 24]);
        const std::size_t name_len = get16(&cd[p + 28]), extra_len = get16(&cd[p + 30]), comment_len = get16(&cd[p + 32]);
        e.offset = get32(&cd[p + 42]);
        // Checked before the name and the extra field are touched, because the three lengths come
        // from the archive.
        if (p + 46 + name_len + extra_len + comment_len > cd.size()) return refused("not-a-zip", "central directory damaged");
        e.name.assign(reinterpret_cast<const char*>(&cd[p + 46]), name_len);
        // Sizes and offset too large for their fields are in the zip64 extra field, in this order.
        for (std::size_t x = p + 46 + name_len; x + 4 <= p + 46 + name_len + extra_len;) {
            const std::uint16_t id = get16(&cd[x]), len = get16(&cd[x + 2]);
            // A field that runs past the extra area ends the walk without refusing the archive;
            // the values read so far stay as they are.
            if (x + 4 + len > p + 46 + name_len + extra_len) break;
            if (id == 0x0001) {
                std::size_t f = x + 4;
                for (std::uint64_t* field : {&e.size, &e.compressed, &e.offset}) {
                    // Values that fit their normal field are absent from the extra field, so f
                    // moves on only for those read here. For an entry that ZipWriter wrote beyond
                    // 4 GiB, the first 8 bytes are thus the offset and not a size.
                    if (*field != k32) continue;
                    if (f + 8 > x + 4 + len) return refused("not-a-zip", "zip64 field damaged");
                    *field = get64(&cd[f]);
                    f += 8;
                }
            }
            x += 4 + len;
        }
        entries.push_back(std::move(e));
        p += 46 + name_len + extra_len + comment_len;
    }
    return std::nullopt;
}

enum class Role { database, photo, ignored, refused };

bool junk_name(std::string_view last) {
    return last == ".DS_Store" || last == "Thumbs.db" || last == "desktop.ini" || last.substr(0, 2) == "._";
}

// What an entry is to a restore. A name that could leave the folder it is unpacked into (an
// absolute path, a parent, a backslash, a NUL) refuses the archive; entries that are not the
// data (a re-zip's "__MACOSX/" and ".DS_Store", a manifest, folders) are passed over.
Role role_of(const std::string& name, std::string& photo) {
    // The test for a colon in second place catches drive letters such as "C:".
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos ||
        (name.size() >= 2 && name[1] == ':'))
        return Role::refused;
    std::vector<std::string_view> parts;
    std::string_view rest(name);
    const bool folder = rest.back() == '/';
    if (folder) rest.remove_suffix(1);
    // The step uses the `at` that the body has just found. "photos/a.jpg" gives "photos", drops 7
    // characters, then gives "a.jpg" and empties the rest. "photos//a.jpg" gives an empty part and
    // is refused.
    for (std::size_t at; !rest.empty(); rest.remove_prefix(at == std::string_view::npos ? rest.size() : at + 1)) {
        at = rest.find('/');
        const auto part = rest.substr(0, at);
        if (part.empty() || part == "." || part == "..") return Role::refused;
        parts.push_back(part);
    }
    if (folder || parts.empty() || parts.front() == "__MACOSX" || junk_name(parts.back())) return Role::ignored;
    // The position counts as well as the name: a grelune.db inside a folder is ignored, as is a
    // photo in a sub-folder of photos.
    if (parts.size() == 1 && parts[0] == "grelune.db") return Role::database;
    if (parts.size() == 2 && parts[0] == "photos") {
        // Set for this role alone. The part holds no slash, so joined to the staged folder it
        // names a file directly in it.
        photo = std::string(parts[1]);
        return Role::photo;
    }
    return Role::ignored;
}

// Streams one entry's data to `target`, never writing more than it declared.
std::optional<std::string> extract(int fd, const ArchiveEntry& e, std::uint64_t file_size, const fs::path& target,
                                   ArchiveProgress& progress) {
    unsigned char local[30];
    if (!pread_exact(fd, local, 30, e.offset) || get32(local) != kLocalSig) return refused("not-a-zip", e.name + ": no local header");
    // The local header has its own name and extra lengths, which may differ from the central ones,
    // so the data's start is worked out from here. For "grelune.db" without an extra field it is
    // offset + 30 + 10.
    std::uint64_t at = e.offset + 30 + get16(local + 26) + get16(local + 28);
    if (at > file_size || e.compressed > file_size - at) return refused("not-a-zip", e.name + ": data out of bounds");

    // O_EXCL needs the target to be absent, so an entry cannot overwrite a file that is already
    // staged; stage_backup_archive clears old ones first.
    Fd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (out.get() < 0) throw OperationError("cannot write " + target.string() + ": " + system_text(errno));
    // At least one byte, so that data() is usable for an empty entry too; small entries get a
    // small buffer.
    std::vector<unsigned char> in(std::min<std::uint64_t>(kChunk, std::max<std::uint64_t>(e.compressed, 1)));
    std::vector<unsigned char> buf(e.method == kDeflated ? kChunk : 0);
    z_stream z{};
    if (e.method == kDeflated && inflateInit2(&z, -MAX_WBITS) != Z_OK) throw OperationError("cannot start inflating");
    std::unique_ptr<z_stream, int (*)(z_stream*)> end_z(e.method == kDeflated ? &z : nullptr, inflateEnd);
    std::uint32_t crc = crc32(0, nullptr, 0);
    std::uint64_t left = e.compressed, written = 0;
    bool ended = e.method == kStored;
    // Output of both methods passes through here, which keeps the declared size a hard limit. With
    // 100 bytes declared and 90 written, a block of 20 is rejected before any of it reaches the
    // disk.
    auto emit = [&](const unsigned char* data, std::size_t n) -> bool {
        if (written + n > e.size) return false;
        crc = crc32(crc, data, static_cast<uInt>(n));
        write_all(out.get(), data, n, target);
        written += n;
        progress.done += n;
        return true;
    };
    while (left) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, in.size()));
        if (!pread_exact(fd, in.data(), n, at)) return refused("not-a-zip", e.name + ": data unreadable");
        at += n;
        left -= n;
        if (e.method == kStored) {
            if (!emit(in.data(), n)) return refused("too-large", e.name + ": more data than declared");
            continue;
        }
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        // Once the stream has ended, further compressed bytes are still read by the outer loop but
        // no longer inflated.
        while (z.avail_in && !ended) {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            const int rc = ::inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR means that inflate could make no progress for now, not that the data is
            // damaged; the loop leaves and fetches more input.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return refused("not-a-zip", e.name + ": damaged data");
            if (!emit(buf.data(), buf.size() - z.avail_out)) return refused("too-large", e.name + ": more data than declared");
            if (rc == Z_STREAM_END) ended = true;
            if (rc == Z_BUF_ERROR) break;
        }
    }
    // The last output may still sit in the inflater.
    while (!ended && e.method == kDeflated) {
        z.next_out = buf.data();
        z.avail_out = static_cast<uInt>(buf.size());
        const int rc = ::inflate(&z, Z_FINISH);
        if (!emit(buf.data(), buf.size() - z.avail_out)) return refused("too-large", e.name + ": more data than declared");
        // With no input left, each pass must either end the stream or yield output. A pass that
        // does neither means the data is incomplete, and stopping there keeps the loop finite.
        if (rc == Z_STREAM_END) ended = true;
        else if (buf.size() == z.avail_out) return refused("not-a-zip", e.name + ": data cut short");
    }
    // The size test catches data that is too short, which emit cannot see. The written file stays
    // in place on refusal; the caller removes it.
    if (written != e.size || crc != e.crc) return refused("not-a-zip", e.name + ": data does not match its checksum");
    return std::nullopt;
}

// Errors are dropped on purpose of the error_code overloads: a missing file is normal here, and a
// failed cleanup must not replace the refusal or exception being reported.
void remove_staged(const RestoreFiles& files) {
    std::error_code ec;
    fs::remove(files.staged_database(), ec);
    fs::remove_all(files.staged_photos(), ec);
}

}  // namespace

// This function sets progress.total but only ever adds to progress.done and leaves running alone,
// so the caller has to start done at zero. The same holds for stage_backup_archive.
void write_backup_archive(const ArchiveSources& sources, const fs::path& target, ArchiveProgress& progress) {
    std::error_code ec;
    std::vector<fs::path> photos;
    std::uint64_t total = 0;
    if (sources.database) total += fs::file_size(*sources.database, ec);
    if (fs::is_directory(sources.photos, ec)) {
        for (const auto& entry : fs::directory_iterator(sources.photos, ec)) {
            // Files of the folder itself, as the page lists them; links and sub-folders are not taken.
            if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
            photos.push_back(entry.path());
            total += entry.file_size(ec);
        }
        if (ec) throw OperationError("cannot list " + sources.photos.string() + ": " + ec.message());
    }
    // Directory order is unspecified; sorting gives the same entry order for the same photos.
    std::sort(photos.begin(), photos.end());
    progress.total = total;

    // The part file lies in the target's folder, so the rename stays within one file system and
    // can replace the target in one step.
    const fs::path part = RestoreFiles::with(target, ".part");
    Fd out(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (out.get() < 0) throw OperationError("cannot write " + target.string() + ": " + system_text(errno));
    try {
        ZipWriter zip(out.get(), part, progress);
        if (sources.database) zip.add_file("grelune.db", *sources.database, true);
        // The "photos/" prefix and "grelune.db" must match what role_of recognises, or a restore
        // would pass the entries over.
        for (const auto& photo : photos) zip.add_file("photos/" + photo.filename().string(), photo, false);
        zip.add_text("manifest.json", sources.manifest);
        zip.close();
        // Flushed before the rename, as otherwise a crash could leave the final name on data that
        // had not reached the disk.
        if (::fsync(out.get()) != 0) throw OperationError("cannot write " + target.string() + ": " + system_text(errno));
        ::close(out.release());
        fs::rename(part, target, ec);
        if (ec) throw OperationError("cannot name the archive " + target.string() + ": " + ec.message());
    } catch (...) {
        fs::remove(part, ec);
        throw;
    }
}

std::optional<std::string> stage_backup_archive(const fs::path& archive, const RestoreFiles& files,
                                                const ArchiveLimits& limits, ArchiveProgress& progress) {
    Fd fd(::open(archive.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw OperationError("cannot read " + archive.string() + ": " + system_text(errno));
    struct stat st {};
    // A regular file is needed because the size from fstat bounds all later checks and the reads
    // go by position.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw OperationError("cannot read " + archive.string() + ": not a file");
    const auto file_size = static_cast<std::uint64_t>(st.st_size);

    std::vector<ArchiveEntry> entries;
    if (auto e = read_directory(fd.get(), file_size, entries)) return e;

    // Every name and size is checked before a byte is inflated.
    std::set<std::string> names;
    // This pointer and those in the map point into entries, which must not grow or move from here
    // until extraction is done.
    const ArchiveEntry* database = nullptr;
    std::map<std::string, const ArchiveEntry*> photos;
    std::uint64_t total = 0;
    for (const auto& e : entries) {
        // Ignored names are compared too. As names are unique, at most one entry can become the
        // database and no photo can replace another in the map.
        if (!names.insert(e.name).second) return refused("duplicate", e.name);
        std::string photo;
        const Role role = role_of(e.name, photo);
        if (role == Role::refused) return refused("bad-entry", e.name);
        if (role == Role::ignored) continue;
        if (e.flags & 0x0001) return refused("bad-entry", e.name + ": encrypted");
        if (e.method != kStored && e.method != kDeflated) return refused("not-a-zip", e.name + ": unknown compression");
        // Stored data is copied unchanged, so differing sizes contradict each other.
        if (e.method == kStored && e.compressed != e.size) return refused("not-a-zip", e.name + ": sizes differ");
        if (role == Role::database) {
            if (e.size > limits.database) return refused("too-large", e.name);
            database = &e;
        } else {
            if (e.size > limits.photo) return refused("too-large", e.name);
            photos[photo] = &e;
        }
        total += e.size;
    }
    if (!database) return "restore refused: no-database";
    // With the default limits, an archive of 10 MiB may expand to 16 × 10 + 64 = 224 MiB.
    if (total > limits.expansion * file_size + limits.expansion_slack)
        return refused("too-large", std::to_string(total) + " bytes from an archive of " + std::to_string(file_size));
    // The function is optional; without it the space check is skipped.
    if (limits.free_space) {
        const std::uint64_t free = limits.free_space();
        if (total + limits.free_margin > free) return refused("no-space", std::to_string(total) + " bytes needed");
    }
    progress.total = total;

    // Left-overs of an earlier attempt would make the exclusive open in extract fail.
    remove_staged(files);
    try {
        if (auto e = extract(fd.get(), *database, file_size, files.staged_database(), progress)) {
            remove_staged(files);
            return e;
        }
        std::error_code ec;
        // Created even when the archive has no photos, so a staged set has its folder in either
        // case.
        fs::create_directories(files.staged_photos(), ec);
        if (ec) throw OperationError("cannot create " + files.staged_photos().string() + ": " + ec.message());
        for (const auto& [name, entry] : photos) {
            if (auto e = extract(fd.get(), *entry, file_size, files.staged_photos() / name, progress)) {
                remove_staged(files);
                return e;
            }
        }
    } catch (...) {
        remove_staged(files);
        throw;
    }
    return std::nullopt;
}

}  // namespace grelune
