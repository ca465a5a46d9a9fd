#pragma once

#include <memory>

#include "email/smtp_client.h"
#include "keychain/keychain.h"
#include "lib/command_registry.h"
#include "lib/outcome.h"
#include "plugins/scope.h"

namespace grelune {

// What the e-mail commands work with. The keychain and the scope are shared with the rest of
// the host; `smtp` says which certificates the client trusts.
struct EmailContext {
    std::shared_ptr<Keychain> keychain;
    Scope attachments;  // where an attachment may be read from
    SmtpOptions smtp;
};

// Installs the bodies of send_report_email, smtp_test and of the three keyring_* commands for
// the SMTP password (all tasks: the keychain may wait on a prompt).
void register_email_commands(CommandRegistry& registry, std::shared_ptr<const EmailContext> context);

// The bodies, each taking the command's whole argument object.
Outcome send_report_email(const EmailContext& context, const Json& args);
Outcome smtp_test(const EmailContext& context, const Json& args);
Outcome keyring_set_smtp_password(Keychain& keychain, const Json& args);
Outcome keyring_has_smtp_password(Keychain& keychain);
Outcome keyring_clear_smtp_password(Keychain& keychain);

}  // namespace grelune
