/*
 * Answers questions about paths by working on their text, without looking at the files they name;
 * only path_resolve may ask the system, for the current folder. The free functions do the work and
 * run maps operation names to them. Since nothing here waits on a file, invoke calls the responder
 * on the caller's thread before it returns.
 */
#include "plugins/path_plugin.h"

#include <filesystem>

#include "plugins/plugin_args.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

// The size test keeps the root: "///" becomes "/", not an empty string.
std::string_view strip_trailing_separators(std::string_view p) {
    while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
    return p;
}

// "/a/b/" gives "b"; the root has no last component and gives an empty view. The result points
// into `path`, so it must not outlive that text.
std::string_view last_component(std::string_view path) {
    std::string_view p = strip_trailing_separators(path);
    if (p == "/") return {};
    auto slash = p.rfind('/');
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

}  // namespace

std::string path_normalize(std::string_view path) {
    if (path.empty()) return ".";
    // "a/./b/../c" becomes "a/c", and a trailing slash stays. Links are not followed: ".." simply
    // cancels the name before it.
    std::string out = fs::path(std::string(path)).lexically_normal().native();
    return out.empty() ? "." : out;
}

std::string path_join(const std::vector<std::string>& parts) {
    // Every part is appended, an absolute one too: "/a" and "/b" join as "/a/b".
    std::string joined;
    for (const std::string& part : parts) {
        // Skipping empty parts keeps {"", "a"} as "a" rather than "/a". If all parts are empty,
        // path_normalize turns the result into ".".
        if (part.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return path_normalize(joined);
}

std::string path_resolve(const std::vector<std::string>& parts) {
    // From the right, up to the first absolute part; the current folder when there is none.
    std::string resolved;
    // {"/x", "/a", "b", "../c"} grows from "../c" to "b/../c" to "/a/b/../c" and stops there, so
    // "/x" is ignored and the result is "/a/c".
    for (auto it = parts.rbegin(); it != parts.rend() && (resolved.empty() || resolved.front() != '/'); ++it) {
        if (it->empty()) continue;
        resolved = resolved.empty() ? *it : *it + "/" + resolved;
    }
    if (resolved.empty() || resolved.front() != '/') {
        std::error_code ec;
        std::string cwd = fs::current_path(ec).native();
        resolved = resolved.empty() ? cwd : cwd + "/" + resolved;
    }
    // Unlike path_normalize and path_join, the result carries no trailing slash, except for the
    // root itself.
    return std::string(strip_trailing_separators(path_normalize(resolved)));
}

std::string path_dirname(std::string_view path) {
    std::string_view p = strip_trailing_separators(path);
    auto slash = p.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // The second strip handles doubled slashes: "a//b" leaves "a/" and then "a". For "/a" nothing
    // is left before the slash, which means the root.
    std::string_view parent = strip_trailing_separators(p.substr(0, slash));
    return parent.empty() ? "/" : std::string(parent);
}

std::string path_extname(std::string_view path) {
    std::string_view name = last_component(path);
    auto dot = name.rfind('.');
    // ".bashrc" is a name, not an extension.
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    return std::string(name.substr(dot));
}

std::string path_basename(std::string_view path, std::string_view ext) {
    std::string_view name = last_component(path);
    // `ext` is removed only if something remains: "a.txt" with ".txt" gives "a", while a file
    // named ".txt" keeps its name.
    if (!ext.empty() && name.size() > ext.size() && name.ends_with(ext)) name.remove_suffix(ext.size());
    return std::string(name);
}

PathPlugin::PathPlugin(AppPaths paths) : paths_(std::move(paths)) {}

void PathPlugin::invoke(std::string_view operation, const Json& args, Responder done) { done(run(operation, args)); }

Outcome PathPlugin::run(std::string_view op, const Json& args) const {
    return run_operation([&]() -> Outcome {
        if (op == "resolve_directory") return resolve_directory(text_arg(args, "directory"));
        if (op == "join") return Outcome::success(path_join(text_list_arg(args, "paths")));
        if (op == "resolve") return Outcome::success(path_resolve(text_list_arg(args, "paths")));
        if (op == "normalize") return Outcome::success(path_normalize(text_arg(args, "path")));
        if (op == "dirname") return Outcome::success(path_dirname(text_arg(args, "path")));
        if (op == "extname") return Outcome::success(path_extname(text_arg(args, "path")));
        if (op == "basename") {
            return Outcome::success(path_basename(text_arg(args, "path"), optional_text_arg(args, "ext").value_or("")));
        }
        if (op == "is_absolute") {
            std::string p = text_arg(args, "path");
            return Outcome::success(!p.empty() && p.front() == '/');
        }
        return Outcome::failure("unknown operation plugin:path|" + std::string(op));
    });
}

Outcome PathPlugin::resolve_directory(const std::string& directory) const {
    // Points into paths_, so null means an unknown name, while an empty path means a known folder
    // that this user does not have. The two get different error texts.
    const fs::path* folder = nullptr;
    if (directory == "AppConfig" || directory == "AppData" || directory == "AppLocalData") folder = &paths_.data;
    else if (directory == "Desktop") folder = &paths_.desktop;
    else if (directory == "Document") folder = &paths_.documents;
    else if (directory == "Download") folder = &paths_.downloads;
    else if (directory == "Home") folder = &paths_.home;
    if (!folder) return Outcome::failure("unknown directory " + directory);
    if (folder->empty()) return Outcome::failure("the user has no " + directory + " folder");
    return Outcome::success(folder->native());
}

}  // namespace grelune
