/*
 * Checks how a request path becomes an embedded file and which headers go with it, using a small
 * fixture table in place of the real front end. A path is decoded and looked up, with the index
 * page as the last resort; the file found then decides the media type, the cache rule and, for
 * HTML, the security policy. The percent decoder is also tested alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "lib/asset_server.h"
#include "lib/percent_decode.h"

namespace grelune {
// Declared outside the unnamed namespace so that it links to a definition elsewhere; inside, it
// would name a different function local to this file.
const AssetTable& fixture_assets();

namespace {

class AssetServerTest : public ::testing::Test {
protected:
    // The origin given here must reappear in the policy's `connect-src`.
    AssetServer server{fixture_assets(), {"https://api.example.test"}};
};

// `key` tells which table entry was served, so a fallback can be told from a direct hit. The query
// string and a trailing slash are ignored: "/oauth/google/callback.html/" finds the same file as
// the path without the slash.
TEST_F(AssetServerTest, LookupOrderAndFallbacks) {
    struct Case {
        const char* path;
        const char* key;
    } cases[] = {
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/index.html", "/index.html"},
        {"/assets/main.js", "/assets/main.js"},
        {"/activites/ACT001.webp", "/activites/ACT001.webp"},
        {"/activites/ACT004.webp", "/index.html"},      // no picture: the page
        {"/planning", "/index.html"},                   // a route of the page
        {"/enfants/12/", "/index.html"},
        {"/oauth/google/callback", "/oauth/google/callback.html"},  // path + ".html"
        {"/oauth/google/callback.html/", "/oauth/google/callback.html"},
        {"/assets/%6Dain.js", "/assets/main.js"},       // percent-decoded
        {"/assets/main.js?v=2", "/assets/main.js"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(server.serve(c.path).key, c.key) << c.path;
    }
}

TEST_F(AssetServerTest, BytesAreDecompressedWithExactMediaTypes) {
    AssetResponse js = server.serve("/assets/main.js");
    EXPECT_EQ(js.body, "console.log(\"main\");\n");
    EXPECT_EQ(js.media_type, "text/javascript");
    EXPECT_EQ(server.serve("/assets/main.css").media_type, "text/css");
    EXPECT_EQ(server.serve("/activites/ACT001.webp").media_type, "image/webp");
    // Asked by name alone, without serving a file.
    EXPECT_EQ(AssetServer::media_type("/assets/inter-latin.woff2"), "font/woff2");
}

// Returns the first header whose name matches exactly, case included. A missing header gives an
// empty string, which the policy test uses to show absence.
std::string header(const AssetResponse& r, const std::string& name) {
    for (const auto& [n, v] : r.headers) {
        if (n == name) return v;
    }
    return {};
}

TEST_F(AssetServerTest, HtmlCarriesThePolicyWithScriptHashes) {
    AssetResponse page = server.serve("/");
    const std::string csp = header(page, "Content-Security-Policy");
    // rfind with position 0 can match only at the start, so this is a prefix test; the hash itself
    // is left open because it depends on the page's scripts.
    EXPECT_EQ(csp.rfind("default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-", 0), 0u) << csp;
    EXPECT_NE(csp.find("connect-src 'self' ipc: asset: https://api.example.test;"), std::string::npos);
    EXPECT_NE(csp.find("frame-ancestors 'none'"), std::string::npos);
    EXPECT_TRUE(header(server.serve("/assets/main.js"), "Content-Security-Policy").empty());
}

TEST_F(AssetServerTest, BuiltFilesNamedAfterTheirContentMayBeKeptOthersAreAskedAfresh) {
    // 31536000 seconds are 365 days. The missing script matters most: its path looks like a built
    // file, but the index page is served, and a lasting cache rule would pin that page under the
    // script's address.
    const std::pair<const char*, const char*> cases[] = {
        {"/assets/main.js", "max-age=31536000, immutable"},
        {"/assets/main.css", "max-age=31536000, immutable"},
        {"/", "no-cache"},
        {"/planning", "no-cache"},
        {"/assets/missing.js", "no-cache"},  // the page, not a built file
        {"/activites/ACT001.webp", "no-cache"},
    };
    for (const auto& [path, policy] : cases) EXPECT_EQ(header(server.serve(path), "Cache-Control"), policy) << path;
}

TEST_F(AssetServerTest, NoncePlaceholderGetsAFreshNonceInThePolicy) {
    AssetResponse a = server.serve("/oauth/google/callback.html");
    AssetResponse b = server.serve("/oauth/google/callback.html");
    EXPECT_EQ(a.body.find("%CSP_NONCE%"), std::string::npos);
    auto nonce_of = [](const std::string& body) {
        // 7 is the length of `nonce="`, so the value runs from there to the next quotation mark.
        auto at = body.find("nonce=\"") + 7;
        return body.substr(at, body.find('"', at) - at);
    };
    const std::string n = nonce_of(a.body);
    EXPECT_EQ(n.size(), 32u);
    // Two requests for the same page must differ, so the nonce is made per response; the policy
    // must then name the very one in the body.
    EXPECT_NE(n, nonce_of(b.body));
    EXPECT_NE(header(a, "Content-Security-Policy").find("'nonce-" + n + "'"), std::string::npos);
}

// An escape stands for one byte, so "é" takes two of them. A "%" without two hex digits after it
// stays as it is: "/100%" and "/%zz" come back unchanged.
TEST(PercentDecode, HandlesEdges) {
    EXPECT_EQ(percent_decode("/a%20b"), "/a b");
    EXPECT_EQ(percent_decode("/%C3%A9t%C3%A9"), "/été");
    EXPECT_EQ(percent_decode("/100%"), "/100%");
    EXPECT_EQ(percent_decode("/%zz"), "/%zz");
    EXPECT_EQ(percent_decode("%41"), "A");
    // A path keeps its '+' and its bytes as they are; only a query reads '+' as a space.
    EXPECT_EQ(percent_decode("/a+b%FF"), "/a+b\xFF");
    EXPECT_EQ(percent_decode("/a+b%FF", PercentForm::Query), "/a b\xFF");
}

}  // namespace
}  // namespace grelune
