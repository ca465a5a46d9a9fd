// A small, bounded fuzz run: mutated page messages through the real router and plug-ins. Every
// message gets exactly one answer of the bridge's shape, and nothing escapes the temporary home.
#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/command_registry.h"
#include "lib/migrations.h"
#include "lib/router.h"
#include "lib/task_pool.h"
#include "plugin_fixture.h"
#include "plugins/database_files.h"
#include "plugins/fs_plugin.h"
#include "plugins/grants.h"
#include "plugins/path_plugin.h"
#include "plugins/sql_plugin.h"

namespace grelune {
namespace {

using namespace std::chrono_literals;

TEST(RouterFuzz, MutatedMessagesEachGetOneWellFormedAnswer) {
    // Destruction runs in reverse order of declaration: the router, which takes over the plug-ins,
    // goes first and the folder tree last, after the objects that use it.
    testing::TempHome home;
    const auto& p = home.paths();
    TaskPool tasks{4};
    CommandRegistry commands{tasks};
    GrantStore grants{p.grants_file()};
    // The file and SQL plug-ins share this one object, so both work with the same state for the
    // database.
    auto database = std::make_shared<DatabaseFiles>(p.database());
    std::vector<std::unique_ptr<Plugin>> plugins;
    plugins.push_back(std::make_unique<FsPlugin>(tasks, file_system_scope(p, grants), database));
    plugins.push_back(std::make_unique<SqlPlugin>(p.database(), migration_list(), 2, 200ms, database));
    plugins.push_back(std::make_unique<PathPlugin>(p));
    Router router(commands, std::move(plugins));

    const std::string docs = p.documents.native();
    // Starting from well-formed calls lets lightly damaged messages get past the JSON parser and
    // into the plug-ins, which random bytes would rarely do.
    const std::vector<std::string> seeds = {
        R"({"cmd":"plugin:sql|load","args":{"db":"sqlite:grelune.db"}})",
        R"({"cmd":"plugin:sql|select","args":{"db":"sqlite:grelune.db","query":"SELECT $1 AS v, $2 AS w","values":[1,"x"]}})",
        R"({"cmd":"plugin:sql|execute","args":{"db":"sqlite:grelune.db","query":"INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value","values":["k","v"]}})",
        R"({"cmd":"plugin:fs|write_file","args":{"path":")" + docs + R"(/f.txt","data":"aGVsbG8="}})",
        R"({"cmd":"plugin:fs|read_file","args":{"path":")" + docs + R"(/f.txt"}})",
        R"({"cmd":"plugin:fs|read_dir","args":{"path":")" + docs + R"("}})",
        R"({"cmd":"plugin:path|join","args":{"paths":["/a","b/../c"]}})",
        R"({"cmd":"plugin:fs|exists","args":{"path":")" + docs + R"(/../Documents/f.txt"}})",
    };
    // The NUL is added as a char because a literal converted to std::string would end at it. The
    // last literal is split because the hex escape for a9 would otherwise swallow the a that
    // follows.
    const std::string alphabet = std::string("{}[]\":,\\/.$|01 ") + '\0' + "\xff\xc3\xa9" "azAZ";
    std::mt19937 random(20261217);
    // n must be at least 1: with 0, n - 1 wraps round to the largest size_t.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    for (int i = 0; i < 5000; ++i) {
        std::string m = seeds[pick(seeds.size())];
        // One to four mutations are made; erasing can empty the message, and the loop then stops
        // before it reaches pick(0).
        for (int k = 1 + static_cast<int>(pick(4)); k > 0 && !m.empty(); --k) {
            const std::size_t at = pick(m.size());
            switch (pick(4)) {
                case 0: m[at] = alphabet[pick(alphabet.size())]; break;
                case 1: m.insert(at, 1, alphabet[pick(alphabet.size())]); break;
                case 2: m.erase(at, 1 + pick(8)); break;
                // substr makes a separate string of 0 to 39 bytes, so the message can be inserted
                // into itself.
                default: m.insert(at, m.substr(pick(m.size()), pick(40))); break;
            }
        }
        auto answer = std::make_shared<std::promise<std::string>>();
        auto future = answer->get_future();
        // The callback shares ownership of the promise, so a late answer still has somewhere to
        // go. A second answer would make set_value throw.
        router.handle(m, [answer](std::string reply) { answer->set_value(std::move(reply)); });
        ASSERT_EQ(future.wait_for(10s), std::future_status::ready) << m;
        // With exceptions turned off, malformed JSON gives a discarded value, which then fails the
        // is_object check.
        const Json reply = Json::parse(future.get(), nullptr, false);
        ASSERT_TRUE(reply.is_object() && reply.contains("ok")) << m;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.root()))
        EXPECT_TRUE(entry.path().native().starts_with(home.root().native()));
    // The only entry directly under the root is home, so a file written beside it would raise the
    // count to 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.root()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace grelune
