/*
 * Builds the complete text of a report message, encoding whatever plain ASCII headers cannot
 * carry. build_report_message writes the headers, then a multipart body with the text and the PDF
 * in base64, using the date, identifier and boundary of a MessageStamp. The header encoders choose
 * the simplest form that fits: the text itself, a quoted string, or base64 encoded words. They do
 * not look for line breaks to refuse them, so header_text_problem has to be applied beforehand.
 */
#include "email/mime_message.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace grelune {
namespace {

constexpr std::string_view kCrlf = "\r\n";
// "=?UTF-8?B?" + 56 base64 characters + "?=" is 68: a first line "Subject: " and one word stays
// within 78 characters.
constexpr std::size_t kWordBytes = 42;

// False for tabs and line breaks as well as for bytes above 0x7E; true for an empty text.
bool printable_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool is_atext_or_space(char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

std::string base64(std::string_view bytes) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left over; the missing bits count as zero and "=" fills the group up to
    // four characters. "M" gives "TQ==" and "Ma" gives "TWE=".
    if (std::size_t rest = bytes.size() - i) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Splits UTF-8 text into pieces of at most `size` bytes without cutting a character.
std::vector<std::string_view> utf8_pieces(std::string_view text, std::size_t size) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // text[n] is the first byte of the next piece, so n moves back while that byte continues a
        // character. With size 42, an "a" followed by 21 "é" has a continuation byte at 42, and
        // the piece ends after 41 bytes.
        std::size_t n = std::min(size, text.size());
        while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        // Reached when invalid UTF-8 offers no character start to cut at. Without it the piece
        // would be empty and the loop would never end.
        if (n == 0) n = std::min(size, text.size());
        pieces.push_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return pieces;
}

// Words are folded one to a line. A mail reader drops the white space between adjacent encoded
// words, so the fold does not add a space to the text.
std::string encoded_words(std::string_view text) {
    std::string out;
    for (std::string_view piece : utf8_pieces(text, kWordBytes)) {
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(piece) + "?=";
    }
    return out;
}

std::string quoted_string(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Works byte by byte on the UTF-8: "é 1" becomes "%C3%A9%201". The characters %, ' and * are
// encoded too, as they have a meaning of their own in this parameter syntax.
std::string percent_encoded(std::string_view s) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::string text_with_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // Skips the line feed of an existing CRLF, which would otherwise count as a second
            // line break.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += kCrlf;
        } else if (c == '\n') {
            out += kCrlf;
        } else {
            out += c;
        }
    }
    return out;
}

// Returns two characters for each byte asked for: 16 bytes give 32 digits.
std::string random_hex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
        // Uniqueness, not secrecy, is what these values need.
        for (auto& c : raw) c = static_cast<char>(std::rand());
    }
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// Uses its own English names, because those of strftime follow the locale and a mail date must
// not.
std::string rfc5322_date(std::time_t now) {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    // The sign is split off before dividing: -12600 seconds is -210 minutes, written as "-" with
    // 03 and 30. Dividing the negative number would put a minus in both parts.
    long offset = local.tm_gmtoff / 60;
    char sign = offset < 0 ? '-' : '+';
    offset = offset < 0 ? -offset : offset;
    char out[64];
    std::snprintf(out, sizeof out, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday], local.tm_mday,
                  kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, sign,
                  offset / 60, offset % 60);
    return out;
}

// A name outside printable ASCII is given twice: as encoded words in `name` and percent-encoded in
// `filename*`, since mail readers differ in which one they understand.
std::string attachment_headers(std::string_view name) {
    if (printable_ascii(name)) {
        std::string q = quoted_string(name);
        return "Content-Type: application/pdf; name=" + q + "\r\nContent-Disposition: attachment; filename=" + q +
               "\r\n";
    }
    return "Content-Type: application/pdf;\r\n name=\"" + encoded_words(name) +
           "\"\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" + percent_encoded(name) + "\r\n";
}

}  // namespace

// Without an « @ », rfind gives npos, and adding 1 wraps to 0, so the whole text is taken as the
// domain. The boundary cannot occur inside the base64 parts, whose alphabet has no underscore.
MessageStamp new_message_stamp(std::string_view from_address) {
    std::string_view domain = from_address.substr(from_address.rfind('@') + 1);
    return MessageStamp{rfc5322_date(std::time(nullptr)), "<" + random_hex(16) + "@" + std::string(domain) + ">",
                        "=_grelune_" + random_hex(12)};
}

std::string header_text_problem(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) return "saut de ligne";
    if (text.find('\0') != std::string_view::npos) return "caractère nul";
    return {};
}

std::string encode_phrase(std::string_view name) {
    if (name.empty()) return {};
    if (printable_ascii(name)) {
        // A space at either end could be lost outside quotes, and "=?" could be read as the start
        // of an encoded word; both send the name to quoted_string.
        bool plain = std::all_of(name.begin(), name.end(), is_atext_or_space) && name.front() != ' ' &&
                     name.back() != ' ' && name.find("=?") == std::string_view::npos;
        return plain ? std::string(name) : quoted_string(name);
    }
    return encoded_words(name);
}

std::string encode_unstructured(std::string_view text) {
    // 78 - 9 = 69 characters remain beside the header's name. An ASCII subject of 70 is encoded
    // too, because encoded words can be folded anywhere.
    constexpr std::size_t kRoom = 78 - std::string_view("Subject: ").size();
    if (printable_ascii(text) && text.size() <= kRoom && text.find("=?") == std::string_view::npos) {
        return std::string(text);
    }
    return encoded_words(text);
}

std::string base64_lines(std::string_view bytes) {
    std::string flat = base64(bytes);
    std::string out;
    out.reserve(flat.size() + flat.size() / 76 * 2 + 2);
    // append stops at the end of `flat`, so the last line may be shorter. 57 bytes fill exactly
    // one line, and empty input gives no line at all.
    for (std::size_t i = 0; i < flat.size(); i += 76) {
        out.append(flat, i, 76);
        out += kCrlf;
    }
    return out;
}

std::string build_report_message(const ReportMessage& m, const MessageStamp& stamp) {
    std::string from = encode_phrase(m.from_name);
    // Without a display name the address stands alone in angle brackets, with no leading space.
    from += (from.empty() ? "<" : " <") + m.from_address + ">";
    std::string to;
    for (const std::string& address : m.to) {
        // The space after the line break marks the next line as a continuation of To; without it
        // that line would be read as a new header.
        if (!to.empty()) to += ",\r\n ";
        to += address;
    }
    std::string out;
    out += "Date: " + stamp.date + "\r\n";
    out += "From: " + from + "\r\n";
    out += "To: " + to + "\r\n";
    out += "Subject: " + encode_unstructured(m.subject) + "\r\n";
    out += "Message-ID: " + stamp.message_id + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + stamp.boundary + "\"\r\n";
    // This empty line ends the headers; anything added after it belongs to the body.
    out += "\r\n";
    out += "--" + stamp.boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    // Line ends are normalised before encoding, as base64 hides them from any later conversion.
    out += base64_lines(text_with_crlf(m.body));
    out += "--" + stamp.boundary + "\r\n";
    out += attachment_headers(m.attachment_name);
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64_lines(m.attachment);
    // The two extra dashes mark the last boundary, which closes the multipart body.
    out += "--" + stamp.boundary + "--\r\n";
    return out;
}

}  // namespace grelune
