#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace grelune {

// Checks where an opened file really is (its path as the kernel knows it), before it is used.
using OpenedCheck = std::function<bool(const std::filesystem::path&)>;

// Whole-file reads and writes with the system's error codes, for the file plug-in, the asset scheme and
// the grant store. Reads open regular files only (a named pipe would block the reader for ever;
// errc::invalid_argument), never through a link as the last component, and, given `check`,
// refuse a file that turns out to lie elsewhere (errc::permission_denied). `mode` receives the
// file's permission bits.
std::error_code read_whole_file(const std::filesystem::path& path, std::string& out, const OpenedCheck& check = {},
                                unsigned* mode = nullptr);
// Never through a link as the last component.
std::error_code append_to_file(const std::filesystem::path& path, std::string_view bytes);
// Writes a temporary file beside `path` and renames it over `path`: a failed write leaves the
// previous contents whole, never half a file. A replaced file keeps its mode; a new one gets
// `new_mode`.
std::error_code replace_file(const std::filesystem::path& path, std::string_view bytes, unsigned new_mode = 0644);

// "No such file or directory (os error 2)".
std::string describe(const std::error_code& ec);

}  // namespace grelune
