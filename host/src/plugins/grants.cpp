/*
 * Holds the granted paths in memory and mirrors them to a JSON file. The constructor loads that
 * file, checking each entry afresh; add changes the list and rewrites the whole file while holding
 * the mutex. grants and rules return copies made under the same mutex, so a caller is not affected
 * by later additions.
 */
#include "plugins/grants.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "lib/outcome.h"
#include "plugins/file_io.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

// The order must match Grant::Kind, because both conversions below use the position as the enum
// value. The names are also stored in the file, so renaming one makes existing entries unreadable.
constexpr const char* kKindNames[] = {"file", "folder", "folder-recursive"};

const char* kind_name(Grant::Kind k) { return kKindNames[static_cast<int>(k)]; }

std::optional<Grant::Kind> kind_from(const std::string& name) {
    for (int i = 0; i < 3; ++i) {
        if (name == kKindNames[i]) return static_cast<Grant::Kind>(i);
    }
    return std::nullopt;
}

std::vector<Grant> parse_grants(const std::string& text) {
    std::vector<Grant> out;
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("grants") || !doc["grants"].is_array()) return out;
    for (const Json& item : doc["grants"]) {
        // One bad entry is skipped by itself; the rest of the list is still restored.
        if (!item.is_object() || !item.contains("path") || !item["path"].is_string() || !item.contains("kind") ||
            !item["kind"].is_string()) {
            continue;
        }
        fs::path path = item["path"].get<std::string>();
        auto kind = kind_from(item["kind"].get<std::string>());
        // Only what add() could have written, an absolute canonical path, and only while it still
        // is one: a folder since replaced by a link to elsewhere is no longer what was chosen.
        if (!kind || !path.is_absolute() || path.lexically_normal() != path) continue;
        if (auto now = canonical_path(path.native()); !now || *now != path) continue;
        out.push_back({std::move(path), *kind});
    }
    return out;
}

}  // namespace

// File and Folder give the same rule; only FolderRecursive sets the last field.
ScopeRule Grant::rule() const { return {path, true, kind == Kind::FolderRecursive}; }

GrantStore::GrantStore(fs::path file) : file_(std::move(file)) {
    std::string text;
    // An error code tests true on failure, so the list is filled only after a complete read.
    if (!read_whole_file(file_, text)) grants_ = parse_grants(text);
}

bool GrantStore::add(const fs::path& path, Grant::Kind kind) {
    auto canonical = canonical_path(path.native());
    if (!canonical) return false;
    std::lock_guard lock(mutex_);
    auto same = std::find_if(grants_.begin(), grants_.end(), [&](const Grant& g) { return g.path == *canonical; });
    // A Folder choice after FolderRecursive changes nothing, while FolderRecursive after Folder
    // widens the entry.
    if (same == grants_.end()) {
        grants_.push_back({*canonical, kind});
    } else if (!(same->kind == Grant::Kind::FolderRecursive && kind == Grant::Kind::Folder)) {
        // A later choice of the same path says what it is now; a folder's contents stay granted.
        same->kind = kind;
    }
    return save_locked();
}

std::vector<Grant> GrantStore::grants() const {
    std::lock_guard lock(mutex_);
    return grants_;
}

std::vector<ScopeRule> GrantStore::rules() const {
    std::lock_guard lock(mutex_);
    std::vector<ScopeRule> out;
    out.reserve(grants_.size());
    for (const Grant& g : grants_) out.push_back(g.rule());
    return out;
}

// The caller must hold mutex_, since this walks grants_ without locking.
bool GrantStore::save_locked() const {
    Json list = Json::array();
    for (const Grant& g : grants_) list.push_back({{"path", g.path.native()}, {"kind", kind_name(g.kind)}});
    // The replace handler substitutes path bytes that are not UTF-8; the default one would throw.
    std::string text = Json{{"grants", list}}.dump(2, ' ', false, Json::error_handler_t::replace);
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) return false;
    return !replace_file(file_, text, 0600);
}

}  // namespace grelune
