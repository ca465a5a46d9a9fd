#pragma once

#include <filesystem>
#include <string>

namespace grelune {

// Where a download of the page goes in `folder`: the suggested name's last component only (a
// name that names no file becomes "download"), with " (2)", " (3)"… before its extension while
// that name is taken. Nothing outside `folder` and no existing file is ever chosen.
std::filesystem::path download_destination(const std::filesystem::path& folder, const std::string& suggested);

}  // namespace grelune
