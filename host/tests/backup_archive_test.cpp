/*
 * Exercises export and restore of the user's data as zip archives, through the same plug-in calls
 * the page makes. The fixture fills a temporary home with a database and two photos; tests then
 * export, change or damage things, restore, and compare the result. Python's zipfile acts as the
 * independent second party: it reads the exports and writes archives that this program would not
 * produce. For refusals, a fingerprint of the data folder taken beforehand must be the same
 * afterwards.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "lib/sqlite_handles.h"
#include "plugin_calls.h"
#include "plugin_fixture.h"
#include "plugins/backup_archive.h"
#include "plugins/grants.h"
#include "plugins/scope.h"
#include "plugins/sql_plugin.h"

namespace grelune {
namespace {

namespace fs = std::filesystem;
constexpr const char* kDb = "sqlite:grelune.db";

// Debian's Python reads and writes zip archives independently of ours.
std::string python(const std::string& script) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // script.
    const fs::path file = fs::temp_directory_path() / ("grelune-zip-" + std::to_string(::getpid()) + ".py");
    const fs::path out = RestoreFiles::with(file, ".out");
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before Python starts.
    std::ofstream(file) << "import sys, zipfile, zlib\n" << script;
    // Error output goes into the same file, so a Python traceback becomes the message of the
    // failed check below.
    const int rc = std::system(("/usr/bin/python3 " + file.string() + " > " + out.string() + " 2>&1").c_str());
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    fs::remove(out);
    // Checked after both files are removed, so a failing script leaves nothing behind. It is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(rc, 0) << text;
    return text;
}

// A raw Python literal, so backslashes stay literal; the path itself must not contain a single
// quote.
std::string py(const fs::path& p) { return "r'" + p.string() + "'"; }

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Archive paths are judged by this scope, which is built from the temporary home and its
        // grants.
        plugin->allow_archives(file_system_scope(home.paths(), grants));
        // The database has to be loaded before the statements below can run on it.
        ASSERT_TRUE(call("load", {{"db", kDb}}).ok);
        ASSERT_TRUE(sql("INSERT INTO enfants (prenom, date_creation) VALUES ('Léa', 'x')").ok);
        ASSERT_TRUE(sql("INSERT INTO settings (key, value) VALUES ('sync.device_uuid', 'this-machine')").ok);
        testing::TempHome::write(data / "photos" / "a.jpg", std::string(300'000, 'a'));
        testing::TempHome::write(data / "photos" / "b.jpg", "photo b");
        fs::create_directories(desktop);
    }

    Outcome call(std::string_view op, const Json& args) { return testing::call_plugin(*plugin, op, args); }
    Outcome sql(const std::string& query) { return testing::execute_sql(*plugin, kDb, query); }
    Json rows(const std::string& query) { return testing::select_rows(*plugin, kDb, query); }
    Outcome export_to(const fs::path& p) { return call("export_archive", {{"db", kDb}, {"path", p.string()}}); }
    Outcome restore_from(const fs::path& p) { return call("restore_archive", {{"db", kDb}, {"path", p.string()}}); }

    // The data as the user has it (the shared-memory index excepted, which every reader writes).
    std::map<std::string, std::string> installation() {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(data)) {
            const auto rel = fs::relative(e.path(), data).string();
            if (rel.ends_with("-shm")) continue;
            out[rel] = e.is_regular_file() ? std::to_string(std::hash<std::string>{}(testing::TempHome::read(e.path()))) : "<folder>";
        }
        return out;
    }

    // Declared first because the members below take their paths from it. Destruction runs in
    // reverse, so the plug-in is gone before the temporary home is.
    testing::TempHome home;
    GrantStore grants{home.paths().state / "grants.json"};
    fs::path data = home.paths().data;
    fs::path desktop = home.paths().desktop;
    std::unique_ptr<SqlPlugin> plugin = std::make_unique<SqlPlugin>(data / "grelune.db", migration_list());
};

TEST_F(ArchiveTest, AnExportIsAZipOfTheDataThatRestoresIt) {
    const fs::path archive = desktop / "sauvegarde.zip";
    auto o = export_to(archive);
    ASSERT_TRUE(o.ok) << o.error;
    // Another zip reader finds every entry whole: the database deflated, the photos stored.
    const auto listing = python("z = zipfile.ZipFile(" + py(archive) + ")\n"
                                "assert z.testzip() is None\n"
                                "for i in z.infolist(): print(i.filename, i.compress_type)\n"
                                "print(z.read('manifest.json').decode())\n");
    // 8 is the zip code for deflate and 0 for stored. Cutting at the first brace leaves the list
    // of entries, as the manifest's text is printed after it.
    EXPECT_EQ(listing.substr(0, listing.find("{")), "grelune.db 8\nphotos/a.jpg 0\nphotos/b.jpg 0\nmanifest.json 0\n");
    EXPECT_TRUE(std::regex_search(listing, std::regex(R"(\{\n  "app": "grelune",\n  "version": 1,\n  "exported_at": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\n\})")))
        << listing;
    // No partly written file may stay beside the finished archive.
    EXPECT_FALSE(fs::exists(RestoreFiles::with(archive, ".part")));
    EXPECT_TRUE(fs::is_empty(data / "backups")) << "the snapshot does not stay behind";

    // Everything changes after the export; the restore brings the exported data back.
    ASSERT_TRUE(sql("DELETE FROM enfants").ok);
    // A different child, a deleted photo and a new one: the restore has to undo a change of each
    // kind.
    ASSERT_TRUE(sql("INSERT INTO enfants (prenom, date_creation) VALUES ('Tom', 'x')").ok);
    fs::remove(data / "photos" / "a.jpg");
    testing::TempHome::write(data / "photos" / "c.jpg", "photo c");
    o = restore_from(archive);
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(rows("SELECT prenom FROM enfants"), Json::parse(R"([{"prenom": "Léa"}])"));
    EXPECT_EQ(testing::TempHome::read(data / "photos" / "a.jpg"), std::string(300'000, 'a'));
    EXPECT_EQ(testing::TempHome::read(data / "photos" / "b.jpg"), "photo b");
    // The photo folder is replaced, not merged, so a photo added after the export disappears.
    EXPECT_FALSE(fs::exists(data / "photos" / "c.jpg"));
    const auto progress = call("archive_progress", Json::object());
    EXPECT_EQ(progress.value.at("running"), false);
    // A finished run reports all of its steps as done, not a counter that stopped short.
    EXPECT_EQ(progress.value.at("done"), progress.value.at("total"));
}

TEST_F(ArchiveTest, ArchivesOfOtherZipWritersRestore) {
    // The database as the page's own archives held it (deflated, sizes in the local header), and
    // as a re-zip on a Mac leaves it: sizes after the data, and a folder of resource forks.
    ASSERT_TRUE(call("backup_to", {{"db", kDb}, {"name", "grelune-copie.db"}}).ok);
    const fs::path copy = data / "backups" / "grelune-copie.db";
    const fs::path archive = desktop / "autre.zip";
    // Both layouts are written to the same path; the second round overwrites the first archive.
    for (const bool streamed : {false, true}) {
        // The class S offers write and flush but no seek. Python then cannot go back to fill in
        // the sizes of an entry and writes them after its data, which is the layout a streaming
        // zip writer produces.
        python(std::string(streamed ? "class S:\n"
                                      "  def __init__(s, f): s.f = f\n"
                                      "  def write(s, b): return s.f.write(b)\n"
                                      "  def flush(s): s.f.flush()\n"
                                      "out = S(open(" + py(archive) + ", 'wb'))\n"
                                    : "out = " + py(archive) + "\n") +
               "with zipfile.ZipFile(out, 'w') as z:\n"
               "  z.write(" + py(copy) + ", 'grelune.db', zipfile.ZIP_DEFLATED)\n"
               "  z.writestr('photos/', b'')\n"
               "  z.writestr('photos/x.jpg', b'x' * 1000, zipfile.ZIP_STORED)\n"
               "  z.writestr('photos/.DS_Store', b'finder')\n"
               "  z.writestr('__MACOSX/._grelune.db', b'fork')\n"
               "  z.writestr('__MACOSX/photos/._x.jpg', b'fork')\n"
               "  z.writestr('.DS_Store', b'finder')\n"
               "  z.writestr('lisez-moi/notes.txt', b'not data')\n");
        // Empties the table first, so the row found later can only have come from the archive.
        ASSERT_TRUE(sql("DELETE FROM enfants").ok);
        auto o = restore_from(archive);
        ASSERT_TRUE(o.ok) << streamed << ": " << o.error;
        EXPECT_EQ(rows("SELECT prenom FROM enfants"), Json::parse(R"([{"prenom": "Léa"}])"));
        std::vector<std::string> photos;
        for (const auto& e : fs::directory_iterator(data / "photos")) photos.push_back(e.path().filename().string());
        // The fixture's own photos are gone and the Finder file was skipped; only the real photo
        // of the archive is left.
        EXPECT_EQ(photos, std::vector<std::string>{"x.jpg"}) << streamed;
        EXPECT_FALSE(fs::exists(data / "__MACOSX"));
        // Unknown folders are passed over without failing the restore, and nothing of them reaches
        // the data folder.
        EXPECT_FALSE(fs::exists(data / "lisez-moi"));
    }
}

// Each archive breaks one rule and must be refused with the reason for that rule, leaving the data
// as it was.
TEST_F(ArchiveTest, HostileArchivesAreRefusedBeforeAnythingIsInflated) {
    ASSERT_TRUE(call("backup_to", {{"db", kDb}, {"name", "grelune-copie.db"}}).ok);
    const std::string db = py(data / "backups" / "grelune-copie.db");
    struct Case {
        const char* name;
        // Each statement must end with a line break, because the loop below cuts the text there.
        std::string entries;  // Python statements on the open archive `z`
        const char* error;
    };
    // The two rows with no entries get theirs in the script builder, which recognises them by
    // name. The doubled backslashes pass through C++ and then Python, leaving single ones in the
    // entry name.
    const Case cases[] = {
        // 17 MiB of zeros deflate to 17 KiB: a photo is never that large.
        {"a photo bomb", "z.writestr('photos/zero.jpg', bytes(17 << 20), zipfile.ZIP_DEFLATED)\n", "restore refused: too-large"},
        {"a database bomb", "", "restore refused: too-large"},
        {"two entries of one name", "z.writestr('photos/a.jpg', b'one')\nz.writestr('photos/a.jpg', b'two')\n",
         "restore refused: duplicate"},
        {"the database twice", "z.write(" + db + ", 'grelune.db')\n", "restore refused: duplicate"},
        {"a parent folder", "z.writestr('photos/../../evil.jpg', b'x')\n", "restore refused: bad-entry"},
        {"an absolute path", "z.writestr(zipfile.ZipInfo('/tmp/evil.jpg'), b'x')\n", "restore refused: bad-entry"},
        {"a backslash", "z.writestr('photos\\\\..\\\\evil.jpg', b'x')\n", "restore refused: bad-entry"},
        {"an entry larger than it says", "z.writestr('photos/liar.jpg', b'y' * (1 << 20), zipfile.ZIP_DEFLATED)\n",
         "restore refused: too-large"},
        {"no database", "", "restore refused: no-database"},
    };
    // Small archives get a small allowance here, so the bombs stay small.
    ArchiveLimits limits;
    // 1 MiB of allowance, so 8 MiB of zeros are already too much for a small archive.
    limits.expansion_slack = 1 << 20;
    plugin->set_archive_limits(limits);
    // Taken after backup_to, so the database copy made above is part of the reference.
    const auto before = installation();
    for (const auto& c : cases) {
        const fs::path archive = desktop / "hostile.zip";
        const std::string name = c.name;
        std::string script = "with zipfile.ZipFile(" + py(archive) + ", 'w') as z:\n";
        // The bomb takes the place of the real database, and "no database" gets only a photo. The
        // other archives start with a valid database, so that the refusal comes from the entry
        // under test.
        if (name == "a database bomb") script += "  z.writestr('grelune.db', bytes(8 << 20), zipfile.ZIP_DEFLATED)\n";
        else if (name != "no database") script += "  z.write(" + db + ", 'grelune.db', zipfile.ZIP_DEFLATED)\n";
        else script += "  z.writestr('photos/a.jpg', b'a')\n";
        // Indents each statement by two spaces to put it inside the `with` block. With no entries
        // the loop does not run.
        for (std::size_t at = 0, next; at < c.entries.size(); at = next + 1) {
            next = c.entries.find('\n', at);
            script += "  " + c.entries.substr(at, next - at + 1);
        }
        // The last central directory record belongs to the entry written last, the photo. Bytes 24
        // to 27 of that record hold the uncompressed size, so 1 MiB of data now claims to be 1,000
        // bytes.
        if (name == "an entry larger than it says") {
            // The central directory says 1,000 bytes: the inflater must stop there.
            script += "data = bytearray(open(" + py(archive) + ", 'rb').read())\n"
                      "at = data.rfind(b'PK\\x01\\x02')\n"
                      "data[at + 24:at + 28] = (1000).to_bytes(4, 'little')\n"
                      "open(" + py(archive) + ", 'wb').write(data)\n";
        }
        python(script);
        auto o = restore_from(archive);
        EXPECT_FALSE(o.ok) << c.name;
        // Compares the start only, since detail may follow the reason.
        EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << c.name << ": " << o.error;
        EXPECT_EQ(installation(), before) << c.name;
    }
    const fs::path not_zip = desktop / "pas-un-zip.zip";
    testing::TempHome::write(not_zip, "plain text, not an archive");
    EXPECT_EQ(restore_from(not_zip).error.rfind("restore refused: not-a-zip", 0), 0u);
    EXPECT_EQ(installation(), before);
}

TEST_F(ArchiveTest, AnArchiveLargerThanTheFreeSpaceIsRefused) {
    const fs::path archive = desktop / "sauvegarde.zip";
    ASSERT_TRUE(export_to(archive).ok);
    ArchiveLimits limits;
    // Stands in for the measurement of the disk and reports 1 MiB free, so the test does not
    // depend on the machine. It is set after the export, which ran with the default limits.
    limits.free_space = [] { return std::uint64_t{1} << 20; };
    plugin->set_archive_limits(limits);
    const auto before = installation();
    auto o = restore_from(archive);
    EXPECT_EQ(o.error.rfind("restore refused: no-space", 0), 0u) << o.error;
    // The space is checked before anything is replaced, so a refusal costs the user nothing.
    EXPECT_EQ(installation(), before);
}

TEST_F(ArchiveTest, ArchivesOnlyGoWhereThePagesFilesMay) {
    // A folder of the home outside the scope, the live database itself, and a path that is not
    // absolute. Reading and writing are held to the same rule.
    for (const fs::path& p : {home.paths().home / "ailleurs.zip", data / "grelune.db", fs::path("relative.zip")}) {
        EXPECT_EQ(export_to(p).error.rfind("forbidden path", 0), 0u) << p;
        EXPECT_EQ(restore_from(p).error.rfind("forbidden path", 0), 0u) << p;
    }
    // The export aimed at grelune.db must not have touched it: the row is still readable.
    EXPECT_EQ(rows("SELECT prenom FROM enfants"), Json::parse(R"([{"prenom": "Léa"}])"));
}

}  // namespace
}  // namespace grelune
