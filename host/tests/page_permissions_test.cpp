// What the page may call, in one table: each call through the real router and plug-ins, allowed
// or refused as the page's capability and the scopes say; a refused call leaves the disk as it was.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/app_paths.h"
#include "lib/command_registry.h"
#include "lib/router.h"
#include "page_fixture.h"
#include "plugins/codec.h"
#include "plugins/grants.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using grelune::testing::page_plugins;
using grelune::testing::RecordingLauncher;
using grelune::testing::snapshot;
using grelune::testing::TempHome;

namespace grelune {
namespace {

// Runs one table of calls against a single home, router and set of grants, so rows share state and
// their order counts. A row passes when the reply's ok flag equals its allowed value. True
// therefore demands that the call really succeeds, not merely that a scope lets it through; false
// also covers a call that fails for another reason, such as a missing folder.
TEST(PagePermissions, EveryCallIsAllowedOrRefusedAsTheCapabilityAndScopesSay) {
    TempHome home;
    const auto& p = home.paths();
    const std::string H = p.home.native(), D = p.data.native(), docs = p.documents.native(),
                      desk = p.desktop.native(), down = p.downloads.native();
    // secret.txt lies directly in the home folder, outside the user folders, and beside.txt sits
    // next to a file that gets a grant. Both exist, so a refusal to read them can't be explained
    // by a missing file.
    TempHome::write(p.home / "secret.txt", "secret");
    TempHome::write(p.home / "usb/chosen.pdf", "%PDF chosen");
    TempHome::write(p.home / "usb/beside.txt", "beside");
    TempHome::write(p.home / "usb2/rapports/cr.pdf", "%PDF cr");
    TempHome::write(p.documents / "notes.txt", "notes");
    TempHome::write(p.desktop / "photo.jpg", "jpg");
    TempHome::write(p.data / "exports/1-Lea/cr.pdf", "%PDF");
    TempHome::write(p.data / "exports/1-Lea/script.sh", "#!/bin/sh");
    // Both links sit on the Desktop, whose contents the page may read. Only the target differs:
    // link-in leads into Documents, link-out to the home file, so a check on the link's own path
    // would accept both.
    fs::create_symlink(p.documents / "notes.txt", p.desktop / "link-in");
    fs::create_symlink(p.home / "secret.txt", p.desktop / "link-out");

    // Declared before the router, because commands is built on tasks and the plug-ins are handed
    // tasks and grants; the router is then destroyed first.
    TaskPool tasks{4};
    CommandRegistry commands{tasks};
    GrantStore grants{p.grants_file()};
    // One grant covers a single file, the other a folder with all beneath it. The table tries both
    // sides of each border: usb/beside.txt and usb stay closed, and so does usb2 above the granted
    // folder.
    ASSERT_TRUE(grants.add(p.home / "usb/chosen.pdf", Grant::Kind::File));
    ASSERT_TRUE(grants.add(p.home / "usb2/rapports", Grant::Kind::FolderRecursive));
    auto launcher = std::make_shared<RecordingLauncher>();
    Router router(commands, page_plugins(tasks, p, grants, launcher));
    // Turns the router's callback into a blocking call: the request goes in as JSON text, the
    // reply is awaited and then parsed. Rows thus run strictly one after another, which the
    // snapshots and the order of the table rely on.
    auto send = [&](const std::string& cmd, const Json& args) {
        // Shared, because a promise can't be copied while the lambda holding it may have to be,
        // and because the reply may come from another thread. A second reply would make set_value
        // throw, so each request must be answered once.
        auto answer = std::make_shared<std::promise<std::string>>();
        auto future = answer->get_future();
        router.handle(Json{{"cmd", cmd}, {"args", args}}.dump(),
                      [answer](std::string reply) { answer->set_value(std::move(reply)); });
        EXPECT_EQ(future.wait_for(20s), std::future_status::ready) << cmd;
        return Json::parse(future.get());
    };

    struct Case {
        const char* what;
        // Written as plugin:name|operation; a name without that form is looked up as one of the
        // application's own commands.
        std::string cmd;
        Json args;
        bool allowed;
    };
    // write_file takes its bytes as base64 text, so the rows that write a file send this single
    // encoded byte.
    const std::string x64 = base64_encode("x");
    // Some rows prepare later ones. Loading the database comes before copying it, as the setup
    // writes no grelune.db, and photos and backups are made before anything goes into them.
    // Writing 2-Tom/cr.pdf is refused because 2-Tom doesn't exist yet; the next row creates it, so
    // swapping the two would change the result. In the NUL row the length 4 keeps the zero byte
    // and the three characters after it; cut at that byte, the path would be Documents itself, to
    // be removed recursively.
    const std::vector<Case> cases = {
        // Operations of the capability; everything else is refused before a plug-in sees it.
        {"load the database", "plugin:sql|load", {{"db", "sqlite:grelune.db"}}, true},
        {"select", "plugin:sql|select", {{"db", "sqlite:grelune.db"}, {"query", "SELECT 1"}}, true},
        {"another database", "plugin:sql|load", {{"db", "sqlite:/tmp/other.db"}}, false},
        {"rename", "plugin:fs|rename", {{"oldPath", docs + "/notes.txt"}, {"newPath", docs + "/n.txt"}}, false},
        {"write a text file", "plugin:fs|write_text_file", {{"path", docs + "/t.txt"}, {"data", "x"}}, false},
        {"truncate", "plugin:fs|truncate", {{"path", docs + "/notes.txt"}, {"len", 0}}, false},
        {"stat", "plugin:fs|stat", {{"path", docs + "/notes.txt"}}, false},
        {"watch", "plugin:fs|watch", {{"paths", {docs}}}, false},
        {"a shell", "plugin:shell|execute", {{"program", "sh"}}, false},
        {"the path service", "plugin:path|resolve_directory", {{"directory", "AppLocalData"}}, true},
        // The data folder, itself and beneath.
        {"list the data folder", "plugin:fs|read_dir", {{"path", D}}, true},
        {"make the photos folder", "plugin:fs|mkdir", {{"path", D + "/photos"}}, true},
        {"write a photo", "plugin:fs|write_file", {{"path", D + "/photos/a.jpg"}, {"data", x64}}, true},
        {"make the backups folder", "plugin:fs|mkdir", {{"path", D + "/backups"}, {"recursive", true}}, true},
        {"copy the database into backups", "plugin:fs|copy_file", {{"from", D + "/grelune.db"}, {"to", D + "/backups/c.db"}}, true},
        {"climb out of the data folder", "plugin:fs|read_dir", {{"path", D + "/photos/../../.."}}, false},
        // User folders: their contents, not the folders themselves, and nothing else of home.
        {"a Desktop file", "plugin:fs|read_file", {{"path", desk + "/photo.jpg"}}, true},
        {"a file written to Documents", "plugin:fs|write_file", {{"path", docs + "/new.txt"}, {"data", x64}}, true},
        {"a Downloads sub-folder", "plugin:fs|mkdir", {{"path", down + "/sub"}}, true},
        {"the Desktop itself", "plugin:fs|read_dir", {{"path", desk}}, false},
        {"remove Documents", "plugin:fs|remove", {{"path", docs}, {"recursive", true}}, false},
        {"a home file", "plugin:fs|read_file", {{"path", H + "/secret.txt"}}, false},
        {"a home file through ..", "plugin:fs|read_file", {{"path", docs + "/../secret.txt"}}, false},
        {"a missing folder, then ..", "plugin:fs|write_file", {{"path", docs + "/none/../../secret.txt"}, {"data", x64}}, false},
        {"a link within the scope", "plugin:fs|read_file", {{"path", desk + "/link-in"}}, true},
        {"a link out of the scope", "plugin:fs|read_file", {{"path", desk + "/link-out"}}, false},
        {"a write through a link out", "plugin:fs|write_file", {{"path", desk + "/link-out"}, {"data", x64}}, false},
        {"a NUL byte", "plugin:fs|remove", {{"path", docs + std::string("\0/..", 4)}, {"recursive", true}}, false},
        {"a relative path", "plugin:fs|read_file", {{"path", "Documents/notes.txt"}}, false},
        // Grants: a file (that file only) and a folder with its contents.
        {"a granted file", "plugin:fs|read_file", {{"path", H + "/usb/chosen.pdf"}}, true},
        {"beside a granted file", "plugin:fs|read_file", {{"path", H + "/usb/beside.txt"}}, false},
        {"the folder of a granted file", "plugin:fs|read_dir", {{"path", H + "/usb"}}, false},
        {"into a granted folder", "plugin:fs|write_file", {{"path", H + "/usb2/rapports/2-Tom/cr.pdf"}, {"data", x64}}, false},
        {"a granted folder's sub-folder", "plugin:fs|mkdir", {{"path", H + "/usb2/rapports/2-Tom"}}, true},
        {"a granted folder's file", "plugin:fs|read_file", {{"path", H + "/usb2/rapports/cr.pdf"}}, true},
        {"above a granted folder", "plugin:fs|read_dir", {{"path", H + "/usb2"}}, false},
        // The opener: four URL schemes; the export folder and granted folders, folders and PDFs.
        {"mailto", "plugin:opener|open_url", {{"url", "mailto:parents@example.org"}}, true},
        {"tel", "plugin:opener|open_url", {{"url", "tel:+33600000000"}}, true},
        {"https", "plugin:opener|open_url", {{"url", "https://example.org"}}, true},
        {"http", "plugin:opener|open_url", {{"url", "http://example.org"}}, true},
        {"file:", "plugin:opener|open_url", {{"url", "file:///etc/passwd"}}, false},
        {"javascript:", "plugin:opener|open_url", {{"url", "javascript:alert(1)"}}, false},
        {"a custom scheme", "plugin:opener|open_url", {{"url", "grelune-evil://x"}}, false},
        {"a report", "plugin:opener|open_path", {{"path", D + "/exports/1-Lea/cr.pdf"}}, true},
        {"the export folder", "plugin:opener|open_path", {{"path", D + "/exports"}}, true},
        {"a script in the export folder", "plugin:opener|open_path", {{"path", D + "/exports/1-Lea/script.sh"}}, false},
        {"the database", "plugin:opener|open_path", {{"path", D + "/grelune.db"}}, false},
        {"a Desktop file", "plugin:opener|open_path", {{"path", desk + "/photo.jpg"}}, false},
        {"a granted folder", "plugin:opener|open_path", {{"path", H + "/usb2/rapports"}}, true},
        {"a report in a granted folder", "plugin:opener|open_path", {{"path", H + "/usb2/rapports/cr.pdf"}}, true},
        {"a granted file", "plugin:opener|open_path", {{"path", H + "/usb/chosen.pdf"}}, false},
        {"reveal a report", "plugin:opener|reveal_item_in_dir", {{"path", D + "/exports/1-Lea/cr.pdf"}}, true},
    };
    for (const auto& c : cases) {
        // Taken anew for each row, so files made by earlier allowed calls belong to the baseline.
        // It compares file bytes and link targets as well as names, which also catches a write
        // through link-out to secret.txt.
        const auto before = snapshot(home.root());
        const Json answer = send(c.cmd, c.args);
        EXPECT_EQ(answer["ok"], c.allowed) << c.what << ": " << answer.dump();
        if (!c.allowed) {
            EXPECT_EQ(snapshot(home.root()), before) << c.what;
        }
    }
    // Four addresses, four paths (report, export folder, granted folder, its report) and one
    // reveal. Refused opener rows must not reach the launcher, and the disk snapshot alone
    // wouldn't show it if they did.
    EXPECT_EQ(launcher->launched.size(), 9u);
    // An own command is not the capability's business: it is dispatched (here: not found).
    EXPECT_EQ(send("no_such_command", Json::object())["error"], "command no_such_command not found");
}

// Checks covers_home, which tells whether a folder is the home folder or one of its ancestors.
// Such a folder taken as a user folder would bring the whole home with it.
TEST(PagePermissions, AUserFolderThatIsTheHomeFolderOrAboveItIsNoScope) {
    TempHome home;
    const fs::path h = home.paths().home;
    // Bureau must exist for the Bureau/.. row to resolve on disk; Missing is left out on purpose
    // to try a path that isn't there.
    fs::create_directories(h / "Bureau");
    // The link stands beside the home folder and shares no text with its path, so only following
    // it shows that it leads to home.
    fs::create_directory_symlink(h, home.root() / "home-link");
    struct Case {
        fs::path folder;
        bool covers;
    } cases[] = {
        {h, true}, {h / "", true}, {h / "Bureau/..", true}, {home.root() / "home-link", true},
        {home.root(), true}, {"/", true}, {h / "Bureau", false}, {h / "Missing", false}, {fs::path(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(covers_home(c.folder, h), c.covers) << c.folder;
}

}  // namespace
}  // namespace grelune
