/*
 * Answers file dialogs from a text file read afresh at each request, so its contents may change
 * between dialogs. `done` runs before open or save returns.
 */
#include "plugins/scripted_dialogs.h"

#include <fstream>
#include <string>

namespace grelune {

std::vector<std::filesystem::path> ScriptedFileDialogs::answers() const {
    std::vector<std::filesystem::path> out;
    std::ifstream in(answers_);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.emplace_back(line);
    }
    return out;
}

void ScriptedFileDialogs::open(OpenRequest, std::function<void(std::vector<std::filesystem::path>)> done) {
    done(answers());
}

void ScriptedFileDialogs::save(SaveRequest, std::function<void(std::optional<std::filesystem::path>)> done) {
    auto chosen = answers();
    // Saving takes one path: the first non-empty line, with later ones ignored.
    if (chosen.empty()) return done(std::nullopt);
    done(chosen.front());
}

}  // namespace grelune
