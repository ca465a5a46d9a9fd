#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace grelune::ai {

// One HTTPS client for the process: requests from several threads share its connection, TLS
// session and name caches, so the proxy's connection is set up once and reused.
class HttpClient {
public:
    struct Config {
        std::string ca_file;     // empty: the system's authorities
        long timeout_secs = 90;  // the whole request, upload and answer included
    };
    struct Response {
        bool sent = false;  // false: no complete answer (network, TLS, time-out, cut off)
        long status = 0;
        std::string body;
        std::string error;  // the client's own description when not sent
    };

    explicit HttpClient(Config config);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    using Header = std::pair<std::string, std::string>;
    // A header value must hold no line break (checked by the caller); an empty one is still sent.
    Response post(const std::string& url, const std::vector<Header>& headers, const std::string& body);

private:
    struct Share;
    Config config_;
    std::unique_ptr<Share> share_;
};

}  // namespace grelune::ai
