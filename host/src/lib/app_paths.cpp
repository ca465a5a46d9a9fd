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

AppPaths AppPaths::from_environment() {
    AppPaths p;
    p.home = g_get_home_dir();
    p.data = env_or("XDG_DATA_HOME", p.home / ".local/share") / kAppIdentifier;
    p.state = env_or("XDG_STATE_HOME", p.home / ".local/state") / kAppIdentifier;
    p.cache = env_or("XDG_CACHE_HOME", p.home / ".cache") / kAppIdentifier;
    p.desktop = special(G_USER_DIRECTORY_DESKTOP);
    p.documents = special(G_USER_DIRECTORY_DOCUMENTS);
    p.downloads = special(G_USER_DIRECTORY_DOWNLOAD);
    // GLib answers the home folder itself when no Desktop folder is configured: no scope then.
    if (p.desktop == p.home) p.desktop.clear();
    if (p.documents == p.home) p.documents.clear();
    if (p.downloads == p.home) p.downloads.clear();
    return p;
}

}  // namespace grelune
