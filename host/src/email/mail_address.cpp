/*
 * Cleans recipient lists and decides whether a text is one e-mail address fit for a header and an
 * SMTP command. parse_address splits at the single « @ », checks the local part, converts an
 * international domain to ASCII and then checks the domain's labels. The helpers return a French
 * description of the problem, or an empty string when there is none. Trimming is a separate step:
 * parse_address does not trim, so a leading space makes an address invalid.
 */
#include "email/mail_address.h"

#include <glib.h>

#include <algorithm>
#include <set>

namespace grelune {
namespace {

// Unicode's White_Space property.
bool is_white_space(gunichar c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The dot is left out because its position matters; local_part_problem handles it apart.
bool is_atext(char c) {
    return g_ascii_isalnum(c) || std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

// Makes the offending character visible in a message: a tab is shown as 0x09 and a space by its
// name.
std::string quoted(char c) {
    if (c == ' ') return "« espace »";
    if (c >= 0x21 && c < 0x7F) return std::string("« ") + c + " »";
    char code[8];
    g_snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
    return code;
}

// Emptiness is tested first, since front() and back() need at least one character.
std::string local_part_problem(std::string_view local) {
    if (local.empty()) return "rien avant « @ »";
    if (local.size() > 64) return "partie avant « @ » trop longue";
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) {
        return "point mal placé avant « @ »";
    }
    for (char c : local) {
        // Tested before is_atext, which would refuse these bytes too, but with a message about one
        // byte of a letter.
        if (static_cast<unsigned char>(c) >= 0x80) return "lettres accentuées non acceptées avant « @ »";
        if (c != '.' && !is_atext(c)) return "caractère non permis " + quoted(c);
    }
    return {};
}

// Expects the ASCII form. Walks the labels between dots, so "a..fr", ".fr" and "a.fr." each
// produce an empty label and are refused.
std::string domain_problem(std::string_view domain) {
    if (domain.empty()) return "rien après « @ »";
    if (domain.size() > 253) return "nom de domaine trop long";
    std::size_t start = 0;
    for (;;) {
        std::size_t end = domain.find('.', start);
        std::string_view label = domain.substr(start, end == std::string_view::npos ? end : end - start);
        if (label.empty()) return "point mal placé dans le nom de domaine";
        if (label.size() > 63) return "nom de domaine invalide";
        if (label.front() == '-' || label.back() == '-') return "tiret mal placé dans le nom de domaine";
        for (char c : label) {
            if (!g_ascii_isalnum(c) && c != '-') return "caractère non permis " + quoted(c);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // A single label such as "localhost" is refused, but only after its characters have been
    // checked, so that a more precise problem is reported first.
    if (domain.find('.') == std::string_view::npos) return "nom de domaine incomplet";
    return {};
}

}  // namespace

std::string trim_unicode_space(std::string_view text) {
    // The GLib stepping functions below need valid UTF-8, so other bytes are returned untrimmed.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::string(text);
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && is_white_space(g_utf8_get_char(begin))) begin = g_utf8_next_char(begin);
    while (end > begin) {
        const char* prev = g_utf8_prev_char(end);
        if (!is_white_space(g_utf8_get_char(prev))) break;
        end = prev;
    }
    return std::string(begin, end);
}

std::vector<std::string> normalise_recipients(const std::vector<std::string>& to) {
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& raw : to) {
        std::string address = trim_unicode_space(raw);
        if (address.empty()) continue;
        char* lower = g_utf8_strdown(address.c_str(), static_cast<gssize>(address.size()));
        bool fresh = seen.insert(lower).second;
        g_free(lower);
        if (fresh) kept.push_back(std::move(address));
    }
    return kept;
}

ParsedAddress parse_address(std::string_view text) {
    ParsedAddress r;
    if (text.empty()) {
        r.problem = "adresse vide";
        return r;
    }
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        r.problem = "saut de ligne dans l'adresse";
        return r;
    }
    // The last and the first « @ » must be the same one, which rules out a second.
    std::size_t at = text.rfind('@');
    if (at == std::string_view::npos) {
        r.problem = "il manque « @ »";
        return r;
    }
    if (text.find('@') != at) {
        r.problem = "plusieurs « @ »";
        return r;
    }
    std::string_view local = text.substr(0, at);
    std::string_view domain = text.substr(at + 1);
    r.problem = local_part_problem(local);
    if (!r.problem.empty()) return r;

    // An international domain travels in its ASCII form.
    std::string ascii(domain);
    // A plain ASCII domain skips the conversion and keeps its case.
    if (std::any_of(domain.begin(), domain.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        std::string owned(domain);
        char* converted = g_utf8_validate(owned.c_str(), -1, nullptr) ? g_hostname_to_ascii(owned.c_str()) : nullptr;
        if (!converted) {
            r.problem = "nom de domaine invalide";
            return r;
        }
        ascii = converted;
        g_free(converted);
    }
    // Run on the converted text, so the limits of 63 and 253 apply to what is really sent, which
    // can be longer than what was typed.
    r.problem = domain_problem(ascii);
    if (!r.problem.empty()) return r;
    // The two parts can each be within their limit and still be too long together: 64 + 1 + 190 is
    // 255, one over.
    if (local.size() + 1 + ascii.size() > 254) {
        r.problem = "adresse trop longue";
        return r;
    }
    r.address = std::string(local) + "@" + ascii;
    return r;
}

}  // namespace grelune
