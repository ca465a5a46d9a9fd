/*
 * Checks the text handling that an outgoing mail passes through: the recipient list, single
 * addresses, header texts and the SMTP server settings. The tests are tables of input and expected
 * result, and refusals are compared by their exact French wording, so rewording a message means
 * changing its row here. Accepted input is marked by an empty problem or error string.
 */
#include <gtest/gtest.h>

#include "email/mail_address.h"
#include "email/mime_message.h"
#include "email/smtp_client.h"

namespace grelune {
namespace {

TEST(Recipients, AreTrimmedAndTakenOnceInTheirFirstSpelling) {
    struct Case {
        std::vector<std::string> to;
        std::vector<std::string> kept;
    } cases[] = {
        {{" Parent@Example.fr ", "parent@example.fr", "", "autre@example.fr"}, {"Parent@Example.fr", "autre@example.fr"}},
        {{"\u00a0\u2003a@b.fr\u3000\n", "A@B.FR"}, {"a@b.fr"}},
        {{"   ", "", "\t"}, {}},
        {{"ÉLODIE@exemple.fr", "élodie@exemple.fr"}, {"ÉLODIE@exemple.fr"}},
        {{"a@b.fr", "b@b.fr", "a@b.fr"}, {"a@b.fr", "b@b.fr"}},
    };
    for (const auto& c : cases) EXPECT_EQ(normalise_recipients(c.to), c.kept) << ::testing::PrintToString(c.to);
}

// Accents are treated differently on each side of the at sign: the domain is converted to its xn--
// form, the local part is refused. When several problems are present one is reported, and a line
// break wins: the last row also holds a second at sign, spaces and angle brackets.
TEST(Addresses, AreCheckedBeforeTheyReachAHeaderOrTheEnvelope) {
    struct Case {
        const char* text;
        const char* address;  // the checked form, or nullptr
        const char* problem;
    } cases[] = {
        {"parent@example.fr", "parent@example.fr", ""},
        {"jean.o'neil+crèche@example.fr", nullptr, "lettres accentuées non acceptées avant « @ »"},
        {"jean.o'neil+creche@sous.example.fr", "jean.o'neil+creche@sous.example.fr", ""},
        {"marie@crèche-étoile.fr", "marie@xn--crche-toile-z9ar.fr", ""},
        {"", nullptr, "adresse vide"},
        {"parent.example.fr", nullptr, "il manque « @ »"},
        {"a@b@example.fr", nullptr, "plusieurs « @ »"},
        {"@example.fr", nullptr, "rien avant « @ »"},
        {"parent@", nullptr, "rien après « @ »"},
        {"parent@localhost", nullptr, "nom de domaine incomplet"},
        {"pa rent@example.fr", nullptr, "caractère non permis « espace »"},
        {"parent@example.fr>", nullptr, "caractère non permis « > »"},
        {"<parent@example.fr", nullptr, "caractère non permis « < »"},
        {"parent@exa_mple.fr", nullptr, "caractère non permis « _ »"},
        {"parent@example..fr", nullptr, "point mal placé dans le nom de domaine"},
        {".parent@example.fr", nullptr, "point mal placé avant « @ »"},
        {"parent@-example.fr", nullptr, "tiret mal placé dans le nom de domaine"},
        {"parent@example.fr\r\nRCPT TO:<x@y.fr>", nullptr, "saut de ligne dans l'adresse"},
    };
    for (const auto& c : cases) {
        ParsedAddress p = parse_address(c.text);
        EXPECT_EQ(p.problem, c.problem) << c.text;
        // For refused rows just the problem is compared; the address left in the result is not
        // pinned down.
        if (c.address) EXPECT_EQ(p.address, c.address) << c.text;
    }
}

// A phrase is quoted only when it needs it: a comma, a quote or a backslash forces quotes, with
// the last two escaped, and an accent forces an encoded word. A plain ASCII name that merely looks
// like an encoded word is quoted, so that mail readers show it literally. An empty name stays
// empty instead of becoming a pair of quotes.
TEST(HeaderTexts, KeepToTheirOwnHeader) {
    struct Case {
        const char* name;
        const char* phrase;
    } phrases[] = {
        {"Maryse Dupont", "Maryse Dupont"},
        {"Dupont, Maryse", "\"Dupont, Maryse\""},
        {"Maryse \"la nounou\" \\ D.", "\"Maryse \\\"la nounou\\\" \\\\ D.\""},
        {"Maryse Dupré", "=?UTF-8?B?TWFyeXNlIER1cHLDqQ==?="},
        {"=?UTF-8?B?QQ==?=", "\"=?UTF-8?B?QQ==?=\""},
        {"", ""},
    };
    for (const auto& c : phrases) EXPECT_EQ(encode_phrase(c.name), c.phrase) << c.name;

    EXPECT_EQ(encode_unstructured("Compte-rendu du 14 mars"), "Compte-rendu du 14 mars");
    // Long or accented subjects become encoded words, each line within 78 characters.
    for (std::string subject : {std::string(200, 'a'), std::string("Journée de Zoé — ") + std::string(120, 'e')}) {
        std::string encoded = encode_unstructured(subject);
        std::size_t start = 0, end;
        do {
            end = encoded.find("\r\n ", start);
            // The first line also carries "Subject: ", 9 characters; later lines carry the one
            // space that the search pattern skipped. A first break at offset 69 would give 69 + 9
            // = 78, just within the limit.
            std::size_t line = (end == std::string::npos ? encoded.size() : end) - start + (start ? 1 : 9);
            EXPECT_LE(line, 78u) << encoded;
            start = end + 3;
        } while (end != std::string::npos);
    }

    EXPECT_EQ(header_text_problem("Compte-rendu : Zoé"), "");
    // Unfiltered, the text after the line feed would be read as a header of its own. A lone
    // carriage return, tested next, is refused as well.
    EXPECT_EQ(header_text_problem("a\nBcc: x@y.fr"), "saut de ligne");
    EXPECT_EQ(header_text_problem("a\rb"), "saut de ligne");
    // The explicit length is needed: built from the literal alone, the string would end at the
    // null character.
    EXPECT_EQ(header_text_problem(std::string("a\0b", 3)), "caractère nul");
}

// Only the exact lowercase "ssl" selects implicit TLS; "SSL" and "tls" do not, even on port 465,
// so the port never decides it. A colon is accepted in an IPv6 address such as ::1 but not as a
// port suffix on a host name.
TEST(Transport, TakesAHostNameAndAPortThatCanBeReached) {
    struct Case {
        const char* host;
        std::uint32_t port;
        const char* security;
        const char* checked_host;  // or nullptr when refused
        bool implicit_tls;
        const char* error;
    } cases[] = {
        {"smtp.example.fr", 587, "starttls", "smtp.example.fr", false, ""},
        {"smtp.example.fr", 465, "ssl", "smtp.example.fr", true, ""},
        {"smtp.example.fr", 465, "SSL", "smtp.example.fr", false, ""},
        {"smtp.example.fr", 465, "tls", "smtp.example.fr", false, ""},
        {"smtp.crèche.fr", 587, "starttls", "smtp.xn--crche-5ra.fr", false, ""},
        {"127.0.0.1", 25, "starttls", "127.0.0.1", false, ""},
        {"::1", 25, "starttls", "::1", false, ""},
        {"smtp.example.fr", 65535, "starttls", "smtp.example.fr", false, ""},
        {"smtp.example.fr", 0, "starttls", nullptr, false, "port invalide : 0 (de 1 à 65535)"},
        {"", 587, "starttls", nullptr, false, "serveur SMTP invalide : «  »"},
        {"smtp.example.fr:25", 587, "starttls", nullptr, false, "serveur SMTP invalide : « smtp.example.fr:25 »"},
        {"user@smtp.example.fr", 587, "starttls", nullptr, false, "serveur SMTP invalide : « user@smtp.example.fr »"},
        {"smtp example.fr", 587, "starttls", nullptr, false, "serveur SMTP invalide : « smtp example.fr »"},
    };
    for (const auto& c : cases) {
        BuiltTransport b = build_transport(c.host, c.port, c.security, "u", "p");
        EXPECT_EQ(b.error, c.error) << c.host;
        // ASSERT ends the whole test on a mismatch, so later rows are not tried; the check below
        // then skips the rows that are rightly refused.
        ASSERT_EQ(b.transport.has_value(), c.checked_host != nullptr) << c.host;
        if (b.transport) {
            EXPECT_EQ(b.transport->host, c.checked_host);
            EXPECT_EQ(b.transport->implicit_tls, c.implicit_tls) << c.security;
            EXPECT_EQ(b.transport->port, c.port);
        }
    }
}

}  // namespace
}  // namespace grelune
