#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grelune {

// `text` without the Unicode white space at both ends.
std::string trim_unicode_space(std::string_view text);

// The recipients as the send takes them: each trimmed, empty ones dropped, and an address
// whose lower-case form was already taken dropped (the first one stays, in its own case).
std::vector<std::string> normalise_recipients(const std::vector<std::string>& to);

// An address checked for use in a header and in the SMTP envelope: a dot-atom local part and
// a host name (an international one in its ASCII form). Nothing can end a header line or an
// SMTP command, or add a second address.
struct ParsedAddress {
    std::string address;  // local@domain, the domain in ASCII
    std::string problem;  // when not empty: why the text is not an address
};
ParsedAddress parse_address(std::string_view text);

}  // namespace grelune
