#pragma once

#include <filesystem>

#include "plugins/dialog_plugin.h"

namespace grelune {

// For a window driven by automation only: file dialogs answer from a file instead of asking.
// Its text is the path to answer (for "open", several paths on several lines); an empty or
// missing file answers as a cancelled dialog. Messages go to the real backend.
class ScriptedFileDialogs final : public DialogBackend {
public:
    ScriptedFileDialogs(DialogBackend& messages, std::filesystem::path answers)
        : messages_(messages), answers_(std::move(answers)) {}

    void message(std::string title, std::string text, MessageKind kind, std::function<void()> done) override {
        messages_.message(std::move(title), std::move(text), kind, std::move(done));
    }
    void open(OpenRequest request, std::function<void(std::vector<std::filesystem::path>)> done) override;
    void save(SaveRequest request, std::function<void(std::optional<std::filesystem::path>)> done) override;

private:
    std::vector<std::filesystem::path> answers() const;

    DialogBackend& messages_;
    const std::filesystem::path answers_;
};

}  // namespace grelune
