#include "plugins/database_restore.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>
#include <fstream>
#include <set>
#include <vector>

#include "lib/migration_runner.h"
#include "lib/sqlite_handles.h"
#include "plugins/plugin_args.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

constexpr std::array<std::string_view, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

// Settings that belong to this machine rather than to the data: its id in the journal with the
// last segment number it used under that id (an older number would be reused, and the new segment
// taken for one the other devices have applied), and what only this machine's keychain key opens
// (the sealed journal keys, and the key itself where an older version kept it in the settings).
constexpr const char* kMachineSettings =
    "('sync.device_uuid', 'sync.journal.next_seq', 'sync.device_key', 'sync.journal_key_sealed',"
    " 'sync.journal_keys_retired_sealed')";

fs::path suffixed(const fs::path& p, std::string_view suffix) { return RestoreFiles::with(p, suffix); }

// The 16 bytes every SQLite database begins with, then bytes 18 and 19 (1 = rollback journal,
// 2 = write-ahead log). The staged file is ours: setting it to rollback means no log is looked for
// beside it, and none is left by checking it.
std::optional<std::string> make_rollback_file(const fs::path& file) {
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    char header[20] = {};
    if (!io.read(header, sizeof header)) return "restore refused: not-a-database";
    if (std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16))
        return "restore refused: not-a-database";
    if (header[18] == 2 || header[19] == 2) {
        const char legacy[2] = {1, 1};
        io.seekp(18);
        if (!io.write(legacy, 2) || !io.flush()) return "restore refused: the staged file cannot be written";
    }
    return std::nullopt;
}

std::optional<std::string> each_row(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return sqlite_error(db);
    SqliteStatement stmt(raw);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) row(stmt.get());
    if (rc != SQLITE_DONE) return sqlite_error(db);
    return std::nullopt;
}

SqliteDb open_existing(const fs::path& file, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) error = raw ? sqlite_error(raw) : "cannot open " + file.string();
    return db;
}

int past_deadline(void* deadline) {
    return std::chrono::steady_clock::now() > *static_cast<const RestoreDeadline*>(deadline) ? 1 : 0;
}

// The archive's file is input: its triggers and views never run, its schema is never trusted to
// call functions, it cannot be made unreadable through SQL, and every statement stops at the
// deadline (which must outlive the connection).
SqliteDb open_archive_file(const fs::path& file, const RestoreDeadline& deadline, std::string& error) {
    SqliteDb db = open_existing(file, SQLITE_OPEN_READWRITE, error);
    if (!db) return db;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_progress_handler(db.get(), 1000, past_deadline, const_cast<RestoreDeadline*>(&deadline));
    if (auto e = exec_script(db.get(), "PRAGMA trusted_schema = OFF")) {
        error = *e;
        return nullptr;
    }
    return db;
}

std::string timed_out_or(const RestoreDeadline& deadline, const std::string& kind, const std::string& error) {
    if (std::chrono::steady_clock::now() > deadline) return "restore refused: timed-out: the archive's database took too long";
    return "restore refused: " + kind + ": " + error;
}

// Every table, index, trigger and view: what a schema is made of, less the planner's statistics
// (ANALYZE may add them to any database) and the bookkeeping table, which the migration runner
// itself checks.
using SchemaItem = std::tuple<std::string, std::string, std::string, std::string>;

std::optional<std::string> read_schema(sqlite3* db, std::vector<SchemaItem>& out) {
    auto text = [](sqlite3_stmt* s, int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return std::string(t ? t : "<null>");
    };
    return each_row(db,
                    "SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_stat%' ESCAPE '\\' "
                    "AND NOT (tbl_name = '_schema_migrations' AND type IN ('table', 'index')) ORDER BY type, name",
                    [&](sqlite3_stmt* s) { out.emplace_back(text(s, 0), text(s, 1), text(s, 2), text(s, 3)); });
}

// The schema that this version's migrations make when exactly the archive's applied ones run, in
// list order, on an empty database: an older archive is compared with what its own release made.
std::optional<std::string> expected_schema(std::span<const Migration> migrations, const std::set<std::int64_t>& applied,
                                           std::vector<SchemaItem>& out) {
    std::vector<Migration> subset;
    for (const auto& m : migrations)
        if (applied.count(m.version)) subset.push_back(m);
    std::string error;
    SqliteDb reference = open_existing(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, error);
    if (!reference) return error;
    if (auto e = run_migrations(reference.get(), subset)) return *e;
    return read_schema(reference.get(), out);
}

std::string describe_item(const SchemaItem& item) { return std::get<0>(item) + " " + std::get<1>(item); }

// The first difference between two sorted schemas, named for the log.
std::string first_difference(const std::vector<SchemaItem>& found, const std::vector<SchemaItem>& expected) {
    for (const auto& item : found)
        if (!std::binary_search(expected.begin(), expected.end(), item)) return "unexpected " + describe_item(item);
    for (const auto& item : expected)
        if (!std::binary_search(found.begin(), found.end(), item)) return "missing " + describe_item(item);
    return "the schema differs";
}

bool has_table(sqlite3* db, const char* schema, const char* table) {
    const std::string sql = std::string("SELECT 1 FROM ") + schema + ".sqlite_master WHERE type = 'table' AND name = '" +
                            table + "'";
    bool found = false;
    each_row(db, sql.c_str(), [&](sqlite3_stmt*) { found = true; });
    return found;
}

void rename_or_throw(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw OperationError("cannot move " + from.filename().string() + ": " + ec.message());
}

// Best effort while undoing: a step that cannot be undone is reported and the others go on;
// what stays aside is put back at the next start.
void rename_logged(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return;
    fs::rename(from, to, ec);
    if (ec) std::fprintf(stderr, "[restore] could not move %s back: %s\n", from.c_str(), ec.message().c_str());
}

void remove_logged(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
    if (ec) std::fprintf(stderr, "[restore] could not remove %s: %s\n", p.c_str(), ec.message().c_str());
}

// The old set back in place; whatever of the new set was renamed in goes back to its staged name.
void undo(const RestoreFiles& f) {
    std::error_code ec;
    if (fs::exists(f.old_photos(), ec)) {
        rename_logged(f.photos, f.staged_photos());
        rename_logged(f.old_photos(), f.photos);
    }
    if (fs::exists(f.old_database(), ec)) {
        rename_logged(f.database, f.staged_database());
        for (auto s : kSideSuffixes) remove_logged(suffixed(f.database, s));  // the new file's, if any
        for (auto s : kSideSuffixes) rename_logged(suffixed(f.old_database(), s), suffixed(f.database, s));
        rename_logged(f.old_database(), f.database);
        // The empty marker of "no database before" is not left behind as a database.
        if (fs::exists(f.database, ec) && fs::file_size(f.database, ec) == 0) fs::remove(f.database, ec);
    }
}

}  // namespace

std::optional<std::string> check_staged_database(const fs::path& staged, std::span<const Migration> migrations,
                                                 RestoreDeadline deadline) {
    std::error_code ec;
    if (!fs::is_regular_file(staged, ec)) return "restore refused: no-database";
    if (auto e = make_rollback_file(staged)) return e;
    for (auto s : kSideSuffixes) remove_logged(suffixed(staged, s));

    std::string error;
    SqliteDb db = open_archive_file(staged, deadline, error);
    if (!db) return "restore refused: damaged: " + error;
    std::vector<std::string> findings;
    auto e = each_row(db.get(), "PRAGMA integrity_check(5)", [&](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        findings.emplace_back(text ? text : "");
    });
    if (e) return timed_out_or(deadline, "damaged", *e);
    if (findings.size() != 1 || findings.front() != "ok") {
        std::string joined;
        for (const auto& f : findings) joined += (joined.empty() ? "" : "; ") + f;
        return "restore refused: damaged: " + joined;
    }
    if (!has_table(db.get(), "main", "_schema_migrations")) return "restore refused: not-a-database";

    std::set<std::int64_t> known, applied;
    for (const auto& m : migrations) known.insert(m.version);
    std::optional<std::int64_t> unknown;
    bool partial = false;
    e = each_row(db.get(), "SELECT version, success FROM _schema_migrations", [&](sqlite3_stmt* s) {
        applied.insert(sqlite3_column_int64(s, 0));
        if (!known.count(sqlite3_column_int64(s, 0))) unknown = sqlite3_column_int64(s, 0);
        if (!sqlite3_column_int(s, 1)) partial = true;
    });
    if (e) return timed_out_or(deadline, "damaged", *e);
    if (unknown) return "restore refused: newer: migration " + std::to_string(*unknown) + " is unknown to this version";
    if (partial) return "restore refused: damaged: a migration is partially applied";

    std::vector<SchemaItem> found, expected;
    if (auto e2 = read_schema(db.get(), found)) return timed_out_or(deadline, "damaged", *e2);
    if (auto e2 = expected_schema(migrations, applied, expected))
        return "restore refused: not-a-database: its migrations do not apply: " + *e2;
    if (found != expected) return "restore refused: not-a-database: " + first_difference(found, expected);
    return std::nullopt;
}

std::optional<std::string> keep_device_identity(const fs::path& staged, const fs::path& live, RestoreDeadline deadline) {
    std::error_code ec;
    if (!fs::exists(live, ec)) return std::nullopt;
    std::string error;
    SqliteDb db = open_archive_file(staged, deadline, error);
    if (!db) return error;
    sqlite3_busy_timeout(db.get(), 5000);
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.get(), "ATTACH ?1 AS live", -1, &raw, nullptr) != SQLITE_OK) return sqlite_error(db.get());
        SqliteStatement attach(raw);
        sqlite3_bind_text(attach.get(), 1, live.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(attach.get()) != SQLITE_DONE) return sqlite_error(db.get());
    }
    std::string script = "BEGIN;";
    if (has_table(db.get(), "main", "settings") && has_table(db.get(), "live", "settings"))
        script += std::string("DELETE FROM main.settings WHERE key IN ") + kMachineSettings + ";" +
                  "INSERT INTO main.settings (key, value) SELECT key, value FROM live.settings WHERE key IN " +
                  kMachineSettings + ";";
    if (has_table(db.get(), "main", "cloud_credentials") && has_table(db.get(), "live", "cloud_credentials"))
        script +=
            "DELETE FROM main.cloud_credentials;"
            "INSERT INTO main.cloud_credentials (provider, refresh_token_enc, access_token_enc, access_token_expires_at,"
            " folder_id, device_uuid, created_at, updated_at) SELECT provider, refresh_token_enc, access_token_enc,"
            " access_token_expires_at, folder_id, device_uuid, created_at, updated_at FROM live.cloud_credentials;";
    script += "COMMIT;";
    if (auto e = exec_script(db.get(), script)) {
        exec_script(db.get(), "ROLLBACK");
        if (std::chrono::steady_clock::now() > deadline) return "timed-out: the archive's database took too long";
        return e;
    }
    return exec_script(db.get(), "DETACH live");
}

void swap_in_staged(const RestoreFiles& f, const RestoreFault& fault) {
    auto step = [&](std::string_view name) {
        if (fault) fault(name);
    };
    try {
        std::error_code ec;
        if (fs::exists(f.old_database(), ec) || fs::exists(f.old_photos(), ec))
            throw OperationError("a previous restore left files aside: start the application again");
        step("database-aside");
        if (fs::exists(f.database, ec)) rename_or_throw(f.database, f.old_database());
        else {
            // An empty marker stands for "no database before", so the undo knows what to do.
            std::ofstream(f.old_database()).close();
        }
        step("side-files-aside");
        for (auto s : kSideSuffixes) {
            if (fs::exists(suffixed(f.database, s), ec)) rename_or_throw(suffixed(f.database, s), suffixed(f.old_database(), s));
        }
        step("photos-aside");
        if (fs::exists(f.photos, ec)) rename_or_throw(f.photos, f.old_photos());
        else fs::create_directories(f.old_photos(), ec);
        step("database-in");
        rename_or_throw(f.staged_database(), f.database);
        step("photos-in");
        if (fs::exists(f.staged_photos(), ec)) rename_or_throw(f.staged_photos(), f.photos);
        else if (!fs::create_directories(f.photos, ec) && ec)
            throw OperationError("cannot create the photos folder: " + ec.message());
        step("done");
    } catch (const std::exception& e) {
        undo(f);
        throw OperationError(e.what());
    }
}

void swap_back(const RestoreFiles& files) { undo(files); }

void remove_restore_leftovers(const RestoreFiles& f) {
    for (const fs::path& p : {f.staged_database(), f.staged_photos(), f.old_database(), f.old_photos()}) remove_logged(p);
    for (auto s : kSideSuffixes) {
        remove_logged(suffixed(f.staged_database(), s));
        remove_logged(suffixed(f.old_database(), s));
    }
}

void recover_interrupted_restore(const RestoreFiles& f) {
    std::error_code ec;
    const bool aside = fs::exists(f.old_database(), ec) || fs::exists(f.old_photos(), ec);
    if (!aside) {
        // A restore that staged files and ended before swapping: the staged set is dropped.
        remove_restore_leftovers(f);
        return;
    }
    const bool complete = fs::exists(f.database, ec) && fs::exists(f.photos, ec) && !fs::exists(f.staged_database(), ec) &&
                          !fs::exists(f.staged_photos(), ec);
    if (!complete) undo(f);
    remove_restore_leftovers(f);
}

}  // namespace grelune
