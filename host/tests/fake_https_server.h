/*
 * Lets tests exercise HTTPS clients over real sockets and TLS. One thread accepts connections and
 * starts a worker for each; a worker reads a full request, records it, takes the next scripted
 * reply and carries it out, over and over while the connection lasts. Replies form a single queue
 * shared by the connections, so with parallel clients the order of arrival decides who gets which.
 * Scripts must be queued before the request they answer, since an empty queue yields a 500.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace grelune::testing {

// A real HTTPS server on 127.0.0.1 for the clients of outside services: it records each request's
// raw bytes and replays scripted answers, in order: an answer with a status and a body, a hang
// (no answer until the server stops), or a connection closed before the answer is complete.
class FakeHttpsServer {
public:
    struct Reply {
        enum Kind { Answer, Hang, CutOff } kind = Answer;
        int status = 200;
        std::string body;
        std::string content_type = "application/json";
    };
    static Reply answer(int status, std::string body, std::string type = "application/json") {
        return Reply{Reply::Answer, status, std::move(body), std::move(type)};
    }
    static Reply hang() { return Reply{Reply::Hang, 0, {}, {}}; }
    static Reply cut_off() { return Reply{Reply::CutOff, 200, {}, {}}; }

    FakeHttpsServer(const std::string& cert, const std::string& key) {
        ctx_ = SSL_CTX_new(TLS_server_method());
        if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, cert.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx_, key.c_str(), SSL_FILETYPE_PEM) != 1) {
            throw std::runtime_error("fake server: bad certificate");
        }
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at zero so that the system picks a free one; getsockname then reads it
        // back into the same structure.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("fake server: cannot listen");
        }
        port_ = ntohs(addr.sin_port);
        // Started last, because the thread uses the listener and the TLS context as soon as it
        // runs.
        acceptor_ = std::thread([this] { accept_loop(); });
    }

    ~FakeHttpsServer() {
        {
            // The flag is set under the lock so that a worker about to wait in a hang cannot miss
            // it.
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (int fd : connections_) ::shutdown(fd, SHUT_RDWR);
        }
        wake_.notify_all();
        ::shutdown(listener_, SHUT_RDWR);
        // The acceptor is joined first, as it is what adds workers: after that the list no longer
        // changes and can be walked without the lock. The TLS context goes last because workers
        // use it until they end.
        acceptor_.join();
        for (auto& t : workers_) t.join();
        ::close(listener_);
        SSL_CTX_free(ctx_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

    // Appends to what is still queued, so a test can extend the script while the server runs.
    void script(std::vector<Reply> replies) {
        std::lock_guard lock(mutex_);
        replies_.insert(replies_.end(), replies.begin(), replies.end());
    }

    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // A port on 127.0.0.1 where nothing listens: connections to it are refused.
    static int closed_port() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        // The socket was bound but never put into listening state, and is closed by now; the
        // structure still holds the port the system chose.
        return ntohs(addr.sin_port);
    }

private:
    void accept_loop() {
        for (;;) {
            int fd = ::accept(listener_, nullptr, nullptr);
            // Taken after accept returns, so waiting for a client does not block the others. A
            // connection that arrives during shutdown is closed here without a worker, and a
            // failed accept ends the loop.
            std::lock_guard lock(mutex_);
            if (fd < 0 || stopping_) {
                if (fd >= 0) ::close(fd);
                return;
            }
            connections_.push_back(fd);
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }

    // Expects the head to include the line end of its last header. The search starts with a line
    // break so that it matches only at the start of a header line, and the text is lowercased
    // because header names ignore case.
    static std::size_t content_length(const std::string& head) {
        std::string lower(head);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto at = lower.find("\r\ncontent-length:");
        // 17 is the length of the searched text, line break included; stoul skips the space before
        // the number and stops at the line end. Without the header the body counts as empty.
        return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
    }

    void serve(int fd) {
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            std::string buffer;
            char chunk[65536];
            for (bool open = true; open;) {
                auto end = buffer.find("\r\n\r\n");
                // The blank line takes 4 bytes, so with end at 100 and a Content-Length of 20 the
                // loop reads until 124 bytes are there. The head's own line end is kept by end +
                // 2, as content_length needs it.
                while (end == std::string::npos || buffer.size() < end + 4 + content_length(buffer.substr(0, end + 2))) {
                    int n = SSL_read(ssl, chunk, sizeof chunk);
                    // Covers a client that closes, a TLS error and the shutdown by the destructor;
                    // a request cut short this way is not recorded.
                    if (n <= 0) {
                        open = false;
                        break;
                    }
                    buffer.append(chunk, n);
                    end = buffer.find("\r\n\r\n");
                }
                if (!open) break;
                std::size_t size = end + 4 + content_length(buffer.substr(0, end + 2));
                Reply reply = next(buffer.substr(0, size));
                // Bytes beyond this request belong to the next one on the same connection and stay
                // in the buffer.
                buffer.erase(0, size);
                open = respond(ssl, reply);
            }
        }
        SSL_free(ssl);
        ::close(fd);
    }

    Reply next(std::string request) {
        std::lock_guard lock(mutex_);
        // Recorded before a reply is chosen, so requests that hang, are cut off or have no script
        // still show up in requests().
        requests_.push_back(std::move(request));
        if (replies_.empty()) return answer(500, R"({"error":{"message":"no scripted answer"}})");
        Reply r = replies_.front();
        replies_.pop_front();
        return r;
    }

    // Returns whether the connection may serve another request; false makes serve close it.
    bool respond(SSL* ssl, const Reply& reply) {
        if (reply.kind == Reply::Hang) {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other connections and the test thread carry on during
            // the hang.
            wake_.wait(lock, [this] { return stopping_; });
            return false;
        }
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nContent-Type: " +
                           reply.content_type + "\r\nContent-Length: ";
        if (reply.kind == Reply::CutOff) {
            // Announces 1000 bytes but sends 11, then closes, so the client sees a body that ends
            // too early. The reply's own body is not used.
            std::string partial = head + "1000\r\n\r\n{\"choices\":";
            SSL_write(ssl, partial.data(), static_cast<int>(partial.size()));
            return false;
        }
        std::string out = head + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
        return SSL_write(ssl, out.data(), static_cast<int>(out.size())) > 0;
    }

    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::vector<int> connections_;
    // Guards the connection list, the stop flag, the replies and the requests; the port needs no
    // lock, being set before the acceptor starts.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::deque<Reply> replies_;
    std::vector<std::string> requests_;
};

}  // namespace grelune::testing
