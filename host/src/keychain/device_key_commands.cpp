/*
 * Carries the page's device key calls to one keychain item and turns each answer into an Outcome.
 * The registered lambdas share ownership of the keychain, so it lives at least as long as they do.
 */
#include "keychain/device_key_commands.h"

#include <string>

namespace grelune {

Outcome keychain_get_device_key(Keychain& keychain) {
    Keychain::Read r = keychain.read(kDeviceKeyAccount);
    switch (r.status) {
        case Keychain::Read::Status::Found:
            return Outcome::success(r.secret);
        case Keychain::Read::Status::Missing:
            return Outcome::success(nullptr);
        // Both leave the switch to be reported as errors. Answering null here would tell the page
        // that no key exists, and a new one could then replace a key that is merely out of reach.
        case Keychain::Read::Status::Unreachable:
        case Keychain::Read::Status::Failed:
            break;
    }
    return Outcome::failure(r.error);
}

Outcome keychain_set_device_key(Keychain& keychain, const Json& args) {
    std::string value = args.at("value").get<std::string>();
    // An empty key would be read back as no key, and a new one made over everything it sealed.
    if (value.empty()) return Outcome::failure("clé d'appareil vide");
    // A returned string is the error, and nothing means stored.
    if (auto e = keychain.store(kDeviceKeyAccount, value)) return Outcome::failure(*e);
    return Outcome::success(nullptr);
}

void register_device_key_commands(CommandRegistry& registry, std::shared_ptr<Keychain> keychain) {
    registry.set_body("keychain_get_device_key", [keychain](const Json&) { return keychain_get_device_key(*keychain); });
    registry.set_body("keychain_set_device_key",
                      [keychain](const Json& args) { return keychain_set_device_key(*keychain, args); });
}

}  // namespace grelune
