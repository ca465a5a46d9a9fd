#include "lib/migration_runner.h"

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include <glib.h>

#include "lib/sqlite_handles.h"

namespace grelune {
namespace {

constexpr std::string_view kBookkeeping = R"(CREATE TABLE IF NOT EXISTS _schema_migrations (
    version BIGINT PRIMARY KEY,
    description TEXT NOT NULL,
    installed_on TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    success BOOLEAN NOT NULL,
    checksum BLOB NOT NULL,
    execution_time BIGINT NOT NULL
))";

using Applied = std::map<std::int64_t, std::string>;  // version -> stored checksum bytes

std::string named(std::int64_t version) { return "migration " + std::to_string(version); }

SqliteStatement prepare(sqlite3* db, std::string_view sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        error = sqlite_error(db);
    return SqliteStatement(raw);
}

// The lowest version whose row says it did not succeed.
std::optional<std::string> check_partial(sqlite3* db) {
    std::string error;
    auto stmt = prepare(db, "SELECT MIN(version) FROM _schema_migrations WHERE NOT success", error);
    if (!stmt) return error;
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return sqlite_error(db);
    if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL) return std::nullopt;
    return named(sqlite3_column_int64(stmt.get(), 0)) + " is partially applied: repair the database";
}

std::optional<std::string> read_applied(sqlite3* db, Applied& applied) {
    std::string error;
    auto stmt = prepare(db, "SELECT version, checksum FROM _schema_migrations ORDER BY version", error);
    if (!stmt) return error;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt.get(), 1));
        applied[sqlite3_column_int64(stmt.get(), 0)] =
            std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 1)));
    }
    if (rc != SQLITE_DONE) return sqlite_error(db);
    return std::nullopt;
}

std::optional<std::string> record(sqlite3* db, const Migration& m, const MigrationChecksum& sum) {
    std::string error;
    auto stmt = prepare(db,
                        "INSERT INTO _schema_migrations (version, description, success, checksum, execution_time) "
                        "VALUES (?1, ?2, TRUE, ?3, -1)",
                        error);
    if (!stmt) return error;
    sqlite3_bind_int64(stmt.get(), 1, m.version);
    sqlite3_bind_text(stmt.get(), 2, m.description.data(), static_cast<int>(m.description.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(stmt.get(), 3, sum.data(), static_cast<int>(sum.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) return sqlite_error(db);
    return std::nullopt;
}

std::optional<std::string> set_execution_time(sqlite3* db, std::int64_t version, std::int64_t nanoseconds) {
    std::string error;
    auto stmt = prepare(db, "UPDATE _schema_migrations SET execution_time = ?1 WHERE version = ?2", error);
    if (!stmt) return error;
    sqlite3_bind_int64(stmt.get(), 1, nanoseconds);
    sqlite3_bind_int64(stmt.get(), 2, version);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) return sqlite_error(db);
    return std::nullopt;
}

// Under the write lock: the applied versions checked against the list, in list order up to the
// first record not applied yet, which is answered (none when the schema is up to date).
std::optional<std::string> next_pending(sqlite3* db, std::span<const Migration> migrations, const Migration*& next) {
    next = nullptr;
    if (auto e = exec_script(db, kBookkeeping)) return e;
    if (auto e = check_partial(db)) return e;
    Applied applied;
    if (auto e = read_applied(db, applied)) return e;
    for (const auto& [version, sum] : applied) {
        bool listed = false;
        for (const auto& m : migrations) listed = listed || m.version == version;
        if (!listed) return named(version) + " was previously applied but is missing in the resolved migrations";
    }
    for (const auto& m : migrations) {
        auto found = applied.find(m.version);
        if (found == applied.end()) {
            next = &m;  // records after it are checked once it is applied
            return std::nullopt;
        }
        const auto sum = migration_checksum(m.sql);
        if (found->second.size() != sum.size() || std::memcmp(found->second.data(), sum.data(), sum.size()) != 0)
            return named(m.version) + " was previously applied but has been modified";
    }
    return std::nullopt;
}

}  // namespace

// GLib's digest rather than OpenSSL's: every start checks the applied records, and setting up
// OpenSSL's providers for that would keep megabytes of it in memory for nothing.
MigrationChecksum migration_checksum(std::string_view sql) {
    MigrationChecksum sum{};
    std::unique_ptr<GChecksum, decltype(&g_checksum_free)> digest(g_checksum_new(G_CHECKSUM_SHA384), &g_checksum_free);
    if (!digest) throw std::runtime_error("SHA-384 digest failed");
    g_checksum_update(digest.get(), reinterpret_cast<const guchar*>(sql.data()), static_cast<gssize>(sql.size()));
    gsize size = sum.size();
    g_checksum_get_digest(digest.get(), sum.data(), &size);
    if (size != sum.size()) throw std::runtime_error("SHA-384 digest failed");
    return sum;
}

// Each record in its own transaction, its script and bookkeeping row committing together. The
// applied versions are read after taking the write lock, so that two processes loading a fresh
// file at once never both apply the same record.
std::optional<std::string> run_migrations(sqlite3* db, std::span<const Migration> migrations) {
    for (;;) {
        const auto started = std::chrono::steady_clock::now();
        if (auto e = exec_script(db, "BEGIN IMMEDIATE")) return e;
        const Migration* next = nullptr;
        std::optional<std::string> failed = next_pending(db, migrations, next);
        if (!failed && next) {
            failed = exec_script(db, next->sql);
            if (!failed) failed = record(db, *next, migration_checksum(next->sql));
            if (failed)
                failed = "error while executing " + named(next->version) + " (" + std::string(next->description) +
                         "): " + *failed;
        }
        if (!failed) failed = exec_script(db, "COMMIT");
        if (failed) {
            // Some errors end the transaction by themselves; roll back only what is still open.
            if (!sqlite3_get_autocommit(db)) exec_script(db, "ROLLBACK");
            return failed;
        }
        if (!next) return std::nullopt;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started);
        if (auto e = set_execution_time(db, next->version, elapsed.count()))
            return "error while recording " + named(next->version) + ": " + *e;
    }
}

}  // namespace grelune
