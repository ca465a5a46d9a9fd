#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace grelune {

inline constexpr std::string_view kKeychainService = "grelune";
inline constexpr std::string_view kSmtpPasswordAccount = "smtp-password";
inline constexpr std::string_view kDeviceKeyAccount = "sync-device-key";

// The system keychain: one generic-password item per account of the service "grelune". Each
// platform has its backend behind this interface (the Secret Service here). A call blocks its
// caller until the keychain answers, which may include an unlock prompt of the system: never
// make one on the window's thread.
class Keychain {
public:
    struct Read {
        enum class Status {
            Found,
            Missing,      // no item, or the keychain refused to show it
            Unreachable,  // no keychain to ask (no Secret Service on the bus, no bus)
            Failed,
        };
        Status status = Status::Missing;
        std::string secret;  // when Found
        std::string error;   // when Unreachable or Failed
    };

    virtual ~Keychain() = default;

    // Stores `secret` for `account`, replacing an earlier one. Nothing, or the error text.
    virtual std::optional<std::string> store(std::string_view account, std::string_view secret) = 0;
    virtual Read read(std::string_view account) = 0;
    // Deletes the account's item; a missing item is no error. Nothing, or the error text.
    virtual std::optional<std::string> remove(std::string_view account) = 0;
    // The application is closing: calls still waiting, and any later one, give up at once.
    virtual void stop_waiting() {}
};

// How long a call waits for the keychain, an unlock prompt included, before it gives up as
// unreachable.
inline constexpr std::chrono::milliseconds kKeychainAnswerLimit{60'000};

// The Secret Service of the session bus (DBUS_SESSION_BUS_ADDRESS). Nothing is connected
// before the first call.
std::unique_ptr<Keychain> make_secret_service_keychain(std::chrono::milliseconds answer_limit = kKeychainAnswerLimit);

}  // namespace grelune
