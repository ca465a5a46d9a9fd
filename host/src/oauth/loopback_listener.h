#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/command_registry.h"
#include "lib/outcome.h"

namespace grelune::oauth {

// The port registered with the providers as the redirect address.
inline constexpr std::uint16_t kLoopbackPort = 14237;

struct ListenOptions {
    std::uint16_t port = kLoopbackPort;
    std::chrono::milliseconds poll{120};           // between two looks for a connection
    std::chrono::milliseconds connection_limit{5000};  // whole time one connection may take
    std::chrono::milliseconds slot_wait{6000};     // how long a call waits for an older one
};

// What a redirect's query carries, each value percent-decoded.
struct RedirectQuery {
    std::optional<std::string> code;
    std::optional<std::string> state;
    std::optional<std::string> error;
};

// Percent-decoding of one query value ("+" is a space); invalid UTF-8 becomes U+FFFD.
std::string url_decode(std::string_view bytes);

// Reads the request line of a raw request: its target's query, whatever the method and path.
RedirectQuery parse_request(std::string_view raw);

// Compares every byte whatever the first difference, so the time says nothing of the state.
bool same_state(std::string_view given, std::string_view expected);

// Waits on 127.0.0.1 for the browser's redirect; the code, or one of the oauth_* error texts.
Outcome listen_blocking(const std::string& expected_state, std::uint64_t timeout_secs,
                        const ListenOptions& options = {});

// Installs the body of oauth_loopback_listen.
void register_oauth_commands(CommandRegistry& registry, ListenOptions options = {});

}  // namespace grelune::oauth
