/*
 * Checks how folders and files chosen by the user are remembered across starts and what they open
 * up. A grant goes into a GrantStore, which holds it in memory and writes it to the grants file; a
 * later store on that file loads it again, dropping entries it cannot accept. A Scope built over a
 * store decides from its current grants whether a path is admitted, so tests add grants and then
 * ask the scope. Restarts are played by making a second store on the same file.
 */
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "plugin_fixture.h"
#include "plugins/grants.h"
#include "plugins/scope.h"

namespace fs = std::filesystem;
using grelune::testing::TempHome;

namespace grelune {
namespace {

class GrantsTest : public ::testing::Test {
protected:
    // The paths are made on disk before any grant, so that they can be resolved to their canonical
    // form.
    GrantsTest() {
        fs::create_directories(home.root() / "usb/rapports/1-Lea");
        TempHome::write(home.root() / "usb/photo.jpg", "jpg");
    }
    fs::path file() const { return home.paths().grants_file(); }
    TempHome home;
};

TEST_F(GrantsTest, GrantsArePersistedAndRestoredAtTheNextStart) {
    {
        // The block ends the first store before the second is made, so the restored grants can
        // only come from the file.
        GrantStore store(file());
        // The trailing slash is deliberate: the stored path is compared below with the canonical
        // one, which has none.
        ASSERT_TRUE(store.add(home.root() / "usb/rapports/", Grant::Kind::FolderRecursive));
        ASSERT_TRUE(store.add(home.root() / "usb/photo.jpg", Grant::Kind::File));
    }
    ASSERT_TRUE(fs::exists(file()));
    // Nothing but the file itself is left in the state folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::others_read, fs::perms::none);

    GrantStore restored(file());
    auto grants = restored.grants();
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].path, fs::canonical(home.root() / "usb/rapports"));
    EXPECT_EQ(grants[0].kind, Grant::Kind::FolderRecursive);
    EXPECT_EQ(grants[1].kind, Grant::Kind::File);

    Scope scope = file_system_scope(home.paths(), restored);
    EXPECT_TRUE(scope.resolve((home.root() / "usb/rapports/1-Lea/cr.pdf").native()));
    EXPECT_TRUE(scope.resolve((home.root() / "usb/photo.jpg").native()));
    // A file grant does not extend to its neighbours, and a folder grant does not extend to its
    // parent.
    EXPECT_FALSE(scope.resolve((home.root() / "usb/other.jpg").native()));
    EXPECT_FALSE(scope.resolve((home.root() / "usb").native()));
}

TEST_F(GrantsTest, AGrantWhosePathIsNowALinkElsewhereIsDroppedAtLoad) {
    {
        GrantStore store(file());
        ASSERT_TRUE(store.add(home.root() / "usb/rapports", Grant::Kind::FolderRecursive));
        ASSERT_TRUE(store.add(home.root() / "usb/photo.jpg", Grant::Kind::File));
    }
    // Between two starts the chosen folder is replaced by a link to the home folder.
    fs::remove_all(home.root() / "usb/rapports");
    fs::create_directory_symlink(home.paths().home, home.root() / "usb/rapports");
    GrantStore restored(file());
    // The folder's path still exists but now resolves to somewhere else, so its grant goes while
    // the untouched file keeps its own.
    ASSERT_EQ(restored.grants().size(), 1u);
    EXPECT_EQ(restored.grants()[0].kind, Grant::Kind::File);
    Scope scope = file_system_scope(home.paths(), restored);
    EXPECT_FALSE(scope.resolve((home.root() / "usb/rapports/.bashrc").native()));
}

TEST_F(GrantsTest, KindsAdmitTheFileTheFolderOrTheFolderWithItsContents) {
    GrantStore store(file());
    // Made before any grant, so each check below depends on the scope reading the store anew.
    Scope scope = file_system_scope(home.paths(), store);
    const fs::path folder = home.root() / "usb/rapports";
    const std::string inside = (folder / "1-Lea/cr.pdf").native();

    store.add(folder, Grant::Kind::Folder);
    EXPECT_TRUE(scope.resolve(folder.native()));
    // cr.pdf lies two levels down and was never created, so resolve also has to judge paths that
    // do not exist yet.
    EXPECT_FALSE(scope.resolve(inside));

    store.add(folder, Grant::Kind::FolderRecursive);
    EXPECT_TRUE(scope.resolve(inside));
    // Choosing the folder again without recursion does not take its contents back.
    store.add(folder, Grant::Kind::Folder);
    EXPECT_TRUE(scope.resolve(inside));
    // One path keeps one entry: the wider kind replaces the narrower and is not narrowed again.
    EXPECT_EQ(store.grants().size(), 1u);
}

TEST_F(GrantsTest, UnreadableOrMalformedFilesHoldNoGrants) {
    // The first four fail as a whole: empty, not JSON, not an object, grants not a list. The last
    // is well formed but each entry is bad: a relative path, a path with "..", an unknown kind and
    // a missing path.
    const std::vector<std::string> contents = {
        "", "not json", "[]", R"({"grants": 3})",
        R"({"grants": [{"path": "relative/dir", "kind": "folder"}, {"path": "/a/../b", "kind": "file"},
                       {"path": "/x", "kind": "everything"}, {"kind": "file"}]})",
    };
    for (const std::string& text : contents) {
        TempHome::write(file(), text);
        GrantStore store(file());
        EXPECT_TRUE(store.grants().empty()) << text;
    }
    // The file from the last round must go first, because a folder cannot be created over it.
    fs::remove(file());
    fs::create_directories(file());  // a folder where the file should be
    GrantStore store(file());
    EXPECT_TRUE(store.grants().empty());
    // The grant still holds for this run, though it could not be kept.
    EXPECT_FALSE(store.add(home.root() / "usb/photo.jpg", Grant::Kind::File));
    EXPECT_EQ(store.grants().size(), 1u);
}

TEST_F(GrantsTest, RelativePathsAreNotGranted) {
    GrantStore store(file());
    // Here false means that nothing was granted. When only the saving fails, add also returns
    // false but the grant is held in memory, so callers cannot tell the two apart by the result
    // alone.
    EXPECT_FALSE(store.add("usb/photo.jpg", Grant::Kind::File));
    EXPECT_TRUE(store.grants().empty());
}

TEST_F(GrantsTest, ConcurrentGrantsAreAllKept) {
    GrantStore store(file());
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        fs::create_directories(home.root() / ("usb/d" + std::to_string(i)));
        // i is captured by value because the loop changes it while the thread runs.
        threads.emplace_back([&, i] {
            store.add(home.root() / ("usb/d" + std::to_string(i)), Grant::Kind::Folder);
            // Resolving mixes reads of the store with the other threads' adds. Whether d0 is
            // granted yet depends on timing, so the result is not checked.
            file_system_scope(home.paths(), store).resolve((home.root() / "usb/d0").native());
        });
    }
    for (auto& t : threads) t.join();
    // Counting from a fresh store checks the file: if two saves overwrote each other, entries
    // would be missing here even with all eight in memory.
    EXPECT_EQ(GrantStore(file()).grants().size(), 8u);
}

}  // namespace
}  // namespace grelune
