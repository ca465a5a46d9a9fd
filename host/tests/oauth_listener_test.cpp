/*
 * Plays the browser against the loopback listener that waits for an OAuth redirect, over real TCP
 * sockets on 127.0.0.1. A listener runs on its own thread through start(), the test sends raw HTTP
 * to its port, and the future then delivers the Outcome with the code or an error text. What ends
 * the wait is a request carrying the expected state, a newer call or the timeout; other requests
 * get a reply and the listener stays up. Several tests measure time, so the limits they pass and
 * the sleeps they use depend on each other.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "lib/command_registry.h"
#include "oauth/loopback_listener.h"

namespace grelune::oauth {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A port nobody uses right now, so parallel test processes do not meet on the product's port.
std::uint16_t free_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which tells bind to let the system choose one; getsockname then reads
    // the choice back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Connects once the listener is up (it binds after taking the slot).
int connect_to(std::uint16_t port) {
    // Tries for about four seconds, 200 times 20 ms, with a new socket each time because one whose
    // connect failed cannot be relied on for another attempt.
    for (int attempt = 0; attempt < 200; ++attempt) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
        ::close(fd);
        std::this_thread::sleep_for(20ms);
    }
    ADD_FAILURE() << "nothing listens on " << port;
    return -1;
}

// Reads until the other side closes or an error occurs, so it returns when the listener ends the
// connection and not when the reply looks complete.
std::string read_all(int fd) {
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) out.append(buf, static_cast<std::size_t>(n));
    return out;
}

// Sends the bytes as a browser would and returns the whole reply.
std::string request(std::uint16_t port, const std::string& bytes) {
    int fd = connect_to(port);
    if (fd < 0) return {};
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    // The write side is shut by now, which marks the end of the request while the reply can still
    // come in. With empty bytes the listener sees a connection that opens and ends without a word.
    std::string reply = read_all(fd);
    ::close(fd);
    return reply;
}

std::string get(const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

// Holds the options actually used, port included, with the pending result. A future from
// std::async blocks in its destructor, so a test that leaves early still waits for the listener to
// finish.
struct Listening {
    ListenOptions options;
    std::future<Outcome> result;
};

Listening start(const std::string& state, std::uint64_t secs, ListenOptions options = {}) {
    // Replaces the default port alone; a test that chose its own port keeps it.
    if (options.port == kLoopbackPort) options.port = free_port();
    // Captures by copy, since the task outlives this function's parameters.
    return {options, std::async(std::launch::async, [=] { return listen_blocking(state, secs, options); })};
}

TEST(OAuthListener, TheFirstRedirectWithCodeOrErrorEndsTheWait) {
    const std::string S = "0f8e6c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    struct Case {
        std::string target;
        bool ok;
        std::string answer;  // the code, or the error text
        std::string page;
    };
    // Escapes are decoded and "+" becomes a space, while broken ones such as "%zz" and "%4" stay
    // as written. The last of two codes wins, a second "?" ends the state value, and an error
    // takes precedence over a code in the same request.
    const Case cases[] = {
        {"/?code=4%2F0Ab+x%c3%a9&state=" + S, true, "4/0Ab xé", "✅ Connexion réussie"},
        {"/any/path?scope=drive&state=" + S + "&code=abc", true, "abc", "Connexion réussie"},
        {"/?code=%zz%4&state=" + S, true, "%zz%4", "Connexion réussie"},
        {"/?code=a&state=" + S + "&code=b", true, "b", "Connexion réussie"},
        {"/?code=abc&state=" + S + "?ignored=1", true, "abc", "Connexion réussie"},
        {"/?error=access_denied&code=abc&state=" + S, false, "oauth_denied:access_denied", "Connexion interrompue"},
        {"/?error=server%20error&state=" + S, false, "oauth_denied:server error", "Connexion interrompue"},
    };
    for (const Case& c : cases) {
        Listening l = start(S, 10);
        std::string reply = request(l.options.port, get(c.target));
        Outcome o = l.result.get();
        EXPECT_EQ(o.ok, c.ok) << c.target;
        EXPECT_EQ(o.ok ? o.value.get<std::string>() : o.error, c.answer) << c.target;
        EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << c.target;
        EXPECT_NE(reply.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos);
        EXPECT_NE(reply.find(c.page), std::string::npos) << c.target;
        // The body begins behind the blank line, four bytes after the match. Its size is counted
        // in bytes, as Content-Length requires, and the accented letters take two each.
        const std::string body = reply.substr(reply.find("\r\n\r\n") + 4);
        EXPECT_NE(reply.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
        EXPECT_EQ(body.find('\n'), std::string::npos);
    }
}

// The stray states are near misses: one letter changed, one added, the name in another case, an
// empty value. A comparison by prefix or without regard to case would let one of them through.
TEST(OAuthListener, SideRequestsAndForeignErrorsAreAnsweredAndTheWaitGoesOn) {
    Listening l = start("good-state", 10);
    const std::uint16_t port = l.options.port;
    EXPECT_EQ(request(port, get("/favicon.ico")), "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(request(port, ""), "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");  // opened, then closed
    EXPECT_EQ(request(port, get("/?scope=x")).rfind("HTTP/1.1 204", 0), 0u);
    // Another page (an image pointing here) or an old tab cannot end this login: an error or a
    // code without this login's state is refused and the wait goes on.
    for (const char* stray : {"/?error=access_denied", "/?error=access_denied&state=other", "/?code=x",
                              "/?code=x&state=good-statf", "/?code=x&state=good-state0", "/?code=x&State=good-state",
                              "/?code=x&state="}) {
        const std::string reply = request(port, get(stray));
        EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << stray;
        EXPECT_NE(reply.find("Connexion interrompue"), std::string::npos) << stray;
    }
    // The future must still be pending after the seven strays, and the proper redirect that
    // follows must still be taken.
    EXPECT_EQ(l.result.wait_for(300ms), std::future_status::timeout);
    request(port, get("/?state=good-state&code=c0de"));
    Outcome o = l.result.get();
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(o.value, "c0de");
}

TEST(OAuthListener, ANewerCallSupersedesTheListeningOneAndReceivesTheRedirect) {
    Listening first = start("one", 30);
    // The second call has to ask for the same port, or the two would never compete.
    const ListenOptions options = first.options;
    ::close(connect_to(options.port));  // the first one listens
    auto second = std::async(std::launch::async, [&] { return listen_blocking("two", 30, options); });
    // Returns long before the first call's 30 seconds, because the newer call ends it. Waiting for
    // it here also means the redirect below can reach no one but the second listener.
    Outcome o1 = first.result.get();
    EXPECT_FALSE(o1.ok);
    EXPECT_EQ(o1.error, "oauth_superseded");
    request(options.port, get("/?code=k&state=two"));
    Outcome o2 = second.get();
    ASSERT_TRUE(o2.ok) << o2.error;
    EXPECT_EQ(o2.value, "k");
}

TEST(OAuthListener, AProgramHoldingThePortMakesItBusy) {
    const std::uint16_t port = free_port();
    int other = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Binding and listening make the port truly occupied for the call below.
    ASSERT_EQ(::listen(other, 1), 0);
    ListenOptions options;
    options.port = port;
    Outcome o = listen_blocking("s", 5, options);
    ::close(other);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.error.rfind("oauth_port_busy:", 0), 0u) << o.error;
    // The slot was released: the next call gets the port now that it is free.
    Listening l = start("s", 5, options);
    request(port, get("/?code=x&state=s"));
    EXPECT_TRUE(l.result.get().ok);
}

TEST(OAuthListener, ATimeOfZeroWaitsOneSecond) {
    const auto began = Clock::now();
    // The clock was read before the start, so the measured time covers the whole wait and can't
    // fall short of it.
    Listening l = start("s", 0);
    Outcome o = l.result.get();
    EXPECT_EQ(o.error, "oauth_timeout");
    EXPECT_GE(Clock::now() - began, 1s);
}

TEST(OAuthListener, ATricklingClientIsCutOffAtItsDeadline) {
    ListenOptions options;
    // At 100 ms per character about four characters arrive before the limit cuts the client off,
    // far from the 32 of its full line.
    options.connection_limit = 400ms;
    Listening l = start("s", 20, options);
    const std::uint16_t port = l.options.port;
    std::atomic<bool> stop{false};
    std::thread trickler([&] {
        int fd = connect_to(port);
        const std::string line = "GET /?code=slow&state=s HTTP/1.1";
        for (char c : line) {
            if (stop || ::send(fd, &c, 1, MSG_NOSIGNAL) <= 0) break;
            std::this_thread::sleep_for(100ms);
        }
        ::close(fd);
    });
    // Gives the slow client time to connect first, so the fast request arrives while the slow one
    // is being served.
    std::this_thread::sleep_for(100ms);
    const auto began = Clock::now();
    request(port, get("/?code=fast&state=s"));
    Outcome o = l.result.get();
    stop = true;
    // Joined before the first ASSERT, which returns from the test on failure; destroying a running
    // std::thread would end the whole process.
    trickler.join();
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(o.value, "fast");
    EXPECT_LT(Clock::now() - began, 2s);  // not the three seconds the trickler would take
}

// Sockets that connect and say nothing (or too little) are served beside the redirect, never
// before it: more of them than the listener keeps at once cannot hold the browser back either.
TEST(OAuthListener, IdleConnectionsDoNotHoldBackTheRedirect) {
    ListenOptions options;
    options.connection_limit = 60s;  // longer than the whole wait
    Listening l = start("s", 15, options);
    const std::uint16_t port = l.options.port;
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(connect_to(port));
        // Ten of the hundred sockets, numbers 0, 10, 20 and so on, send the start of a request and
        // stop there.
        if (i % 10 == 0) ::send(idle.back(), "GET /?code=", 11, MSG_NOSIGNAL);
    }
    const auto began = Clock::now();
    const std::string reply = request(port, get("/?code=real&state=s"));
    Outcome o = l.result.get();
    // Closed after the result is in, so the idle sockets were open on this side during the whole
    // wait.
    for (int fd : idle) ::close(fd);
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(o.value, "real");
    EXPECT_NE(reply.find("Connexion réussie"), std::string::npos);
    // Ten seconds is less than both the 15 second wait and the 60 second connection limit, so
    // passing can't be due to either running out.
    EXPECT_LT(Clock::now() - began, 10s);
}

TEST(OAuthListener, AnOverlongRequestLineIsParsedFromWhatWasRead) {
    Listening l = start("s", 10);
    int fd = connect_to(l.options.port);
    // The state comes first, so cutting the line short affects the code alone. The socket stays
    // open and sends no line feed, which leaves the listener to stop at its own size limit.
    const std::string line = "GET /?state=s&code=" + std::string(70000, 'a');  // no line feed
    ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    Outcome o = l.result.get();
    ::close(fd);
    ASSERT_TRUE(o.ok) << o.error;
    const std::string code = o.value.get<std::string>();
    EXPECT_GE(code.size(), 65000u);
    EXPECT_LT(code.size(), 70000u);
}

TEST(OAuthListener, QueryValuesDecodeAsRedirectsWriteThem) {
    // Decoding happens once, so "%252F" gives "%2F" and not "/". A byte that is not valid UTF-8,
    // such as FF, turns into the three bytes of the replacement character U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"a%2Fb", "a/b"}, {"a%2fb", "a/b"}, {"a+b", "a b"}, {"%zz", "%zz"}, {"x%4", "x%4"},
        {"%", "%"}, {"%C3%A9", "é"}, {"%FF", "\xEF\xBF\xBD"}, {"%252F", "%2F"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(url_decode(in), out) << in;

    RedirectQuery q = parse_request("POST /cb?error&code=1 HTTP/1.0\r\n");
    // A name without "=" counts as present with an empty value, which differs from a missing one.
    EXPECT_EQ(q.error, "");
    EXPECT_EQ(q.code, "1");
    EXPECT_FALSE(parse_request("GET\r\n").code);
    // Without a "?" there is no query, even if the path looks like one.
    EXPECT_FALSE(parse_request("GET /code=1&state=s HTTP/1.1\r\n").code);

    EXPECT_TRUE(same_state("abc", "abc"));
    EXPECT_FALSE(same_state("abd", "abc"));
    EXPECT_FALSE(same_state("ab", "abc"));
    EXPECT_FALSE(same_state("", "abc"));
}

TEST(OAuthListener, TheCommandAnswersThroughTheRegistry) {
    TaskPool tasks{2};
    CommandRegistry registry{tasks};
    ListenOptions options;
    options.port = free_port();
    register_oauth_commands(registry, options);
    auto call = [&](const Json& args) {
        std::promise<Outcome> answer;
        registry.dispatch("oauth_loopback_listen", args, [&](Outcome o) { answer.set_value(std::move(o)); });
        // Waits for the answer before returning, so the promise the callback refers to is still
        // alive when it is set.
        return answer.get_future().get();
    };
    // The largest possible number of seconds must come back as an error and not overflow into a
    // deadline in the past.
    Outcome huge = call({{"expectedState", "s"}, {"timeoutSecs", std::numeric_limits<std::uint64_t>::max()}});
    EXPECT_EQ(huge.error.rfind("oauth_internal:", 0), 0u) << huge.error;

    std::promise<Outcome> answer;
    // Dispatched without the helper, which would block here before the redirect could be sent.
    registry.dispatch("oauth_loopback_listen", {{"expectedState", "st"}, {"timeoutSecs", 30}},
                      [&](Outcome o) { answer.set_value(std::move(o)); });
    request(options.port, get("/?code=via-registry&state=st"));
    Outcome o = answer.get_future().get();
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(o.value, "via-registry");
}

}  // namespace
}  // namespace grelune::oauth
