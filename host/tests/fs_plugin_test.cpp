/*
 * Runs file operations against a real temporary home folder and checks both the answer and what is
 * left on disk. The fixture joins a grant store and a path scope to the plug-in, so a call is
 * first judged by its path and then carried out. Most tests use the synchronous run, which hands
 * back an outcome holding ok, a value and an error; the last one goes through invoke and the task
 * pool. Disk contents are read back directly rather than through the plug-in, so a mistake in one
 * operation cannot hide behind another.
 */
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "lib/task_pool.h"
#include "plugin_fixture.h"
#include "plugins/codec.h"
#include "plugins/fs_plugin.h"
#include "plugins/grants.h"

namespace fs = std::filesystem;
using grelune::testing::TempHome;

namespace grelune {
namespace {

class FsPluginTest : public ::testing::Test {
protected:
    // The scope is built once, here, yet it follows the store: a folder granted later is admitted
    // without building a new plug-in.
    FsPluginTest() : grants(home.paths().grants_file()), fs_(tasks, file_system_scope(home.paths(), grants)) {}

    Outcome call(std::string_view op, Json args) { return fs_.run(op, args); }
    // The argument must be relative, because joining an absolute path with / would discard the
    // data folder.
    std::string in_data(const std::string& rest) const { return (home.paths().data / rest).native(); }

    // Members are built in this order and destroyed in reverse. The home comes first because the
    // grants file and the scope take their paths from it, and the plug-in comes last so that it
    // goes before the pool and the store it was given.
    TempHome home;
    TaskPool tasks{2};
    GrantStore grants;
    FsPlugin fs_;
};

TEST_F(FsPluginTest, BinaryFilesRoundTripThroughBase64) {
    std::string bytes;
    // 7 shares no factor with 256, so the sequence runs through all 256 byte values before
    // repeating: i = 36 gives 252, i = 37 gives 259 % 256 = 3. NUL and bytes that are not valid
    // UTF-8 are therefore covered.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7 % 256);
    const std::string path = in_data("photos/a.jpg");
    ASSERT_TRUE(call("mkdir", {{"path", in_data("photos")}, {"recursive", true}}).ok);
    Outcome written = call("write_file", {{"path", path}, {"data", base64_encode(bytes)}});
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(TempHome::read(path), bytes);

    Outcome read = call("read_file", {{"path", path}});
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(base64_decode(read.value["data"].get<std::string>()), bytes);

    ASSERT_TRUE(call("write_file", {{"path", path}, {"data", base64_encode("tail")}, {"append", true}}).ok);
    EXPECT_EQ(TempHome::read(path), bytes + "tail");
    // The mode is narrowed to owner read and write before the overwrite. If a write replaced the
    // file with a new one and did not carry the mode over, the check below would see the default
    // permissions instead.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // Without append the old 1004 bytes must go entirely, leaving three.
    ASSERT_TRUE(call("write_file", {{"path", path}, {"data", base64_encode("new")}}).ok);
    EXPECT_EQ(TempHome::read(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FsPluginTest, PathsOutsideTheScopeAreRefusedAndNothingHappens) {
    const std::string outside = (home.paths().home / "secret.txt").native();
    // The file really exists, so a refusal cannot be mistaken for a missing file.
    TempHome::write(outside, "secret");
    for (const char* op : {"exists", "read_file", "read_text_file", "read_dir", "remove", "mkdir"}) {
        Outcome o = call(op, {{"path", outside}});
        EXPECT_FALSE(o.ok) << op;
        // The text is the same for each operation, even mkdir on a path that is already taken, so
        // the scope answers before the operation looks at the disk.
        EXPECT_EQ(o.error, "forbidden path: " + outside) << op;
    }
    Outcome w = call("write_file", {{"path", outside}, {"data", base64_encode("x")}});
    EXPECT_EQ(w.error, "forbidden path: " + outside);
    EXPECT_EQ(TempHome::read(outside), "secret");

    // A relative path is refused as it was given and is not completed from the working directory.
    Outcome relative = call("exists", {{"path", "photos/a.jpg"}});
    EXPECT_EQ(relative.error, "forbidden path: photos/a.jpg");
}

TEST_F(FsPluginTest, TheDatabaseCopiesIntoItsBackupsFolder) {
    // The copy works on bytes, so plain text can stand in for a real database.
    TempHome::write(home.paths().data / "grelune.db", "SQLite format 3");
    const std::string target = in_data("backups/grelune-backup-20260501-0805.db");
    ASSERT_TRUE(call("mkdir", {{"path", in_data("backups")}, {"recursive", true}}).ok);
    Outcome o = call("copy_file", {{"from", in_data("grelune.db")}, {"to", target}});
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(TempHome::read(target), "SQLite format 3");
}

TEST_F(FsPluginTest, CopyChecksBothEnds) {
    const std::string outside = (home.paths().home / "secret.txt").native();
    TempHome::write(outside, "secret");
    TempHome::write(home.paths().data / "grelune.db", "db");
    // One end is out of scope in each call and the other is allowed, so each check is tested
    // alone; the error names the end that was refused.
    EXPECT_EQ(call("copy_file", {{"from", outside}, {"to", in_data("stolen.txt")}}).error,
              "forbidden path: " + outside);
    EXPECT_FALSE(fs::exists(in_data("stolen.txt")));
    const std::string out_target = (home.paths().home / "db-copy").native();
    EXPECT_EQ(call("copy_file", {{"from", in_data("grelune.db")}, {"to", out_target}}).error,
              "forbidden path: " + out_target);
    EXPECT_FALSE(fs::exists(out_target));
}

TEST_F(FsPluginTest, ReadDirDescribesEachEntryItself) {
    TempHome::write(home.paths().data / "backups/grelune-backup-20260501-0805.db", "db");
    fs::create_directories(home.paths().data / "backups/old");
    // The link leads to a folder. Describing the target would give isDirectory true, so the false
    // expected below shows that the link is not followed.
    fs::create_symlink(home.paths().home, home.paths().data / "backups/link");
    Outcome o = call("read_dir", {{"path", in_data("backups")}});
    ASSERT_TRUE(o.ok) << o.error;
    std::map<std::string, Json> by_name;
    // Directory listings have no fixed order, so entries are looked up by name.
    for (const Json& e : o.value) by_name[e["name"].get<std::string>()] = e;
    ASSERT_EQ(by_name.size(), 3u);
    // Comparing the whole object also fails if an entry gains or loses a field.
    EXPECT_EQ(by_name["grelune-backup-20260501-0805.db"], (Json{{"name", "grelune-backup-20260501-0805.db"},
                                                                {"isDirectory", false},
                                                                {"isFile", true},
                                                                {"isSymlink", false}}));
    EXPECT_TRUE(by_name["old"]["isDirectory"].get<bool>());
    EXPECT_TRUE(by_name["link"]["isSymlink"].get<bool>());
    EXPECT_FALSE(by_name["link"]["isDirectory"].get<bool>());
}

TEST_F(FsPluginTest, RemoveAndMkdirReportWhatTheyCouldNotDo) {
    TempHome::write(home.paths().data / "photos/a.jpg", "jpg");
    // Without recursive, a folder that still has contents is refused and its contents stay.
    Outcome not_empty = call("remove", {{"path", in_data("photos")}});
    EXPECT_FALSE(not_empty.ok);
    EXPECT_TRUE(fs::exists(in_data("photos/a.jpg")));

    EXPECT_TRUE(call("remove", {{"path", in_data("photos")}, {"recursive", true}}).ok);
    EXPECT_FALSE(fs::exists(in_data("photos")));

    // The parent folder is gone by now too; the system reports both cases as error 2.
    Outcome missing = call("remove", {{"path", in_data("photos/a.jpg")}});
    EXPECT_EQ(missing.error, "cannot remove " + in_data("photos/a.jpg") + ": No such file or directory (os error 2)");

    ASSERT_TRUE(call("mkdir", {{"path", in_data("exports")}}).ok);
    EXPECT_EQ(call("mkdir", {{"path", in_data("exports")}}).error,
              "cannot create folder " + in_data("exports") + ": File exists (os error 17)");
    // With recursive, a folder that already exists counts as success, whereas the plain call above
    // fails with error 17.
    EXPECT_TRUE(call("mkdir", {{"path", in_data("exports")}, {"recursive", true}}).ok);
    // The parent "a" does not exist, and without recursive it is not created.
    EXPECT_FALSE(call("mkdir", {{"path", in_data("a/b")}}).ok);
}

TEST_F(FsPluginTest, RemovingASymlinkLeavesItsTargetAlone) {
    const fs::path target = home.paths().documents / "keep.txt";
    TempHome::write(target, "keep");
    fs::create_symlink(target, home.paths().desktop / "keep-link");
    Outcome o = call("remove", {{"path", (home.paths().desktop / "keep-link").native()}});
    ASSERT_TRUE(o.ok) << o.error;
    // symlink_status looks at the link itself. A plain exists follows it, and would also say false
    // for a link left dangling because its target had been removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(home.paths().desktop / "keep-link")));
    EXPECT_EQ(TempHome::read(target), "keep");
}

TEST_F(FsPluginTest, ANulByteCannotCutAPathBackToAScopeFolder) {
    TempHome::write(home.paths().documents / "keep.txt", "keep");
    std::string cut = home.paths().documents.native() + "/";
    // The byte is appended on its own because a NUL inside a literal would end the string there. C
    // path functions stop at it, so an unchecked call would act on "Documents/" and recursively
    // remove the folder.
    cut += '\0';
    Outcome o = call("remove", {{"path", cut}, {"recursive", true}});
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(TempHome::read(home.paths().documents / "keep.txt"), "keep");
}

TEST_F(FsPluginTest, ExistsAndTextFiles) {
    TempHome::write(home.paths().documents / "note.txt", "journée");
    // The literal is split because a hex escape takes in every hex digit after it, and "e" is one.
    // The lone E9 byte followed by "e" is not valid UTF-8, so the text read must fail.
    TempHome::write(home.paths().documents / "latin1.txt", "journ\xE9" "e");
    EXPECT_EQ(call("exists", {{"path", (home.paths().documents / "note.txt").native()}}).value, true);
    // A missing file within the scope gives the value false.
    EXPECT_EQ(call("exists", {{"path", (home.paths().documents / "none.txt").native()}}).value, false);
    EXPECT_EQ(call("read_text_file", {{"path", (home.paths().documents / "note.txt").native()}}).value, "journée");
    EXPECT_FALSE(call("read_text_file", {{"path", (home.paths().documents / "latin1.txt").native()}}).ok);
}

TEST_F(FsPluginTest, MalformedCallsAndUnservedOperationsFail) {
    const std::string path = in_data("x.bin");
    // The data is decoded before the file is opened, so a bad argument leaves no empty file
    // behind.
    Outcome bad = call("write_file", {{"path", path}, {"data", "not base64!"}});
    EXPECT_EQ(bad.error, "cannot write file " + path + ": `data` is not valid Base64");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(call("read_file", Json::object()).error, "missing required argument `path`");
    EXPECT_EQ(call("read_file", {{"path", 3}}).error, "invalid argument `path`: expected a string");
    // Two refusals are kept apart: an operation known by name but not served, and one that is not
    // known at all.
    EXPECT_EQ(call("read_text_file_lines", {{"path", path}}).error, "plugin:fs|read_text_file_lines is not supported");
    EXPECT_EQ(call("rename", {{"path", path}}).error, "unknown operation plugin:fs|rename");
}

TEST_F(FsPluginTest, AGrantedFolderStaysWritableAfterARestart) {
    // This folder lies under the temporary root but outside the folders the scope admits by
    // default, so the first write is refused.
    const fs::path disk = home.root() / "media/usb";
    fs::create_directories(disk);
    const std::string report = (disk / "cr.pdf").native();
    const Json args = {{"path", report}, {"data", base64_encode("%PDF")}};
    EXPECT_EQ(call("write_file", args).error, "forbidden path: " + report);

    grants.add(disk, Grant::Kind::FolderRecursive);
    EXPECT_TRUE(call("write_file", args).ok);

    // A second store on the same file stands for the next start; it knows only what add has
    // already written to disk.
    GrantStore after_restart(home.paths().grants_file());
    FsPlugin restarted(tasks, file_system_scope(home.paths(), after_restart));
    EXPECT_TRUE(restarted.run("write_file", args).ok);
}

TEST_F(FsPluginTest, InvokeAnswersFromTheTaskPool) {
    std::promise<std::pair<Outcome, std::thread::id>> answer;
    fs_.invoke("exists", {{"path", in_data("grelune.db")}},
               [&](Outcome o) { answer.set_value({std::move(o), std::this_thread::get_id()}); });
    // Waiting here keeps the captured promise in scope until the callback has answered. The thread
    // id is taken inside the callback, so it shows where the answer was delivered.
    auto [outcome, thread] = answer.get_future().get();
    EXPECT_TRUE(outcome.ok);
    EXPECT_NE(thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace grelune
