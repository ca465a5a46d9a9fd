#include "lib/download_name.h"

#include <system_error>

namespace grelune {

std::filesystem::path download_destination(const std::filesystem::path& folder, const std::string& suggested) {
    std::filesystem::path name = std::filesystem::path(suggested).filename();
    if (name.empty() || name == "." || name == "..") name = "download";
    std::filesystem::path candidate = folder / name;
    std::error_code ec;
    // An unreadable folder ends the search: the download refuses to replace a file anyway.
    for (int n = 2; n < 10'000 && std::filesystem::exists(candidate, ec) && !ec; ++n) {
        candidate = folder / (name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string());
    }
    return candidate;
}

}  // namespace grelune
