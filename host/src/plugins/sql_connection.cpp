#include "plugins/sql_connection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace grelune {
namespace {

constexpr int kBusyTimeoutMs = 5000;

bool is_attach(int action) { return action == SQLITE_ATTACH || action == SQLITE_DETACH; }

// ATTACH is also how VACUUM INTO reaches its target file, so refusing it closes both doors.
int refuse_other_files(void*, int action, const char*, const char*, const char*, const char*) {
    return is_attach(action) ? SQLITE_DENY : SQLITE_OK;
}

// Pragmas that take an argument yet only read or check: the rest would change a setting that
// then sticks to a pooled connection.
constexpr std::array<std::string_view, 11> kPragmasWithArgument = {
    "foreign_key_check", "foreign_key_list", "index_info",   "index_list", "index_xinfo", "integrity_check",
    "quick_check",       "table_info",       "table_xinfo",  "table_list", "wal_checkpoint",
};

bool pragma_allowed(const char* name, const char* argument) {
    if (!argument) return true;  // a query of the current value
    if (!name) return false;
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(kPragmasWithArgument.begin(), kPragmasWithArgument.end(), lowered) != kPragmasWithArgument.end();
}

int page_authorizer(void*, int action, const char* a, const char* b, const char*, const char*) {
    if (is_attach(action)) return SQLITE_DENY;
    // Its one-argument form hands out a native pointer (the two-argument one is switched off).
    if (action == SQLITE_FUNCTION && b && sqlite3_stricmp(b, "fts3_tokenizer") == 0) return SQLITE_DENY;
    if (action == SQLITE_PRAGMA && !pragma_allowed(a, b)) return SQLITE_DENY;
    return SQLITE_OK;
}

// Inside a statement list the host owns the transaction: a BEGIN, COMMIT, ROLLBACK or
// savepoint of the page would split the list or end it half-way.
int refuse_other_files_and_transactions(void* user, int action, const char* a, const char* b, const char* c,
                                        const char* d) {
    if (action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT) return SQLITE_DENY;
    return page_authorizer(user, action, a, b, c, d);
}

}  // namespace

TransactionControlRefused::TransactionControlRefused(sqlite3* db) : db_(db) {
    sqlite3_set_authorizer(db_, refuse_other_files_and_transactions, nullptr);
}

TransactionControlRefused::~TransactionControlRefused() { guard_page_statements(db_); }

OpenedConnection open_page_connection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return {nullptr, sqlite_error(db.get())};

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // fts3_tokenizer() would hand out and accept raw native pointers.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    // No writable_schema, no raw page writes: SQL cannot make the file unloadable.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(db.get(), refuse_other_files, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (auto e = exec_script(db.get(), "PRAGMA foreign_keys = ON")) return {nullptr, *e};
    return {std::move(db), {}};
}

void guard_page_statements(sqlite3* db) { sqlite3_set_authorizer(db, page_authorizer, nullptr); }

void reset_page_connection(sqlite3* db) {
    if (!sqlite3_get_autocommit(db)) exec_script(db, "ROLLBACK");
    int on = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, 1, &on);
}

StatementTimeLimit::StatementTimeLimit(sqlite3* db, std::chrono::milliseconds limit)
    : db_(db), deadline_(std::chrono::steady_clock::now() + limit) {
    sqlite3_progress_handler(db_, 1000, &StatementTimeLimit::check, this);
}

StatementTimeLimit::~StatementTimeLimit() { sqlite3_progress_handler(db_, 0, nullptr, nullptr); }

int StatementTimeLimit::check(void* self) {
    auto* limit = static_cast<StatementTimeLimit*>(self);
    if (std::chrono::steady_clock::now() < limit->deadline_) return 0;
    limit->expired_ = true;
    return 1;  // SQLite stops the statement with SQLITE_INTERRUPT
}

}  // namespace grelune
