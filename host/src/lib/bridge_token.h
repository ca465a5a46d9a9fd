#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grelune {

// Hexadecimal text of `bytes` bytes from the kernel's random source (OpenSSL's generator would
// be set up at every start for this alone).
std::string random_hex(std::size_t bytes);

// A secret made at each start and handed to the application's own page only, by a script that
// the web view runs in that page's top frame before any of the page's own. A raw-bytes request
// must carry it: WebKit names no Origin on a same-origin request to the application's scheme,
// so the token is what tells the page's requests from any other document's.
class BridgeToken {
public:
    BridgeToken() : value_(random_hex(32)) {}
    explicit BridgeToken(std::string value) : value_(std::move(value)) {}

    // True when `given` is the token; the comparison takes the same time wherever they differ.
    bool matches(std::string_view given) const;

    // The script that gives the page its token, as a read-only property of the window.
    std::string page_script() const;

    static constexpr std::string_view kHeader = "bridge-token";
    static constexpr std::string_view kPageProperty = "__greluneBridgeToken";

private:
    std::string value_;
};

}  // namespace grelune
