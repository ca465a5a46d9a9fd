/*
 * Sends reports and tries SMTP logins against local test servers, then compares the outcome with
 * what the servers recorded. A test usually starts from payload(), changes the fields under study,
 * stores a password if the case needs one, and calls send or test_connection. received_with then
 * looks messages up by subject, so tests need distinct subjects. Parameterised suites cover the
 * ways to connect, the answers of the connection test and the order of the error checks; the last
 * test goes through CommandRegistry instead of calling the commands directly.
 */
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "services/email_fixture.h"

namespace grelune::testing {
namespace {

// Turns an attachment's base64 text back into bytes. The length comes from GLib rather than from a
// terminator, because the PDF bytes contain zeros, and the buffer GLib allocated is released once
// it has been copied.
std::string decoded(const Json& attachment) {
    gsize size = 0;
    guchar* raw = g_base64_decode(attachment.at("base64").get<std::string>().c_str(), &size);
    std::string bytes(reinterpret_cast<char*>(raw), size);
    g_free(raw);
    return bytes;
}

// One way of reaching a server: the security text put in the payload, the server expected to take
// the message, and the host name used to reach it.
struct Road {
    const char* name;
    const char* security;
    bool implicit_port;  // the implicit-TLS server, else the STARTTLS one
    const char* host;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class SendRoads : public EmailTest, public ::testing::WithParamInterface<Road> {};

// "SSL" in capitals is not "ssl": it means STARTTLS, and the STARTTLS server takes it.
INSTANTIATE_TEST_SUITE_P(Security, SendRoads,
                         ::testing::Values(Road{"starttls", "starttls", false, "localhost"},
                                           Road{"implicit_tls", "ssl", true, "127.0.0.1"},
                                           Road{"capital_ssl_is_starttls", "SSL", false, "localhost"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SendRoads, TheMessageArrivesOnceForEachRecipientWithThePdfIntact) {
    // SetUp removes the stored password before each test, so a test that expects a login to
    // succeed must store it first.
    store_password(servers_.password);
    // The road's name makes the subject differ for each parameter, so a message from another run
    // of this test is not counted.
    std::string subject = std::string("Compte-rendu de Zoé — ") + GetParam().name;
    Json p = payload(subject);
    p["smtpHost"] = GetParam().host;
    p["smtpPort"] = GetParam().implicit_port ? servers_.tls : servers_.starttls;
    p["security"] = GetParam().security;
    // Blanks around an address, the same address in other letters, an empty entry.
    p["to"] = Json::array({" \u00a0Parent.Un@Example.test\t", "parent.un@example.TEST", "", "deux@example.test"});

    Outcome sent = send(p);
    ASSERT_TRUE(sent.ok) << sent.error;
    // A successful send carries no value, only ok.
    EXPECT_TRUE(sent.value.is_null());

    auto got = received_with(subject);
    // One message is recorded although there are two recipients: both travel in the same envelope.
    ASSERT_EQ(got.size(), 1u);
    const Json& m = got[0];
    EXPECT_EQ(m["envelope"]["server"], GetParam().implicit_port ? "tls" : "starttls");
    // Four entries become two. The first loses its space, no-break space and tab; the second is
    // the same address when case is ignored and is dropped; the empty one is skipped. The first
    // spelling is the one kept, here and in the To header.
    EXPECT_EQ(m["envelope"]["rcpt_tos"], Json::array({"Parent.Un@Example.test", "deux@example.test"}));
    EXPECT_EQ(m["envelope"]["mail_from"], "maryse@example.test");
    EXPECT_EQ(m["envelope"]["login"], servers_.user);
    EXPECT_EQ(m["from"], "Maryse Dupré <maryse@example.test>");
    EXPECT_EQ(m["to"], "Parent.Un@Example.test, deux@example.test");
    EXPECT_EQ(m["content_type"], "multipart/mixed");
    EXPECT_EQ(m["mime_version"], "1.0");
    EXPECT_NE(m["date"], "None");
    EXPECT_NE(m["message_id"], "None");
    // The payload's bare line feeds arrive as CRLF, the line ending that mail requires.
    EXPECT_EQ(m["text"], "Bonjour,\r\nvoici le compte-rendu de la journée.\r\n");
    ASSERT_EQ(m["attachments"].size(), 1u);
    EXPECT_EQ(m["attachments"][0]["filename"], "compte-rendu-jour-2026-03-14.pdf");
    EXPECT_EQ(m["attachments"][0]["content_type"], "application/pdf");
    // pdf_bytes() holds each byte value forty times, including NUL, CR and LF, so a text
    // conversion or a wrong transfer encoding would show here.
    EXPECT_EQ(decoded(m["attachments"][0]), pdf_bytes());
}

TEST_F(EmailTest, TypedTextsStayInTheirHeaders) {
    store_password(servers_.password);
    // Header syntax without a line break is only text: no header or recipient comes of it.
    std::string subject = "Zoé: Bcc: espion@example.test, \"=?UTF-8?B?QQ==?=\" " + std::string(90, 'x');
    Json p = payload(subject);
    p["fromName"] = "Dupré, \"Maryse\" <intrus@example.test>";
    p["attachmentName"] = "compte rendu « Zoé ».pdf";
    ASSERT_TRUE(send(p).ok);

    auto got = received_with(subject);
    ASSERT_EQ(got.size(), 1u);
    const Json& m = got[0];
    EXPECT_EQ(m["envelope"]["rcpt_tos"], Json::array({"parent@example.test"}));
    // The comma, quotes and angle brackets of the name are kept inside a quoted string, with the
    // inner quotes escaped, so the only sender address is the one from fromEmail.
    EXPECT_EQ(m["from"], "\"Dupré, \\\"Maryse\\\" <intrus@example.test>\" <maryse@example.test>");
    EXPECT_EQ(m["to"], "parent@example.test");
    EXPECT_EQ(m["attachments"][0]["filename"], "compte rendu « Zoé ».pdf");
    for (const Json& h : m["headers"]) EXPECT_NE(h[0], "Bcc");
}

TEST_F(EmailTest, ARefusedLoginReachesTheCallerWithTheServerReply) {
    store_password("not the password");
    Outcome sent = send(payload("refused login"));
    ASSERT_FALSE(sent.ok);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(sent.error.rfind("l'envoi a échoué : ", 0), 0u) << sent.error;
    // 535 is the SMTP reply code for failed authentication.
    EXPECT_NE(sent.error.find("535"), std::string::npos) << sent.error;

    // The same refusal through the connection test must give the server's reply without the prefix
    // that belongs to sending.
    Outcome tested = test_connection(payload("-"));
    ASSERT_FALSE(tested.ok);
    EXPECT_NE(tested.error.find("535"), std::string::npos) << tested.error;
    EXPECT_EQ(tested.error.find("l'envoi"), std::string::npos) << "the test's failure has no prefix";
    EXPECT_TRUE(received_with("refused login").empty());
}

// A password typed in the settings is tried as it is; the stored one stays until the page
// stores the new one after a successful test.
TEST_F(EmailTest, ATriedPasswordIsTestedWithoutTouchingTheStoredOne) {
    store_password(servers_.password);
    // Only the connection fields are given: testing a login needs no sender, recipient or
    // attachment.
    Json p = {{"smtpHost", "localhost"}, {"smtpPort", servers_.starttls}, {"security", "starttls"}, {"username", servers_.user}};

    Json wrong = p;
    wrong["password"] = servers_.password + "x";
    Outcome refused = test_connection(wrong);
    ASSERT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("535"), std::string::npos) << refused.error;
    // Reading the keychain back shows that the refused password did not replace the stored one.
    Keychain::Read kept = keychain_->read(kSmtpPasswordAccount);
    ASSERT_EQ(kept.status, Keychain::Read::Status::Found);
    EXPECT_EQ(kept.secret, servers_.password);

    Json right = p;
    right["password"] = servers_.password;
    EXPECT_TRUE(test_connection(right).ok);
    // This would fail if the earlier attempt with the wrong password had overwritten the keychain.
    EXPECT_TRUE(test_connection(p).ok) << "no password tests the stored one";

    Json empty = p;
    empty["password"] = "";
    EXPECT_EQ(test_connection(empty).error, "mot de passe vide");
}

TEST_F(EmailTest, AServerWithoutStarttlsNeverReceivesThePassword) {
    store_password(servers_.password);
    Json p = payload("clear text");
    // This port belongs to the server that does not offer STARTTLS, while the payload still asks
    // for it. The send has to fail instead of continuing in clear text.
    p["smtpPort"] = servers_.plain;
    Outcome sent = send(p);
    ASSERT_FALSE(sent.ok);
    EXPECT_EQ(sent.error.rfind("l'envoi a échoué : ", 0), 0u) << sent.error;
    EXPECT_FALSE(test_connection(p).ok);

    // A failed send alone would not prove that the password stayed private, so the servers' record
    // of login attempts is checked for the plain server as well.
    for (const Json& a : servers_.auth_attempts()) EXPECT_NE(a["server"], "plain") << a.dump();
    EXPECT_TRUE(received_with("clear text").empty());
}

TEST_F(EmailTest, ARecipientRefusedByTheServerFailsTheWholeSend) {
    store_password(servers_.password);
    Json p = payload("one refused");
    // The first recipient is acceptable and the second is refused with a 550 reply. Nothing may be
    // delivered to the first either, so a failure never leaves a partly sent report.
    p["to"] = Json::array({"parent@example.test", "reject-me@example.test"});
    Outcome sent = send(p);
    ASSERT_FALSE(sent.ok);
    EXPECT_NE(sent.error.find("550"), std::string::npos) << sent.error;
    EXPECT_TRUE(received_with("one refused").empty());
}

// One connection test and its expected result. When error is set, the call must fail and answer is
// not looked at; otherwise the call must succeed with answer as its value.
struct ConnectionCase {
    const char* name;
    const char* security;
    int server;  // 0 STARTTLS, 1 implicit TLS, 2 the refusing-NOOP STARTTLS server
    bool password;
    bool answer;
    const char* error;  // a rejection holding this text, or nullptr
};

void PrintTo(const ConnectionCase& c, std::ostream* os) { *os << c.name; }

class ConnectionTest : public EmailTest, public ::testing::WithParamInterface<ConnectionCase> {};

// A refused NOOP is a successful call whose value is false, whereas a missing password or a failed
// TLS handshake is an error. The last row speaks TLS at once to a server that expects a plain
// greeting first, hence the SSL text in its error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionTest,
    ::testing::Values(ConnectionCase{"starttls", "starttls", 0, true, true, nullptr},
                      ConnectionCase{"implicit_tls", "ssl", 1, true, true, nullptr},
                      ConnectionCase{"noop_refused", "starttls", 2, true, false, nullptr},
                      ConnectionCase{"no_password", "starttls", 0, false, false, "aucun mot de passe email enregistré"},
                      ConnectionCase{"tls_on_a_starttls_port", "ssl", 0, true, false, "SSL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ConnectionTest, AnswersAsTheServerDid) {
    const ConnectionCase& c = GetParam();
    SmtpServers refusing;
    // Declared at test scope so that the helper started below is still held when test_connection
    // runs.
    std::unique_ptr<Helper> other;
    std::uint16_t port = c.server == 1 ? servers_.tls : servers_.starttls;
    if (c.server == 2) {
        other = start_smtp_servers({"--refuse-noop"}, refusing);
        port = refusing.starttls;
        // The second set of servers comes with its own CA file, which must replace the fixture's
        // for its certificate to be accepted. context_ belongs to this test's fixture object, so
        // the change does not reach other tests.
        context_.smtp.ca_file = refusing.ca;
    }
    if (c.password) store_password(servers_.password);
    Json p = {{"smtpHost", "localhost"}, {"smtpPort", port}, {"security", c.security}, {"username", servers_.user}};
    Outcome r = test_connection(p);
    if (c.error) {
        ASSERT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    } else {
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, c.answer);
    }
}

// The checks in their order: each case also carries the fault of a later step, which must not
// be the one reported.
struct ErrorCase {
    const char* name;
    // Changes the valid payload and may create files. It takes the base fixture because ErrorTable
    // is defined further down; cases that need its folders cast back to it.
    std::function<void(Json&, EmailTest&)> arrange;
    // When false, the keychain is left without a password. A case that expects another error then
    // also shows that its check comes before the password is looked up.
    bool password;
    const char* expected;  // the whole text, or its beginning when it ends with "…"
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Makes an exact comparison work for prefixes too. The ellipsis is three bytes in UTF-8: for
// "l'envoi a échoué : …", 24 bytes long, the first 21 bytes of the actual text are kept and an
// ellipsis is added. A shorter or different text still compares unequal, and a failure prints
// both.
std::string matchable(const std::string& expected, const std::string& actual) {
    if (expected.size() >= 3 && expected.compare(expected.size() - 3, 3, "…") == 0) {
        return actual.substr(0, expected.size() - 3) + "…";
    }
    return actual;
}

// home_ is protected in the fixture, so these public accessors give the lambdas of the table,
// which are not members, the folders they need.
class ErrorTable : public EmailTest, public ::testing::WithParamInterface<ErrorCase> {
public:
    std::filesystem::path exports() const { return home_.paths().data / "exports"; }
    std::filesystem::path documents() const { return home_.paths().documents; }
};

// The attachment checks share this one text, so the caller cannot tell from it whether a path was
// outside the folder, a link, a pipe or too large.
const char* const kInvalid = "pièce jointe invalide (un PDF est attendu).";

std::vector<std::string> addresses(int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back("parent" + std::to_string(i) + "@example.test");
    return v;
}

// The rows follow the order of the checks: recipients, attachment path, password, reading the
// file, sender, subject, recipient addresses, attachment name, then host and port. A new check
// needs a row at its own place, ideally with a fault from the next step. The last two rows differ:
// 70000 does not fit 16 bits, so it is refused while the arguments are decoded, as a missing field
// is.
INSTANTIATE_TEST_SUITE_P(
    InOrder, ErrorTable,
    ::testing::Values(
        ErrorCase{"no_recipient",
                  [](Json& p, EmailTest&) {
                      p["to"] = Json::array();
                      // This path would be refused as an attachment, so the expected text shows
                      // that recipients are checked first.
                      p["attachmentPath"] = "/etc/passwd";
                  },
                  false, "aucun destinataire"},
        ErrorCase{"only_blank_recipients", [](Json& p, EmailTest&) { p["to"] = Json::array({" ", "", "\u3000"}); },
                  false, "aucun destinataire"},
        ErrorCase{"eleven_recipients_before_the_keychain",
                  [](Json& p, EmailTest&) {
                      // Eleven is one more than the limit of ten, and the addresses are all
                      // different, so removing duplicates cannot bring the number down.
                      p["to"] = addresses(11);
                      p["attachmentPath"] = "/etc/passwd";
                  },
                  false, "trop de destinataires (11) : maximum 10."},
        ErrorCase{"not_a_pdf_name", [](Json& p, EmailTest&) { p["attachmentPath"] = p["attachmentPath"].get<std::string>() + ".txt"; },
                  false, kInvalid},
        ErrorCase{"outside_the_export_folder",
                  [](Json& p, EmailTest& t) {
                      // The cast is valid because the test body passes itself, and it is always an
                      // ErrorTable.
                      auto& e = static_cast<ErrorTable&>(t);
                      TempHome::write(e.documents() / "secret.pdf", "%PDF");
                      p["attachmentPath"] = (e.documents() / "secret.pdf").string();
                  },
                  false, kInvalid},
        ErrorCase{"the_database_renamed",
                  [](Json& p, EmailTest& t) {
                      auto& e = static_cast<ErrorTable&>(t);
                      TempHome::write(e.exports() / ".." / "grelune.db.pdf", "SQLite");
                      // The text of this path starts with the export folder, but the .. leads to
                      // the data folder beside the database. A check on the unresolved text would
                      // accept it.
                      p["attachmentPath"] = (e.exports() / ".." / "grelune.db.pdf").string();
                  },
                  false, kInvalid},
        ErrorCase{"a_link_leading_out",
                  [](Json& p, EmailTest& t) {
                      auto& e = static_cast<ErrorTable&>(t);
                      TempHome::write(e.documents() / "secret.pdf", "%PDF");
                      // The link has a .pdf name inside the export folder, so it is refused only
                      // if its target in Documents is looked at.
                      std::filesystem::create_symlink(e.documents() / "secret.pdf", e.exports() / "lien.pdf");
                      p["attachmentPath"] = (e.exports() / "lien.pdf").string();
                  },
                  true, kInvalid},
        ErrorCase{"a_folder",
                  [](Json& p, EmailTest& t) {
                      auto& e = static_cast<ErrorTable&>(t);
                      // A folder can carry a .pdf name too, so the ending alone does not make an
                      // attachment.
                      std::filesystem::create_directories(e.exports() / "dossier.pdf");
                      p["attachmentPath"] = (e.exports() / "dossier.pdf").string();
                  },
                  true, kInvalid},
        ErrorCase{"a_pipe",
                  [](Json& p, EmailTest& t) {
                      auto& e = static_cast<ErrorTable&>(t);
                      ::mkfifo((e.exports() / "tube.pdf").c_str(), 0600);
                      // Opening a pipe for reading normally blocks until something writes to it.
                      // The file type must therefore be checked without such an open, or this case
                      // would hang instead of failing.
                      p["attachmentPath"] = (e.exports() / "tube.pdf").string();
                  },
                  true, kInvalid},
        ErrorCase{"larger_than_the_cap",
                  [](Json& p, EmailTest& t) {
                      auto& e = static_cast<ErrorTable&>(t);
                      auto big = e.exports() / "gros.pdf";
                      TempHome::write(big, "");
                      // Extends the empty file to 26,214,401 bytes, one over the cap of 25 MiB,
                      // without writing the contents.
                      std::filesystem::resize_file(big, 25 * 1024 * 1024 + 1);
                      p["attachmentPath"] = big.string();
                  },
                  true, kInvalid},
        ErrorCase{"no_password_before_reading",
                  [](Json& p, EmailTest&) { p["attachmentPath"] = p["attachmentPath"].get<std::string>() + "x.pdf"; },
                  false, "aucun mot de passe email enregistré"},
        ErrorCase{"a_deleted_file",
                  [](Json& p, EmailTest&) {
                      // The new name still ends in .pdf and lies in the export folder but does not
                      // exist, so the path check passes and reading fails. The row before uses the
                      // same path without a password and gets the password error, which places
                      // that lookup before the read.
                      p["attachmentPath"] = p["attachmentPath"].get<std::string>() + "x.pdf";
                      p["fromEmail"] = "pas une adresse";
                  },
                  true, "lecture du PDF impossible : No such file or directory (os error 2)"},
        ErrorCase{"a_bad_sender",
                  [](Json& p, EmailTest&) {
                      p["fromEmail"] = "maryse.example.test";
                      // The recipient is malformed too, yet the sender must be the one reported.
                      p["to"] = Json::array({"pas une adresse"});
                  },
                  true, "adresse expéditeur invalide : il manque « @ »"},
        ErrorCase{"a_line_break_in_the_sender_name",
                  [](Json& p, EmailTest&) { p["fromName"] = "Maryse\r\nBcc: espion@example.test"; }, true,
                  "adresse expéditeur invalide : le nom contient un saut de ligne"},
        ErrorCase{"a_line_break_in_the_subject",
                  [](Json& p, EmailTest&) {
                      // A line break accepted here would start a header of its own, in this case a
                      // hidden recipient.
                      p["subject"] = "Compte-rendu\nBcc: espion@example.test";
                      p["to"] = Json::array({"pas une adresse"});
                  },
                  true, "construction du message : l'objet contient un saut de ligne"},
        ErrorCase{"a_recipient_with_a_command",
                  [](Json& p, EmailTest&) {
                      // The address tries to close the RCPT command and add a second one. The
                      // error repeats it unchanged, line break included, as the expected text
                      // shows.
                      p["to"] = Json::array({"parent@example.test>\r\nRCPT TO:<espion@example.test"});
                      p["attachmentName"] = "a\nb.pdf";
                  },
                  true,
                  "adresse destinataire invalide (parent@example.test>\r\nRCPT TO:<espion@example.test) : saut de "
                  "ligne dans l'adresse"},
        ErrorCase{"two_addresses_in_one",
                  [](Json& p, EmailTest&) { p["to"] = Json::array({"parent@example.test, espion@example.test"}); },
                  true, "adresse destinataire invalide (parent@example.test, espion@example.test) : plusieurs « @ »"},
        ErrorCase{"a_line_break_in_the_attachment_name",
                  [](Json& p, EmailTest&) {
                      p["attachmentName"] = "cr.pdf\r\nContent-Type: text/html";
                      // Port 0 fits the 16-bit field, so decoding accepts it and the later range
                      // check would report it; the attachment name has to be reported first.
                      p["smtpPort"] = 0;
                  },
                  true, "construction du message : le nom de la pièce jointe contient un saut de ligne"},
        ErrorCase{"a_host_that_is_no_host_name",
                  [](Json& p, EmailTest&) { p["smtpHost"] = "smtp.example.test/chemin?x"; }, true,
                  "serveur SMTP invalide : « smtp.example.test/chemin?x »"},
        ErrorCase{"port_zero", [](Json& p, EmailTest&) { p["smtpPort"] = 0; }, true, "port invalide : 0 (de 1 à 65535)"},
        ErrorCase{"a_closed_port",
                  [](Json& p, EmailTest&) {
                      p["smtpHost"] = "127.0.0.1";
                      // Nothing is expected to listen on this local port, so all earlier checks
                      // pass and the connection itself fails. The wording after the prefix is left
                      // open by the ellipsis.
                      p["smtpPort"] = 9;
                  },
                  true, "l'envoi a échoué : …"},
        ErrorCase{"port_beyond_sixteen_bits", [](Json& p, EmailTest&) { p["smtpPort"] = 70000; }, true,
                  "invalid args `payload` for command `send_report_email`: invalid type for field `smtpPort`: "
                  "expected an unsigned 16-bit integer"},
        ErrorCase{"a_missing_field", [](Json& p, EmailTest&) { p.erase("attachmentName"); }, true,
                  "invalid args `payload` for command `send_report_email`: missing field `attachmentName`"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ErrorTable, FailsWithTheFirstFaultsText) {
    const ErrorCase& c = GetParam();
    if (c.password) store_password(servers_.password);
    std::string subject = std::string("error case ") + c.name;
    Json p = payload(subject);
    // Runs after payload() so that a case can alter or erase fields of a valid message, and before
    // the send so that its files exist.
    c.arrange(p, *this);
    Outcome r = send(p);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(matchable(c.expected, r.error), c.expected);
    // Whichever check failed, no message may have reached a server.
    EXPECT_TRUE(received_with(subject).empty());
}

TEST_F(EmailTest, AClosedPortIsDescribedAsAConnectionFailure) {
    store_password(servers_.password);
    Json p = payload("closed");
    p["smtpHost"] = "127.0.0.1";
    p["smtpPort"] = 9;
    Outcome r = send(p);
    ASSERT_FALSE(r.ok);
    // The table compares only the prefix for a closed port; this looks for the cause in the rest
    // of the text.
    EXPECT_NE(r.error.find("connect"), std::string::npos) << r.error;
}

// The keychain may wait on a prompt: its commands, as the send, answer from a task.
TEST_F(EmailTest, TheRegistryRunsTheSendAndTheKeychainCommandsAsTasks) {
    TaskPool tasks(2);
    CommandRegistry registry(tasks);
    // The commands get their own copy of the context, held by a shared pointer, not a reference to
    // the fixture's member.
    register_email_commands(registry, std::make_shared<EmailContext>(context_));

    std::promise<std::thread::id> stored;
    ASSERT_TRUE(registry.dispatch("keyring_set_smtp_password", Json{{"value", servers_.password}}, [&](Outcome o) {
        EXPECT_TRUE(o.ok) << o.error;
        stored.set_value(std::this_thread::get_id());
    }));
    // get() blocks until the callback has run, which also keeps the promise alive while the
    // callback refers to it. The thread ids differ only if the answer came from another thread.
    EXPECT_NE(stored.get_future().get(), std::this_thread::get_id()) << "answered on the dispatching thread";

    std::promise<Outcome> refused;
    registry.dispatch("keyring_set_smtp_password", Json::object(), [&](Outcome o) { refused.set_value(std::move(o)); });
    Outcome r = refused.get_future().get();
    // The value argument is missing, and the decoding error must still arrive through the
    // callback.
    EXPECT_EQ(r.error.find("invalid args `value`"), 0u) << r.error;

    std::promise<Outcome> sent;
    ASSERT_TRUE(registry.dispatch("send_report_email", Json{{"payload", payload("through the registry")}},
                                  [&](Outcome o) { sent.set_value(std::move(o)); }));
    Outcome o = sent.get_future().get();
    EXPECT_TRUE(o.ok) << o.error;
    EXPECT_EQ(received_with("through the registry").size(), 1u);
    // The join comes while the promises that the callbacks capture by reference still exist.
    tasks.join();
}

}  // namespace
}  // namespace grelune::testing
