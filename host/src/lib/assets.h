#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace grelune {

struct AssetBlob {
    std::string_view key;          // "/index.html", "/activites/ACT077.webp"
    const unsigned char* data;     // Brotli-compressed bytes
    std::size_t size;
};

// A table of embedded files, fixed at build time, looked up through a perfect hash.
struct AssetTable {
    const AssetBlob* (*lookup)(std::string_view key);
    std::span<const std::string_view> script_hashes;  // "sha256-<base64>" of every .js file
    std::size_t count;
};

// The built front end (generated).
const AssetTable& embedded_assets();

}  // namespace grelune
