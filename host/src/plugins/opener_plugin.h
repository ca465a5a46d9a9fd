#pragma once

#include <memory>
#include <string>

#include "lib/task_pool.h"
#include "plugins/plugin.h"
#include "plugins/scope.h"

namespace grelune {

// Hands a URI to the user's default application for it.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Empty on success, else the error text. Called from worker threads.
    virtual std::string launch(const std::string& uri) = 0;
};

// Through GIO's default handlers: no shell is involved.
std::shared_ptr<Launcher> make_gio_launcher();

// Only mail, telephone and web addresses leave the application.
bool opener_url_allowed(std::string_view url);

// "plugin:opener|…": open_url, open_path and reveal_item_in_dir, within the opener scope.
class OpenerPlugin final : public Plugin {
public:
    OpenerPlugin(TaskPool& tasks, Scope paths, std::shared_ptr<Launcher> launcher);

    std::string_view name() const override { return "opener"; }
    void invoke(std::string_view operation, const Json& args, Responder done) override;
    Outcome run(std::string_view operation, const Json& args) const;

private:
    Outcome open_url(const std::string& url) const;
    Outcome open_path(const std::string& given, bool reveal) const;

    TaskPool& tasks_;
    Scope paths_;
    std::shared_ptr<Launcher> launcher_;
};

}  // namespace grelune
