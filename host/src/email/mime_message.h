#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grelune {

// A report message: a plain-text body and one PDF attached. Addresses are already checked
// (parse_address); the texts are checked here.
struct ReportMessage {
    std::string from_name;
    std::string from_address;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    std::string attachment_name;
    std::string attachment;  // the PDF's bytes
};

// The parts of a message that a sender cannot choose, given so that a test can fix them.
struct MessageStamp {
    std::string date;        // "Thu, 17 Dec 2026 09:30:00 +0100"
    std::string message_id;  // "<...@domain>"
    std::string boundary;
};
MessageStamp new_message_stamp(std::string_view from_address);

// Why `text` cannot be a header text (a line break or a NUL would end the header and start
// another), or empty when it can.
std::string header_text_problem(std::string_view text);

// The display name as a header phrase: as it is when plain ASCII words, quoted when it holds
// punctuation, MIME encoded words (UTF-8, base64) when it holds other letters.
std::string encode_phrase(std::string_view name);
// An unstructured header's text (the subject) as plain ASCII or MIME encoded words, folded so
// that no line passes 78 characters.
std::string encode_unstructured(std::string_view text);

// The whole message in CRLF lines: headers, then multipart/mixed with the text (UTF-8) and the
// PDF, both in base64. The texts must have passed header_text_problem.
std::string build_report_message(const ReportMessage& m, const MessageStamp& stamp);

// Standard base64 in lines of 76 characters, each ended by CRLF.
std::string base64_lines(std::string_view bytes);

}  // namespace grelune
