/*
 * Runs the outside programs the tests rely on and turns their output into C++ values. Commands
 * that end by themselves go through run_command; servers are held by a Helper, which starts the
 * process, reads one line of JSON from it and stops it by closing its input. The start functions
 * copy ports, paths or a bus address out of that line, and the caller must keep the Helper for as
 * long as it uses them. smtp_servers and secret_service_bus start theirs once per process.
 */
#include "services/test_services.h"

#include <glib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace grelune::testing {
namespace {

// The pointers lead into the strings of argv, which must outlive the result unchanged. The final
// null ends the list for GLib.
std::vector<char*> c_argv(const std::vector<std::string>& argv) {
    std::vector<char*> v;
    for (const auto& a : argv) v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    return v;
}

// A file that cannot be opened gives an empty list, so a log nobody has written yet reads as no
// entries.
std::vector<Json> json_lines(const std::string& file) {
    std::vector<Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(Json::parse(line));
    }
    return out;
}

// at() throws on a missing key, so an incomplete description fails here and not later as port 0.
void fill(SmtpServers& s, const Json& info) {
    s.starttls = info.at("starttls").get<std::uint16_t>();
    s.tls = info.at("tls").get<std::uint16_t>();
    s.plain = info.at("plain").get<std::uint16_t>();
    s.ca = info.at("ca").get<std::string>();
    s.mail_dir = info.at("mail").get<std::string>();
    s.auth_log = info.at("auth_log").get<std::string>();
    s.user = info.at("user").get<std::string>();
    s.password = info.at("password").get<std::string>();
}

}  // namespace

Ran run_command(const std::vector<std::string>& argv) {
    Ran r;
    auto args = c_argv(argv);
    gchar* out = nullptr;
    gint status = 0;
    GError* error = nullptr;
    // Standard error is not captured and shows up in the test's own output.
    if (!g_spawn_sync(nullptr, args.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, nullptr, &status,
                      &error)) {
        g_error_free(error);
        return r;
    }
    r.out = out ? out : "";
    g_free(out);
    // A command ended by a signal has no exit code and keeps -1.
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

Helper::Helper(const std::vector<std::string>& argv, std::filesystem::path scratch) : scratch_(std::move(scratch)) {
    auto args = c_argv(argv);
    int output = -1;
    GError* error = nullptr;
    // DO_NOT_REAP_CHILD leaves the process for the destructor's waitpid.
    if (!g_spawn_async_with_pipes(nullptr, args.data(), nullptr,
                                  static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr,
                                  nullptr, &pid_, &input_, &output, nullptr, &error)) {
        std::string why = error->message;
        g_error_free(error);
        throw std::runtime_error("could not start " + argv.at(0) + ": " + why);
    }
    // Read byte by byte up to the newline. The end of the output also ends the loop, so a helper
    // that dies early leaves the line empty or cut short.
    std::string line;
    char c;
    while (::read(output, &c, 1) == 1 && c != '\n') line += c;
    ::close(output);
    if (line.empty()) throw std::runtime_error("no description from " + argv.back());
    info_ = Json::parse(line);
}

// Closing the input asks the helper to end. It gets 100 checks 50 ms apart, about 5 s, before
// SIGKILL.
Helper::~Helper() {
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0) {
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) ::usleep(50'000);
        // If the loop has already collected the process, this answers -1 and not 0, so no signal
        // goes to a pid that may have been reused.
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
}

std::filesystem::path tools_dir() { return GRELUNE_TEST_TOOLS; }

std::filesystem::path make_temp_dir(const char* prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).native();
    // mkdtemp writes the name it chose over the X's in tmpl, which is then returned.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

std::vector<Json> SmtpServers::received() const {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(mail_dir)) {
        if (e.path().extension() == ".json") files.push_back(e.path());
    }
    // The promised order of arrival rests on the file names sorting that way.
    std::sort(files.begin(), files.end());
    std::vector<Json> out;
    for (const auto& f : files) out.push_back(json_lines(f).at(0));
    return out;
}

std::vector<Json> SmtpServers::auth_attempts() const { return json_lines(auth_log); }

std::unique_ptr<Helper> start_smtp_servers(const std::vector<std::string>& extra, SmtpServers& out) {
    std::filesystem::path dir = make_temp_dir("grelune-smtp");
    std::vector<std::string> argv = {"/usr/bin/python3", (tools_dir() / "smtp_server.py").string(), "--dir", dir.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    auto helper = std::make_unique<Helper>(argv, dir);
    fill(out, helper->info());
    return helper;
}

// servers must be declared first, because starting the helper fills it. The helper is destroyed at
// normal exit, which stops the servers.
const SmtpServers& smtp_servers() {
    static SmtpServers servers;
    static std::unique_ptr<Helper> helper = start_smtp_servers({}, servers);
    return servers;
}

Json parse_message(const std::string& eml_path) {
    Ran r = run_command({"/usr/bin/python3", (tools_dir() / "mail_parts.py").string(), eml_path});
    if (r.status != 0) throw std::runtime_error("mail_parts.py failed on " + eml_path);
    return Json::parse(r.out);
}

std::unique_ptr<Helper> start_secret_service(std::string& bus_address) {
    auto helper = std::make_unique<Helper>(
        std::vector<std::string>{"/usr/bin/python3", (tools_dir() / "secret_service.py").string()});
    bus_address = helper->info().at("DBUS_SESSION_BUS_ADDRESS").get<std::string>();
    return helper;
}

std::unique_ptr<Helper> start_silent_bus(const std::string& mode, std::string& bus_address) {
    auto helper = std::make_unique<Helper>(
        std::vector<std::string>{"/usr/bin/python3", (tools_dir() / "mute_secret_service.py").string(), mode});
    bus_address = helper->info().at("DBUS_SESSION_BUS_ADDRESS").get<std::string>();
    return helper;
}

// Call it before anything opens the session bus, since the first call sets the address.
const std::string& secret_service_bus() {
    static std::string address;
    // Never stopped from here: the process's own bus connection quits the process when its
    // bus goes away. The service stops when this process ends and its pipe closes.
    static Helper* helper = [] {
        auto h = start_secret_service(address);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        return h.release();
    }();
    (void)helper;
    return address;
}

}  // namespace grelune::testing
