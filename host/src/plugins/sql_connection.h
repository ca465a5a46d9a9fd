#pragma once

#include <chrono>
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
// timeout, defensive mode (the schema cannot be written directly), no FTS3 tokenizer pointers,
// and no way out to another file (no extensions, no ATTACH, DETACH or VACUUM INTO).
OpenedConnection open_page_connection(const std::filesystem::path& file);

// From here on the connection runs the page's statements: on top of the above, the page may
// not change the connection settings the schema relies on (foreign keys, journal mode…);
// only pragmas that read, or the ones that take an argument without changing a setting, pass.
void guard_page_statements(sqlite3* db);

// Puts a connection back in the state every page call starts from: no open transaction (what a
// call left open is rolled back) and foreign keys enforced.
void reset_page_connection(sqlite3* db);

// While it lives, the connection's statements are interrupted once `limit` has passed, so one
// query cannot hold a worker for ever.
class StatementTimeLimit {
public:
    StatementTimeLimit(sqlite3* db, std::chrono::milliseconds limit);
    ~StatementTimeLimit();
    StatementTimeLimit(const StatementTimeLimit&) = delete;
    StatementTimeLimit& operator=(const StatementTimeLimit&) = delete;

    bool expired() const { return expired_; }

private:
    static int check(void* self);

    sqlite3* db_;
    std::chrono::steady_clock::time_point deadline_;
    bool expired_ = false;
};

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
