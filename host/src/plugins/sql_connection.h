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

// While alive, statements prepared on the page's connection `db` may not begin, end or name a
// transaction (the page's statement lists run inside one the host opened).
class TransactionControlRefused {
public:
    explicit TransactionControlRefused(sqlite3* db);
    ~TransactionControlRefused();
    TransactionControlRefused(const TransactionControlRefused&) = delete;
    TransactionControlRefused& operator=(const TransactionControlRefused&) = delete;

private:
    sqlite3* db_;
};

}  // namespace grelune
