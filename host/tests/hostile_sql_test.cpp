// The page's SQL as a hostile page would write it: every call answers, the host stays up, the
// file stays loadable and every later call starts from the same connection state.
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "plugin_fixture.h"
#include "plugins/sql_connection.h"
#include "plugins/sql_plugin.h"

namespace grelune {
namespace {

using namespace std::chrono_literals;
constexpr const char* kDb = "sqlite:grelune.db";

Outcome call(SqlPlugin& plugin, std::string_view op, const Json& args) {
    auto answer = std::make_shared<std::promise<Outcome>>();
    auto future = answer->get_future();
    plugin.invoke(op, args, [answer](Outcome o) { answer->set_value(std::move(o)); });
    if (future.wait_for(60s) != std::future_status::ready) {
        ADD_FAILURE() << "no answer";
        return Outcome::failure("no answer");
    }
    return future.get();
}

Outcome load(SqlPlugin& plugin) { return call(plugin, "load", {{"db", kDb}}); }
Outcome execute(SqlPlugin& plugin, const std::string& query) {
    return call(plugin, "execute", {{"db", kDb}, {"query", query}, {"values", Json::array()}});
}
Outcome select(SqlPlugin& plugin, const std::string& query) {
    return call(plugin, "select", {{"db", kDb}, {"query", query}, {"values", Json::array()}});
}

class HostileSqlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(load(*plugin).ok);
        ASSERT_TRUE(execute(*plugin, "INSERT INTO settings (key, value) VALUES ('canary', 'alive')").ok);
    }
    Json rows(const std::string& query) {
        auto o = select(*plugin, query);
        EXPECT_TRUE(o.ok) << query << ": " << o.error;
        return o.value;
    }
    // What must hold after any hostile call: every connection enforces foreign keys, none holds a
    // transaction, the schema and the data are whole.
    void expect_sound() {
        for (int i = 0; i < 8; ++i) EXPECT_EQ(rows("PRAGMA foreign_keys"), Json::parse(R"([{"foreign_keys": 1}])"));
        EXPECT_EQ(rows("PRAGMA journal_mode"), Json::parse(R"([{"journal_mode": "wal"}])"));
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < 8; ++i) {
            auto o = execute(*plugin, "UPDATE settings SET value = 'alive' WHERE key = 'canary'");
            EXPECT_TRUE(o.ok) << o.error;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "a connection held the write lock";
        EXPECT_EQ(rows("SELECT value FROM settings WHERE key = 'canary'"), Json::parse(R"([{"value": "alive"}])"));
        EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM _schema_migrations"), Json::parse(R"([{"n": 30}])"));
        EXPECT_EQ(rows("PRAGMA quick_check"), Json::parse(R"([{"quick_check": "ok"}])"));
    }

    testing::TempHome home;
    std::filesystem::path file = home.paths().data / "grelune.db";
    std::unique_ptr<SqlPlugin> plugin = std::make_unique<SqlPlugin>(file, migration_list(), 4, 300ms);
};

TEST_F(HostileSqlTest, RefusedStatementsAnswerAnErrorAndChangeNothing) {
    const std::string nul_query("DELETE FROM settings\0 WHERE key = 'none'", 40);
    const std::string refused[] = {
        // Native pointers out of and into the FTS3 tokenizer table.
        "SELECT hex(fts3_tokenizer('simple')) AS p",
        "SELECT fts3_tokenizer('simple', x'4141414141414141')",
        // Direct writes to the schema would leave a file that never loads again.
        "PRAGMA writable_schema = ON",
        "UPDATE sqlite_master SET sql = 'CREATE TABLE settings (x)' WHERE name = 'settings'",
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'x'",
        // Only what comes before a NUL would run.
        nul_query,
        // Settings that would stick to a pooled connection.
        "PRAGMA foreign_keys = OFF",
        "PRAGMA main.foreign_keys = 0",
        "PRAGMA journal_mode = DELETE",
        "PRAGMA ignore_check_constraints = ON",
        "PRAGMA legacy_alter_table = ON",
        "PRAGMA recursive_triggers = ON",
        "PRAGMA query_only = ON",
        "PRAGMA locking_mode = EXCLUSIVE",
        "PRAGMA schema_version = 1",
        // Other files.
        "ATTACH DATABASE '/tmp/other.db' AS other",
        "VACUUM INTO '/tmp/copy.db'",
    };
    for (const auto& query : refused) {
        for (const char* op : {"execute", "select"}) {
            auto o = call(*plugin, op, {{"db", kDb}, {"query", query}, {"values", Json::array()}});
            EXPECT_FALSE(o.ok) << op << " " << query;
            EXPECT_FALSE(o.error.empty());
        }
    }
    expect_sound();
    EXPECT_FALSE(std::filesystem::exists("/tmp/copy.db"));
}

TEST_F(HostileSqlTest, PragmasThatOnlyReadOrCheckStillWork) {
    EXPECT_EQ(rows("PRAGMA foreign_key_check").size(), 0u);
    EXPECT_FALSE(rows("PRAGMA table_info(settings)").empty());
    EXPECT_EQ(rows("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at("busy"), 0);
    EXPECT_EQ(rows("PRAGMA integrity_check").at(0).at("integrity_check"), "ok");
}

TEST_F(HostileSqlTest, ATransactionACallLeavesOpenIsRolledBack) {
    for (const char* opening : {"BEGIN IMMEDIATE", "BEGIN", "SAVEPOINT held"}) {
        ASSERT_TRUE(execute(*plugin, opening).ok) << opening;
        expect_sound();
    }
    // A write inside a transaction that its call left open does not survive the call.
    ASSERT_TRUE(execute(*plugin, "BEGIN").ok);
    auto single = std::make_unique<SqlPlugin>(file, migration_list(), 1, 300ms);
    ASSERT_TRUE(load(*single).ok);
    ASSERT_TRUE(execute(*single, "BEGIN").ok);
    ASSERT_TRUE(execute(*single, "INSERT INTO settings (key, value) VALUES ('after-begin', 'x')").ok);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM settings WHERE key = 'after-begin'"), Json::parse(R"([{"n": 1}])"));
}

TEST_F(HostileSqlTest, ARunawayQueryIsStoppedAndTheWorkerServesTheNextCall) {
    const std::string forever = "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT COUNT(*) FROM r";
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::future<Outcome>> calls;
    for (int i = 0; i < 4; ++i)  // every worker of the pool at once
        calls.push_back(std::async(std::launch::async, [&] { return select(*plugin, forever); }));
    for (auto& c : calls) {
        auto o = c.get();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.error, "the query was stopped after running for 300 ms");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    expect_sound();
}

}  // namespace
}  // namespace grelune

namespace grelune {
namespace {

class SqlLoadTest : public ::testing::Test {
protected:
    testing::TempHome home;
    std::filesystem::path file = home.paths().data / "grelune.db";
};

std::string file_bytes(const std::filesystem::path& p) { return testing::TempHome::read(p); }

TEST_F(SqlLoadTest, AnEmptyFileLeftByAStoppedFirstStartBecomesANewWalDatabase) {
    testing::TempHome::write(file, "");
    SqlPlugin plugin(file, migration_list());
    auto o = load(plugin);
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(select(plugin, "PRAGMA journal_mode").value, Json::parse(R"([{"journal_mode": "wal"}])"));
    EXPECT_EQ(select(plugin, "SELECT COUNT(*) AS n FROM _schema_migrations").value, Json::parse(R"([{"n": 30}])"));
}

TEST_F(SqlLoadTest, AFileLeftOutOfWalIsSwitchedAtTheNextLoad) {
    {
        SqliteDb db = std::move(open_page_connection(file).db);
        ASSERT_EQ(exec_script(db.get(), "PRAGMA journal_mode = DELETE; CREATE TABLE early (x)"), std::nullopt);
    }
    SqlPlugin plugin(file, migration_list());
    ASSERT_TRUE(load(plugin).ok);
    EXPECT_EQ(select(plugin, "PRAGMA journal_mode").value, Json::parse(R"([{"journal_mode": "wal"}])"));
}

TEST_F(SqlLoadTest, TwoProcessesLoadingAFreshFolderTogetherBothSucceed) {
    // Two plug-ins stand for two processes: separate connections to one new file.
    for (int round = 0; round < 5; ++round) {
        std::filesystem::remove_all(file.parent_path());
        SqlPlugin first(file, migration_list()), second(file, migration_list());
        auto a = std::async(std::launch::async, [&] { return load(first); });
        auto b = std::async(std::launch::async, [&] { return load(second); });
        auto ra = a.get(), rb = b.get();
        ASSERT_TRUE(ra.ok) << ra.error;
        ASSERT_TRUE(rb.ok) << rb.error;
        EXPECT_EQ(select(first, "SELECT COUNT(*) AS n FROM _schema_migrations").value, Json::parse(R"([{"n": 30}])"));
    }
}

TEST_F(SqlLoadTest, ADamagedFileFailsTheLoadAndIsLeftAsItWas) {
    // A file that is no database at all, and a database with one of its table pages overwritten.
    testing::TempHome::write(file, std::string(8192, 'x'));
    std::filesystem::path broken = home.root() / "broken" / "grelune.db";
    {
        SqlPlugin plugin(broken, migration_list());
        ASSERT_TRUE(load(plugin).ok);
        ASSERT_TRUE(execute(plugin, "CREATE TABLE filler (x)").ok);
        ASSERT_TRUE(execute(plugin, "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r LIMIT 3000) "
                                    "INSERT INTO filler SELECT printf('%0200d', i) FROM r").ok);
        ASSERT_TRUE(select(plugin, "PRAGMA wal_checkpoint(TRUNCATE)").ok);
    }
    {
        std::fstream f(broken, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(broken) - 3 * 4096 + 8));
        f << std::string(64, '\xff');
    }
    for (const auto& damaged : {file, broken}) {
        const std::string before = file_bytes(damaged);
        SqlPlugin plugin(damaged, migration_list());
        auto o = load(plugin);
        ASSERT_FALSE(o.ok) << damaged;
        EXPECT_TRUE(o.error.starts_with(SqlPlugin::kDamaged)) << o.error;
        EXPECT_EQ(file_bytes(damaged), before);
        EXPECT_FALSE(execute(plugin, "SELECT 1").ok);
    }
}

TEST_F(SqlLoadTest, ALoadMadeAheadAnswersThePagesFirstLoadOnlyAndAsALoadWould) {
    // Ahead on a new folder: the page's first load finds the database made and migrated.
    {
        SqlPlugin plugin(file, migration_list());
        plugin.load_ahead();
        auto o = load(plugin);
        ASSERT_TRUE(o.ok) << o.error;
        EXPECT_EQ(o.value, Json(kDb));
        EXPECT_EQ(select(plugin, "SELECT COUNT(*) AS n FROM _schema_migrations").value, Json::parse(R"([{"n": 30}])"));
        // A later load runs as ever (after a restore, the page closes and loads again).
        ASSERT_TRUE(call(plugin, "close", {{"db", kDb}}).ok);
        EXPECT_FALSE(select(plugin, "SELECT 1").ok);
        ASSERT_TRUE(load(plugin).ok);
        EXPECT_TRUE(select(plugin, "SELECT 1").ok);
    }
    // Ahead on a damaged file: the page's first load tells the damage as a load would, the file
    // left as it was, and the next load checks the file again. Any other operation first (a
    // load naming another database included, refused as ever) drops the outcome made ahead.
    const std::string good = file_bytes(file);
    const std::string damaged(8192, 'x');
    const Json other_first[] = {nullptr, Json{{"close", {{"db", kDb}}}}, Json{{"load", {{"db", "sqlite:other.db"}}}}};
    for (const Json& first : other_first) {
        SCOPED_TRACE(first.dump());
        testing::TempHome::write(file, damaged);
        SqlPlugin plugin(file, migration_list());
        plugin.load_ahead();
        if (first.is_null()) {
            auto o = load(plugin);
            ASSERT_FALSE(o.ok);
            EXPECT_TRUE(o.error.starts_with(SqlPlugin::kDamaged)) << o.error;
            EXPECT_EQ(file_bytes(file), damaged);
        } else {
            auto o = call(plugin, first.begin().key(), first.begin().value());
            if (first.contains("load")) {
                EXPECT_EQ(o.error, "only the database \"sqlite:grelune.db\" can be loaded, not \"sqlite:other.db\"");
            }
        }
        testing::TempHome::write(file, good);
        auto again = load(plugin);
        EXPECT_TRUE(again.ok) << again.error;
    }
}

}  // namespace
}  // namespace grelune
