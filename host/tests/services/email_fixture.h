#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "email/email_commands.h"
#include "keychain/keychain.h"
#include "plugin_fixture.h"
#include "plugins/grants.h"
#include "services/test_services.h"

namespace grelune::testing {

// A report PDF in a child's folder of the default export folder, the test SMTP servers, the
// private Secret Service, and the commands' context over them.
class EmailTest : public ::testing::Test {
protected:
    EmailTest()
        : servers_(smtp_servers()),
          grants_(home_.paths().grants_file()),
          keychain_(make_secret_service_keychain()),
          context_{keychain_, opener_scope(home_.paths(), grants_), SmtpOptions{servers_.ca, 5, 20, 60}} {
        pdf_ = home_.paths().data / "exports" / "12-Zoe" / "compte-rendu-jour-2026-03-14.pdf";
        TempHome::write(pdf_, pdf_bytes());
    }

    // The keychain is the private Secret Service's, without an SMTP password.
    void SetUp() override {
        secret_service_bus();
        keychain_->remove(kSmtpPasswordAccount);
    }

    // Every byte value, so that any damage in transit shows.
    static std::string pdf_bytes() {
        std::string bytes = "%PDF-1.4\n";
        for (int round = 0; round < 40; ++round) {
            for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
        }
        return bytes + "\n%%EOF\n";
    }

    void store_password(const std::string& password) {
        ASSERT_FALSE(keychain_->store(kSmtpPasswordAccount, password).has_value());
    }

    // A payload that sends, through the STARTTLS server.
    Json payload(const std::string& subject) const {
        return Json{{"smtpHost", "localhost"},
                    {"smtpPort", servers_.starttls},
                    {"security", "starttls"},
                    {"username", servers_.user},
                    {"fromEmail", "maryse@example.test"},
                    {"fromName", "Maryse Dupré"},
                    {"to", Json::array({"parent@example.test"})},
                    {"subject", subject},
                    {"body", "Bonjour,\nvoici le compte-rendu de la journée.\n"},
                    {"attachmentPath", pdf_.string()},
                    {"attachmentName", "compte-rendu-jour-2026-03-14.pdf"}};
    }

    Outcome send(const Json& p) { return send_report_email(context_, Json{{"payload", p}}); }
    Outcome test_connection(const Json& p) { return smtp_test(context_, Json{{"payload", p}}); }

    // The messages received since the test began whose subject is `subject`.
    std::vector<Json> received_with(const std::string& subject) const {
        std::vector<Json> found;
        for (const Json& r : servers_.received()) {
            Json m = parse_message(r.at("eml").get<std::string>());
            if (m.at("subject") == subject) {
                m["envelope"] = r;
                found.push_back(m);
            }
        }
        return found;
    }

    TempHome home_;
    const SmtpServers& servers_;
    GrantStore grants_;
    std::shared_ptr<Keychain> keychain_;
    EmailContext context_;
    std::filesystem::path pdf_;
};

}  // namespace grelune::testing
