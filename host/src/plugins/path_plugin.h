#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/app_paths.h"
#include "plugins/plugin.h"

namespace grelune {

// "plugin:path|…": the application's and the user's folders, and text operations on paths.
// Nothing here touches the disk, so it answers at once on the calling thread.
class PathPlugin final : public Plugin {
public:
    explicit PathPlugin(AppPaths paths);

    std::string_view name() const override { return "path"; }
    void invoke(std::string_view operation, const Json& args, Responder done) override;
    Outcome run(std::string_view operation, const Json& args) const;

private:
    Outcome resolve_directory(const std::string& directory) const;

    AppPaths paths_;
};

// The text operations, POSIX paths with "/" as separator.
std::string path_join(const std::vector<std::string>& parts);
std::string path_resolve(const std::vector<std::string>& parts);  // against the current folder
std::string path_normalize(std::string_view path);
std::string path_dirname(std::string_view path);
std::string path_extname(std::string_view path);  // ".pdf", or empty
std::string path_basename(std::string_view path, std::string_view ext = {});

}  // namespace grelune
