#pragma once

#include <memory>

#include "keychain/keychain.h"
#include "lib/command_registry.h"
#include "lib/outcome.h"

namespace grelune {

// Installs the bodies of keychain_get_device_key and keychain_set_device_key (tasks: the
// keychain may wait on a prompt): the page's sync device key, one item of the system keychain.
void register_device_key_commands(CommandRegistry& registry, std::shared_ptr<Keychain> keychain);

// The stored text, or null when there is no item; any other keychain failure is its error.
Outcome keychain_get_device_key(Keychain& keychain);
// Creates or replaces the item with `value`; null, or the keychain's error.
Outcome keychain_set_device_key(Keychain& keychain, const Json& args);

}  // namespace grelune
