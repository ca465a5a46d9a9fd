#include "plugins/sql_plugin.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "lib/migration_runner.h"
#include "plugins/plugin_args.h"
#include "plugins/sql_connection.h"
#include "plugins/sql_statement.h"

namespace grelune {
namespace {

std::string not_loaded(std::string_view db) { return "database " + std::string(db) + " is not loaded"; }

}  // namespace

SqlPlugin::SqlPlugin(std::filesystem::path database, std::span<const Migration> migrations, std::size_t connections)
    : database_(std::move(database)), migrations_(migrations), connections_(connections ? connections : 1) {}

// control_ is joined first (member order), then the pool runs what is queued and joins its workers.
SqlPlugin::~SqlPlugin() = default;

void SqlPlugin::invoke(std::string_view operation, const Json& args, Responder done) {
    if (operation == "execute" || operation == "select") return run_statement(operation == "select", args, std::move(done));
    if (operation == "batch") return run_batch(args, std::move(done));
    if (operation == "load" || operation == "close") {
        control_.spawn([this, load_it = operation == "load", args, done = std::move(done)] {
            done(run_operation([&] { return load_it ? load(args) : close(args); }));
        });
        return;
    }
    done(Outcome::failure("the sql plug-in has no operation `" + std::string(operation) + "`"));
}

Outcome SqlPlugin::load(const Json& args) {
    const std::string db = text_arg(args, "db");
    if (db != kConnectionString)
        throw OperationError("only the database \"" + std::string(kConnectionString) + "\" can be loaded, not \"" + db + "\"");

    std::error_code ec;
    std::filesystem::create_directories(database_.parent_path(), ec);
    if (ec) throw OperationError("cannot create the folder " + database_.parent_path().string() + ": " + ec.message());
    const bool fresh = !std::filesystem::exists(database_, ec);

    auto first = open_page_connection(database_);
    if (!first.db) throw OperationError(first.error);
    // The journal mode stays with the file: only a new file is switched.
    if (fresh)
        if (auto e = exec_script(first.db.get(), "PRAGMA journal_mode = WAL")) throw OperationError(*e);
    // On every load, so that a retry after a failed start or a restored file is brought up to date.
    if (auto e = run_migrations(first.db.get(), migrations_)) throw OperationError(*e);

    {
        std::lock_guard lock(mutex_);
        if (pool_) return Outcome::success(std::string(kConnectionString));
    }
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
        connections.push_back(std::move(next.db));
    }
    return std::make_shared<ConnectionPool>(std::move(connections));
}

Outcome SqlPlugin::close(const Json& args) {
    // Without a connection string the page asks to close every database: here the one.
    if (auto db = optional_text_arg(args, "db"); db && *db != kConnectionString) throw OperationError(not_loaded(*db));
    std::shared_ptr<ConnectionPool> closing;
    {
        std::lock_guard lock(mutex_);
        closing.swap(pool_);
    }
    if (closing) closing->close();
    return Outcome::success();
}

std::shared_ptr<ConnectionPool> SqlPlugin::loaded_pool(std::string_view db) {
    std::lock_guard lock(mutex_);
    if (db != kConnectionString || !pool_) throw OperationError(not_loaded(db));
    return pool_;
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

    auto job = [select, query = std::move(query), values = std::move(values), done](sqlite3* connection) {
        done(run_operation([&] {
            return Outcome::success(select ? select_rows(connection, query, values)
                                           : execute_statement(connection, query, values));
        }));
    };
    // A close may have won the race since the pool was looked up.
    if (!pool->submit(std::move(job))) done(Outcome::failure(not_loaded(db)));
}

void SqlPlugin::run_batch(const Json& args, Responder done) {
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

    auto job = [statements = std::move(statements), done](sqlite3* connection) {
        done(run_operation([&] { return Outcome::success(execute_batch(connection, statements)); }));
    };
    if (!pool->submit(std::move(job))) done(Outcome::failure(not_loaded(db)));
}

}  // namespace grelune
