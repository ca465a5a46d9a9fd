#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/outcome.h"

namespace grelune::testing {

// A command's exit status and standard output.
struct Ran {
    int status = -1;  // the exit code, or -1 when it could not run or did not exit
    std::string out;
};
// Runs `argv` (searched on PATH) with the test's environment and waits for it.
Ran run_command(const std::vector<std::string>& argv);

// A helper process of the tests (tools/*.py): it runs until its standard input closes, which
// this object does when it goes, or when the test process dies. Its first line of output is its
// description (JSON).
class Helper {
public:
    // `scratch`, when given, is removed once the helper has stopped.
    explicit Helper(const std::vector<std::string>& argv, std::filesystem::path scratch = {});
    ~Helper();
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    const Json& info() const { return info_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    Json info_;
    std::filesystem::path scratch_;
};

std::filesystem::path tools_dir();
std::filesystem::path make_temp_dir(const char* prefix);

// The three test SMTP servers (tools/smtp_server.py), started on first use in this process.
struct SmtpServers {
    std::uint16_t starttls = 0, tls = 0, plain = 0;
    std::string ca, mail_dir, auth_log, user, password;

    // The messages received so far, oldest first: each {"server", "mail_from", "rcpt_tos",
    // "login", "eml"}.
    std::vector<Json> received() const;
    // The AUTH attempts so far: each {"server", "mechanism", "login", "ok"}.
    std::vector<Json> auth_attempts() const;
};
const SmtpServers& smtp_servers();
// Another set of servers, with the given extra options (such as "--refuse-noop").
std::unique_ptr<Helper> start_smtp_servers(const std::vector<std::string>& extra, SmtpServers& out);

// A received message as Python's MIME parser reads it (tools/mail_parts.py).
Json parse_message(const std::string& eml_path);

// The private Secret Service of this process (tools/secret_service.py), started on first use;
// DBUS_SESSION_BUS_ADDRESS then names its bus, for the keychain and for secret-tool alike.
const std::string& secret_service_bus();
// Another private Secret Service, for tests that damage theirs (locking it, say).
std::unique_ptr<Helper> start_secret_service(std::string& bus_address);
// A session bus whose Secret Service never answers (`mode` "mute": its name is owned, calls are
// swallowed) or is not there ("absent": no owner, nothing started on demand).
std::unique_ptr<Helper> start_silent_bus(const std::string& mode, std::string& bus_address);

}  // namespace grelune::testing
