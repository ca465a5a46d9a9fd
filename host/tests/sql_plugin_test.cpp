/*
 * Sends operations to the SQL plugin by name with JSON arguments and checks its answers, in places
 * down to the exact error text. Each call goes through start, which turns the plugin's callback
 * into a future, and wait, which limits how long it may take; the fixture joins the two for single
 * calls, while the concurrency tests collect many futures first. A test gets a database path of
 * its own in a temporary home, and "load" has to succeed before statements can run.
 */
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "lib/router.h"

#include "plugin_fixture.h"
#include "plugins/sql_plugin.h"

namespace grelune {
namespace {

// The one connection string "load" accepts. It does not choose the file: that is the path given to
// the plugin's constructor.
constexpr const char* kDb = "sqlite:grelune.db";

// The promise is shared with the callback, so it outlives this function and is still there if the
// answer comes after the future has been dropped.
std::future<Outcome> start(SqlPlugin& plugin, std::string_view op, const Json& args) {
    auto answer = std::make_shared<std::promise<Outcome>>();
    auto future = answer->get_future();
    plugin.invoke(op, args, [answer](Outcome o) { answer->set_value(std::move(o)); });
    return future;
}

// A missing answer is recorded as a test failure after 60 s and returned as a failed Outcome, so
// the test goes on instead of hanging.
Outcome wait(std::future<Outcome> f) {
    if (f.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer";
        return Outcome::failure("no answer");
    }
    return f.get();
}

class SqlPluginTest : public ::testing::Test {
protected:
    Outcome call(std::string_view op, const Json& args) { return wait(start(*plugin, op, args)); }
    Outcome load() { return call("load", {{"db", kDb}}); }
    Outcome execute(const std::string& query, Json values = Json::array()) {
        return call("execute", {{"db", kDb}, {"query", query}, {"values", std::move(values)}});
    }
    Outcome select(const std::string& query, Json values = Json::array()) {
        return call("select", {{"db", kDb}, {"query", query}, {"values", std::move(values)}});
    }
    // A failed select is recorded but does not stop the test; the caller then compares whatever
    // value came with it.
    Json rows(const std::string& query, Json values = Json::array()) {
        auto o = select(query, std::move(values));
        EXPECT_TRUE(o.ok) << o.error;
        return o.value;
    }

    // The order of these members matters: file is built from home and plugin from file. On
    // destruction the plugin goes first, while the home still exists.
    testing::TempHome home;
    std::filesystem::path file = home.root() / "config" / "fr.grelune" / "grelune.db";
    std::unique_ptr<SqlPlugin> plugin = std::make_unique<SqlPlugin>(file, migration_list());
};

TEST_F(SqlPluginTest, LoadCreatesTheFolderAndAMigratedDatabaseInWalMode) {
    auto loaded = load();
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(loaded.value, kDb);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(rows("PRAGMA journal_mode"), Json::parse(R"([{"journal_mode": "wal"}])"));
    // The count follows migration_list(), so adding a migration changes the number expected here.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM _schema_migrations"), Json::parse(R"([{"n": 30}])"));
}

TEST_F(SqlPluginTest, LoadAcceptsOnlyItsOwnConnectionString) {
    // Another file, paths leaving the folder, an added option, another letter case, an empty
    // string, a number and a missing argument: the string has to match exactly.
    const Json refused[] = {
        {{"db", "sqlite:other.db"}},
        {{"db", "sqlite:../grelune.db"}},
        {{"db", "sqlite:/tmp/grelune.db"}},
        {{"db", "sqlite:grelune.db?mode=ro"}},
        {{"db", "SQLITE:grelune.db"}},
        {{"db", ""}},
        {{"db", 1}},
        Json::object(),
    };
    for (const auto& args : refused) {
        auto o = call("load", args);
        EXPECT_FALSE(o.ok) << args.dump();
        EXPECT_FALSE(o.error.empty());
    }
    // A refused load must leave no trace on disk, not even the folder, and must not open the
    // database for the statement that follows.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
    EXPECT_FALSE(execute("SELECT 1").ok);
}

TEST_F(SqlPluginTest, StatementsBeforeLoadOrAfterCloseFail) {
    EXPECT_EQ(execute("SELECT 1").error, "database sqlite:grelune.db is not loaded");
    ASSERT_TRUE(load().ok);
    ASSERT_TRUE(execute("INSERT INTO settings (key, value) VALUES ('k', 'v')").ok);

    // "close" works without naming the database, as here, and with its name, as further down.
    auto closed = call("close", Json::object());
    ASSERT_TRUE(closed.ok) << closed.error;
    EXPECT_EQ(execute("SELECT 1").error, "database sqlite:grelune.db is not loaded");
    EXPECT_EQ(select("SELECT 1").error, "database sqlite:grelune.db is not loaded");

    ASSERT_TRUE(load().ok);
    // The row written before the close shows that the second load opened the same file and kept
    // its contents.
    EXPECT_EQ(rows("SELECT value FROM settings WHERE key = 'k'"), Json::parse(R"([{"value": "v"}])"));
    EXPECT_TRUE(call("close", {{"db", kDb}}).ok);
    EXPECT_FALSE(execute("SELECT 1").ok);
}

TEST_F(SqlPluginTest, BindsEveryKindOfValue) {
    ASSERT_TRUE(load().ok);
    // A column declared without a type has no affinity, so SQLite keeps each value as it was bound
    // and typeof shows how that was.
    ASSERT_TRUE(execute("CREATE TABLE t (v)").ok);
    const Json values = Json::parse(R"([null, true, false, 42, -7, 2.5, "texte é", [1, "x"], {"k": 1}])");
    for (const auto& v : values) {
        // The explicit array makes v the one parameter, so [1, "x"] is bound whole to $1 and not
        // spread over two.
        auto o = execute("INSERT INTO t (v) VALUES ($1)", Json::array({v}));
        ASSERT_TRUE(o.ok) << o.error;
    }
    // Booleans come back as the integers 1 and 0, arrays and objects as their JSON text without
    // spaces. Ordering by rowid gives the order of insertion.
    EXPECT_EQ(rows("SELECT v, typeof(v) AS type FROM t ORDER BY rowid"), Json::parse(R"([
        {"v": null, "type": "null"}, {"v": 1, "type": "integer"}, {"v": 0, "type": "integer"},
        {"v": 42, "type": "integer"}, {"v": -7, "type": "integer"}, {"v": 2.5, "type": "real"},
        {"v": "texte é", "type": "text"}, {"v": "[1,\"x\"]", "type": "text"}, {"v": "{\"k\":1}", "type": "text"}])"));

    // Numbered parameters take their value by number, wherever and however often they appear.
    EXPECT_EQ(rows("SELECT $2 AS a, $1 AS b, $2 + $2 AS c", {1, 2}), Json::parse(R"([{"a": 2, "b": 1, "c": 4}])"));
    // A blob is answered as an array of its bytes: 00 ff 10 gives 0, 255, 16.
    EXPECT_EQ(rows("SELECT x'00ff10' AS blob, NULL AS absent"), Json::parse(R"([{"blob": [0, 255, 16], "absent": null}])"));
    // One value for two parameters is refused with the number of the missing one. Named
    // parameters, and values that are not an array, are refused as well.
    EXPECT_EQ(select("SELECT $1, $2", {1}).error, "no value for parameter $2");
    EXPECT_FALSE(select("SELECT :name", {1}).ok);
    EXPECT_FALSE(select("SELECT $1", Json::object()).ok);
}

TEST_F(SqlPluginTest, RowsKeepTheirColumnOrder) {
    ASSERT_TRUE(load().ok);
    // The names are not in alphabetical order, so an object that sorts its keys would put alpha
    // first. The encoded text is compared because the order is visible there.
    EXPECT_EQ(Router::encode(Outcome::success(rows("SELECT 1 AS zeta, 2 AS alpha, 3 AS mu"))),
              R"({"ok":true,"value":[{"zeta":1,"alpha":2,"mu":3}]})");
}

TEST_F(SqlPluginTest, ExecuteAnswersRowsAffectedAndLastInsertId) {
    ASSERT_TRUE(load().ok);
    EXPECT_EQ(execute("INSERT INTO profils_journee (nom) VALUES ($1)", {"a"}).value, Json::parse("[1, 1]"));
    // The answer is the number of rows changed, then the last id. Two rows are added after id 1,
    // both using the same $1, so they get ids 2 and 3 and the answer is [2, 3].
    EXPECT_EQ(execute("INSERT INTO profils_journee (nom) VALUES ($1), ($1)", {"b"}).value, Json::parse("[2, 3]"));
    EXPECT_EQ(execute("UPDATE profils_journee SET is_default = 1").value[0], 3);
    // A statement that changes no row answers 0, not the count of the previous one.
    EXPECT_EQ(execute("CREATE TABLE u (x)").value[0], 0);
    EXPECT_EQ(execute("UPDATE profils_journee SET nom = 'z' WHERE id = 99").value[0], 0);
}

TEST_F(SqlPluginTest, RefusesWhatWouldReachAnotherFileOrRunMoreThanOneStatement) {
    ASSERT_TRUE(load().ok);
    const auto outside = (home.root() / "outside.db").string();
    // The first entries would attach, detach or create a database file or load a library; the
    // others hold more than one statement, or none at all.
    const std::string refused[] = {
        "ATTACH DATABASE '" + outside + "' AS other",
        "DETACH DATABASE main",
        "VACUUM INTO '" + outside + "'",
        "SELECT load_extension('/usr/lib/x86_64-linux-gnu/libsqlite3.so.0')",
        "INSERT INTO settings (key, value) VALUES ('a', '1'); INSERT INTO settings (key, value) VALUES ('b', '2')",
        "INSERT INTO settings (key, value) VALUES ('a', '1'); ATTACH DATABASE '" + outside + "' AS other",
        "SELECT 1; garbage",
        "",
        "  -- nothing\n",
    };
    for (const auto& sql : refused) {
        auto o = execute(sql);
        EXPECT_FALSE(o.ok) << sql;
        EXPECT_FALSE(o.error.empty()) << sql;
    }
    EXPECT_EQ(execute("SELECT 1; SELECT 2").error, "only one SQL statement can be run per call");
    EXPECT_FALSE(std::filesystem::exists(outside));
    // In the refused pairs the first INSERT was valid, yet neither key exists: the text is refused
    // before any part of it takes effect.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM settings WHERE key IN ('a', 'b')"), Json::parse(R"([{"n": 0}])"));
    // A comment after the semicolon is not a second statement.
    EXPECT_TRUE(execute("SELECT 1; -- a comment after the statement\n").ok);
}

TEST_F(SqlPluginTest, ErrorsAreSqliteOwnTexts) {
    ASSERT_TRUE(load().ok);
    ASSERT_TRUE(execute("INSERT INTO enfants (id, prenom, date_creation) VALUES (1, 'Zoé', 'x')").ok);
    const std::string rating = "INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value) "
                               "VALUES (1, '2026-03-14', 2, $1, 'OK')";
    ASSERT_TRUE(execute(rating, {"ACT001"}).ok);
    // Same child, date and plage with another activity: activite_id is not part of the unique
    // constraint, so the second rating collides with the first.
    EXPECT_EQ(execute(rating, {"ACT002"}).error,
              "UNIQUE constraint failed: ratings.enfant_id, ratings.planning_date, ratings.plage_id");
    EXPECT_EQ(select("SELECT * FROM nulle_part").error, "no such table: nulle_part");
}

// In SQLite, foreign_keys is a setting of each connection and not of the file. A pooled connection
// without it would delete parents and leave their children behind.
TEST_F(SqlPluginTest, EveryPooledConnectionEnforcesForeignKeys) {
    ASSERT_TRUE(load().ok);
    constexpr int kRows = 24;
    // Each round adds a profile with two plages and a child with one rating, so 48 plages and 24
    // ratings exist before the deletes.
    for (int i = 1; i <= kRows; ++i) {
        ASSERT_TRUE(execute("INSERT INTO profils_journee (id, nom) VALUES ($1, 'p')", {i}).ok);
        ASSERT_TRUE(execute("INSERT INTO plages (profil_id, nom, type, heure_debut, heure_fin) "
                            "VALUES ($1, 'a', 'activite', '09:00', '10:00'), ($1, 'b', 'repas', '11:30', '12:00')",
                            {i}).ok);
        ASSERT_TRUE(execute("INSERT INTO enfants (id, prenom, date_creation) VALUES ($1, 'e', 'x')", {i}).ok);
        // Every rating has the same date and plage 1; only the child differs, which is enough for
        // the unique constraint.
        ASSERT_TRUE(execute("INSERT INTO ratings (enfant_id, planning_date, plage_id, activite_id, value) "
                            "VALUES ($1, '2026-03-14', 1, 'ACT001', 'LOVED')",
                            {i}).ok);
    }
    // Sent together, the deletes spread over all the connections of the pool.
    std::vector<std::future<Outcome>> pending;
    for (int i = 1; i <= kRows; ++i) {
        pending.push_back(start(*plugin, "execute", {{"db", kDb}, {"query", "DELETE FROM profils_journee WHERE id = $1"}, {"values", {i}}}));
        pending.push_back(start(*plugin, "execute", {{"db", kDb}, {"query", "DELETE FROM enfants WHERE id = $1"}, {"values", {i}}}));
        // Mixed in with the deletes so that the setting is read while the pool is busy.
        pending.push_back(start(*plugin, "select", {{"db", kDb}, {"query", "PRAGMA foreign_keys"}}));
    }
    for (auto& f : pending) {
        auto o = wait(std::move(f));
        ASSERT_TRUE(o.ok) << o.error;
        if (o.value.is_array() && !o.value.empty() && o.value[0].contains("foreign_keys")) {
            EXPECT_EQ(o.value[0]["foreign_keys"], 1);
        }
    }
    // No statement deleted from these two tables directly, so their rows can only have gone by
    // cascade from the deleted parents.
    EXPECT_EQ(rows("SELECT (SELECT COUNT(*) FROM plages) AS plages, (SELECT COUNT(*) FROM ratings) AS ratings"),
              Json::parse(R"([{"plages": 0, "ratings": 0}])"));
    // This reference refuses instead of cascading, which shows that enforcement also blocks a
    // delete.
    EXPECT_EQ(execute("DELETE FROM categories_materiel WHERE id = 'fam_nature'").error, "FOREIGN KEY constraint failed");
}

TEST_F(SqlPluginTest, ManyConcurrentCallsAreAllAnswered) {
    ASSERT_TRUE(load().ok);
    constexpr int kThreads = 8, kCalls = 40;
    std::vector<std::thread> callers;
    // Sized before the threads start, and each thread appends only to its own list, so no lock is
    // needed.
    std::vector<std::vector<Outcome>> answers(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        callers.emplace_back([&, t] {
            // Each thread sends its 80 calls before it waits for the first answer, so up to 640
            // calls can be open at once.
            std::vector<std::future<Outcome>> pending;
            for (int i = 0; i < kCalls; ++i) {
                const std::string key = "k" + std::to_string(t) + "-" + std::to_string(i);
                pending.push_back(start(*plugin, "execute",
                                        {{"db", kDb}, {"query", "INSERT INTO settings (key, value) VALUES ($1, $2)"},
                                         {"values", {key, i}}}));
                pending.push_back(start(*plugin, "select",
                                        {{"db", kDb}, {"query", "SELECT COUNT(*) AS n FROM settings"}}));
            }
            for (auto& f : pending) answers[t].push_back(wait(std::move(f)));
        });
    }
    // The lists may be read only after the joins, when no thread writes to them any more.
    for (auto& c : callers) c.join();
    for (const auto& list : answers)
        for (const auto& o : list) EXPECT_TRUE(o.ok) << o.error;
    // 8 threads with 40 inserts each must leave 320 rows. The pattern leaves out other settings.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM settings WHERE key LIKE 'k%'")[0]["n"], kThreads * kCalls);
}

TEST_F(SqlPluginTest, DestroyingThePluginAnswersWhatIsQueued) {
    ASSERT_TRUE(load().ok);
    std::vector<std::future<Outcome>> pending;
    for (int i = 0; i < 50; ++i)
        pending.push_back(start(*plugin, "execute",
                                {{"db", kDb}, {"query", "INSERT INTO settings (key, value) VALUES ($1, 'x')"},
                                 {"values", {"q" + std::to_string(i)}}}));
    // The destructor runs while inserts may still be queued. Every future must then hold a
    // success, so the queue is carried out to its end and not dropped.
    plugin.reset();
    for (auto& f : pending) EXPECT_TRUE(wait(std::move(f)).ok);
}

// Every load runs the migrations, so a retry after a failed start brings the database up to date.
TEST(SqlPluginLoad, RetryAfterAFailedMigrationMigrates) {
    testing::TempHome home;
    const auto file = home.root() / "grelune.db";
    // Migration 2 copies from a table that no migration creates, so the first load fails after
    // migration 1 has gone through.
    const std::vector<Migration> list = {
        {1, "create_a", "CREATE TABLE a (x);\n"},
        {2, "copy_needed", "CREATE TABLE b AS SELECT * FROM needed;\n"},
    };
    SqlPlugin plugin(file, list);
    const Json load_args = {{"db", kDb}};
    auto failed = wait(start(plugin, "load", load_args));
    ASSERT_FALSE(failed.ok);
    // The error must name the failing migration and carry SQLite's own reason.
    EXPECT_NE(failed.error.find("migration 2"), std::string::npos) << failed.error;
    EXPECT_NE(failed.error.find("no such table: needed"), std::string::npos) << failed.error;
    EXPECT_EQ(wait(start(plugin, "select", {{"db", kDb}, {"query", "SELECT 1"}})).error,
              "database sqlite:grelune.db is not loaded");

    {
        // Supplies the missing table through a separate connection. The inner block keeps that
        // connection's use apart from the load that follows.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        SqliteDb repair(raw);
        ASSERT_EQ(exec_script(raw, "CREATE TABLE needed (x); INSERT INTO needed VALUES (7)"), std::nullopt);
    }
    auto loaded = wait(start(plugin, "load", load_args));
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // The 7 can only have come from the needed table, so migration 2 did run on the second load,
    // and migration 1 did not get in its way by creating table a twice.
    EXPECT_EQ(wait(start(plugin, "select", {{"db", kDb}, {"query", "SELECT x FROM b"}})).value,
              Json::parse(R"([{"x": 7}])"));
}

TEST_F(SqlPluginTest, BatchRunsEveryStatementOrNone) {
    ASSERT_TRUE(load().ok);
    auto batch = [&](Json statements) { return call("batch", {{"db", kDb}, {"statements", std::move(statements)}}); };
    auto settings = [&] { return rows("SELECT key, value FROM settings WHERE key LIKE 'b.%' ORDER BY key"); };
    const std::string put = "INSERT INTO settings (key, value) VALUES ($1, $2)";

    auto done = batch({{{"query", put}, {"values", {"b.1", "un"}}}, {{"query", put}, {"values", {"b.2", "deux"}}}});
    ASSERT_TRUE(done.ok) << done.error;
    // One answer per statement, in order, each shaped like that of "execute": value[1][0] is the
    // number of rows the second INSERT changed.
    EXPECT_EQ(done.value.size(), 2u);
    EXPECT_EQ(done.value[1][0], 1);
    EXPECT_EQ(settings(), Json::parse(R"([{"key": "b.1", "value": "un"}, {"key": "b.2", "value": "deux"}])"));

    // Each refused list leaves the table as it was, and the connection ready for the next call.
    const Json refused[] = {
        Json::array({{{"query", put}, {"values", {"b.3", "trois"}}}, {{"query", put}, {"values", {"b.1", "encore"}}}}),
        Json::array({{{"query", put}, {"values", {"b.3", "trois"}}}, {{"query", "COMMIT"}}}),
        Json::array({{{"query", put}, {"values", {"b.3", "trois"}}}, {{"query", "SAVEPOINT s"}}}),
        Json::array({{{"query", "DELETE FROM settings WHERE key LIKE 'b.%'"}}, {{"query", "ROLLBACK"}}}),
        Json::array({{{"query", put}, {"values", {"b.3", "trois"}}}, {{"query", "SELECT 1; SELECT 2"}}}),
        Json::array({{{"query", put}, {"values", {"b.3", "trois"}}}, {{"query", put}, {"values", {"b.4"}}}}),
        Json::array({{{"query", put}, {"values", {"b.3", "trois"}}}, {{"values", {"b.4"}}}}),
        Json::array(),
        Json("INSERT INTO settings (key, value) VALUES ('b.3', 'x')"),
    };
    // Where a list begins with a valid INSERT, b.3 must be gone again afterwards; where it begins
    // with the DELETE, both rows must be back. COMMIT, ROLLBACK and SAVEPOINT are refused because
    // they would interfere with the transaction that makes the list all or nothing.
    for (const auto& list : refused) {
        auto o = batch(list);
        EXPECT_FALSE(o.ok) << list.dump();
        EXPECT_FALSE(o.error.empty());
        EXPECT_EQ(settings().size(), 2u) << list.dump();
    }
    // Statements are numbered from 1 in errors: here the second INSERT repeats the key b.1.
    EXPECT_EQ(batch(refused[0]).error, "statement 2: UNIQUE constraint failed: settings.key");
    // Every pooled connection still runs lists and single statements normally.
    for (int i = 0; i < 8; ++i) {
        const std::string key = "b.x" + std::to_string(i);
        ASSERT_TRUE(batch({{{"query", put}, {"values", {key, "v"}}}}).ok);
        ASSERT_TRUE(execute("UPDATE settings SET value = 'w' WHERE key = $1", {key}).ok);
    }
    // The two rows of the first batch plus b.x0 to b.x7. A leftover b.3 or b.4 would raise the
    // count.
    EXPECT_EQ(settings().size(), 10u);
}

TEST_F(SqlPluginTest, SelectManyAnswersEachReadOnItsOwn) {
    ASSERT_TRUE(load().ok);
    ASSERT_TRUE(execute("INSERT INTO settings (key, value) VALUES ('m.1', 'un'), ('m.2', 'deux')").ok);
    auto many = [&](Json statements) { return call("select_many", {{"db", kDb}, {"statements", std::move(statements)}}); };

    // A failed read fails only itself; the others answer as "select" does.
    const std::string one = "SELECT value FROM settings WHERE key = $1";
    // The second read names an unknown table and the fourth gives no value for $1; the first and
    // third are valid.
    auto read = many({{{"query", one}, {"values", {"m.2"}}},
                      {{"query", "SELECT x FROM nowhere"}},
                      {{"query", "SELECT key FROM settings WHERE key LIKE 'm.%' ORDER BY key"}},
                      {{"query", one}, {"values", Json::array()}}});
    // The call succeeds although two of its reads fail. Answers come in the order of the
    // statements, each an object with either "rows" or "error", so a caller has to look at every
    // element.
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.value.size(), 4u);
    EXPECT_EQ(read.value[0], Json::parse(R"({"rows": [{"value": "deux"}]})"));
    EXPECT_EQ(read.value[1].at("error"), "no such table: nowhere");
    EXPECT_EQ(read.value[2], Json::parse(R"({"rows": [{"key": "m.1"}, {"key": "m.2"}]})"));
    EXPECT_EQ(read.value[2].at("rows"), rows("SELECT key FROM settings WHERE key LIKE 'm.%' ORDER BY key"));
    EXPECT_TRUE(read.value[3].contains("error"));

    // A malformed list, unlike a failing read, fails the whole call: here an empty one, a plain
    // string and a statement without a query.
    for (const Json& refused : {Json::array(), Json("SELECT 1"), Json::array({{{"values", {"m.1"}}}})}) {
        EXPECT_FALSE(many(refused).ok) << refused.dump();
    }
    EXPECT_FALSE(call("select_many", {{"db", "sqlite:other.db"}, {"statements", {{{"query", "SELECT 1"}}}}}).ok);
}

TEST_F(SqlPluginTest, UnknownOperationFails) {
    // An unknown name still has to be answered; silence would be reported by wait after 60 s.
    EXPECT_FALSE(call("drop", {{"db", kDb}}).ok);
}

}  // namespace
}  // namespace grelune
