#include "plugins/sql_connection.h"

namespace grelune {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// ATTACH is also how VACUUM INTO reaches its target file, so refusing it closes both doors.
int refuse_other_files(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

// Inside a statement list the host owns the transaction: a BEGIN, COMMIT, ROLLBACK or
// savepoint of the page would split the list or end it half-way.
int refuse_other_files_and_transactions(void* user, int action, const char* a, const char* b, const char* c,
                                        const char* d) {
    if (action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT) return SQLITE_DENY;
    return refuse_other_files(user, action, a, b, c, d);
}

}  // namespace

TransactionControlRefused::TransactionControlRefused(sqlite3* db) : db_(db) {
    sqlite3_set_authorizer(db_, refuse_other_files_and_transactions, nullptr);
}

TransactionControlRefused::~TransactionControlRefused() { sqlite3_set_authorizer(db_, refuse_other_files, nullptr); }

OpenedConnection open_page_connection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return {nullptr, sqlite_error(db.get())};

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(db.get(), refuse_other_files, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (auto e = exec_script(db.get(), "PRAGMA foreign_keys = ON")) return {nullptr, *e};
    return {std::move(db), {}};
}

}  // namespace grelune
