#pragma once

#include "lib/task_pool.h"
#include "plugins/plugin.h"
#include "plugins/scope.h"

namespace grelune {

// "plugin:fs|…": file operations on paths of the file-system scope, run on the task pool.
// Contents travel as Base64 text.
class FsPlugin final : public Plugin {
public:
    FsPlugin(TaskPool& tasks, Scope scope);

    std::string_view name() const override { return "fs"; }
    void invoke(std::string_view operation, const Json& args, Responder done) override;

    // One operation on the calling thread.
    Outcome run(std::string_view operation, const Json& args) const;

private:
    Outcome exists(const Json& args) const;
    Outcome mkdir(const Json& args) const;
    Outcome read_dir(const Json& args) const;
    Outcome read_file(const Json& args) const;
    Outcome read_text_file(const Json& args) const;
    Outcome write_file(const Json& args) const;
    Outcome remove(const Json& args) const;
    Outcome copy_file(const Json& args) const;

    std::filesystem::path checked(const std::string& given) const;

    TaskPool& tasks_;
    Scope scope_;
};

}  // namespace grelune
