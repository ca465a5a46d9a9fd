/*
 * Matches a canonical path against the open database's own canonical path, its side files and the
 * folders above it; while the database is closed, nothing matches.
 */
#include "plugins/database_files.h"

#include "plugins/scope.h"

namespace grelune {

bool DatabaseFiles::guarded(const std::filesystem::path& canonical) const {
    if (!open()) return false;
    auto db = canonical_path(database_.native());
    if (!db) return true;  // cannot tell where it is: keep off
    if (is_beneath(*db, canonical)) return true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (canonical == db->native() + suffix) return true;
    }
    return false;
}

}  // namespace grelune
