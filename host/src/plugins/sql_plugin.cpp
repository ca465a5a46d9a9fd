#include "plugins/sql_plugin.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "lib/migration_runner.h"
#include "plugins/codec.h"
#include "plugins/plugin_args.h"
#include "plugins/sql_connection.h"
#include "plugins/sql_statement.h"

namespace grelune {
namespace {

std::string not_loaded(std::string_view db) { return "database " + std::string(db) + " is not loaded"; }

// SQLite's quick check of the whole file; the damage found, or nothing when the file is sound.
std::optional<std::string> check_database(sqlite3* db) {
    std::vector<std::string> findings;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(5)", -1, &raw, nullptr);
    SqliteStatement stmt(raw);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
            findings.emplace_back(text ? text : "");
        }
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_errcode(db) & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return std::string(SqlPlugin::kDamaged) + sqlite_error(db);
        throw OperationError(sqlite_error(db));  // busy, out of memory…: not the file's fault
    }
    if (findings.size() == 1 && findings.front() == "ok") return std::nullopt;
    std::string joined;
    for (const auto& f : findings) joined += (joined.empty() ? "" : "; ") + f;
    return std::string(SqlPlugin::kDamaged) + joined;
}

// Switching needs the file to itself, and SQLite answers "locked" at once rather than waiting
// when another process is switching or migrating it too: wait here, as long as a busy timeout.
std::optional<std::string> switch_to_wal(sqlite3* db) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        auto e = exec_script(db, "PRAGMA journal_mode = WAL");
        if (!e || (sqlite3_errcode(db) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > until) return e;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// What a copy cut short leaves in the backups folder: the unfinished copy (".part") with its
// rollback journal, and the snapshot of an export that never ended. Only the host writes these
// names, one operation at a time, so any found before one starts is stale.
bool partial_copy(std::string_view name) {
    if (name.substr(0, 8) != "grelune-") return false;
    for (std::string_view end : {".db.part", ".db.part-journal", ".db.part-wal", ".db.part-shm"})
        if (name.size() > end.size() && name.substr(name.size() - end.size()) == end) return true;
    return name.substr(0, 15) == "grelune-export-" && name.size() > 18 && name.substr(name.size() - 3) == ".db";
}

void remove_partial_copies(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || !partial_copy(entry.path().filename().native())) continue;
        std::filesystem::remove(entry.path(), ec);
        if (ec) std::fprintf(stderr, "[backup] could not remove %s: %s\n", entry.path().c_str(), ec.message().c_str());
    }
}

std::string too_long(std::chrono::milliseconds limit) {
    return "the query was stopped after running for " + std::to_string(limit.count()) + " ms";
}

}  // namespace

SqlPlugin::SqlPlugin(std::filesystem::path database, std::span<const Migration> migrations, std::size_t connections,
                     std::chrono::milliseconds statement_limit, std::shared_ptr<DatabaseFiles> files)
    : database_(std::move(database)),
      migrations_(migrations),
      connections_(connections ? connections : 1),
      statement_limit_(statement_limit),
      files_(std::move(files)) {}

// control_ is joined first (member order), then the pool runs what is queued and joins its workers.
SqlPlugin::~SqlPlugin() = default;

void SqlPlugin::invoke(std::string_view operation, const Json& args, Responder done) {
    if (operation == "execute" || operation == "select") return run_statement(operation == "select", args, std::move(done));
    if (operation == "batch" || operation == "select_many") return run_batch(operation == "batch", args, std::move(done));
    if (operation == "archive_progress") {
        return done(Outcome::success(Json{{"done", progress_.done.load()},
                                          {"total", progress_.total.load()},
                                          {"running", progress_.running.load()}}));
    }
    // Loads, closes, copies, archives and restores run one at a time: a restore never swaps files
    // under a copy.
    if (operation == "load" || operation == "close" || operation == "backup_to" || operation == "restore" ||
        operation == "export_archive" || operation == "restore_archive") {
        control_.spawn([this, op = std::string(operation), args, done = std::move(done)] {
            std::optional<Outcome> ahead = std::exchange(loaded_ahead_, std::nullopt);
            done(run_operation([&] {
                if (op == "load" && ahead && text_arg(args, "db") == kConnectionString) return std::move(*ahead);
                if (op == "load") return load(args);
                if (op == "close") return close(args);
                if (op == "backup_to") return backup_to(args);
                if (op == "export_archive") return export_archive(args);
                if (op == "restore_archive") return restore_archive(args);
                return restore(args);
            }));
        });
        return;
    }
    done(Outcome::failure("the sql plug-in has no operation `" + std::string(operation) + "`"));
}

void SqlPlugin::load_ahead() {
    control_.spawn([this] { loaded_ahead_ = run_operation([&] { return load(Json{{"db", kConnectionString}}); }); });
}

Outcome SqlPlugin::load(const Json& args) {
    const std::string db = text_arg(args, "db");
    if (db != kConnectionString)
        throw OperationError("only the database \"" + std::string(kConnectionString) + "\" can be loaded, not \"" + db + "\"");

    std::error_code ec;
    std::filesystem::create_directories(database_.parent_path(), ec);
    if (ec) throw OperationError("cannot create the folder " + database_.parent_path().string() + ": " + ec.message());

    {
        std::lock_guard lock(mutex_);
        if (!pool_) {
            recover_interrupted_restore(RestoreFiles::beside(database_));
            remove_partial_copies(database_.parent_path() / "backups");
        }
    }
    // From the first connection on, SQLite may write the log and shared memory files.
    if (files_) files_->set_open(true);
    try {
        return open_and_migrate();
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (files_ && !pool_) files_->set_open(false);
        throw;
    }
}

Outcome SqlPlugin::open_and_migrate(std::optional<RestoreDeadline> deadline) {
    auto first = open_page_connection(database_);
    if (!first.db) throw OperationError(first.error);
    std::optional<StatementTimeLimit> bound;
    if (deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
        bound.emplace(first.db.get(), std::max(left, std::chrono::milliseconds(0)));
    }
    auto stopped = [&] { return bound && bound->expired(); };
    const std::string timed_out = "timed-out: the archive's database took too long to migrate";
    try {
        // A damaged file is never run on: the page tells the user how to put a copy back instead.
        if (auto damage = check_database(first.db.get())) throw OperationError(stopped() ? timed_out : *damage);
        // At every load, not only for a new file: a start stopped before this line left a file (an
        // empty one is a new database to SQLite) that must not stay out of WAL.
        if (auto e = switch_to_wal(first.db.get())) throw OperationError(*e);
        // On every load, so that a retry after a failed start or a restored file is brought up to date.
        if (auto e = run_migrations(first.db.get(), migrations_)) throw OperationError(*e);
    } catch (const OperationError&) {
        if (stopped()) throw OperationError(timed_out);
        throw;
    }
    bound.reset();

    {
        std::lock_guard lock(mutex_);
        if (pool_) return Outcome::success(std::string(kConnectionString));
    }
    guard_page_statements(first.db.get());
    auto pool = open_pool(std::move(first.db));
    std::lock_guard lock(mutex_);
    pool_ = std::move(pool);
    return Outcome::success(std::string(kConnectionString));
}

std::shared_ptr<ConnectionPool> SqlPlugin::open_pool(SqliteDb first) const {
    std::vector<SqliteDb> connections;
    connections.push_back(std::move(first));
    while (connections.size() < connections_) {
        auto next = open_page_connection(database_);
        if (!next.db) throw OperationError(next.error);
        guard_page_statements(next.db.get());
        connections.push_back(std::move(next.db));
    }
    return std::make_shared<ConnectionPool>(std::move(connections));
}

Outcome SqlPlugin::close(const Json& args) {
    // Without a connection string the page asks to close every database: here the one.
    if (auto db = optional_text_arg(args, "db"); db && *db != kConnectionString) throw OperationError(not_loaded(*db));
    close_pool();
    if (files_) files_->set_open(false);
    return Outcome::success();
}

void SqlPlugin::close_pool() {
    std::shared_ptr<ConnectionPool> closing;
    {
        std::lock_guard lock(mutex_);
        closing.swap(pool_);
    }
    if (closing) closing->close();
}

namespace {

// A copy's name: "grelune-" then letters, digits and hyphens, then ".db"; a plain name, so the
// copy can only land in the backups folder.
bool copy_name_ok(std::string_view name) {
    constexpr std::string_view prefix = "grelune-", suffix = ".db";
    if (name.size() <= prefix.size() + suffix.size() || name.size() > 80) return false;
    if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix) return false;
    for (char c : name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// VACUUM INTO reads the database in one transaction, so the copy is a consistent snapshot even
// while the page writes; it goes to a ".part" name first, so a failed copy is never taken for one.
Outcome SqlPlugin::backup_to(const Json& args) {
    if (auto db = text_arg(args, "db"); db != kConnectionString) throw OperationError(not_loaded(db));
    const std::string name = text_arg(args, "name");
    if (!copy_name_ok(name)) throw OperationError("invalid copy name \"" + name + "\"");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(database_, ec)) throw OperationError("no database to copy");
    const auto folder = database_.parent_path() / "backups";
    std::filesystem::create_directories(folder, ec);
    if (ec) throw OperationError("cannot create the folder " + folder.string() + ": " + ec.message());
    const auto target = folder / name;
    const auto part = RestoreFiles::with(target, ".part");
    if (std::filesystem::exists(target, ec)) throw OperationError("the copy " + name + " exists already");
    remove_partial_copies(folder);

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(database_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDb source(raw);
    if (rc != SQLITE_OK) throw OperationError(raw ? sqlite_error(raw) : "cannot open the database");
    sqlite3_busy_timeout(source.get(), 5000);
    sqlite3_stmt* stmt_raw = nullptr;
    if (sqlite3_prepare_v2(source.get(), "VACUUM INTO ?1", -1, &stmt_raw, nullptr) != SQLITE_OK)
        throw OperationError(sqlite_error(source.get()));
    SqliteStatement stmt(stmt_raw);
    sqlite3_bind_text(stmt.get(), 1, part.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
        std::string error = sqlite_error(source.get());
        std::filesystem::remove(part, ec);
        throw OperationError(error);
    }
    std::filesystem::rename(part, target, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        throw OperationError("cannot name the copy " + name + ": " + ec.message());
    }
    return Outcome::success(to_valid_utf8(target.native()));
}

// The page has staged the archive's database and photos under the staged names. Nothing live is
// touched until the staged database has passed every check; then the pool is closed, the sets
// swapped, and the new database opened and migrated as at start. Any failure puts the old set
// back and reopens it.
Outcome SqlPlugin::restore(const Json& args) {
    if (auto db = text_arg(args, "db"); db != kConnectionString) throw OperationError(not_loaded(db));
    return restore_staged();
}

Outcome SqlPlugin::restore_staged() {
    const RestoreFiles files = RestoreFiles::beside(database_);
    auto refuse = [&](std::string error) {
        remove_restore_leftovers(files);
        return OperationError(std::move(error));
    };
    const RestoreDeadline deadline = std::chrono::steady_clock::now() + restore_limit_;
    if (auto e = check_staged_database(files.staged_database(), migrations_, deadline)) throw refuse(*e);

    bool was_open;
    {
        std::lock_guard lock(mutex_);
        was_open = pool_ != nullptr;
    }
    if (files_) files_->set_open(true);
    close_pool();
    auto reopen_old = [&] {
        if (!was_open) return;
        try {
            open_and_migrate();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[restore] the previous database could not be reopened: %s\n", e.what());
        }
    };
    auto settle = [&] {
        std::lock_guard lock(mutex_);
        if (files_) files_->set_open(pool_ != nullptr);
    };
    // With the pool closed, the identity is read from the file alone, and the connection that
    // reads it is the last one: closing it leaves the database as one file again.
    if (auto e = keep_device_identity(files.staged_database(), database_, deadline)) {
        remove_restore_leftovers(files);
        reopen_old();
        settle();
        throw OperationError("restore refused: " + *e);
    }
    try {
        swap_in_staged(files, restore_fault_);
    } catch (const OperationError& e) {
        remove_restore_leftovers(files);
        reopen_old();
        settle();
        throw;
    }
    try {
        open_and_migrate(deadline);
    } catch (const std::exception& e) {
        close_pool();
        swap_back(files);
        remove_restore_leftovers(files);
        reopen_old();
        settle();
        const std::string why = e.what();
        if (why.rfind("timed-out", 0) == 0) throw OperationError("restore refused: " + why);
        throw OperationError("the restored database could not be opened: " + why);
    }
    remove_restore_leftovers(files);
    settle();
    return Outcome::success();
}

std::filesystem::path SqlPlugin::archive_path(const Json& args) const {
    if (auto db = text_arg(args, "db"); db != kConnectionString) throw OperationError(not_loaded(db));
    const std::string given = text_arg(args, "path");
    std::optional<std::filesystem::path> path;
    if (archive_scope_) path = archive_scope_->resolve(given);
    if (!path) throw OperationError("forbidden path: " + given);
    // Never the database's own files, nor inside the photos the archive is made of.
    const RestoreFiles files = RestoreFiles::beside(database_);
    auto within = [&](const std::filesystem::path& root) { return *path == root || is_beneath(*path, root); };
    const bool database_file = path->parent_path() == database_.parent_path() &&
                               path->filename().native().rfind(database_.filename().native(), 0) == 0;
    if (database_file || within(files.photos) || within(files.staged_photos()) || within(files.old_photos()) ||
        (files_ && files_->guarded(*path)))
        throw OperationError("forbidden path: " + given);
    return *path;
}

namespace {

// Marks the work running for the page's progress reads, and ended whatever the outcome.
class Running {
public:
    explicit Running(ArchiveProgress& p) : p_(p) {
        p_.done = 0;
        p_.total = 0;
        p_.running = true;
    }
    ~Running() { p_.running = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    ArchiveProgress& p_;
};

std::string iso_now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return text;
}

// A consistent snapshot of the database, page by page through SQLite's online backup: one read
// transaction, so the page's writes meanwhile are either all in it or not at all.
void snapshot_database(const std::filesystem::path& database, const std::filesystem::path& copy) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        SqliteDb failed(raw);
        throw OperationError(raw ? sqlite_error(raw) : "cannot open the database");
    }
    SqliteDb source(raw);
    sqlite3_busy_timeout(source.get(), 5000);
    raw = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        SqliteDb failed(raw);
        throw OperationError(raw ? sqlite_error(raw) : "cannot create the snapshot");
    }
    SqliteDb target(raw);
    // The snapshot is read once and removed: no journal, no waits for the disk.
    exec_script(target.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) throw OperationError(sqlite_error(target.get()));
    int rc;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (std::chrono::steady_clock::now() > until) break;
        sqlite3_sleep(20);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) throw OperationError(std::string("cannot copy the database: ") + sqlite3_errstr(rc));
}

}  // namespace

Outcome SqlPlugin::export_archive(const Json& args) {
    const auto target = archive_path(args);
    Running running(progress_);
    const auto folder = database_.parent_path() / "backups";
    const auto snapshot = folder / "grelune-export.db.part";
    ArchiveSources sources{std::nullopt, RestoreFiles::beside(database_).photos,
                           "{\n  \"app\": \"grelune\",\n  \"version\": 1,\n  \"exported_at\": \"" + iso_now() + "\"\n}"};
    std::error_code ec;
    if (std::filesystem::is_regular_file(database_, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) throw OperationError("cannot create the folder " + folder.string() + ": " + ec.message());
        remove_partial_copies(folder);
        sources.database = snapshot;
    }
    try {
        if (sources.database) snapshot_database(database_, snapshot);
        write_backup_archive(sources, target, progress_);
    } catch (...) {
        std::filesystem::remove(snapshot, ec);
        throw;
    }
    std::filesystem::remove(snapshot, ec);
    return Outcome::success();
}

Outcome SqlPlugin::restore_archive(const Json& args) {
    const auto archive = archive_path(args);
    Running running(progress_);
    const RestoreFiles files = RestoreFiles::beside(database_);
    remove_restore_leftovers(files);
    ArchiveLimits limits = archive_limits_.value_or(ArchiveLimits{});
    if (!limits.free_space) {
        limits.free_space = [folder = database_.parent_path()] {
            std::error_code ec;
            const auto space = std::filesystem::space(folder, ec);
            return ec ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(space.available);
        };
    }
    try {
        if (auto refusal = stage_backup_archive(archive, files, limits, progress_)) {
            remove_restore_leftovers(files);
            throw OperationError(*refusal);
        }
    } catch (...) {
        remove_restore_leftovers(files);
        throw;
    }
    return restore_staged();
}

std::shared_ptr<ConnectionPool> SqlPlugin::loaded_pool(std::string_view db) {
    std::lock_guard lock(mutex_);
    if (db != kConnectionString || !pool_) throw OperationError(not_loaded(db));
    return pool_;
}

ConnectionPool::Job SqlPlugin::page_job(std::function<Json(sqlite3*)> body, Responder done) const {
    return [body = std::move(body), done = std::move(done), limit = statement_limit_](sqlite3* connection) {
        Outcome outcome = run_operation([&] {
            StatementTimeLimit clock(connection, limit);
            try {
                return Outcome::success(body(connection));
            } catch (const OperationError&) {
                if (clock.expired()) throw OperationError(too_long(limit));
                throw;
            }
        });
        // The next call, whichever it is, finds the connection as every call does.
        reset_page_connection(connection);
        done(std::move(outcome));
    };
}

void SqlPlugin::run_statement(bool select, const Json& args, Responder done) {
    std::shared_ptr<ConnectionPool> pool;
    std::string db, query;
    Json values;
    const Outcome checked = run_operation([&] {
        db = text_arg(args, "db");
        query = text_arg(args, "query");
        if (args.contains("values")) values = args.at("values");
        pool = loaded_pool(db);
        return Outcome::success();
    });
    if (!checked.ok) return done(checked);

    auto body = [select, query = std::move(query), values = std::move(values)](sqlite3* connection) {
        return select ? select_rows(connection, query, values) : execute_statement(connection, query, values);
    };
    auto job = page_job(std::move(body), done);
    // A close may have won the race since the pool was looked up.
    if (!pool->submit(std::move(job))) done(Outcome::failure(not_loaded(db)));
}

void SqlPlugin::run_batch(bool writes, const Json& args, Responder done) {
    std::shared_ptr<ConnectionPool> pool;
    std::string db;
    Json statements;
    const Outcome checked = run_operation([&] {
        db = text_arg(args, "db");
        if (args.contains("statements")) statements = args.at("statements");
        pool = loaded_pool(db);
        return Outcome::success();
    });
    if (!checked.ok) return done(checked);

    auto job = page_job([writes, statements = std::move(statements)](sqlite3* connection) {
        return writes ? execute_batch(connection, statements) : select_each(connection, statements);
    }, done);
    if (!pool->submit(std::move(job))) done(Outcome::failure(not_loaded(db)));
}

}  // namespace grelune
