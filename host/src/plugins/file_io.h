#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace grelune {

// Whole-file reads and writes with the system's error codes, for the file plug-in, the asset scheme and
// the grant store.
std::error_code read_whole_file(const std::filesystem::path& path, std::string& out);
std::error_code append_to_file(const std::filesystem::path& path, std::string_view bytes);
// Writes a temporary file beside `path` and renames it over `path`: a failed write leaves the
// previous contents whole, never half a file. A replaced file keeps its mode; a new one gets
// `new_mode`.
std::error_code replace_file(const std::filesystem::path& path, std::string_view bytes, unsigned new_mode = 0644);

// "No such file or directory (os error 2)".
std::string describe(const std::error_code& ec);

}  // namespace grelune
