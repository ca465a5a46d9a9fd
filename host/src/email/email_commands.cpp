/*
 * Turns the JSON arguments of the e-mail commands into a sent report, a server test or a change of
 * the stored SMTP password. A command first decodes its payload into a plain struct, then checks
 * it, takes the password from the keychain and hands over to the message builder and the SMTP
 * client. The first problem met ends the command with a failure Outcome holding the text to show.
 * State between calls lives in the keychain; the shared EmailContext is read through a const
 * reference.
 */
#include "email/email_commands.h"

#include <string>
#include <vector>

#include "email/attachment.h"
#include "email/mail_address.h"
#include "email/mime_message.h"

namespace grelune {
namespace {

// Compared with the list after normalise_recipients, so blanks and repeated addresses do not count
// towards it.
constexpr std::size_t kMaxRecipients = 10;
// Counted in bytes, not letters: a name of 101 accented two-byte letters is 202 bytes and is
// refused.
constexpr std::size_t kMaxAttachmentName = 200;
const char* const kInvalidAttachment = "pièce jointe invalide (un PDF est attendu).";
const char* const kNoPassword = "aucun mot de passe email enregistré";

// Values exactly as the payload gave them; decode checks JSON types and the port's upper bound,
// and the rest is checked further on.
struct SendEmailArgs {
    std::string smtpHost;
    std::uint32_t smtpPort = 0;
    std::string security, username, fromEmail, fromName;
    std::vector<std::string> to;
    std::string subject, body, attachmentPath, attachmentName;
};

struct TestSmtpArgs {
    std::string smtpHost;
    std::uint32_t smtpPort = 0;
    std::string security, username;
    // A password being tried before it replaces the stored one; none tests the stored one.
    std::optional<std::string> password;
};

// Reads the fields of the `payload` argument; the first missing or mistyped one is reported
// the way the registry reports its own arguments.
class Payload {
public:
    // Keeps a pointer into `args`, which must therefore outlive this object. When the payload is
    // absent or not an object, payload_ stays null and error_ is set; the readers test failed()
    // before they touch payload_.
    Payload(const Json& args, const char* command) : command_(command) {
        auto it = args.find("payload");
        if (it != args.end() && it->is_object()) payload_ = &*it;
        else fail("expected an object");
    }

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Does nothing once an error is recorded, so decode can call the readers in a row and look at
    // failed() once at the end.
    void text(const char* key, std::string& out) {
        if (const Json* v = field(key)) {
            if (v->is_string()) out = v->get<std::string>();
            else fail_field(key, "a string");
        }
    }
    // A field that may be absent or null.
    void optional_text(const char* key, std::optional<std::string>& out) {
        // Tested here because this reader bypasses field(), which would report an absent or null
        // value as an error.
        if (failed()) return;
        auto it = payload_->find(key);
        if (it == payload_->end() || it->is_null()) return;
        if (it->is_string()) out = it->get<std::string>();
        else fail_field(key, "a string");
    }
    void port(const char* key, std::uint32_t& out) {
        if (const Json* v = field(key)) {
            // The unsigned test comes first so that a value too large for long long is not read as
            // one. 587 passes, while -1, 65536 and 587.0 are refused. 0 passes too and is turned
            // down later by build_transport.
            if ((v->is_number_unsigned() || (v->is_number_integer() && v->get<long long>() >= 0)) &&
                v->get<unsigned long long>() <= 65535) {
                out = v->get<std::uint32_t>();
            } else {
                fail_field(key, "an unsigned 16-bit integer");
            }
        }
    }
    void texts(const char* key, std::vector<std::string>& out) {
        if (const Json* v = field(key)) {
            // An empty list is accepted here and left to send_report_email. When an item is not a
            // string, those before it are already in `out`, which does no harm as decode then
            // reports the error.
            if (!v->is_array()) return fail_field(key, "a list of strings");
            for (const Json& item : *v) {
                if (!item.is_string()) return fail_field(key, "a list of strings");
                out.push_back(item.get<std::string>());
            }
        }
    }

private:
    // Null counts as missing. A null result means that an error is already recorded, so the
    // readers need no else branch for it.
    const Json* field(const char* key) {
        if (failed()) return nullptr;
        auto it = payload_->find(key);
        if (it == payload_->end() || it->is_null()) {
            fail(std::string("missing field `") + key + "`");
            return nullptr;
        }
        return &*it;
    }
    void fail_field(const char* key, const char* expected) {
        fail(std::string("invalid type for field `") + key + "`: expected " + expected);
    }
    // Keeps the first error and ignores later ones. A payload without a subject gives "invalid
    // args `payload` for command `send_report_email`: missing field `subject`".
    void fail(const std::string& why) {
        if (error_.empty()) error_ = "invalid args `payload` for command `" + std::string(command_) + "`: " + why;
    }

    const char* command_;
    const Json* payload_ = nullptr;
    std::string error_;
};

// Returns the error text, or nothing on success. The order of the reads decides which of several
// bad fields is reported.
std::optional<std::string> decode(const Json& args, SendEmailArgs& a) {
    Payload p(args, "send_report_email");
    p.text("smtpHost", a.smtpHost);
    p.port("smtpPort", a.smtpPort);
    p.text("security", a.security);
    p.text("username", a.username);
    p.text("fromEmail", a.fromEmail);
    p.text("fromName", a.fromName);
    p.texts("to", a.to);
    p.text("subject", a.subject);
    p.text("body", a.body);
    p.text("attachmentPath", a.attachmentPath);
    p.text("attachmentName", a.attachmentName);
    if (p.failed()) return p.error();
    return std::nullopt;
}

std::optional<std::string> decode(const Json& args, TestSmtpArgs& a) {
    Payload p(args, "smtp_test");
    p.text("smtpHost", a.smtpHost);
    p.port("smtpPort", a.smtpPort);
    p.text("security", a.security);
    p.text("username", a.username);
    p.optional_text("password", a.password);
    if (p.failed()) return p.error();
    return std::nullopt;
}

// The stored password, or the error text the commands answer with.
struct StoredPassword {
    std::optional<std::string> value;
    std::string error;
};

// Success is told by `value`, not by an empty `error`. An unreachable keychain passes on its own
// description, so that it is not mistaken for a password never saved; other statuses give
// kNoPassword.
StoredPassword read_smtp_password(Keychain& keychain) {
    Keychain::Read r = keychain.read(kSmtpPasswordAccount);
    switch (r.status) {
        case Keychain::Read::Status::Found: return {std::move(r.secret), {}};
        case Keychain::Read::Status::Unreachable: return {std::nullopt, r.error};
        default: return {std::nullopt, kNoPassword};
    }
}

// The message's texts, checked in the order the headers are written.
std::optional<std::string> check_texts(const SendEmailArgs& a, ReportMessage& m) {
    // Besides checking, this fills the sender's name and address in `m`. It expects m.to to be
    // normalised already.
    if (std::string p = header_text_problem(a.fromName); !p.empty()) {
        return "adresse expéditeur invalide : le nom contient un " + p;
    }
    ParsedAddress from = parse_address(a.fromEmail);
    if (!from.problem.empty()) return "adresse expéditeur invalide : " + from.problem;
    m.from_name = a.fromName;
    m.from_address = from.address;
    if (std::string p = header_text_problem(a.subject); !p.empty()) {
        return "construction du message : l'objet contient un " + p;
    }
    // Checks without storing the ASCII form, so the error quotes the address as it was typed; the
    // caller converts the list afterwards.
    for (const std::string& address : m.to) {
        ParsedAddress to = parse_address(address);
        if (!to.problem.empty()) return "adresse destinataire invalide (" + address + ") : " + to.problem;
    }
    if (std::string p = header_text_problem(a.attachmentName); !p.empty()) {
        return "construction du message : le nom de la pièce jointe contient un " + p;
    }
    if (a.attachmentName.size() > kMaxAttachmentName) {
        return "construction du message : le nom de la pièce jointe est trop long";
    }
    return std::nullopt;
}

}  // namespace

// The order of the steps decides which error is shown when several apply. The recipients and the
// attachment's path come before the keychain, which may wait on a prompt, and the file is read
// after it. The texts, then the server's settings, are checked last, just before they are used.
Outcome send_report_email(const EmailContext& context, const Json& args) {
    SendEmailArgs a;
    if (auto e = decode(args, a)) return Outcome::failure(*e);

    if (a.to.empty()) return Outcome::failure("aucun destinataire");
    ReportMessage m;
    m.to = normalise_recipients(a.to);
    // Tested again because a list such as [" "] is not empty until its blank entries have been
    // dropped.
    if (m.to.empty()) return Outcome::failure("aucun destinataire");
    if (m.to.size() > kMaxRecipients) {
        return Outcome::failure("trop de destinataires (" + std::to_string(m.to.size()) + ") : maximum " +
                                std::to_string(kMaxRecipients) + ".");
    }

    // From here on the path returned by the check is used, not the text in the payload; reading
    // a.attachmentPath directly would bypass the scope.
    auto path = attachment_path(context.attachments, a.attachmentPath);
    if (!path) return Outcome::failure(kInvalidAttachment);

    StoredPassword password = read_smtp_password(*context.keychain);
    if (!password.value) return Outcome::failure(password.error);

    AttachmentRead file = read_attachment(*path);
    if (file.status == AttachmentRead::Status::Failed) return Outcome::failure("lecture du PDF impossible : " + file.error);
    // A refusal at reading time gives the same message as a refused path, whereas a system error
    // is described to the user.
    if (file.status == AttachmentRead::Status::Refused) return Outcome::failure(kInvalidAttachment);

    // Has to come before the loop below, which takes `address` without looking at `problem`: a
    // rejected recipient would become an empty string. build_report_message also relies on these
    // checks to keep line breaks out of the headers.
    if (auto e = check_texts(a, m)) return Outcome::failure(*e);
    // Recipients go out in their checked form (an international domain in ASCII).
    for (std::string& address : m.to) address = parse_address(address).address;
    m.subject = a.subject;
    m.body = a.body;
    m.attachment_name = a.attachmentName;
    // Moved, not copied, as the PDF may take up to 25 MiB; file.bytes must not be used after this.
    m.attachment = std::move(file.bytes);
    std::string message = build_report_message(m, new_message_stamp(m.from_address));

    BuiltTransport t = build_transport(a.smtpHost, a.smtpPort, a.security, a.username, *password.value);
    if (!t.transport) return Outcome::failure(t.error);
    // The envelope gets the same checked addresses as the From and To headers.
    if (auto e = smtp_send(*t.transport, context.smtp, m.from_address, m.to, message)) {
        return Outcome::failure("l'envoi a échoué : " + *e);
    }
    return Outcome::success(nullptr);
}

// Has three results: a failure when the settings, the password or the exchange before the NOOP is
// at fault, true when the server accepts the NOOP, and false when the NOOP was sent but not
// accepted.
Outcome smtp_test(const EmailContext& context, const Json& args) {
    TestSmtpArgs a;
    if (auto e = decode(args, a)) return Outcome::failure(*e);
    // An empty password is an error rather than a request to test the stored one; that is asked
    // for by leaving the field out or null.
    if (a.password && a.password->empty()) return Outcome::failure("mot de passe vide");
    // With a password in the payload the keychain is not read at all, so a new one can be tried
    // before it is saved.
    StoredPassword password = a.password ? StoredPassword{a.password, {}} : read_smtp_password(*context.keychain);
    if (!password.value) return Outcome::failure(password.error);
    BuiltTransport t = build_transport(a.smtpHost, a.smtpPort, a.security, a.username, *password.value);
    if (!t.transport) return Outcome::failure(t.error);
    NoopResult r = smtp_noop(*t.transport, context.smtp);
    if (!r.error.empty()) return Outcome::failure(r.error);
    return Outcome::success(r.accepted);
}

// Takes `value` from the top level of `args`, not from a `payload` object. at() and get throw when
// it is absent or not a string, so the caller must supply a string.
Outcome keyring_set_smtp_password(Keychain& keychain, const Json& args) {
    std::string value = args.at("value").get<std::string>();
    if (value.empty()) return Outcome::failure("mot de passe vide");
    if (auto e = keychain.store(kSmtpPasswordAccount, value)) return Outcome::failure(*e);
    return Outcome::success(nullptr);
}

// Any status but Found answers false, an unreachable keychain included; this command does not
// report the keychain's error.
Outcome keyring_has_smtp_password(Keychain& keychain) {
    return Outcome::success(keychain.read(kSmtpPasswordAccount).status == Keychain::Read::Status::Found);
}

Outcome keyring_clear_smtp_password(Keychain& keychain) {
    if (auto e = keychain.remove(kSmtpPasswordAccount)) return Outcome::failure(*e);
    return Outcome::success(nullptr);
}

// Each body holds its own reference to the context, which therefore lives as long as a body that
// uses it. The keychain pointer in it is dereferenced without a test and must not be null.
void register_email_commands(CommandRegistry& registry, std::shared_ptr<const EmailContext> context) {
    registry.set_body("send_report_email", [context](const Json& args) { return send_report_email(*context, args); });
    registry.set_body("smtp_test", [context](const Json& args) { return smtp_test(*context, args); });
    registry.set_body("keyring_set_smtp_password",
                      [context](const Json& args) { return keyring_set_smtp_password(*context->keychain, args); });
    registry.set_body("keyring_has_smtp_password",
                      [context](const Json&) { return keyring_has_smtp_password(*context->keychain); });
    registry.set_body("keyring_clear_smtp_password",
                      [context](const Json&) { return keyring_clear_smtp_password(*context->keychain); });
}

}  // namespace grelune
