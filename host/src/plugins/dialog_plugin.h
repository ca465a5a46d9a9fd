#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plugins/grants.h"
#include "plugins/plugin.h"

namespace grelune {

// The platform's native dialogs. Each call answers exactly once through its callback, from any
// thread, once the user has closed the dialog.
class DialogBackend {
public:
    enum class MessageKind { Info, Warning, Error };
    struct Filter {
        std::string name;
        std::vector<std::string> extensions;  // without the dot; "*" for every file
    };
    struct OpenRequest {
        std::string title;
        bool directory = false;
        bool multiple = false;
        std::optional<std::filesystem::path> default_path;
        std::vector<Filter> filters;
    };
    struct SaveRequest {
        std::string title;
        std::optional<std::filesystem::path> default_path;
        std::vector<Filter> filters;
    };

    virtual ~DialogBackend() = default;
    virtual void message(std::string title, std::string text, MessageKind kind, std::function<void()> done) = 0;
    // The chosen paths; none when the user cancelled.
    virtual void open(OpenRequest request, std::function<void(std::vector<std::filesystem::path>)> done) = 0;
    virtual void save(SaveRequest request, std::function<void(std::optional<std::filesystem::path>)> done) = 0;
};

// "plugin:dialog|…": message, open and save. A chosen path becomes a run-time grant, saved
// before the page hears of it.
class DialogPlugin final : public Plugin {
public:
    DialogPlugin(DialogBackend& backend, GrantStore& grants);

    std::string_view name() const override { return "dialog"; }
    void invoke(std::string_view operation, const Json& args, Responder done) override;

private:
    void message(const Json& args, Responder done);
    void open(const Json& args, Responder done);
    void save(const Json& args, Responder done);

    DialogBackend& backend_;
    GrantStore& grants_;
};

}  // namespace grelune
