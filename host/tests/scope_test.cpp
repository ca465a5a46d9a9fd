/*
 * Checks which paths the file-system, asset and opener scopes admit, using real files and symlinks
 * in a temporary home. ScopeTest plants the tree, and the tests pass tables of cases to
 * expect_cases, which compares whether resolve gives a value with the expected answer. Grants
 * added by a test go to the fixture's GrantStore, which is built anew for each test along with the
 * home. The last two tests look at the path helpers directly.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin_fixture.h"
#include "plugins/grants.h"
#include "plugins/scope.h"

namespace fs = std::filesystem;
using grelune::testing::TempHome;

namespace grelune {
namespace {

// One row of a table: what describes the path in a failure message, and admitted tells whether
// resolve must give a value.
struct Case {
    std::string what;
    std::string path;
    bool admitted;
};

class ScopeTest : public ::testing::Test {
protected:
    ScopeTest() : grants(home.paths().grants_file()) {
        const auto& p = home.paths();
        TempHome::write(p.data / "grelune.db", "db");
        TempHome::write(p.data / "photos/a.jpg", "jpg");
        TempHome::write(p.data / "exports/1-Lea/compte-rendu-jour-2026-05-01.pdf", "pdf");
        TempHome::write(p.home / "secret.txt", "secret");
        // Desktop2 begins with the same letters as Desktop, so a scope comparing plain string
        // prefixes would wrongly admit it.
        TempHome::write(p.home / "Desktop2/file.txt", "sibling");
        TempHome::write(p.documents / "notes.txt", "notes");
        fs::create_directories(p.home / "outside");
        // Two links lead from the Desktop to places outside the scope and one leads to Documents,
        // which is inside. Together they show that the target decides, not the place of the link.
        fs::create_symlink(p.home / "secret.txt", p.desktop / "secret-link");
        fs::create_symlink(p.home / "outside", p.desktop / "outside-dir");
        fs::create_symlink(p.documents / "notes.txt", p.desktop / "notes-link");
    }

    // Joins as plain text, unlike the path operator /, so trailing slashes, detours and suffixes
    // such as X/file reach the scope exactly as written.
    std::string at(const fs::path& p, const std::string& rest = "") const { return p.native() + rest; }

    void expect_cases(const Scope& scope, const std::vector<Case>& cases) const {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
        for (const Case& c : cases) {
            EXPECT_EQ(scope.resolve(c.path).has_value(), c.admitted) << c.what << ": " << c.path;
        }
    }

    // home must stay declared before grants: members are built in this order, and grants takes its
    // file path from home.
    TempHome home;
    GrantStore grants;
};

TEST_F(ScopeTest, FileSystemScopeAdmitsTheApplicationAndUserFoldersOnly) {
    const auto& p = home.paths();
    // The NUL is appended as a char, since a literal would end at it. The string therefore goes on
    // after the byte at which a C file call would stop reading.
    std::string nul_path = at(p.documents, "/");
    nul_path += '\0';
    nul_path += "x";
    // The data folder is home/.local/share/fr.grelune, so in /photos/../../../../secret.txt the
    // first .. returns to it and the next three climb to home, where secret.txt really exists. The
    // user folders are admitted only beneath, not themselves, while the data folder is admitted
    // itself too.
    expect_cases(file_system_scope(p, grants), {
        {"a photo", at(p.data, "/photos/a.jpg"), true},
        {"the data folder itself", at(p.data), true},
        {"the data folder with a trailing slash", at(p.data, "/"), true},
        {"the database through a detour", at(p.data, "/photos/../grelune.db"), true},
        {"a file not yet written", at(p.data, "/backups/grelune-backup-20260501-0805.db"), true},
        {"the parent of the data folder", at(p.data, "/.."), false},
        {"climbing out of photos", at(p.data, "/photos/../../../../secret.txt"), false},
        {"climbing out through a missing folder", at(p.data, "/missing/../../../../secret.txt"), false},
        {"a sibling sharing the data folder's prefix", at(p.data) + "X/file", false},
        {"the Desktop itself", at(p.desktop), false},
        {"a file one level beneath the Desktop", at(p.desktop, "/report.pdf"), true},
        {"deep beneath the Desktop", at(p.desktop, "/a/b/c.txt"), true},
        {"a sibling of the Desktop sharing its prefix", at(p.home, "/Desktop2/file.txt"), false},
        {"beneath Documents", at(p.documents, "/notes.txt"), true},
        {"beneath Downloads", at(p.downloads, "/archive.zip"), true},
        {"a file of the home folder", at(p.home, "/secret.txt"), false},
        {"the home folder", at(p.home), false},
        {"a symlink on the Desktop to a file outside", at(p.desktop, "/secret-link"), false},
        {"through a symlinked folder leading outside", at(p.desktop, "/outside-dir/new.txt"), false},
        {"a symlink on the Desktop to Documents", at(p.desktop, "/notes-link"), true},
        {"the root", "/", false},
        {"a relative path", "Desktop/report.pdf", false},
        {"a dot-relative path", "./grelune.db", false},
        {"an empty path", "", false},
        {"a path cut short by a NUL byte", nul_path, false},
    });
}

TEST_F(ScopeTest, AssetScopeShowsPhotosAndGrantsOnly) {
    const auto& p = home.paths();
    TempHome::write(p.desktop / "photo.jpg", "jpg");
    // The scope is built before the grant is added, and the same object is asked again afterwards,
    // so a grant must take effect without rebuilding the scope.
    Scope scope = asset_scope(p, grants);
    expect_cases(scope, {
        {"a photo", at(p.data, "/photos/a.jpg"), true},
        {"a photo in a sub-folder", at(p.data, "/photos/2026/b.jpg"), true},
        {"the photos folder itself", at(p.data, "/photos"), false},
        {"the database", at(p.data, "/grelune.db"), false},
        {"a photo copied to the Desktop", at(p.desktop, "/photo.jpg"), false},
    });
    ASSERT_TRUE(grants.add(p.desktop / "photo.jpg", Grant::Kind::File));
    EXPECT_TRUE(scope.resolve(at(p.desktop, "/photo.jpg")));
}

TEST_F(ScopeTest, OpenerScopeIsTheExportFolderAndGrantedFolders) {
    const auto& p = home.paths();
    fs::create_directories(p.home / "usb/rapports");
    TempHome::write(p.home / "usb/chosen.pdf", "pdf");
    ASSERT_TRUE(grants.add(p.home / "usb/rapports", Grant::Kind::FolderRecursive));
    // A file grant does not make the file openable here, although the same kind of grant admits a
    // file to the asset scope.
    ASSERT_TRUE(grants.add(p.home / "usb/chosen.pdf", Grant::Kind::File));
    // Even a folder grant over the whole data folder does not open the database.
    ASSERT_TRUE(grants.add(p.data, Grant::Kind::FolderRecursive));
    expect_cases(opener_scope(p, grants), {
        {"a report", at(p.data, "/exports/1-Lea/compte-rendu-jour-2026-05-01.pdf"), true},
        {"the export folder itself", at(p.data, "/exports"), true},
        {"the database", at(p.data, "/grelune.db"), false},
        {"the database through the export folder", at(p.data, "/exports/../grelune.db"), false},
        {"a photo", at(p.data, "/photos/a.jpg"), false},
        {"the data folder", at(p.data), false},
        {"the chosen export folder", at(p.home, "/usb/rapports"), true},
        {"a report in the chosen folder", at(p.home, "/usb/rapports/2-Tom/cr.pdf"), true},
        {"a file chosen in a file dialog", at(p.home, "/usb/chosen.pdf"), false},
        {"beside the chosen folder", at(p.home, "/usb/other.pdf"), false},
        {"a Desktop file", at(p.desktop, "/report.pdf"), false},
    });
}

TEST_F(ScopeTest, CanonicalEntryKeepsTheLastSymlinkAsNamed) {
    const auto& p = home.paths();
    auto entry = canonical_entry((p.desktop / "secret-link").native());
    ASSERT_TRUE(entry);
    // Only the folder part is resolved and the last name is kept, so the entry is the link itself;
    // canonical_path follows it to secret.txt. The expected values are canonical as well, in case
    // the temporary folder is itself reached through a link.
    EXPECT_EQ(*entry, fs::canonical(p.desktop) / "secret-link");
    EXPECT_EQ(*canonical_path((p.desktop / "secret-link").native()), fs::canonical(p.home / "secret.txt"));
}

TEST(IsBeneath, ComparesWholeComponents) {
    EXPECT_TRUE(is_beneath("/a/b/c", "/a/b"));
    EXPECT_TRUE(is_beneath("/a", "/"));
    // A path is not beneath itself, which is how a folder can be refused while its contents are
    // admitted.
    EXPECT_FALSE(is_beneath("/a/b", "/a/b"));
    EXPECT_FALSE(is_beneath("/a/bc", "/a/b"));
    EXPECT_FALSE(is_beneath("/a", "/a/b"));
}

}  // namespace
}  // namespace grelune
