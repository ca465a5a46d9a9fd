/*
 * Talks to an SMTP server through libcurl, either to send a finished message or to try the
 * connection and login with a NOOP. build_transport must come first: it checks the host and port
 * and yields the SmtpTransport that both operations use. Each operation makes its own handle and
 * passes it to set_up, which applies the shared TLS, login and timeout options and attaches an
 * Exchange. The debug callback fills that Exchange during the transfer, and describe uses it to
 * add the server's own words to an error.
 */
#include "email/smtp_client.h"

#include <curl/curl.h>
#include <glib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace grelune {
namespace {

struct CurlCleanup {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlPtr = std::unique_ptr<CURL, CurlCleanup>;
using ListPtr = std::unique_ptr<curl_slist, ListFree>;

CurlPtr new_handle() {
    // Runs once for the process, on the first call. A failed start is remembered, so later calls
    // return a null handle too; callers have to test for it.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return CurlPtr(ready ? curl_easy_init() : nullptr);
}

// What the debug stream shows of an exchange: the server's last reply line, and whether the
// NOOP was said. The client's own lines are not kept: one of them carries the credentials.
struct Exchange {
    std::string last_reply;
    bool noop_sent = false;
};

int on_debug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto* x = static_cast<Exchange*>(user);
    std::string_view text(data, size);
    if (type == CURLINFO_HEADER_IN) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        // One chunk may hold several reply lines; "250-SIZE\r\n250 HELP\r\n" leaves "250 HELP".
        std::size_t cut = text.rfind('\n');
        if (cut != std::string_view::npos) text.remove_prefix(cut + 1);
        if (!text.empty()) x->last_reply.assign(text);
    } else if (type == CURLINFO_HEADER_OUT && text.substr(0, 4) == "NOOP") {
        x->noop_sent = true;
    }
    // libcurl requires a debug callback to return 0.
    return 0;
}

// A view of what remains to be sent. It owns nothing, so the message must stay alive and unchanged
// until the transfer ends.
struct Upload {
    std::string_view rest;
};

// Copies as much as fits and moves the view forward. Once nothing is left it returns 0, which
// libcurl takes as the end of the upload.
size_t on_read(char* buffer, size_t size, size_t count, void* user) {
    auto* u = static_cast<Upload*>(user);
    size_t n = std::min(size * count, u->rest.size());
    std::memcpy(buffer, u->rest.data(), n);
    u->rest.remove_prefix(n);
    return n;
}

// A server's words shown as they came, but on one line of plain characters.
std::string printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 300)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

std::string describe(CURLcode code, const char* errbuf, const Exchange& x) {
    // errbuf is more specific when libcurl filled it; set_up empties it beforehand so that this
    // test is meaningful.
    std::string d = errbuf[0] ? errbuf : curl_easy_strerror(code);
    while (!d.empty() && (d.back() == '\n' || d.back() == '.')) d.pop_back();
    if (code == CURLE_COULDNT_RESOLVE_HOST) d += " (dns)";
    // Only a reply starting with 4 or 5 reports a refusal. A last reply such as "250 OK" before a
    // lost connection would explain nothing and is left out.
    if (!x.last_reply.empty() && (x.last_reply[0] == '4' || x.last_reply[0] == '5')) {
        d += " — réponse du serveur : " + printable(x.last_reply);
    }
    return d;
}

// A host name (an international one in ASCII), or an IP address.
std::optional<std::string> checked_host(const std::string& host) {
    if (host.empty()) return std::nullopt;
    // Accepted before the label checks, which would refuse the colons of an IPv6 address.
    if (g_hostname_is_ip_address(host.c_str())) return host;
    if (!g_utf8_validate(host.c_str(), static_cast<gssize>(host.size()), nullptr)) return std::nullopt;
    char* ascii = g_hostname_to_ascii(host.c_str());
    if (!ascii) return std::nullopt;
    std::string name = ascii;
    g_free(ascii);
    std::size_t start = 0;
    // Checks the ASCII labels one by one. Unlike the domain of an e-mail address, a single label
    // such as "localhost" is allowed, and so is an underscore.
    for (;;) {
        std::size_t end = name.find('.', start);
        std::string_view label = std::string_view(name).substr(start, end == std::string::npos ? end : end - start);
        bool ok = !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
                  std::all_of(label.begin(), label.end(), [](char c) { return g_ascii_isalnum(c) || c == '-' || c == '_'; });
        if (!ok) return std::nullopt;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return name;
}

std::string url_of(const SmtpTransport& t) {
    std::string host = t.host.find(':') != std::string::npos ? "[" + t.host + "]" : t.host;
    return (t.implicit_tls ? "smtps://" : "smtp://") + host + ":" + std::to_string(t.port);
}

// libcurl keeps the pointers to `x` and `errbuf`, so both must outlive the transfer. It copies
// string options, which is why the temporary made by url_of may be passed.
void set_up(CURL* c, const SmtpTransport& t, const SmtpOptions& o, Exchange& x, char* errbuf) {
    errbuf[0] = '\0';
    curl_easy_setopt(c, CURLOPT_URL, url_of(t).c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With "smtp://" the exchange stops unless STARTTLS succeeds; never any clear text.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name, in addition to the chain check above.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, o.ca_file.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, t.username.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, t.password.c_str());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, o.connect_timeout_s);
    // Together with the next option this ends a stalled exchange: less than 1 byte per second for
    // idle_timeout_s seconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, o.idle_timeout_s);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, o.total_timeout_s);
    // libcurl calls the debug function only in verbose mode; without this, last_reply and
    // noop_sent would never be set.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, on_debug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &x);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
}

}  // namespace

BuiltTransport build_transport(const std::string& host, std::uint32_t port, const std::string& security,
                               const std::string& username, const std::string& password) {
    BuiltTransport b;
    auto checked = checked_host(host);
    if (!checked) {
        b.error = "serveur SMTP invalide : « " + printable(host) + " »";
        return b;
    }
    if (port < 1 || port > 65535) {
        b.error = "port invalide : " + std::to_string(port) + " (de 1 à 65535)";
        return b;
    }
    // The cast follows the range check because it would turn 65536 into 0. Only the exact text
    // "ssl" selects TLS from the first byte; any other value means a plain connection that must be
    // upgraded by STARTTLS.
    b.transport = SmtpTransport{*checked, static_cast<std::uint16_t>(port), security == "ssl", username, password};
    return b;
}

std::optional<std::string> smtp_send(const SmtpTransport& t, const SmtpOptions& options, const std::string& from,
                                     const std::vector<std::string>& to, const std::string& message) {
    CurlPtr c = new_handle();
    if (!c) return "le client SMTP n'a pas pu démarrer";
    Exchange x;
    char errbuf[CURL_ERROR_SIZE];
    set_up(c.get(), t, options, x, errbuf);
    ListPtr recipients;
    for (const std::string& address : to) {
        curl_slist* grown = curl_slist_append(recipients.get(), ("<" + address + ">").c_str());
        if (!grown) return "mémoire insuffisante";
        // On success `grown` heads the same list that `recipients` owns, so ownership is released
        // before reset, which would otherwise free the list just extended. On failure the old list
        // is untouched and still owned.
        recipients.release();
        recipients.reset(grown);
    }
    std::string sender = "<" + from + ">";
    Upload upload{message};
    curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, sender.c_str());
    // libcurl does not copy this list; `recipients` must live until curl_easy_perform returns.
    curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, on_read);
    curl_easy_setopt(c.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    CURLcode code = curl_easy_perform(c.get());
    if (code != CURLE_OK) return describe(code, errbuf, x);
    return std::nullopt;
}

NoopResult smtp_noop(const SmtpTransport& t, const SmtpOptions& options) {
    NoopResult r;
    CurlPtr c = new_handle();
    if (!c) {
        r.error = "le client SMTP n'a pas pu démarrer";
        return r;
    }
    Exchange x;
    char errbuf[CURL_ERROR_SIZE];
    set_up(c.get(), t, options, x, errbuf);
    // With NOBODY set and no recipients, libcurl logs in and then sends this command instead of a
    // message.
    curl_easy_setopt(c.get(), CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
    CURLcode code = curl_easy_perform(c.get());
    long reply = 0;
    curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &reply);
    // An error text is set only when the exchange failed before the NOOP went out, for example at
    // the TLS or login step. A failure after that leaves `error` empty and `accepted` as it was,
    // which tells the caller that the login had already passed.
    if (code == CURLE_OK) {
        r.accepted = reply >= 200 && reply < 300;
    } else if (!x.noop_sent) {
        r.error = describe(code, errbuf, x);
    }
    return r;
}

}  // namespace grelune
