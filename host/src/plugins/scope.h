#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace grelune {

struct AppPaths;
class GrantStore;

// The absolute form of `text` with every symbolic link resolved and "." and ".." folded, so that
// a scope check sees where the path really leads. Nothing for an empty or relative path, a path
// holding a NUL byte (the system would cut it short), a ".." after a component that does not
// exist, a dangling link, or a path that cannot be resolved.
std::optional<std::filesystem::path> canonical_path(std::string_view text);

// As canonical_path, but the last component is kept as named rather than followed: the entry
// itself, for removing a symbolic link rather than what it points to.
std::optional<std::filesystem::path> canonical_entry(std::string_view text);

// Whether `path` lies strictly beneath `root`, comparing whole components (/a/bc is not in /a/b).
bool is_beneath(const std::filesystem::path& path, const std::filesystem::path& root);

// A folder or file of a scope and what of it is admitted.
struct ScopeRule {
    std::filesystem::path root;  // canonical
    bool self = true;            // the root itself
    bool beneath = false;        // everything strictly beneath it

    bool admits(const std::filesystem::path& canonical) const;
};

// Allow rules read afresh at every check (so that a run-time grant counts at once), and an
// optional veto that no rule overrides.
class Scope {
public:
    using Rules = std::function<std::vector<ScopeRule>()>;
    using Veto = std::function<bool(const std::filesystem::path&)>;

    explicit Scope(Rules rules, Veto veto = {});

    bool admits(const std::filesystem::path& canonical) const;
    // The canonical path to act on, or nothing when `text` is refused.
    std::optional<std::filesystem::path> resolve(std::string_view text) const;
    std::optional<std::filesystem::path> resolve_entry(std::string_view text) const;

private:
    Rules rules_;
    Veto veto_;
};

// The scopes below read `grants` at every check: the store must outlive them.

// The application's data folder and the user's Desktop, Documents and Downloads (their
// contents), plus the run-time grants.
Scope file_system_scope(const AppPaths& paths, const GrantStore& grants);
// What the asset:// scheme may show: the photos folder's contents, plus the run-time grants.
Scope asset_scope(const AppPaths& paths, const GrantStore& grants);
// What the opener may open: the default export folder and the folders granted through the
// folder dialog; nothing else of the data folder, which holds the database.
Scope opener_scope(const AppPaths& paths, const GrantStore& grants);

}  // namespace grelune
