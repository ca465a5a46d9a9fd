#pragma once

#include <atomic>
#include <filesystem>

namespace grelune {

// The database's files while the SQL plug-in has it open. The file plug-in leaves them alone
// then: a write under SQLite's feet would be undone by the next start replaying its log.
// Replacing the database is the restore's work, which closes it first.
class DatabaseFiles {
public:
    explicit DatabaseFiles(std::filesystem::path database) : database_(std::move(database)) {}

    void set_open(bool open) { open_.store(open); }
    bool open() const { return open_.load(); }

    // Whether writing, copying onto or removing `canonical` would touch the open database: one of
    // its files (the database, its log, its shared memory, its rollback journal), or a folder
    // holding them.
    bool guarded(const std::filesystem::path& canonical) const;

private:
    const std::filesystem::path database_;
    std::atomic<bool> open_{false};
};

}  // namespace grelune
