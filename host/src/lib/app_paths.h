#pragma once

#include <filesystem>

namespace grelune {

inline constexpr const char* kAppIdentifier = "fr.grelune";

// Folders of the application and of the user. On Linux the configuration, data and local data
// folders are one folder, as on macOS; the grants file and the web view's own data live in
// `state` and `cache`, outside every folder the page may write.
struct AppPaths {
    std::filesystem::path data;       // $APPCONFIG = $APPDATA = $APPLOCALDATA
    std::filesystem::path state;      // run-time grants
    std::filesystem::path cache;      // web view data and cache
    std::filesystem::path home;
    std::filesystem::path desktop;    // empty when the user has none
    std::filesystem::path documents;
    std::filesystem::path downloads;

    // From XDG_DATA_HOME, XDG_STATE_HOME, XDG_CACHE_HOME and the user's special folders.
    static AppPaths from_environment();

    std::filesystem::path database() const { return data / "grelune.db"; }
    std::filesystem::path grants_file() const { return state / "grants.json"; }
};

// Whether a user folder is the home folder itself or a folder above it (as GLib answers for a
// disabled folder): such a folder is left out of every scope.
bool covers_home(const std::filesystem::path& folder, const std::filesystem::path& home);

}  // namespace grelune
