/*
 * Decides whether a path given as text may be used, by working out where it really leads and
 * matching that against folder rules. A Scope canonicalises the text, asks the veto, then the
 * rules, and hands back the canonical path to act on. Folders added here go through the same
 * canonicalisation, so both sides compare like with like. The factories at the end capture the
 * paths by copy but the grant store by reference.
 */
#include "plugins/scope.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "lib/app_paths.h"
#include "plugins/grants.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

// "/a/b/" and "/a/b" are one folder; only the root keeps its separator.
fs::path without_trailing_separator(fs::path p) {
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

// The trailing separator goes here so that canonical_entry finds "b" as the last name of "/a/b/",
// not an empty one that would make it follow a link.
std::optional<fs::path> checked_absolute(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path p{std::string(text)};
    if (!p.is_absolute()) return std::nullopt;
    return without_trailing_separator(std::move(p));
}

void add_folder(std::vector<ScopeRule>& rules, const fs::path& root, bool self, bool beneath) {
    if (root.empty()) return;  // a folder the user does not have (no Desktop, say)
    // A root that cannot be resolved adds no rule, so it admits nothing; one that does not exist
    // yet still gets its rule.
    if (auto c = canonical_path(root.native())) rules.push_back({*c, self, beneath});
}

bool inside_or_at(const fs::path& p, const fs::path& root) { return p == root || is_beneath(p, root); }

}  // namespace

std::optional<fs::path> canonical_path(std::string_view text) {
    auto p = checked_absolute(text);
    if (!p) return std::nullopt;
    // Component by component, as the kernel will walk it: each link followed where it exists.
    fs::path resolved = "/";
    // Once a component is missing, the names after it are appended as written, without asking the
    // disk.
    bool missing = false;
    for (const fs::path& part : p->relative_path()) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Beneath a missing folder ".." cannot be judged: a link made there later would decide.
            if (missing) return std::nullopt;
            // At the root this stays "/", so "/../a" becomes "/a".
            resolved = resolved.parent_path();  // holds no links: ".." is its parent
            continue;
        }
        fs::path next = resolved / part;
        if (missing) {
            resolved = std::move(next);
            continue;
        }
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0) {
            // Only an absent name may pass as missing; no permission, or a file used as a folder,
            // refuses the path.
            if (errno != ENOENT) return std::nullopt;
            missing = true;
            resolved = std::move(next);
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            // A dangling link would have a write create its target, wherever that is.
            std::error_code ec;
            fs::path target = fs::canonical(next, ec);
            if (ec) return std::nullopt;
            resolved = std::move(target);
        } else {
            resolved = std::move(next);
        }
    }
    return resolved;
}

std::optional<fs::path> canonical_entry(std::string_view text) {
    auto p = checked_absolute(text);
    if (!p) return std::nullopt;
    fs::path name = p->filename();
    // These name no entry of their own, so the whole path is resolved instead.
    if (name.empty() || name == "." || name == "..") return canonical_path(text);
    auto parent = canonical_path(p->parent_path().native());
    if (!parent) return std::nullopt;
    return *parent / name;
}

bool is_beneath(const fs::path& path, const fs::path& root) {
    // Root /a/b against /a/b/c stops with the root used up and "c" left: beneath. Against /a/b
    // both are used up: not beneath.
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end() && p != path.end();
}

bool ScopeRule::admits(const fs::path& canonical) const {
    return (self && canonical == root) || (beneath && is_beneath(canonical, root));
}

Scope::Scope(Rules rules, Veto veto) : rules_(std::move(rules)), veto_(std::move(veto)) {}

bool Scope::admits(const fs::path& canonical) const {
    if (veto_ && veto_(canonical)) return false;
    // A path that no rule matches is refused, so an empty list admits nothing.
    auto rules = rules_();
    return std::any_of(rules.begin(), rules.end(), [&](const ScopeRule& r) { return r.admits(canonical); });
}

std::optional<fs::path> Scope::resolve(std::string_view text) const {
    auto c = canonical_path(text);
    if (!c || !admits(*c)) return std::nullopt;
    return c;
}

// For a link, the rules judge the place of the link itself, not its target.
std::optional<fs::path> Scope::resolve_entry(std::string_view text) const {
    auto c = canonical_entry(text);
    if (!c || !admits(*c)) return std::nullopt;
    return c;
}

Scope file_system_scope(const AppPaths& paths, const GrantStore& grants) {
    return Scope([paths, &grants] {
        std::vector<ScopeRule> rules;
        add_folder(rules, paths.data, true, true);  // $APPDATA = $APPLOCALDATA, and beneath
        // With `self` false, this rule covers what the folder holds but not the folder itself.
        add_folder(rules, paths.desktop, false, true);
        add_folder(rules, paths.documents, false, true);
        add_folder(rules, paths.downloads, false, true);
        auto granted = grants.rules();
        rules.insert(rules.end(), granted.begin(), granted.end());
        return rules;
    });
}

Scope asset_scope(const AppPaths& paths, const GrantStore& grants) {
    return Scope([paths, &grants] {
        std::vector<ScopeRule> rules;
        add_folder(rules, paths.data / "photos", false, true);
        auto granted = grants.rules();
        rules.insert(rules.end(), granted.begin(), granted.end());
        return rules;
    });
}

Scope opener_scope(const AppPaths& paths, const GrantStore& grants) {
    auto rules = [paths, &grants] {
        std::vector<ScopeRule> rules;
        add_folder(rules, paths.data / "exports", true, true);
        for (const Grant& g : grants.grants()) {
            // Grants for single files are skipped, unlike in the other two scopes.
            if (g.is_folder()) rules.push_back(g.rule());
        }
        return rules;
    };
    // Inside the data folder only the default export folder opens: never the database.
    auto veto = [paths](const fs::path& p) {
        auto data = canonical_path(paths.data.native());
        auto exports = canonical_path((paths.data / "exports").native());
        // When either folder cannot be resolved the two cannot be told apart, so everything is
        // refused.
        if (!data || !exports) return true;
        // This holds even under a granted folder: data/photos/a is vetoed, data/exports/a is left
        // to the rules.
        return inside_or_at(p, *data) && !inside_or_at(p, *exports);
    };
    return Scope(std::move(rules), std::move(veto));
}

}  // namespace grelune
