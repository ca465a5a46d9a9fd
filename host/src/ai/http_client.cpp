/*
 * Sends blocking POST requests through libcurl and returns the status and body, or an error text.
 * Every call to post() builds its own easy handle and header list, while connections, TLS sessions
 * and names live in one Share guarded by mutexes. libcurl's global setup has to come before the
 * share object, and the share has to outlive the requests using it.
 */
#include "ai/http_client.h"

#include <curl/curl.h>

#include <array>

namespace grelune::ai {
namespace {

struct CurlDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// libcurl wants its global setup done once before other use; call_once makes clients built on
// several threads wait for it.
void global_init_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl's chunks are not null-terminated, hence the explicit length. Returning any other count
// would make it abort the transfer.
size_t append_body(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

// libcurl's share object with one lock per kind of shared data.
struct HttpClient::Share {
    CURLSH* handle = nullptr;
    // Indexed by curl_lock_data. The destructor body cleans up the handle while these mutexes
    // still exist, since members are destroyed after it.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    Share() {
        handle = curl_share_init();
        if (!handle) return;  // requests then run unshared, with default settings
        curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &Share::lock);
        curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &Share::unlock);
        // The callbacks get this address back, so a Share must stay where it was built; HttpClient
        // holds it by pointer.
        curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    ~Share() {
        if (handle) curl_share_cleanup(handle);
    }
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
        static_cast<Share*>(self)->locks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* self) { static_cast<Share*>(self)->locks[data].unlock(); }
};

HttpClient::HttpClient(Config config) : config_(std::move(config)) {
    global_init_once();
    share_ = std::make_unique<Share>();
}

// Defined here because unique_ptr needs the complete Share type to delete it.
HttpClient::~HttpClient() = default;

HttpClient::Response HttpClient::post(const std::string& url, const std::vector<Header>& headers,
                                      const std::string& body) {
    Response r;
    std::unique_ptr<CURL, CurlDeleter> h(curl_easy_init());
    if (!h) {
        r.error = "impossible de préparer la requête";
        return r;
    }
    std::unique_ptr<curl_slist, SlistDeleter> list;
    for (const auto& [name, value] : headers) {
        // "name:" with nothing after would remove the header: curl sends an empty one as "name;".
        std::string entry = value.empty() ? name + ";" : name + ": " + value;
        list.reset(curl_slist_append(list.release(), entry.c_str()));
    }
    list.reset(curl_slist_append(list.release(), "Expect:"));  // no 100-continue round trip
    char error[CURL_ERROR_SIZE] = {};

    CURL* c = h.get();
    if (share_->handle) curl_easy_setopt(c, CURLOPT_SHARE, share_->handle);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    // Keeps libcurl from using signals for time-outs, which are unsuitable in a process with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so `body` must stay unchanged until the transfer
    // ends. The explicit size below lets it hold null bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, config_.timeout_secs);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &append_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    if (!config_.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, config_.ca_file.c_str());

    CURLcode rc = curl_easy_perform(c);
    // Covers transport failures alone: a 500 answer still ends with sent = true, and a redirect is
    // returned, not followed. A partly received body is dropped so that it can't pass for an
    // answer.
    if (rc != CURLE_OK) {
        r.error = error[0] ? error : curl_easy_strerror(rc);
        r.body.clear();
        return r;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    r.sent = true;
    return r;
}

}  // namespace grelune::ai
