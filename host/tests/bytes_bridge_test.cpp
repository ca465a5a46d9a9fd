// File contents as raw bytes (a request body, or the answer's body), through the real router
// and plug-ins: the same capability and scope checks as the message bridge, and the bytes
// exactly as sent.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/command_registry.h"
#include "lib/router.h"
#include "lib/bridge_token.h"
#include "page_fixture.h"
#include "shell/shell.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using grelune::testing::snapshot;
using grelune::testing::TempHome;

namespace grelune {
namespace {

// Percent-encodes every byte but letters and digits, as the page's encodeURIComponent would.
std::string encoded(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte is taken as unsigned: a negative char is undefined for isalnum and would index
    // outside hex after the shift. The first byte of é, 0xC3, gives hex[12] and hex[3], so "%C3".
    for (unsigned char c : path) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Sends byte requests to the router and counts how often a body is fetched, so a test can tell a
// refusal made before the body was read from one made after it.
class BytesBridgeTest : public testing::TrappedHomeTest {
protected:
    // Sends one request; `path` empty sends no header.
    BytesOutcome send(const std::string& cmd, const std::string& path, std::string body = {}, bool append = false) {
        // The body is handed over as a function, so the router decides when, and whether, it is
        // read. The function holds its own copy of the bytes and does not depend on the caller's
        // string.
        BytesRequest request{cmd, std::nullopt, append, [this, body] {
                                 ++bodies_read;
                                 return body;
                             }};
        // An empty path leaves the optional unset, which stands for a request without the header,
        // not for a header with an empty value.
        if (!path.empty()) request.path = encoded(path);
        // After a timeout this function returns while the router may still hold the callback. The
        // shared promise stays alive for it, so a late answer does not write into a dead local.
        auto answer = std::make_shared<std::promise<BytesOutcome>>();
        auto future = answer->get_future();
        router->handle_bytes(std::move(request), [answer](BytesOutcome o) { answer->set_value(std::move(o)); });
        // The limit turns a missing answer into a failure that names the request, instead of a
        // test run that hangs.
        if (future.wait_for(20s) != std::future_status::ready) {
            ADD_FAILURE() << "no answer to " << cmd << " " << path;
            return BytesOutcome::success();
        }
        return future.get();
    }

    // Atomic because the body may be fetched on another thread than the test's.
    std::atomic<int> bodies_read{0};
};

TEST_F(BytesBridgeTest, WritesAndReadsEveryByteAsSentUnderAnEncodedPath) {
    // The name holds characters that mean something in an address or an encoding: a space, '#',
    // '+', '%' and accents. It comes through only if the path is decoded exactly once.
    const fs::path target = home.paths().documents / "été 2026/reçu #1+2%.bin";
    fs::create_directories(target.parent_path());
    std::string bytes;
    // The size, 196,615 bytes, is no multiple of 65,536, so a copy in blocks of that size or a
    // smaller power of two from 8 up ends on a short block. As 7 is odd, 256 steps in a row
    // produce each byte value once.
    for (int i = 0; i < 3 * 65536 + 7; ++i) bytes += static_cast<char>(i * 7 % 256);  // NUL and 0xFF included

    ASSERT_TRUE(send("plugin:fs|write_file", target.native(), bytes).ok);
    EXPECT_EQ(TempHome::read(target), bytes);
    // The length is given because the text starts with a NUL; built from the bare literal the
    // string would be empty.
    ASSERT_TRUE(send("plugin:fs|write_file", target.native(), std::string("\0tail", 5), true).ok);
    EXPECT_EQ(TempHome::read(target), bytes + std::string("\0tail", 5));
    const BytesOutcome read = send("plugin:fs|read_file", target.native());
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.bytes, bytes + std::string("\0tail", 5));
}

TEST_F(BytesBridgeTest, RefusesWhatTheMessageBridgeRefusesWithoutReadingTheBodyOrTouchingTheDisk) {
    const auto& p = home.paths();
    const std::string docs = p.documents.native(), data = p.data.native();
    std::promise<Outcome> loaded;  // the open database's files are the ones left alone
    router->handle("plugin:sql|load", Json{{"db", "sqlite:grelune.db"}}, [&](Outcome o) { loaded.set_value(std::move(o)); });
    ASSERT_TRUE(loaded.get_future().get().ok);
    struct Case {
        const char* what;
        std::string cmd, path;
        const char* error;  // the start of the answer's text
        bool append = false;
    };
    // The start of the error tells which check answered. Rename is refused as not allowed, while
    // remove and the commands of other plug-ins, which have no raw-bytes form here, are answered
    // as not found.
    const std::vector<Case> cases = {
        {"write through missing/../link", "plugin:fs|write_file", docs + "/missing/../link/new.txt", "forbidden path"},
        {"write through a dangling link", "plugin:fs|write_file", docs + "/dangling", "forbidden path"},
        {"append to a pipe", "plugin:fs|write_file", docs + "/pipe", "cannot write file", true},
        {"write the database", "plugin:fs|write_file", data + "/grelune.db", "forbidden path"},
        {"write its log", "plugin:fs|write_file", data + "/photos/../grelune.db-wal", "forbidden path"},
        {"a relative path", "plugin:fs|write_file", "Documents/x.txt", "forbidden path"},
        {"a NUL byte", "plugin:fs|write_file", docs + std::string("/x\0/y", 5), "forbidden path"},
        {"the home folder", "plugin:fs|write_file", p.home.native() + "/x.txt", "forbidden path"},
        {"no path", "plugin:fs|write_file", "", "missing required argument"},
        {"read through a link", "plugin:fs|read_file", docs + "/link/secret.txt", "forbidden path"},
        {"read a pipe", "plugin:fs|read_file", docs + "/pipe", "cannot read file"},
        {"an operation outside the capability", "plugin:fs|rename", docs + "/x", "plugin:fs|rename not allowed"},
        {"an operation without raw bytes", "plugin:fs|remove", docs + "/x", "command plugin:fs|remove not found"},
        {"another plug-in", "plugin:sql|execute", docs + "/x", "command plugin:sql|execute not found"},
        {"an own command", "keyring_has_smtp_password", docs + "/x", "command keyring_has_smtp_password not found"},
        {"no command", "", docs + "/x", "command  not found"},
    };
    // The snapshot covers the whole test home, so a write that lands beside the requested path is
    // noticed as well.
    const auto before = snapshot(home.root());
    for (const auto& c : cases) {
        const BytesOutcome answer = send(c.cmd, c.path, "hostile", c.append);
        EXPECT_FALSE(answer.ok) << c.what;
        EXPECT_TRUE(answer.error.starts_with(c.error)) << c.what << ": " << answer.error;
        EXPECT_TRUE(answer.bytes.empty()) << c.what;
        EXPECT_EQ(snapshot(home.root()), before) << c.what;
    }
    // Appending to the pipe is the one write whose path is accepted, so its body is fetched before
    // the target turns out not to be a file that can be written. Reading the pipe has no body to
    // fetch.
    EXPECT_EQ(bodies_read.load(), 1) << "only the pipe passes the scope";
}

TEST(BytesCaller, OnlyAPostOfTheApplicationsOwnPageWithThisStartsTokenIsHeard) {
    const BridgeToken token(std::string(64, 'a'));
    // The other token differs in its last character only, so a comparison that stops early would
    // take it for the good one.
    const std::string good(64, 'a'), other = std::string(63, 'a') + "b";
    struct Case {
        const char* what;
        BytesCaller caller;
        bool allowed;
    };
    // Refused cases start from an accepted request and change what their label names. The Origin
    // "null" is a text that browsers send, not a missing header, and the look-alike host begins
    // with the real address, so comparing prefixes would accept it.
    const Case cases[] = {
        {"the page, no Origin (WebKit sends none on its own origin)", {"POST", true, "app://localhost/planning", std::nullopt, good}, true},
        {"the page naming its own Origin", {"POST", true, "app://localhost", "app://localhost", good}, true},
        {"no token", {"POST", true, "app://localhost/", std::nullopt, ""}, false},
        {"another token", {"POST", true, "app://localhost/", std::nullopt, other}, false},
        {"the token cut short", {"POST", true, "app://localhost/", std::nullopt, good.substr(0, 32)}, false},
        {"the token with more after it", {"POST", true, "app://localhost/", std::nullopt, good + "a"}, false},
        {"a GET (an image or a link)", {"GET", true, "app://localhost/", std::nullopt, good}, false},
        {"another web view", {"POST", false, "app://localhost/", std::nullopt, good}, false},
        {"the window left the application", {"POST", true, "https://example.com/", std::nullopt, good}, false},
        {"a page of another origin", {"POST", true, "app://localhost/", "https://example.com", good}, false},
        {"a sandboxed frame or a data: page", {"POST", true, "app://localhost/", "null", good}, false},
        {"a look-alike host", {"POST", true, "app://localhost.example.com/", "app://localhost.example.com", good}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(bytes_caller_allowed(c.caller, token), c.allowed) << c.what;
}

TEST(BridgeToken, EachStartHasItsOwnSecretWhichThePageScriptCarriesAndOnlyItMatches) {
    const BridgeToken a, b;
    EXPECT_FALSE(a.matches("")) << "an empty header never matches";
    const std::string script = a.page_script();
    // The searched text is 8 characters long, so open points at the first character of the token
    // and the next quote ends it.
    const auto open = script.find("value: \"") + 8;
    const std::string value = script.substr(open, script.find('"', open) - open);
    EXPECT_EQ(value.size(), 64u);
    EXPECT_EQ(value.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(script.find("__greluneBridgeToken"), std::string::npos);
    EXPECT_TRUE(a.matches(value));
    EXPECT_FALSE(b.matches(value)) << "two starts share no token";
    // Compared as plain strings, two empty tokens would be equal, so the empty one needs a refusal
    // of its own.
    EXPECT_FALSE(BridgeToken(std::string()).matches("")) << "no token made: nothing is heard";
}

}  // namespace
}  // namespace grelune
