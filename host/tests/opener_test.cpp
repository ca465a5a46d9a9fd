/*
 * Checks which addresses, files and folders the opener plug-in hands on to the system, by running
 * its operations directly with JSON arguments, without a router. The fixture lays out a temporary
 * home holding a database and a report, then joins scope, grants, plug-in and a recording
 * launcher. The tests compare the outcome's flag or exact error text, and mostly also the list of
 * URIs that reached the launcher, which shows that a refused call opened nothing.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/task_pool.h"
#include "page_fixture.h"
#include "plugins/grants.h"
#include "plugins/opener_plugin.h"

namespace fs = std::filesystem;
using grelune::testing::RecordingLauncher;
using grelune::testing::TempHome;

namespace grelune {
namespace {

class OpenerTest : public ::testing::Test {
protected:
    OpenerTest()
        : grants(home.paths().grants_file()),
          launcher(std::make_shared<RecordingLauncher>()),
          opener(tasks, opener_scope(home.paths(), grants), launcher) {
        TempHome::write(home.paths().data / "grelune.db", "db");
        TempHome::write(report, "%PDF");
    }
    // canonical() resolves links and dots and throws when the path is missing, so p must exist on
    // disk.
    std::string uri_of(const fs::path& p) const { return "file://" + fs::canonical(p).native(); }

    // Members are built in this order: report and grants take their paths from home, and opener
    // takes tasks, grants and launcher. Destruction runs backwards, so opener goes before what it
    // was given.
    TempHome home;
    const fs::path report = home.paths().data / "exports/1-Lea/compte-rendu-jour-2026-05-01.pdf";
    TaskPool tasks{1};
    GrantStore grants;
    std::shared_ptr<RecordingLauncher> launcher;
    OpenerPlugin opener;
};

TEST_F(OpenerTest, OpensOnlyMailPhoneAndWebAddresses) {
    for (const char* url : {"mailto:parents@example.org?subject=cr", "tel:+33612345678", "https://example.org/a",
                            "http://example.org", "HTTPS://EXAMPLE.ORG"}) {
        Outcome o = opener.run("open_url", {{"url", url}});
        EXPECT_TRUE(o.ok) << url << ": " << o.error;
    }
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "httpx://example.org",
                            "https:example.org", "/usr/bin/xterm", ""}) {
        EXPECT_EQ(opener.run("open_url", {{"url", url}}).error, std::string("Not allowed to open url ") + url);
    }
    EXPECT_EQ(launcher->launched.size(), 5u);
}

TEST_F(OpenerTest, OpensFilesOfTheExportFolderButNeverTheDatabase) {
    ASSERT_TRUE(opener.run("open_path", {{"path", report.native()}}).ok);
    ASSERT_TRUE(opener.run("open_path", {{"path", (home.paths().data / "exports").native()}}).ok);
    // exports/../grelune.db starts with the export folder as text yet names the database, so the
    // path has to be judged resolved. The error still quotes it as the caller wrote it.
    for (const fs::path& p : {home.paths().data / "grelune.db", home.paths().data / "exports/../grelune.db",
                              home.paths().data, home.paths().desktop}) {
        EXPECT_EQ(opener.run("open_path", {{"path", p.native()}}).error, "Not allowed to open path " + p.native());
    }
    EXPECT_EQ(launcher->launched, (std::vector<std::string>{uri_of(report), uri_of(home.paths().data / "exports")}));
}

TEST_F(OpenerTest, AFolderChosenInTheDialogOpens) {
    const fs::path chosen = home.root() / "usb/rapports";
    TempHome::write(chosen / "2-Tom/cr.pdf", "%PDF");
    const std::string pdf = (chosen / "2-Tom/cr.pdf").native();
    EXPECT_FALSE(opener.run("open_path", {{"path", pdf}}).ok);
    // The scope was built in the constructor, before this grant, so the next call succeeds only if
    // grants are consulted at call time.
    grants.add(chosen, Grant::Kind::FolderRecursive);
    EXPECT_TRUE(opener.run("open_path", {{"path", pdf}}).ok);
}

TEST_F(OpenerTest, RevealOpensTheContainingFolder) {
    ASSERT_TRUE(opener.run("reveal_item_in_dir", {{"path", report.native()}}).ok);
    EXPECT_EQ(launcher->launched, std::vector<std::string>{uri_of(report.parent_path())});
    const std::string db = (home.paths().data / "grelune.db").native();
    // Revealing the database would open its parent, the data folder, which open_path refuses as
    // well.
    EXPECT_EQ(opener.run("reveal_item_in_dir", {{"path", db}}).error, "Not allowed to open path " + db);
    // The export folder itself is shown as it is: its parent is the data folder.
    launcher->launched.clear();
    ASSERT_TRUE(opener.run("reveal_item_in_dir", {{"path", (home.paths().data / "exports").native()}}).ok);
    EXPECT_EQ(launcher->launched, std::vector<std::string>{uri_of(home.paths().data / "exports")});
}

TEST_F(OpenerTest, OpensOnlyFoldersAndPdfFiles) {
    const fs::path exports = home.paths().data / "exports";
    // All five hold the same bytes, and rapport.pdf.desktop carries .pdf in the middle: the last
    // extension has to decide.
    for (const char* name : {"run.sh", "photo.jpg", "page.html", "rapport.pdf.desktop", "no-extension"})
        TempHome::write(exports / name, "#!/bin/sh");
    TempHome::write(exports / "UPPER.PDF", "%PDF");
    for (const char* name : {"run.sh", "photo.jpg", "page.html", "rapport.pdf.desktop", "no-extension"}) {
        const std::string p = (exports / name).native();
        EXPECT_EQ(opener.run("open_path", {{"path", p}}).error,
                  "Not allowed to open path " + p + ": only folders and PDF files open");
    }
    EXPECT_TRUE(opener.run("open_path", {{"path", (exports / "UPPER.PDF").native()}}).ok);
    EXPECT_TRUE(opener.run("open_path", {{"path", (exports / "1-Lea").native()}}).ok);
    // UPPER.PDF, matched whatever its case, and the 1-Lea folder.
    EXPECT_EQ(launcher->launched.size(), 2u);
}

TEST_F(OpenerTest, FailuresOfTheSystemAreReported) {
    // The path lies inside the export folder, so the failure is the system's own error and not a
    // refusal.
    const std::string missing = (home.paths().data / "exports/none.pdf").native();
    EXPECT_EQ(opener.run("open_path", {{"path", missing}}).error,
              "cannot open " + missing + ": No such file or directory (os error 2)");
    launcher->error = "no application for this type";
    EXPECT_EQ(opener.run("open_url", {{"url", "tel:123"}}).error, "cannot open tel:123: no application for this type");
    // The recorder stores the URI before it answers with its error, so tel:123 counts; the missing
    // PDF never got that far.
    EXPECT_EQ(launcher->launched.size(), 1u);
}

}  // namespace
}  // namespace grelune
