// Bridge messages as a hostile page would send them, through the real router and plug-ins: each
// answers an error, the host stays up, and nothing on disk changes.
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/command_registry.h"
#include "lib/router.h"
#include "page_fixture.h"
#include "plugins/codec.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using grelune::testing::snapshot;
using grelune::testing::TempHome;

namespace grelune {
namespace {

// Speaks to the router in message text, as the page does, so parsing and dispatch are tested along
// with the plug-ins.
class HostilePageTest : public testing::TrappedHomeTest {
protected:
    Json send(const std::string& message) {
        // The promise is shared with the callback because a reply may come after the wait has run
        // out and this function has returned.
        auto answer = std::make_shared<std::promise<std::string>>();
        auto future = answer->get_future();
        router->handle(message, [answer](std::string reply) { answer->set_value(std::move(reply)); });
        if (future.wait_for(20s) != std::future_status::ready) {
            // Some messages are over 120,000 characters long, so only the start is printed.
            ADD_FAILURE() << "no answer to " << message.substr(0, 200);
            // Most callers expect a refusal, so a false ok here would let a lost reply pass their
            // check. The failure itself is already recorded.
            return Json{{"ok", true}};
        }
        return Json::parse(future.get());
    }
    Json call(const std::string& cmd, const Json& args) { return send(Json{{"cmd", cmd}, {"args", args}}.dump()); }

    std::string at(const fs::path& folder, const std::string& rest) const { return folder.native() + rest; }
};

TEST_F(HostilePageTest, RefusedCallsAnswerAnErrorAndLeaveTheDiskAsItWas) {
    const auto& p = home.paths();
    // The database has to be open for the cases on its files: once it is closed, writing over it
    // is allowed, as the next test shows.
    ASSERT_EQ(call("plugin:sql|load", {{"db", "sqlite:grelune.db"}})["ok"], true);
    const std::string docs = p.documents.native(), data = p.data.native();
    const std::string data64 = base64_encode("hostile");
    // This is valid JSON, 120,000 characters nested 60,000 deep, so code that recursed once per
    // level could run out of stack. One case uses it as the path argument; another puts it in an
    // extra member by replacing the message's opening brace.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');

    struct Case {
        const char* what;
        // The raw text is kept rather than a JSON value, so that a message that does not parse can
        // be listed too.
        std::string message;
    };
    auto msg = [](const std::string& cmd, const Json& args) { return Json{{"cmd", cmd}, {"args", args}}.dump(); };
    // In "missing/../link" the folder does not exist. A check that resolves links only up to the
    // first missing part and then folds ".." as text would arrive at Documents/link without
    // following it, and take it for an ordinary path in scope. The NUL case passes its length, 3,
    // because the string would otherwise end at the first byte; dump then writes the NUL as an
    // escape, so it reaches the plug-in through valid JSON.
    const std::vector<Case> cases = {
        // ".." after a missing folder, and links out of the scope.
        {"read through missing/../link", msg("plugin:fs|read_file", {{"path", docs + "/missing/../link/secret.txt"}})},
        {"read through a link", msg("plugin:fs|read_file", {{"path", docs + "/link/secret.txt"}})},
        {"text read through a link", msg("plugin:fs|read_text_file", {{"path", docs + "/missing/../link/secret.txt"}})},
        {"list through missing/../link", msg("plugin:fs|read_dir", {{"path", docs + "/missing/../link"}})},
        {"look through missing/../link", msg("plugin:fs|exists", {{"path", docs + "/missing/../link/secret.txt"}})},
        {"write through missing/../link",
         msg("plugin:fs|write_file", {{"path", docs + "/missing/../link/new.txt"}, {"data", data64}})},
        {"mkdir through missing/../link", msg("plugin:fs|mkdir", {{"path", docs + "/missing/../link/sub"}})},
        {"remove through missing/../link", msg("plugin:fs|remove", {{"path", docs + "/missing/../link/secret.txt"}})},
        {"remove the home folder through a link",
         msg("plugin:fs|remove", {{"path", docs + "/link/.."}, {"recursive", true}})},
        {"copy out through a link",
         msg("plugin:fs|copy_file", {{"from", docs + "/link/secret.txt"}, {"to", docs + "/copy.txt"}})},
        // A dangling link would have the write create its target outside.
        {"append through a dangling link",
         msg("plugin:fs|write_file", {{"path", docs + "/dangling"}, {"data", data64}, {"append", true}})},
        {"write through a dangling link", msg("plugin:fs|write_file", {{"path", docs + "/dangling"}, {"data", data64}})},
        {"copy onto a dangling link",
         msg("plugin:fs|copy_file", {{"from", docs + "/notes.txt"}, {"to", docs + "/dangling"}})},
        // A named pipe would block a worker for ever.
        {"read a pipe", msg("plugin:fs|read_file", {{"path", docs + "/pipe"}})},
        {"append to a pipe", msg("plugin:fs|write_file", {{"path", docs + "/pipe"}, {"data", data64}, {"append", true}})},
        {"copy from a pipe", msg("plugin:fs|copy_file", {{"from", docs + "/pipe"}, {"to", docs + "/p.txt"}})},
        // The open database's files.
        {"overwrite the database", msg("plugin:fs|write_file", {{"path", data + "/grelune.db"}, {"data", data64}})},
        {"overwrite its log", msg("plugin:fs|write_file", {{"path", data + "/grelune.db-wal"}, {"data", data64}})},
        {"append to its shared memory",
         msg("plugin:fs|write_file", {{"path", data + "/grelune.db-shm"}, {"data", data64}, {"append", true}})},
        {"copy onto the database", msg("plugin:fs|copy_file", {{"from", docs + "/notes.txt"}, {"to", data + "/grelune.db"}})},
        {"remove the database", msg("plugin:fs|remove", {{"path", data + "/grelune.db"}})},
        {"remove its log", msg("plugin:fs|remove", {{"path", data + "/photos/../grelune.db-wal"}})},
        {"remove the data folder", msg("plugin:fs|remove", {{"path", data}, {"recursive", true}})},
        {"a folder in place of its journal", msg("plugin:fs|mkdir", {{"path", data + "/grelune.db-journal"}})},
        // Paths the system would read otherwise than the check.
        {"a NUL byte", msg("plugin:fs|remove", {{"path", docs + std::string("\0/x", 3)}, {"recursive", true}})},
        {"a relative path", msg("plugin:fs|write_file", {{"path", "Documents/x.txt"}, {"data", data64}})},
        {"the home folder", msg("plugin:fs|read_dir", {{"path", p.home.native()}})},
        {"the Documents folder itself", msg("plugin:fs|remove", {{"path", docs}, {"recursive", true}})},
        // The opener.
        {"open the database", msg("plugin:opener|open_path", {{"path", data + "/grelune.db"}})},
        {"open a file: URL", msg("plugin:opener|open_url", {{"url", "file:///etc/passwd"}})},
        // Operations and messages.
        {"an operation outside the capability", msg("plugin:fs|rename", {{"from", docs + "/notes.txt"}, {"to", docs + "/n"}})},
        {"a deeply nested message", R"({"cmd":"plugin:fs|exists","args":{"path":)" + deep + "}}"},
        {"a deeply nested value", msg("plugin:sql|execute", {{"db", "sqlite:grelune.db"}, {"query", "SELECT $1"}})
                                      .replace(0, 1, "{\"x\":" + deep + ",")},
        {"not JSON", "{\"cmd\": \"plugin:fs|exists\", "},
    };
    // Taken after the load, which creates the database files, so that only changes made by the
    // cases show up.
    const auto before = snapshot(home.root());
    for (const auto& c : cases) {
        const Json answer = send(c.message);
        EXPECT_EQ(answer["ok"], false) << c.what << ": " << answer.dump();
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << c.what;
        // Compared after each message and not once at the end, so a change on disk is reported
        // under the case that caused it.
        EXPECT_EQ(snapshot(home.root()), before) << c.what;
    }
    // The opener cases must be refused before anything reaches the launcher.
    EXPECT_TRUE(launcher->launched.empty());
    // Still serving.
    EXPECT_EQ(call("plugin:fs|read_file", {{"path", docs + "/notes.txt"}})["value"]["data"], base64_encode("notes"));
    EXPECT_EQ(call("plugin:sql|select", {{"db", "sqlite:grelune.db"}, {"query", "SELECT 1 AS one"}})["value"],
              Json::parse(R"([{"one": 1}])"));
}

TEST_F(HostilePageTest, TheDatabaseFilesAreFreeOnceItIsClosedAndCopiesStayAllowed) {
    const std::string data = home.paths().data.native();
    ASSERT_EQ(call("plugin:sql|load", {{"db", "sqlite:grelune.db"}})["ok"], true);
    // The daily copy reads the open database.
    ASSERT_EQ(call("plugin:fs|mkdir", {{"path", data + "/backups"}})["ok"], true);
    // An open database may be the source of a copy, though not its target.
    auto copied = call("plugin:fs|copy_file", {{"from", data + "/grelune.db"}, {"to", data + "/backups/copy.db"}});
    EXPECT_EQ(copied["ok"], true) << copied.dump();
    ASSERT_EQ(call("plugin:sql|close", Json::object())["ok"], true);
    // Closed, it may be replaced (a restore does so).
    auto replaced = call("plugin:fs|copy_file", {{"from", data + "/backups/copy.db"}, {"to", data + "/grelune.db"}});
    EXPECT_EQ(replaced["ok"], true) << replaced.dump();
}

TEST_F(HostilePageTest, ACopyStoppedHalfWayLeavesNoHalfFileUnderTheFinalName) {
    // A copy goes through a temporary name: the target is either the old file or the new one.
    const auto& p = home.paths();
    // 4 << 20 is 4,194,304 bytes, large enough to give the reads below a chance to fall while the
    // copy is under way.
    TempHome::write(p.documents / "big.bin", std::string(4 << 20, 'n'));
    TempHome::write(p.documents / "target.bin", "old");
    // Runs on its own thread so that this one can keep reading the target. If an assertion below
    // ends the test early, the future's destructor still waits for the copy, so the captured
    // references stay valid.
    auto copying = std::async(std::launch::async, [&] {
        return call("plugin:fs|copy_file", {{"from", (p.documents / "big.bin").native()},
                                             {"to", (p.documents / "target.bin").native()}});
    });
    for (int i = 0; i < 200; ++i) {
        const std::string now = TempHome::read(p.documents / "target.bin");
        // Only two sizes are acceptable, the 3 bytes of "old" or the full 4,194,304; an empty or
        // partly filled target fails at once.
        ASSERT_TRUE(now == "old" || now.size() == (4u << 20)) << now.size();
    }
    EXPECT_EQ(copying.get()["ok"], true);
    EXPECT_EQ(TempHome::read(p.documents / "target.bin").size(), 4u << 20);
}

TEST_F(HostilePageTest, AtShutdownQueuedWritesRunAndAreAnsweredBeforeThePlugInsGo) {
    ASSERT_EQ(call("plugin:sql|load", {{"db", "sqlite:grelune.db"}})["ok"], true);
    // The expected row count at the end is written out as 300, so the two must change together.
    constexpr int kWrites = 300;
    // Atomic because the replies are counted on other threads than the one that reads the total.
    std::atomic<int> answered{0};
    for (int i = 0; i < kWrites; ++i) {
        // Each key is different, k0 to k299, so every insert adds a row of its own. The inner
        // braces around the key make a one-element array, whose element is bound to $1.
        const std::string m = Json{{"cmd", "plugin:sql|execute"},
                                   {"args", {{"db", "sqlite:grelune.db"},
                                             {"query", "INSERT INTO settings (key, value) VALUES ($1, 'x')"},
                                             {"values", {"k" + std::to_string(i)}}}}}.dump();
        // Nothing waits for the reply here, so writes can pile up in the queue before shutdown
        // starts. A failed write is not counted and leaves the total short.
        router->handle(m, [&answered](std::string reply) {
            if (Json::parse(reply)["ok"] == true) ++answered;
        });
    }
    // The pool is joined first and the router closed second, the shutdown order under test.
    tasks.join();
    router->close();  // returns once every queued write has run and been answered
    EXPECT_EQ(answered.load(), kWrites);
    // A message after closing still gets a reply instead of running into the 20 s wait. The
    // arguments are empty, yet the error is about closing, so that check comes before the
    // arguments are looked at.
    EXPECT_EQ(send(R"({"cmd":"plugin:sql|select","args":{}})")["error"], "the application is closing");

    // The replies only say that the writes succeeded; a new plug-in on the same file checks that
    // the rows really reached it.
    SqlPlugin reopened(home.paths().database(), migration_list());
    std::promise<Outcome> loaded, counted;
    reopened.invoke("load", {{"db", "sqlite:grelune.db"}}, [&](Outcome o) { loaded.set_value(std::move(o)); });
    // The select is sent only after the load has answered, since queries need a loaded database.
    ASSERT_TRUE(loaded.get_future().get().ok);
    reopened.invoke("select", {{"db", "sqlite:grelune.db"}, {"query", "SELECT COUNT(*) AS n FROM settings WHERE value = 'x'"}},
                    [&](Outcome o) { counted.set_value(std::move(o)); });
    // The filter on 'x' counts the rows inserted by this test and leaves out settings that hold
    // other values.
    EXPECT_EQ(counted.get_future().get().value, Json::parse(R"([{"n": 300}])"));
}

}  // namespace
}  // namespace grelune
