#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grelune {

// Standard Base64 (RFC 4648 alphabet, "=" padding): file contents cross the bridge as text.
std::string base64_encode(std::string_view bytes);
// Nothing for text outside the alphabet or misplaced padding; the padding itself may be left off.
std::optional<std::string> base64_decode(std::string_view text);

bool is_valid_utf8(std::string_view text);
// Replaces each invalid byte with U+FFFD, so that a name read from disk always fits in JSON.
std::string to_valid_utf8(std::string_view text);

}  // namespace grelune
