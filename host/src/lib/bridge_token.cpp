/*
 * Turns kernel random bytes into hexadecimal text, checks a presented token against the stored
 * one, and writes the script that hands it to the page.
 */
#include "lib/bridge_token.h"

#include <stdexcept>
#include <vector>

#include <sys/random.h>

namespace grelune {

std::string random_hex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // A short read throws as an error does, so a partly filled buffer never becomes text.
    if (getrandom(raw.data(), raw.size(), 0) != static_cast<ssize_t>(raw.size()))
        throw std::runtime_error("no random bytes from the kernel");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        // High half first: byte 0xA7 gives "a7", so 32 bytes give 64 characters.
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool BridgeToken::matches(std::string_view given) const {
    if (value_.empty() || given.size() != value_.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < value_.size(); ++i) diff |= static_cast<unsigned char>(value_[i] ^ given[i]);
    return diff == 0;
}

std::string BridgeToken::page_script() const {
    // The token is hexadecimal: it needs no quoting inside the script.
    return "Object.defineProperty(window, \"" + std::string(kPageProperty) + "\", {value: \"" + value_ + "\"});";
}

}  // namespace grelune
