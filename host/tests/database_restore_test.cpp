/*
 * Checks that restoring an archive swaps in its database and photos while keeping what belongs to
 * this device, and that a refusal or failure leaves the installation as it was. Most tests first
 * install a library, stage a copy of it as an archive would be, and then change the live side so
 * the two can be told apart. They call restore through the plug-in and compare the folder before
 * and after, or query the database that is now live. The rest cover the copies made by backup_to
 * and the clearing of what an ended process left behind.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "lib/migration_runner.h"
#include "lib/sqlite_handles.h"
#include "plugin_calls.h"
#include "plugin_fixture.h"
#include "plugins/sql_plugin.h"

namespace grelune {
namespace {

namespace fs = std::filesystem;
constexpr const char* kDb = "sqlite:grelune.db";

// Every file under a folder with its bytes: what "left byte-identical" compares.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    // A missing folder gives the same empty map as an empty one, so callers can compare without
    // checking first.
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const auto rel = fs::relative(e.path(), root).string();
        if (!e.is_regular_file()) {
            // Folders are recorded too, so one that was removed or newly created counts as a
            // difference.
            out[rel] = "<folder>";
            continue;
        }
        const auto bytes = testing::TempHome::read(e.path());
        // Size and hash stand in for the content, which keeps the message of a failed comparison
        // readable.
        out[rel] = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return out;
}

// Reads the first column of the first row straight from a file, without the plug-in. Errors and
// missing rows come back as text, so a comparison fails with the reason in its message.
std::string scalar(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb db(raw);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return "error: " + sqlite_error(db.get());
    SqliteStatement stmt(s);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return "no row";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    // SQLite gives a null pointer for a NULL value, and a string must not be built from that.
    return text ? text : "null";
}

// Opens without the create flag, so a wrong path is an error and not a new empty database. A
// failed ASSERT returns from this helper only; the calling test goes on, marked as failed.
void run_sql(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDb db(raw);
    auto e = exec_script(db.get(), sql);
    ASSERT_FALSE(e) << *e;
}

class RestoreTest : public ::testing::Test {
protected:
    Outcome call(std::string_view op, const Json& args) { return testing::call_plugin(*plugin, op, args); }
    Outcome sql(const std::string& query) { return testing::execute_sql(*plugin, kDb, query); }
    Json rows(const std::string& query) { return testing::select_rows(*plugin, kDb, query); }
    Outcome restore() { return call("restore", {{"db", kDb}}); }

    // An installation holding children rows A and B, photos a.jpg and b.jpg and a daily copy;
    // its snapshot (taken through the host) is staged as an archive would be, with photo a.jpg.
    void install_and_stage_archive() {
        ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
        ASSERT_TRUE(sql("INSERT INTO settings (key, value) VALUES ('sync.device_uuid', 'this-machine'), "
                        "('sync.journal_key_sealed', 'sealed here'), ('sync.journal.next_seq', '3'), ('k', 'archived')").ok);
        testing::TempHome::write(data / "photos" / "a.jpg", "photo a");
        // The copy is taken now, so the changes made further down are missing from it: this is
        // what separates the archived state from the live one.
        auto copy = call("backup_to", {{"db", kDb}, {"name", "grelune-export.db"}});
        ASSERT_TRUE(copy.ok) << copy.error;
        // Moved, not copied, so the backups folder keeps no extra file that installation() would
        // count.
        fs::rename(data / "backups" / "grelune-export.db", files.staged_database());
        // The archive came from another machine: its own id must not come with it.
        run_sql(files.staged_database(),
                "UPDATE settings SET value = 'other-machine' WHERE key = 'sync.device_uuid';"
                "UPDATE settings SET value = 'sealed there' WHERE key = 'sync.journal_key_sealed';"
                "INSERT INTO settings (key, value) VALUES ('sync.device_key', 'the other machine key');"
                "INSERT INTO cloud_credentials VALUES ('dropbox', 'other', NULL, NULL, NULL, 'other-machine', 'x', 'x')");
        testing::TempHome::write(files.staged_photos() / "a.jpg", "photo a");

        // From here the key 'k' tells the sets apart: "changed" is the live database, "archived"
        // the staged one.
        ASSERT_TRUE(sql("UPDATE settings SET value = 'changed' WHERE key = 'k'").ok);
        // Segments pushed since the archive: their numbers are used for good.
        ASSERT_TRUE(sql("UPDATE settings SET value = '9' WHERE key = 'sync.journal.next_seq'").ok);
        ASSERT_TRUE(sql("INSERT INTO settings (key, value) VALUES ('added', 'after export')").ok);
        testing::TempHome::write(data / "photos" / "b.jpg", "photo b");
        testing::TempHome::write(data / "backups" / "grelune-backup-20250101-0800.db", "daily");
    }

    // The installation as the user has it: everything but the staged set, and but the shared-memory
    // index, which every reader of the database writes and which holds no data.
    std::map<std::string, std::string> installation() {
        auto all = tree(data);
        for (auto it = all.begin(); it != all.end();) {
            const bool skip = it->first.find(".restore-new") != std::string::npos || it->first.ends_with("-shm");
            // erase returns the next entry; stepping on from an erased iterator would be invalid.
            // The name is searched anywhere in the path, so the files inside the staged photo
            // folder are skipped with it.
            it = skip ? all.erase(it) : std::next(it);
        }
        return all;
    }

    // The order of these members matters: data is read from home, files is built from data and the
    // plug-in from files. Destruction runs backwards, so the plug-in ends before the home folder
    // it works in.
    testing::TempHome home;
    fs::path data = home.paths().data;
    RestoreFiles files = RestoreFiles::beside(data / "grelune.db");
    std::unique_ptr<SqlPlugin> plugin = std::make_unique<SqlPlugin>(files.database, migration_list());
};

TEST_F(RestoreTest, RestoreBringsBackExactlyTheArchiveAndKeepsThisDevice) {
    install_and_stage_archive();
    auto o = restore();
    ASSERT_TRUE(o.ok) << o.error;

    // The key 'added' is missing because it was written after the copy. The journal number stays
    // at the live 9 instead of going back to the archived 3, since reusing a number would clash
    // with segments already pushed. The other machine's device key is gone, and this machine's id
    // and sealed key are back.
    EXPECT_EQ(rows("SELECT key, value FROM settings WHERE key IN ('k', 'added') OR key LIKE 'sync.%' ORDER BY key"),
              Json::parse(R"([{"key": "k", "value": "archived"}, {"key": "sync.device_uuid", "value": "this-machine"},
                              {"key": "sync.journal.next_seq", "value": "9"},
                              {"key": "sync.journal_key_sealed", "value": "sealed here"}])"));
    // The staged database held one credential, of the other machine; it must not arrive here.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM cloud_credentials"), Json::parse(R"([{"n": 0}])"));
    EXPECT_EQ(rows("PRAGMA journal_mode"), Json::parse(R"([{"journal_mode": "wal"}])"));
    // b.jpg was added after the copy, so the restored folder holds a.jpg alone: photos are
    // replaced, not merged.
    EXPECT_EQ(tree(data / "photos").size(), 1u);
    EXPECT_EQ(testing::TempHome::read(data / "photos" / "a.jpg"), "photo a");
    // Daily copies are not part of the swap and outlive it.
    EXPECT_EQ(testing::TempHome::read(data / "backups" / "grelune-backup-20250101-0800.db"), "daily");
    // A finished restore leaves neither the staged set nor the old one that was moved aside.
    for (const auto& p : {files.staged_database(), files.staged_photos(), files.old_database(), files.old_photos()})
        EXPECT_FALSE(fs::exists(p)) << p;
}

TEST_F(RestoreTest, EachRefusalLeavesTheInstallationByteIdentical) {
    struct Case {
        const char* name;
        std::function<void(const RestoreFiles&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {"no database staged", [](const RestoreFiles& f) { fs::remove(f.staged_database()); }, "restore refused: no-database"},
        {"not a database", [](const RestoreFiles& f) { testing::TempHome::write(f.staged_database(), "PK\x03\x04 not sqlite"); },
         "restore refused: not-a-database"},
        {"damaged pages",
         [](const RestoreFiles& f) {
             std::fstream io(f.staged_database(), std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's default page size of 4096 bytes, this overwrites 3000 bytes inside
             // the second page. The first page with the file header stays whole, so the file still
             // passes for a database and the damage has to be found by checking its pages.
             io.seekp(4096 + 8);
             const std::string junk(3000, '\x5a');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         },
         "restore refused: damaged"},
        {"newer schema",
         [](const RestoreFiles& f) {
             // A version beyond the end of the migration list, as a later release would have
             // recorded it.
             run_sql(f.staged_database(),
                     "INSERT INTO _schema_migrations (version, description, success, checksum, execution_time) "
                     "VALUES (9999, 'from the future', 1, x'00', 0)");
         },
         "restore refused: newer"},
        // The archive's own schema would run inside every later write of the application.
        {"a trigger emptying the children",
         [](const RestoreFiles& f) {
             run_sql(f.staged_database(), "CREATE TRIGGER vide AFTER INSERT ON enfants BEGIN DELETE FROM enfants; END");
         },
         "restore refused: not-a-database"},
        {"a trigger emptying the outbox",
         [](const RestoreFiles& f) {
             run_sql(f.staged_database(),
                     "CREATE TRIGGER muet AFTER INSERT ON sync_operations BEGIN DELETE FROM sync_operations; END");
         },
         "restore refused: not-a-database"},
        {"a trigger choosing the device id",
         [](const RestoreFiles& f) {
             run_sql(f.staged_database(),
                     "CREATE TRIGGER moi AFTER INSERT ON settings BEGIN "
                     "UPDATE settings SET value = 'a peer' WHERE key = 'sync.device_uuid'; END");
         },
         "restore refused: not-a-database"},
        {"a trigger that never ends",
         [](const RestoreFiles& f) {
             // The recursion has no end condition, so the first insert into settings would never
             // return. The refusal has to come before anything is written to that table.
             run_sql(f.staged_database(),
                     "CREATE TRIGGER sans_fin AFTER INSERT ON settings BEGIN "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT COUNT(*) FROM n; END");
         },
         "restore refused: not-a-database"},
        {"a view in place of the children",
         [](const RestoreFiles& f) {
             // The name enfants still exists and can be queried, so looking for the table's name
             // is not enough; the kind of object has to match too.
             run_sql(f.staged_database(), "DROP TABLE enfants; CREATE VIEW enfants AS SELECT 1 AS id, 'x' AS prenom");
         },
         "restore refused: not-a-database"},
        {"an index of its own",
         [](const RestoreFiles& f) { run_sql(f.staged_database(), "CREATE INDEX en_plus ON settings (value)"); },
         "restore refused: not-a-database"},
        {"a column of its own",
         [](const RestoreFiles& f) { run_sql(f.staged_database(), "ALTER TABLE enfants ADD COLUMN autre TEXT"); },
         "restore refused: not-a-database"},
    };
    install_and_stage_archive();
    // A refusal deletes the staged files, so their bytes are kept here and written out again for
    // each case.
    const auto staged_copy = testing::TempHome::read(files.staged_database());
    // The page's writes sit in the log: the refusal must leave that too.
    ASSERT_TRUE(fs::exists(RestoreFiles::with(files.database, "-wal")));
    // Taken once, before the loop: each case is compared with the same state, so a change made by
    // one cannot become the baseline of the next.
    const auto before = installation();
    for (const auto& c : cases) {
        testing::TempHome::write(files.staged_database(), staged_copy);
        testing::TempHome::write(files.staged_photos() / "a.jpg", "photo a");
        c.spoil(files);
        auto o = restore();
        EXPECT_FALSE(o.ok) << c.name;
        // rfind with position 0 tests for a prefix, as the message may go on with details.
        EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << c.name << ": " << o.error;
        EXPECT_EQ(installation(), before) << c.name;
        EXPECT_FALSE(fs::exists(files.staged_database())) << c.name;
        EXPECT_FALSE(fs::exists(files.staged_photos())) << c.name;
        // The query runs without a new load, which shows that after a refusal the live database is
        // open again and is still the old one.
        EXPECT_EQ(rows("SELECT value FROM settings WHERE key = 'k'"), Json::parse(R"([{"value": "changed"}])")) << c.name;
    }
}

TEST_F(RestoreTest, AFailureAtAnyStepOfTheSwapPutsTheOldSetBack) {
    install_and_stage_archive();
    const auto staged_copy = testing::TempHome::read(files.staged_database());
    // Closing folds the log into the file; from there on the swap must not change a byte.
    ASSERT_TRUE(call("close", Json::object()).ok);
    const auto before = installation();
    // The steps are those at which the swap calls its fault hook. The last, "done", comes after
    // both new parts are in place, so even a complete swap has to be undone when it fails there.
    for (const char* step : {"database-aside", "side-files-aside", "photos-aside", "database-in", "photos-in", "done"}) {
        testing::TempHome::write(files.staged_database(), staged_copy);
        testing::TempHome::write(files.staged_photos() / "a.jpg", "photo a");
        plugin->set_restore_fault([step](std::string_view at) {
            if (at == step) throw std::runtime_error(std::string("injected at ") + step);
        });
        auto o = restore();
        EXPECT_FALSE(o.ok) << step;
        // The injected text must be in the answer; otherwise an earlier refusal could pass for a
        // rollback that was never exercised.
        EXPECT_NE(o.error.find("injected"), std::string::npos) << o.error;
        EXPECT_EQ(installation(), before) << step;
    }
    plugin->set_restore_fault({});
    ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
    // This row was written after the copy, so finding it proves that the old database is the one
    // in use.
    EXPECT_EQ(rows("SELECT value FROM settings WHERE key = 'added'"), Json::parse(R"([{"value": "after export"}])"));
}

TEST_F(RestoreTest, AStartAfterAnInterruptedSwapFindsTheOldSet) {
    install_and_stage_archive();
    ASSERT_TRUE(call("close", Json::object()).ok);
    // As if the process ended between moving the old set aside and renaming the new one in.
    fs::rename(files.database, files.old_database());
    fs::rename(data / "photos", files.old_photos());
    // load must notice the set that was moved aside and bring it back before it opens anything, or
    // it would start on a new, empty database.
    ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
    EXPECT_EQ(rows("SELECT value FROM settings WHERE key = 'k'"), Json::parse(R"([{"value": "changed"}])"));
    // Two photos, a.jpg and b.jpg, mean the old folder; the staged one has only a.jpg.
    EXPECT_EQ(tree(data / "photos").size(), 2u);
    EXPECT_FALSE(fs::exists(files.old_database()));
    EXPECT_FALSE(fs::exists(files.staged_database()));
}

TEST_F(RestoreTest, CopyNamesStayInTheBackupsFolder) {
    ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
    // Each name breaks the expected form in one way: a parent or absolute path, a subfolder, no
    // prefix, nothing between prefix and extension, another extension, a space, an extra dot.
    for (const char* name : {"../grelune-x.db", "grelune-a/b.db", "x.db", "grelune-.db", "grelune-a.db.part", "grelune-a b.db",
                             "/tmp/grelune-x.db", "grelune-..db"}) {
        auto o = call("backup_to", {{"db", kDb}, {"name", name}});
        EXPECT_FALSE(o.ok) << name;
    }
    // The name is refused before the folder is created, so a bad request leaves no trace.
    EXPECT_FALSE(fs::exists(data / "backups"));
    ASSERT_TRUE(call("backup_to", {{"db", kDb}, {"name", "grelune-backup-20250307-0805.db"}}).ok);
    // The same name a second time is refused, so an existing copy is not overwritten.
    EXPECT_FALSE(call("backup_to", {{"db", kDb}, {"name", "grelune-backup-20250307-0805.db"}}).ok);
}

TEST_F(RestoreTest, WithoutADatabaseNoCopyIsMade) {
    // No load came before, so there is no database file. The copy must fail without creating an
    // empty one on the way.
    auto o = call("backup_to", {{"db", kDb}, {"name", "grelune-backup-20250307-0805.db"}});
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(fs::exists(files.database));
    EXPECT_FALSE(fs::exists(data / "backups"));
}

TEST_F(RestoreTest, ACopyTakenWhileThePageWritesIsAConsistentDatabase) {
    ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
    ASSERT_TRUE(sql("CREATE TABLE pairs (a INTEGER, b INTEGER)").ok);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // Each transaction adds two rows: a snapshot always holds an even count.
        for (int i = 0; !stop; ++i) {
            call("batch", {{"db", kDb},
                           {"statements", Json::array({{{"query", "INSERT INTO pairs VALUES (1, 0)"}, {"values", Json::array()}},
                                                       {{"query", "INSERT INTO pairs VALUES (0, 1)"}, {"values", Json::array()}}})}});
        }
    });
    // Gives the writer time to commit some pairs, so the copy is taken from a table that is filled
    // and still changing.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto o = call("backup_to", {{"db", kDb}, {"name", "grelune-backup-20250307-0805.db"}});
    // The writer is stopped and joined before the first check on the copy, because a failed ASSERT
    // leaves the test and destroying a thread that was not joined ends the process.
    stop = true;
    writer.join();
    ASSERT_TRUE(o.ok) << o.error;
    const fs::path copy = o.value.get<std::string>();
    EXPECT_EQ(copy, data / "backups" / "grelune-backup-20250307-0805.db");
    EXPECT_EQ(scalar(copy, "PRAGMA integrity_check"), "ok");
    // A batch adds (1, 0) and (0, 1), so after n batches both sums are n. A copy that caught half
    // a batch would have n + 1 against n.
    EXPECT_EQ(scalar(copy, "SELECT SUM(a) = SUM(b) FROM pairs"), "1");
    EXPECT_NE(scalar(copy, "SELECT COUNT(*) FROM pairs"), "0");
}

// A database as an older release made it: the migrations of the list up to `count`, and a child.
void make_older_database(const fs::path& file, std::size_t count) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    SqliteDb db(raw);
    auto e = run_migrations(db.get(), migration_list().first(count));
    ASSERT_FALSE(e) << *e;
    e = exec_script(db.get(), "INSERT INTO enfants (prenom, date_naissance, date_creation) VALUES ('Ancien', '2020-01-01', 'x')");
    ASSERT_FALSE(e) << *e;
}

TEST_F(RestoreTest, AnArchiveOfAnOlderVersionIsRestoredAndBroughtUpToDate) {
    install_and_stage_archive();
    // Removed first because the helper opens an existing file as it is, and its migrations would
    // then meet the copy's tables.
    fs::remove(files.staged_database());
    make_older_database(files.staged_database(), 20);
    auto o = restore();
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(rows("SELECT prenom FROM enfants"), Json::parse(R"([{"prenom": "Ancien"}])"));
    // One row per migration: the archive came with 20, and the restore has to add the rest of the
    // list.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM _schema_migrations"),
              Json::parse("[{\"n\": " + std::to_string(migration_list().size()) + "}]"));
}

TEST_F(RestoreTest, TheDeviceIdentityIsWrittenWithoutRunningTheArchivesTriggers) {
    install_and_stage_archive();
    ASSERT_TRUE(call("close", Json::object()).ok);
    run_sql(files.staged_database(),
            "CREATE TRIGGER moi AFTER INSERT ON settings BEGIN "
            "UPDATE settings SET value = 'a peer' WHERE key = 'sync.device_uuid'; END");
    // Called directly because restore refuses a database with a trigger before it gets this far.
    // The function has to hold on its own: had the trigger fired on the insert, the id would read
    // "a peer".
    auto e = keep_device_identity(files.staged_database(), files.database,
                                  std::chrono::steady_clock::now() + std::chrono::seconds(30));
    ASSERT_FALSE(e) << *e;
    EXPECT_EQ(scalar(files.staged_database(), "SELECT value FROM settings WHERE key = 'sync.device_uuid'"), "this-machine");
}

TEST_F(RestoreTest, WorkOnTheArchivesDatabaseIsBoundedAndTheLiveDatabaseComesBack) {
    install_and_stage_archive();
    // A staged database too large to check within the bound.
    run_sql(files.staged_database(),
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "INSERT INTO settings (key, value) SELECT 'pad' || i, hex(randomblob(40)) FROM n");
    const auto before = installation();
    plugin->set_restore_limit(std::chrono::milliseconds(1));
    const auto started = std::chrono::steady_clock::now();
    auto o = restore();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.error.rfind("restore refused: timed-out", 0), 0u) << o.error;
    // The time is checked as well as the error, so the work has to be interrupted; running to the
    // end and then reporting the limit could take longer than this.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(installation(), before);
    EXPECT_EQ(rows("SELECT value FROM settings WHERE key = 'k'"), Json::parse(R"([{"value": "changed"}])"));
}

TEST_F(RestoreTest, PartialCopiesLeftByAnEndedProcessAreRemoved) {
    const fs::path backups = data / "backups";
    const char* stale[] = {"grelune-backup-20250101-0800.db.part", "grelune-backup-20250101-0800.db.part-journal",
                           "grelune-export-1735689600000.db"};
    // These look similar but must stay: a finished copy, a partial file without the application's
    // prefix, and an ending that only begins like ".part".
    const char* kept[] = {"grelune-backup-20250102-0800.db", "notes.db.part", "grelune-backup-20250103-0800.db.partial"};
    auto plant = [&] {
        for (const char* name : stale) testing::TempHome::write(backups / name, "half a copy");
        for (const char* name : kept) testing::TempHome::write(backups / name, "kept");
    };
    // Planted before load, so this first round checks the clearing at start; the second, further
    // down, checks the one made by backup_to.
    plant();
    ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(backups / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(backups / name)) << name;
    // Also by the next daily copy of a running application.
    plant();
    ASSERT_TRUE(call("backup_to", {{"db", kDb}, {"name", "grelune-backup-20250307-0805.db"}}).ok);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(backups / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(backups / name)) << name;
}

}  // namespace
}  // namespace grelune
