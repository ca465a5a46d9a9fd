#pragma once

#include <filesystem>
#include <string>

#include "lib/sqlite_handles.h"

namespace grelune {

// A connection of the page's database, or the reason none could be opened.
struct OpenedConnection {
    SqliteDb db;
    std::string error;
};

// Opens (creating when missing) the database file for the page: foreign keys enforced, a busy
// timeout, and no way out to another file (no extensions, no ATTACH, DETACH or VACUUM INTO).
OpenedConnection open_page_connection(const std::filesystem::path& file);

}  // namespace grelune
