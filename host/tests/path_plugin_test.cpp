/*
 * Tests path handling in two layers: free functions that work on path text, and the plug-in that
 * offers them, with the named folders, as operations taking JSON. The text cases use paths that
 * needn't exist, so results come from the spelling alone, apart from a relative resolve, which
 * starts at the current folder.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin_fixture.h"
#include "plugins/path_plugin.h"

namespace grelune {
namespace {

TEST(PathText, JoinsAndNormalises) {
    struct Case {
        std::vector<std::string> parts;
        std::string joined;
    };
    // A later part with a leading slash is appended, not taken as a new root: /data/ and /photos/
    // give /data/photos. Empty parts vanish, and no parts at all give a dot.
    const std::vector<Case> cases = {
        {{"/data", "photos"}, "/data/photos"},
        {{"/data/", "/photos/", "a.jpg"}, "/data/photos/a.jpg"},
        {{"/data", "", "exports"}, "/data/exports"},
        {{"/data/exports", "..", "grelune.db"}, "/data/grelune.db"},
        {{"a", "./b"}, "a/b"},
        {{}, "."},
    };
    for (const Case& c : cases) EXPECT_EQ(path_join(c.parts), c.joined) << c.joined;
}

TEST(PathText, ResolvesFromTheLastAbsolutePart) {
    // Unlike joining, an absolute part discards what came before it, so /a is dropped; the
    // trailing slash goes too.
    EXPECT_EQ(path_resolve({"/a", "/b", "c/"}), "/b/c");
    EXPECT_EQ(path_resolve({"/a/b", "../c"}), "/a/c");
    EXPECT_EQ(path_resolve({"x"}), (std::filesystem::current_path() / "x").native());
}

TEST(PathText, NormalizesNamesAndParents) {
    EXPECT_EQ(path_normalize("/a/./b/../c"), "/a/c");
    EXPECT_EQ(path_normalize("/../a"), "/a");
    EXPECT_EQ(path_normalize(""), ".");

    struct Case {
        std::string path, dirname, basename, extname;
    };
    // A trailing slash is ignored, so /data/exports/ has the name exports. The extension starts at
    // the last dot, but a dot that opens the name, as in .bashrc, doesn't count.
    const std::vector<Case> cases = {
        {"/data/exports/cr.pdf", "/data/exports", "cr.pdf", ".pdf"},
        {"/data/exports/", "/data", "exports", ""},
        {"/data", "/", "data", ""},
        {"/", "/", "", ""},
        {"cr.pdf", ".", "cr.pdf", ".pdf"},
        {"/a/archive.tar.gz", "/a", "archive.tar.gz", ".gz"},
        {"/home/.bashrc", "/home", ".bashrc", ""},
        {"/a/b.", "/a", "b.", "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(path_dirname(c.path), c.dirname) << c.path;
        EXPECT_EQ(path_basename(c.path), c.basename) << c.path;
        EXPECT_EQ(path_extname(c.path), c.extname) << c.path;
    }
    EXPECT_EQ(path_basename("/a/cr.pdf", ".pdf"), "cr");
    // The suffix stays when removing it would leave an empty name.
    EXPECT_EQ(path_basename("/a/.pdf", ".pdf"), ".pdf");
}

TEST(PathPlugin, ResolvesTheNamedFolders) {
    grelune::testing::TempHome home;
    AppPaths paths = home.paths();
    // paths is a copy, so emptying it here leaves home as it was; an empty path stands for a
    // folder the user lacks.
    paths.downloads.clear();
    PathPlugin plugin(paths);
    for (const char* dir : {"AppConfig", "AppData", "AppLocalData"}) {
        EXPECT_EQ(plugin.run("resolve_directory", {{"directory", dir}}).value, paths.data.native()) << dir;
    }
    EXPECT_EQ(plugin.run("resolve_directory", {{"directory", "Desktop"}}).value, paths.desktop.native());
    EXPECT_EQ(plugin.run("resolve_directory", {{"directory", "Home"}}).value, paths.home.native());
    // A known name without a folder and an unknown name give different errors.
    EXPECT_EQ(plugin.run("resolve_directory", {{"directory", "Download"}}).error, "the user has no Download folder");
    EXPECT_EQ(plugin.run("resolve_directory", {{"directory", "Temp"}}).error, "unknown directory Temp");
    EXPECT_EQ(plugin.run("join", {{"paths", {paths.data.native(), "photos"}}}).value, (paths.data / "photos").native());
    EXPECT_EQ(plugin.run("is_absolute", {{"path", "photos/a.jpg"}}).value, false);
    EXPECT_EQ(plugin.run("is_absolute", {{"path", "/photos"}}).value, true);
    EXPECT_EQ(plugin.run("basename", {{"path", "/a/cr.pdf"}, {"ext", ".pdf"}}).value, "cr");
    // A single string in place of the list is an error, not a list of one.
    EXPECT_FALSE(plugin.run("join", {{"paths", "/a"}}).ok);
}

}  // namespace
}  // namespace grelune
