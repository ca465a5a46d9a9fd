#pragma once

#include <memory>

#include "lib/task_pool.h"
#include "plugins/database_files.h"
#include "plugins/plugin.h"
#include "plugins/scope.h"

namespace grelune {

// "plugin:fs|…": file operations on paths of the file-system scope, run on the task pool.
// Contents travel as raw bytes through `invoke_bytes` (read_file, write_file), or as Base64
// text inside a message.
class FsPlugin final : public Plugin {
public:
    // `database`, when given, keeps writes, copies and removes off the open database's files.
    FsPlugin(TaskPool& tasks, Scope scope, std::shared_ptr<const DatabaseFiles> database = nullptr);

    std::string_view name() const override { return "fs"; }
    void invoke(std::string_view operation, const Json& args, Responder done) override;
    bool invoke_bytes(std::string_view operation, const Json& args, BodyReader body, BytesResponder done) override;

    // One operation on the calling thread.
    Outcome run(std::string_view operation, const Json& args) const;

private:
    Outcome exists(const Json& args) const;
    Outcome mkdir(const Json& args) const;
    Outcome read_dir(const Json& args) const;
    Outcome read_file(const Json& args) const;
    Outcome read_text_file(const Json& args) const;
    Outcome write_file(const Json& args) const;
    void write_checked(const std::string& given, const std::string& bytes, bool append) const;
    Outcome remove(const Json& args) const;
    Outcome copy_file(const Json& args) const;

    std::filesystem::path checked(const std::string& given) const;
    // As checked, for a path about to be written, copied onto or removed.
    std::filesystem::path writable(const std::filesystem::path& p, const std::string& given) const;
    // Reads a file of the scope whole; throws the plug-in's error texts.
    void read_checked(const std::string& given, std::string& bytes, unsigned* mode = nullptr) const;
    // Whether an opened file is where the scope admits it.
    bool admitted(const std::filesystem::path& real) const { return scope_.admits(real); }

    TaskPool& tasks_;
    Scope scope_;
    std::shared_ptr<const DatabaseFiles> database_;
};

}  // namespace grelune
