#include "oauth/loopback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "lib/percent_decode.h"
#include "lib/unique_fd.h"
#include "plugins/codec.h"

namespace grelune::oauth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kChunk = 1024;
constexpr std::size_t kMostHeld = 65535;

// One listener at a time owns the port; the newest call always wins.
struct ListenSlot {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::uint64_t> holder;
    std::uint64_t latest = 0;
    std::uint64_t next = 1;
};

ListenSlot& slot_state() {
    static ListenSlot SLOT;
    return SLOT;
}

class SlotGuard {
public:
    explicit SlotGuard(std::uint64_t ticket) : ticket_(ticket) {}
    ~SlotGuard() {
        ListenSlot& slot = slot_state();
        {
            std::lock_guard lock(slot.mutex);
            if (slot.holder == ticket_) slot.holder.reset();
        }
        slot.changed.notify_all();
    }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    std::uint64_t ticket_;
};

using Fd = UniqueFd;

std::string system_error_text(int code) { return std::system_category().message(code); }

bool superseded(std::uint64_t ticket) {
    ListenSlot& slot = slot_state();
    std::lock_guard lock(slot.mutex);
    return slot.latest > ticket;
}

std::string page(bool success) {
    const char* colour = success ? "color:#1f2937" : "color:#b91c1c";
    const char* heading = success ? "✅ Connexion réussie" : "Connexion interrompue";
    const char* text = success ? "Vous pouvez fermer cet onglet et revenir à Grelune."
                               : "Vous pouvez fermer cet onglet et réessayer depuis Grelune.";
    return std::string("<!doctype html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Grelune</title></head>"
                       "<body style=\"font-family:system-ui,sans-serif;text-align:center;padding-top:3rem;") +
           colour + "\"><h2>" + heading + "</h2><p>" + text + "</p></body></html>";
}

// A browser that has gone away must not end the process with SIGPIPE; a lost reply is no error.
void send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void write_response(int fd, const std::string& body) {
    send_all(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void write_no_content(int fd) { send_all(fd, "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"); }

// One browser connection being read: its bytes so far and when it must have sent its request
// line. The deadline holds for the whole connection, so a client trickling one byte at a time is
// cut off like a silent one.
struct Connection {
    Fd fd;
    std::string buffer;
    Clock::time_point deadline;
    bool complete = false;

    Connection(int f, Clock::time_point d) : fd(f), deadline(d) {}

    // Reads what is there; complete once a line feed, the end of the stream or more than 64 KiB
    // came in.
    void read_available() {
        char chunk[kChunk];
        while (!complete) {
            ssize_t n = ::recv(fd.get(), chunk, sizeof chunk, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) {
                complete = true;
                return;
            }
            buffer.append(chunk, static_cast<std::size_t>(n));
            complete = buffer.find('\n') != std::string::npos || buffer.size() > kMostHeld;
        }
    }
};

// Connections read at once; past that, the oldest is dropped for the newest, so sockets left
// open by another program cannot keep the browser's redirect out.
constexpr std::size_t kMostConnections = 32;

}  // namespace

std::string url_decode(std::string_view in) {
    return to_valid_utf8(percent_decode(in, PercentForm::Query));
}

RedirectQuery parse_request(std::string_view raw) {
    std::string_view line = raw.substr(0, raw.find('\n'));
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string decoded = to_valid_utf8(line);
    std::string_view rest = decoded;

    auto next_word = [&rest]() -> std::optional<std::string_view> {
        const char* space = " \t\r\n\v\f";
        std::size_t start = rest.find_first_not_of(space);
        if (start == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(start);
        std::size_t end = rest.find_first_of(space);
        std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        return word;
    };
    RedirectQuery result;
    if (!next_word()) return result;
    std::optional<std::string_view> target = next_word();
    if (!target) return result;
    std::size_t mark = target->find('?');
    if (mark == std::string_view::npos) return result;
    std::string_view query = target->substr(mark + 1);
    query = query.substr(0, query.find('?'));

    while (true) {
        std::size_t amp = query.find('&');
        std::string_view piece = query.substr(0, amp);
        std::size_t eq = piece.find('=');
        std::string_view name = piece.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : piece.substr(eq + 1);
        if (name == "code") result.code = url_decode(value);
        else if (name == "state") result.state = url_decode(value);
        else if (name == "error") result.error = url_decode(value);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return result;
}

bool same_state(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size()) return false;
    volatile unsigned char diff = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        diff = diff | static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return diff == 0;
}

Outcome listen_blocking(const std::string& expected_state, std::uint64_t timeout_secs,
                        const ListenOptions& options) {
    ListenSlot& slot = slot_state();
    std::unique_lock lock(slot.mutex);
    const std::uint64_t ticket = slot.next++;
    slot.latest = ticket;
    // An older call still waiting for the slot learns at once that it lost.
    slot.changed.notify_all();
    const auto slot_deadline = Clock::now() + options.slot_wait;
    while (slot.holder) {
        if (slot.latest > ticket) return Outcome::failure("oauth_superseded");
        if (Clock::now() >= slot_deadline) return Outcome::failure("oauth_port_busy");
        if (slot.changed.wait_until(lock, slot_deadline) == std::cv_status::timeout && slot.holder) {
            return Outcome::failure("oauth_port_busy");
        }
    }
    slot.holder = ticket;
    lock.unlock();
    SlotGuard guard(ticket);

    // Declared after the guard, so the port is closed before the slot is released.
    Fd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (listener.get() < 0) return Outcome::failure("oauth_port_busy:" + system_error_text(errno));
    // Our own closed redirects leave the port in TIME_WAIT; that must not block the next login.
    // A program that listens on the port still makes the bind fail.
    int on = 1;
    ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options.port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener.get(), 16) != 0) {
        return Outcome::failure("oauth_port_busy:" + system_error_text(errno));
    }
    int flags = ::fcntl(listener.get(), F_GETFL);
    if (flags < 0 || ::fcntl(listener.get(), F_SETFL, flags | O_NONBLOCK) != 0) {
        return Outcome::failure("oauth_internal:" + system_error_text(errno));
    }

    const std::uint64_t secs = timeout_secs == 0 ? 1 : timeout_secs;
    const auto now = Clock::now();
    const auto room = std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::max() - now).count();
    if (secs >= static_cast<std::uint64_t>(room)) {
        return Outcome::failure("oauth_internal:délai d'attente trop grand (" + std::to_string(timeout_secs) + " s)");
    }
    const auto wait_deadline = now + std::chrono::seconds(static_cast<long long>(secs));

    // Every connection is read as its bytes come, beside the others: an idle one holds nothing
    // back. The listener is looked at again at least every poll interval.
    std::vector<std::unique_ptr<Connection>> connections;
    while (true) {
        if (superseded(ticket)) return Outcome::failure("oauth_superseded");
        const auto now = Clock::now();
        if (now >= wait_deadline) return Outcome::failure("oauth_timeout");

        std::vector<pollfd> watched{{listener.get(), POLLIN, 0}};
        auto next_look = std::min(now + options.poll, wait_deadline);
        for (const auto& c : connections) {
            watched.push_back({c->fd.get(), POLLIN, 0});
            next_look = std::min(next_look, c->deadline);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_look - now).count();
        if (::poll(watched.data(), watched.size(), static_cast<int>(std::max<long long>(wait, 0))) < 0 &&
            errno != EINTR) {
            return Outcome::failure("oauth_internal:" + system_error_text(errno));
        }

        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (watched[i + 1].revents != 0) connections[i]->read_available();
        }
        const auto read_at = Clock::now();
        for (auto it = connections.begin(); it != connections.end();) {
            Connection& c = **it;
            if (!c.complete && read_at < c.deadline) {
                ++it;
                continue;
            }
            RedirectQuery query = parse_request(c.buffer);
            const bool state_matches = query.state && same_state(*query.state, expected_state);
            // Any page the browser visits can reach this port; only the provider knows the state.
            // An error or a code without it is refused, and the login goes on waiting.
            if (query.error) {
                write_response(c.fd.get(), page(false));
                if (state_matches) return Outcome::failure("oauth_denied:" + *query.error);
            } else if (query.code) {
                write_response(c.fd.get(), page(state_matches));
                if (state_matches) return Outcome::success(*query.code);
            } else {
                write_no_content(c.fd.get());
            }
            it = connections.erase(it);
        }

        while (true) {
            int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                int err = errno;
                if (err == EAGAIN || err == EWOULDBLOCK) break;
                if (err == EINTR || err == ECONNABORTED) continue;
                return Outcome::failure("oauth_internal:" + system_error_text(err));
            }
            if (connections.size() >= kMostConnections) connections.erase(connections.begin());
            connections.push_back(
                std::make_unique<Connection>(fd, std::min(Clock::now() + options.connection_limit, wait_deadline)));
        }
    }
}

void register_oauth_commands(CommandRegistry& registry, ListenOptions options) {
    registry.set_body("oauth_loopback_listen", [options](const Json& args) {
        try {
            return listen_blocking(args.at("expectedState").get<std::string>(),
                                   args.at("timeoutSecs").get<std::uint64_t>(), options);
        } catch (const std::exception& e) {
            return Outcome::failure(std::string("oauth_internal:") + e.what());
        }
    });
}

}  // namespace grelune::oauth
