#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "plugins/scope.h"

namespace grelune {

// A path that the user chose in a dialog, admitted by the file-system and asset scopes.
struct Grant {
    enum class Kind { File, Folder, FolderRecursive };
    std::filesystem::path path;  // canonical
    Kind kind = Kind::File;

    ScopeRule rule() const;
    bool is_folder() const { return kind != Kind::File; }
};

// The run-time grants, kept in a JSON file of the state folder (outside every scope the page
// may write) and restored at start. Thread-safe.
class GrantStore {
public:
    // Restores the grants of `file`; a missing, unreadable or malformed file holds none.
    explicit GrantStore(std::filesystem::path file);
    GrantStore(const GrantStore&) = delete;
    GrantStore& operator=(const GrantStore&) = delete;

    // Adds a grant (widening one of the same path) and rewrites the file before returning.
    // False when the path cannot be resolved (nothing is added) or the file could not be
    // written (the grant then holds until the application quits).
    bool add(const std::filesystem::path& path, Grant::Kind kind);

    std::vector<Grant> grants() const;
    std::vector<ScopeRule> rules() const;

private:
    bool save_locked() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<Grant> grants_;
};

}  // namespace grelune
