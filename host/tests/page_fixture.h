#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/app_paths.h"
#include "lib/command_registry.h"
#include "lib/migrations.h"
#include "lib/router.h"
#include "lib/task_pool.h"
#include "plugin_fixture.h"
#include "plugins/database_files.h"
#include "plugins/fs_plugin.h"
#include "plugins/grants.h"
#include "plugins/opener_plugin.h"
#include "plugins/path_plugin.h"
#include "plugins/sql_plugin.h"

namespace grelune::testing {

// Keeps what would have been opened instead of opening it; answers `error` (empty: success).
class RecordingLauncher final : public Launcher {
public:
    std::string launch(const std::string& uri) override {
        std::lock_guard lock(mutex);
        launched.push_back(uri);
        return error;
    }
    std::mutex mutex;
    std::vector<std::string> launched;
    std::string error;
};

// The plug-ins the page is given, over the user's folders of `paths`.
inline std::vector<std::unique_ptr<Plugin>> page_plugins(TaskPool& tasks, const AppPaths& paths,
                                                         const GrantStore& grants,
                                                         std::shared_ptr<Launcher> launcher) {
    auto database = std::make_shared<DatabaseFiles>(paths.database());
    std::vector<std::unique_ptr<Plugin>> plugins;
    plugins.push_back(std::make_unique<FsPlugin>(tasks, file_system_scope(paths, grants), database));
    plugins.push_back(std::make_unique<OpenerPlugin>(tasks, opener_scope(paths, grants), std::move(launcher)));
    plugins.push_back(std::make_unique<SqlPlugin>(paths.database(), migration_list(), SqlPlugin::kConnections,
                                                  SqlPlugin::kStatementLimit, database));
    plugins.push_back(std::make_unique<PathPlugin>(paths));
    return plugins;
}

// Every entry under `root`: its kind, and a file's bytes or a link's target.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const auto st = it->symlink_status();
        out[it->path().native()] = fs::is_symlink(st)         ? "link " + fs::read_symlink(it->path()).native()
                                   : fs::is_directory(st)    ? "folder"
                                   : fs::is_regular_file(st) ? "file " + TempHome::read(it->path())
                                                             : "other";
    }
    return out;
}

// The router over the page's plug-ins, in a home laid with a hostile page's traps: a link from
// Documents out of every scope, a link that dangles there, a named pipe, and a plain notes.txt.
class TrappedHomeTest : public ::testing::Test {
protected:
    TrappedHomeTest() {
        const auto& p = home.paths();
        TempHome::write(p.home / "outside/secret.txt", "secret");
        TempHome::write(p.documents / "notes.txt", "notes");
        std::filesystem::create_directory_symlink(p.home / "outside", p.documents / "link");
        std::filesystem::create_symlink(p.home / "outside/created.txt", p.documents / "dangling");
        ::mkfifo((p.documents / "pipe").c_str(), 0600);
        router = std::make_unique<Router>(commands, page_plugins(tasks, p, grants, launcher));
    }

    TempHome home;
    TaskPool tasks{4};
    CommandRegistry commands{tasks};
    GrantStore grants{home.paths().grants_file()};
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::unique_ptr<Router> router;
};

}  // namespace grelune::testing
