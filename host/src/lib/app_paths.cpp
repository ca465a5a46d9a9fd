#include "lib/app_paths.h"

#include <cstdlib>

#include <glib.h>

namespace grelune {
namespace {

std::filesystem::path env_or(const char* name, const std::filesystem::path& fallback) {
    const char* v = std::getenv(name);
    if (v && *v && std::filesystem::path(v).is_absolute()) return v;
    return fallback;
}

std::filesystem::path special(GUserDirectory which) {
    const char* p = g_get_user_special_dir(which);
    return p ? std::filesystem::path(p) : std::filesystem::path();
}

}  // namespace

bool covers_home(const std::filesystem::path& folder, const std::filesystem::path& home) {
    if (folder.empty()) return false;
    std::error_code ec;
    const auto f = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return true;
    const auto h = std::filesystem::weakly_canonical(home, ec);
    if (ec) return true;
    const auto rel = h.lexically_relative(f);
    // home is the folder itself or beneath it: "", ".", or a path without "..".
    return !rel.empty() && (rel == "." || *rel.begin() != "..");
}

AppPaths AppPaths::from_environment() {
    AppPaths p;
    p.home = g_get_home_dir();
    p.data = env_or("XDG_DATA_HOME", p.home / ".local/share") / kAppIdentifier;
    p.state = env_or("XDG_STATE_HOME", p.home / ".local/state") / kAppIdentifier;
    p.cache = env_or("XDG_CACHE_HOME", p.home / ".cache") / kAppIdentifier;
    p.desktop = special(G_USER_DIRECTORY_DESKTOP);
    p.documents = special(G_USER_DIRECTORY_DOCUMENTS);
    p.downloads = special(G_USER_DIRECTORY_DOWNLOAD);
    // GLib answers the home folder itself when a folder is disabled: no scope may then cover the
    // whole home folder (nor a folder above it), however the path is written.
    for (auto* folder : {&p.desktop, &p.documents, &p.downloads}) {
        if (covers_home(*folder, p.home)) folder->clear();
    }
    return p;
}

}  // namespace grelune
