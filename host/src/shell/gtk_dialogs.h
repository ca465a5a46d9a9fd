#pragma once

#include "plugins/dialog_plugin.h"

namespace grelune {

// Native dialogs on GTK 3: GtkFileChooserNative for files and folders (the desktop portal
// when there is one), GtkMessageDialog for messages. May be called from any thread; the
// dialogs always run on the GTK main thread, over the application's window.
class GtkDialogBackend final : public DialogBackend {
public:
    void message(std::string title, std::string text, MessageKind kind, std::function<void()> done) override;
    void open(OpenRequest request, std::function<void(std::vector<std::filesystem::path>)> done) override;
    void save(SaveRequest request, std::function<void(std::optional<std::filesystem::path>)> done) override;
};

}  // namespace grelune
