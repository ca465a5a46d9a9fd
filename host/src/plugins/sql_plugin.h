#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

#include "lib/migrations.h"
#include "lib/task_pool.h"
#include "plugins/backup_archive.h"
#include "plugins/database_files.h"
#include "plugins/database_restore.h"
#include "plugins/plugin.h"
#include "plugins/scope.h"
#include "plugins/sql_pool.h"

namespace grelune {

// The page's database service: "load", "execute", "select", "batch" (a list of statements in
// one transaction), "select_many" (a list of reads in one round trip, each answered on its own) and "close" of the one database the page may name, "sqlite:grelune.db".
// Every load brings the schema up to date first. Two operations reach other files, run by the
// host and never by the page's SQL: "backup_to" writes a consistent copy into the "backups"
// folder, and "restore" replaces the database and photos with the set the page staged beside
// them, whole or not at all. "export_archive" writes a backup archive of the database and
// photos to a path of the file-system scope, and "restore_archive" replaces them with such an
// archive's content (staged, then restored as above); both stream the files on the plug-in's own
// thread, with "archive_progress" telling how far the running one has gone.
class SqlPlugin final : public Plugin {
public:
    static constexpr std::string_view kConnectionString = "sqlite:grelune.db";
    // Begins the load's error when the file fails SQLite's check: the page recognises it.
    static constexpr std::string_view kDamaged = "database file damaged: ";
    static constexpr std::size_t kConnections = 4;
    // Far beyond any statement of the page's features; a runaway one is stopped.
    static constexpr std::chrono::milliseconds kStatementLimit{60'000};

    SqlPlugin(std::filesystem::path database, std::span<const Migration> migrations,
              std::size_t connections = kConnections, std::chrono::milliseconds statement_limit = kStatementLimit,
              std::shared_ptr<DatabaseFiles> files = nullptr);
    ~SqlPlugin() override;

    std::string_view name() const override { return "sql"; }
    void invoke(std::string_view operation, const Json& args, Responder done) override;

    // Far beyond checking and migrating any real archive's database; an archive that takes
    // longer is refused and the live database given back.
    static constexpr std::chrono::milliseconds kRestoreLimit{120'000};

    // Loads the database now, on the plug-in's thread, while the window and its page are still
    // being made: the page's first load is answered with that outcome rather than checking and
    // migrating the file a second time. Any other operation first, or a load after it, runs as usual.
    void load_ahead();

    // Tests fail the restore's swap at a chosen step through this.
    void set_restore_fault(RestoreFault fault) { restore_fault_ = std::move(fault); }
    void set_restore_limit(std::chrono::milliseconds limit) { restore_limit_ = limit; }
    // The folders whose files an archive may be written to or read from; without it the archive
    // operations are refused.
    void allow_archives(Scope scope) { archive_scope_ = std::move(scope); }
    void set_archive_limits(ArchiveLimits limits) { archive_limits_ = std::move(limits); }

private:
    Outcome load(const Json& args);
    // Past `deadline`, when given, the migrations are stopped and the load fails.
    Outcome open_and_migrate(std::optional<RestoreDeadline> deadline = std::nullopt);
    Outcome close(const Json& args);
    void close_pool();
    Outcome backup_to(const Json& args);
    Outcome restore(const Json& args);
    Outcome restore_staged();
    Outcome export_archive(const Json& args);
    Outcome restore_archive(const Json& args);
    std::filesystem::path archive_path(const Json& args) const;
    void run_statement(bool select, const Json& args, Responder done);
    // A list of statements: written in one transaction ("batch"), or read each on its own ("select_many").
    void run_batch(bool writes, const Json& args, Responder done);
    // A call of the page on one pooled connection: bounded in time, the connection reset after it.
    ConnectionPool::Job page_job(std::function<Json(sqlite3*)> body, Responder done) const;
    std::shared_ptr<ConnectionPool> open_pool(SqliteDb first) const;
    std::shared_ptr<ConnectionPool> loaded_pool(std::string_view db);

    const std::filesystem::path database_;
    const std::span<const Migration> migrations_;
    const std::size_t connections_;
    const std::chrono::milliseconds statement_limit_;
    const std::shared_ptr<DatabaseFiles> files_;
    std::mutex mutex_;
    std::shared_ptr<ConnectionPool> pool_;
    RestoreFault restore_fault_;
    std::chrono::milliseconds restore_limit_ = kRestoreLimit;
    std::optional<Scope> archive_scope_;
    std::optional<ArchiveLimits> archive_limits_;
    ArchiveProgress progress_;
    // The outcome of load_ahead, until the page's first operation of control_; touched there only.
    std::optional<Outcome> loaded_ahead_;
    // Loads and closes run here one at a time, off the caller's thread. Declared last, so it is
    // joined before the pool goes.
    TaskPool control_{1};
};

}  // namespace grelune
