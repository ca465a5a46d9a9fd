/*
 * Builds a throwaway folder tree with mkdtemp, points the AppPaths fields into it and deletes the
 * whole tree on destruction, so tests can work on real files. The static write and read helpers
 * take whatever path they are given, usually one derived from paths().
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lib/app_paths.h"

namespace grelune::testing {

// A private temporary tree standing for the user's folders and the application's.
class TempHome {
public:
    TempHome() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "grelune-fs-test-XXXXXX").native();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
        root_ = mkdtemp(tmpl.data());
        paths_.home = root_ / "home";
        paths_.data = paths_.home / ".local/share/fr.grelune";
        paths_.state = paths_.home / ".local/state/fr.grelune";
        paths_.cache = paths_.home / ".cache/fr.grelune";
        paths_.desktop = paths_.home / "Desktop";
        paths_.documents = paths_.home / "Documents";
        paths_.downloads = paths_.home / "Downloads";
        // home appears as the parent of these folders; state and cache are named but not created.
        for (const auto& p : {paths_.data, paths_.desktop, paths_.documents, paths_.downloads}) {
            std::filesystem::create_directories(p);
        }
    }
    ~TempHome() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(root_, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const AppPaths& paths() const { return paths_; }

    // Creates `p` (and its folders) holding `text`.
    static void write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
    AppPaths paths_;
};

}  // namespace grelune::testing
