/*
 * Answers a request path with an embedded file, unpacked from its Brotli form on each request. The
 * path is first resolved to a blob; the key of that blob then decides the media type and the
 * headers. An HTML body also has its nonce placeholders filled in, and the same nonce goes into
 * its policy header, so both must come from one call. The asset table is held by reference and
 * must outlive the server.
 */
#include "lib/asset_server.h"
#include "lib/bridge_token.h"
#include "lib/percent_decode.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <brotli/decode.h>

namespace grelune {
namespace {

constexpr std::string_view kNoncePlaceholder = "%CSP_NONCE%";

}  // namespace

std::string brotli_decompress(const unsigned char* data, std::size_t size) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!state) throw std::runtime_error("brotli: out of memory");
    std::string out;
    std::array<uint8_t, 65536> chunk{};
    std::size_t avail_in = size;
    const uint8_t* next_in = data;
    for (;;) {
        std::size_t avail_out = chunk.size();
        uint8_t* next_out = chunk.data();
        auto r = BrotliDecoderDecompressStream(state.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
        // The decoder lowers avail_out by what it wrote, so the difference is this turn's output:
        // 100,000 bytes come out as 65,536, then 34,464.
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - avail_out);
        if (r == BROTLI_DECODER_RESULT_SUCCESS) return out;
        // All the input is handed over at the start, so a call for more with none left means a
        // truncated stream; without this test the loop would never end.
        if (r == BROTLI_DECODER_RESULT_ERROR || (r == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && avail_in == 0)) {
            throw std::runtime_error("brotli: corrupt embedded asset");
        }
    }
}

AssetServer::AssetServer(const AssetTable& table, std::vector<std::string> connect_origins)
    : table_(table), connect_origins_(std::move(connect_origins)) {}

const AssetBlob* AssetServer::resolve(std::string_view url_path) const {
    std::string path = percent_decode(url_path);
    // Cut before the slashes are stripped, so that "/a/?x=1" becomes "/a".
    if (auto q = path.find_first_of("?#"); q != std::string::npos) path.resize(q);
    while (!path.empty() && path.back() == '/') path.pop_back();
    if (path.empty()) path = "/index.html";
    if (path.front() != '/') path.insert(path.begin(), '/');
    // For "/a" the order is "/a", "/a.html", "/a/index.html", then the main page.
    for (const std::string& key : {path, path + ".html", path + "/index.html", std::string("/index.html")}) {
        if (const AssetBlob* blob = table_.lookup(key)) return blob;
    }
    return nullptr;
}

std::string AssetServer::media_type(std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html"},       {".js", "text/javascript"},   {".mjs", "text/javascript"},
        {".css", "text/css"},         {".json", "application/json"}, {".map", "application/json"},
        {".svg", "image/svg+xml"},    {".png", "image/png"},        {".webp", "image/webp"},
        {".jpg", "image/jpeg"},       {".jpeg", "image/jpeg"},      {".ico", "image/x-icon"},
        {".woff2", "font/woff2"},     {".woff", "font/woff"},       {".ttf", "font/ttf"},
        {".txt", "text/plain"},       {".wasm", "application/wasm"}, {".webmanifest", "application/manifest+json"},
    };
    for (const auto& [ext, type] : kTypes) {
        // The match is case-sensitive. The order of the table is free, since no extension in it
        // ends with another: "x.json" does not end with ".js".
        if (key.ends_with(ext)) return std::string(type);
    }
    return "application/octet-stream";
}

std::string AssetServer::content_security_policy(std::string_view style_nonce) const {
    std::string scripts = "'self' 'wasm-unsafe-eval'";
    for (std::string_view h : table_.script_hashes) {
        if (!h.empty()) scripts += " '" + std::string(h) + "'";
    }
    std::string styles = "'self' 'unsafe-inline'";
    // Browsers ignore 'unsafe-inline' once a nonce stands beside it, so inline style elements then
    // need the nonce; without one, inline styles stay allowed.
    if (!style_nonce.empty()) styles += " 'nonce-" + std::string(style_nonce) + "'";
    std::string connect = "'self' ipc: asset:";
    for (const auto& o : connect_origins_) connect += " " + o;
    return "default-src 'self'; script-src " + scripts + "; style-src " + styles +
           "; img-src 'self' asset: data: blob: https:; font-src 'self' data:; connect-src " + connect +
           "; object-src 'none'; base-uri 'self'; frame-ancestors 'none'; form-action 'self'; worker-src 'self' "
           "blob:; manifest-src 'self'";
}

AssetResponse AssetServer::serve(std::string_view url_path) const {
    const AssetBlob* blob = resolve(url_path);
    if (!blob) throw std::runtime_error("index.html is missing from the embedded assets");
    // Uses the key that was found, not the path requested: a missing "/assets/x.js" answered by
    // /index.html goes out as text/html with no-cache.
    AssetResponse r{std::string(blob->key), media_type(blob->key), brotli_decompress(blob->data, blob->size), {}};
    if (r.media_type == "text/html") {
        std::string nonce;
        for (auto at = r.body.find(kNoncePlaceholder); at != std::string::npos; at = r.body.find(kNoncePlaceholder)) {
            // Made at the first placeholder and reused for the others, as the header carries a
            // single nonce. A page without placeholders gets none.
            if (nonce.empty()) nonce = random_hex(16);
            r.body.replace(at, kNoncePlaceholder.size(), nonce);
        }
        r.headers.emplace_back("Content-Security-Policy", content_security_policy(nonce));
        r.media_type = "text/html";
    }
    // The built scripts, styles and fonts are named after their content: a copy held by the web
    // view is always the right one. The document itself is asked for afresh.
    r.headers.emplace_back("Cache-Control", r.key.starts_with("/assets/") ? "max-age=31536000, immutable" : "no-cache");
    return r;
}

}  // namespace grelune
