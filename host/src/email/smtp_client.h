#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grelune {

// How the client trusts servers: the system's certificate store, or only the certificates of
// `ca_file` (tests). Verification of the certificate and of the host name is always on.
struct SmtpOptions {
    std::string ca_file;
    long connect_timeout_s = 20;
    long idle_timeout_s = 60;    // no byte moved for this long ends the exchange
    long total_timeout_s = 600;  // a large attachment on a slow line
};

// A transport to one server: implicit TLS ("ssl") or STARTTLS, which must succeed before
// anything else is said; authentication with the user name and password.
struct SmtpTransport {
    std::string host;  // checked, in its ASCII form
    std::uint16_t port = 0;
    bool implicit_tls = false;
    std::string username;
    std::string password;
};

// Builds the transport; an unusable host or port gives its description instead.
struct BuiltTransport {
    std::optional<SmtpTransport> transport;
    std::string error;
};
BuiltTransport build_transport(const std::string& host, std::uint32_t port, const std::string& security,
                               const std::string& username, const std::string& password);

// Connects, secures, authenticates, submits `message` from `from` to every address of `to`,
// and closes. Nothing on success, else the client's description of the failure (with the
// server's reply code and words when the server refused).
std::optional<std::string> smtp_send(const SmtpTransport& t, const SmtpOptions& options, const std::string& from,
                                     const std::vector<std::string>& to, const std::string& message);

// Connects, secures and authenticates as a send would, then says NOOP and closes.
struct NoopResult {
    bool accepted = false;  // the NOOP was answered positively
    std::string error;      // not empty: the connection, TLS or authentication failed
};
NoopResult smtp_noop(const SmtpTransport& t, const SmtpOptions& options);

}  // namespace grelune
