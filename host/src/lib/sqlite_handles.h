#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace grelune {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLite's text for the connection's last error.
std::string sqlite_error(sqlite3* db);

// Runs every statement of a script in order (their rows are discarded); answers SQLite's error
// text for the first statement that fails, or nothing once all of them have run.
std::optional<std::string> exec_script(sqlite3* db, std::string_view sql);

}  // namespace grelune
