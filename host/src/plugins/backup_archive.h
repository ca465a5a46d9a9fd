#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "plugins/database_restore.h"

namespace grelune {

// How far an export or a restore has gone, in bytes of the files read or written; read by the
// page while the work runs on another thread.
struct ArchiveProgress {
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> running{false};
};

// What goes into a backup archive: the database (a snapshot; none when the installation has no
// database yet), every file directly in the photos folder, and the manifest's text.
struct ArchiveSources {
    std::optional<std::filesystem::path> database;
    std::filesystem::path photos;
    std::string manifest;
};

// Streams the archive to `target` through a file beside it, renamed over `target` once complete
// and flushed to disk: a failed export never leaves half an archive under the chosen name. The
// database is deflated, the photos (already compressed pictures) are stored as they are. Memory
// stays the same whatever the archive's size. Throws OperationError.
void write_backup_archive(const ArchiveSources& sources, const std::filesystem::path& target, ArchiveProgress& progress);

// Sizes beyond which an archive is refused before anything is inflated.
struct ArchiveLimits {
    std::uint64_t photo = 16ull << 20;          // a stored photo is an 800-pixel JPEG
    std::uint64_t database = 4ull << 30;        // years of use stay far below
    std::uint64_t expansion = 16;               // the data may be this many times the archive…
    std::uint64_t expansion_slack = 64ull << 20;  // …plus this much, for small archives
    // Free bytes where the staged set is written; the data must leave this much of it free.
    std::function<std::uint64_t()> free_space;
    std::uint64_t free_margin = 64ull << 20;
};

// Reads the archive at `archive` and writes its database and photos under the staged names of
// `files`, checking every entry before anything is inflated. Answers the refusal ("restore
// refused: <code>: …") when the archive is not one to restore, having written nothing or removed
// what it wrote; throws OperationError when a file cannot be read or written.
std::optional<std::string> stage_backup_archive(const std::filesystem::path& archive, const RestoreFiles& files,
                                                const ArchiveLimits& limits, ArchiveProgress& progress);

}  // namespace grelune
