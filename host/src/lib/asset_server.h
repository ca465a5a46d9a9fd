#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/assets.h"

namespace grelune {

struct AssetResponse {
    std::string key;         // the asset that answered
    std::string media_type;  // exact type: module scripts are refused otherwise
    std::string body;        // decompressed bytes
    std::vector<std::pair<std::string, std::string>> headers;
};

// Serves the embedded front end: lookup order, Brotli decompression, media types and the
// content security policy of HTML documents.
class AssetServer {
public:
    AssetServer(const AssetTable& table, std::vector<std::string> connect_origins);

    // Every path gets an answer: unknown routes fall back to index.html.
    AssetResponse serve(std::string_view url_path) const;

    // Finds the asset for a request path, following the fallbacks; null only without index.html.
    const AssetBlob* resolve(std::string_view url_path) const;

    std::string content_security_policy(std::string_view style_nonce = {}) const;

    static std::string media_type(std::string_view key);

private:
    const AssetTable& table_;
    std::vector<std::string> connect_origins_;
};

std::string brotli_decompress(const unsigned char* data, std::size_t size);

}  // namespace grelune
