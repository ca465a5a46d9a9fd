/*
 * Runs the dialog plugin's operations against a scripted backend and checks the answer given to
 * the caller, the request handed to the backend and the grants that a chosen path leaves behind. A
 * test sets the backend's chosen paths, invokes an operation, then asks a scope built from the
 * same grant store which paths it resolves. The backend answers inside the call itself, so the
 * tests need no event loop and no waiting.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin_fixture.h"
#include "plugins/dialog_plugin.h"
#include "plugins/grants.h"

namespace fs = std::filesystem;
using grelune::testing::TempHome;

namespace grelune {
namespace {

// Answers every dialog at once with what the test chose, remembering the requests.
class ScriptedDialogs final : public DialogBackend {
public:
    void message(std::string title, std::string text, MessageKind kind, std::function<void()> done) override {
        messages.push_back({title, text, kind});
        done();
    }
    void open(OpenRequest request, std::function<void(std::vector<fs::path>)> done) override {
        opened.push_back(request);
        done(chosen);
    }
    void save(SaveRequest request, std::function<void(std::optional<fs::path>)> done) override {
        saved.push_back(request);
        // A save yields at most one path, so just the first chosen one counts; an empty list
        // stands for a cancelled dialog and becomes nullopt.
        done(chosen.empty() ? std::nullopt : std::optional<fs::path>(chosen.front()));
    }

    struct Message {
        std::string title, text;
        MessageKind kind;
    };
    // Shared by open and save, and kept between calls: a test that wants a cancelled dialog after
    // a successful one has to clear it.
    std::vector<fs::path> chosen;
    std::vector<Message> messages;
    std::vector<OpenRequest> opened;
    std::vector<SaveRequest> saved;
};

class DialogPluginTest : public ::testing::Test {
protected:
    DialogPluginTest() : grants(home.paths().grants_file()), dialog(backend, grants) {
        fs::create_directories(home.root() / "usb/rapports");
        TempHome::write(home.root() / "usb/a.zip", "zip");
        TempHome::write(home.root() / "usb/b.zip", "zip");
    }

    Outcome call(std::string_view op, const Json& args) {
        // The callback writes to this local by reference, which works because the scripted backend
        // calls done before invoke returns.
        std::optional<Outcome> answer;
        dialog.invoke(op, args, [&](Outcome o) { answer = std::move(o); });
        EXPECT_TRUE(answer.has_value());
        // EXPECT does not stop the test, so a missing answer is turned into a failure instead of
        // reading an empty optional.
        return answer.value_or(Outcome::failure("no answer"));
    }

    // Declaration order matters: grants takes its file path from home, and dialog is built from
    // backend and grants, so each must exist before the next.
    TempHome home;
    ScriptedDialogs backend;
    GrantStore grants;
    DialogPlugin dialog;
};

TEST_F(DialogPluginTest, AChosenFolderIsGrantedWithItsContentsAndKeptBeforeTheAnswer) {
    const fs::path folder = home.root() / "usb/rapports";
    backend.chosen = {folder};
    std::optional<Outcome> answer;
    bool kept_when_answered = false;
    dialog.invoke("open", {{"directory", true}, {"recursive", true}, {"title", "choisir le dossier d'enregistrement"},
                           {"defaultPath", home.paths().data.native()}},
                  [&](Outcome o) {
                      // A second store opened on the same file, inside the callback, shows what is
                      // on disk at the moment of the answer. Looking at the fixture's own store,
                      // or looking after the call, would not prove that the grant was written
                      // first.
                      kept_when_answered = GrantStore(home.paths().grants_file()).grants().size() == 1;
                      answer = std::move(o);
                  });
    ASSERT_TRUE(answer && answer->ok);
    EXPECT_EQ(answer->value, folder.native());
    EXPECT_TRUE(kept_when_answered);
    ASSERT_EQ(backend.opened.size(), 1u);
    EXPECT_TRUE(backend.opened[0].directory);
    EXPECT_EQ(backend.opened[0].title, "choisir le dossier d'enregistrement");
    EXPECT_EQ(backend.opened[0].default_path, home.paths().data);
    // The fixture creates neither 1-Lea nor cr.pdf: a recursive grant has to cover paths two
    // levels down that do not exist yet.
    EXPECT_TRUE(file_system_scope(home.paths(), grants).resolve((folder / "1-Lea/cr.pdf").native()));
}

TEST_F(DialogPluginTest, AFolderWithoutRecursionIsGrantedAlone) {
    const fs::path folder = home.root() / "usb/rapports";
    backend.chosen = {folder};
    ASSERT_TRUE(call("open", {{"directory", true}}).ok);
    Scope scope = file_system_scope(home.paths(), grants);
    EXPECT_TRUE(scope.resolve(folder.native()));
    // Without "recursive" the folder itself resolves, but even a direct child is refused.
    EXPECT_FALSE(scope.resolve((folder / "cr.pdf").native()));
}

TEST_F(DialogPluginTest, OpenAnswersOnePathSeveralOrNothing) {
    backend.chosen = {home.root() / "usb/a.zip", home.root() / "usb/b.zip"};
    Outcome several = call("open", {{"multiple", true},
                                    {"filters", {{{"name", "archive"}, {"extensions", {"zip"}}}}}});
    // With "multiple" the value is an array in the order chosen, and each file gets its own grant,
    // hence two grants below.
    EXPECT_EQ(several.value, (Json{(home.root() / "usb/a.zip").native(), (home.root() / "usb/b.zip").native()}));
    ASSERT_EQ(backend.opened[0].filters.size(), 1u);
    EXPECT_EQ(backend.opened[0].filters[0].extensions, std::vector<std::string>{"zip"});
    EXPECT_EQ(grants.grants().size(), 2u);

    backend.chosen = {home.root() / "usb/a.zip"};
    // Without "multiple" the value is the bare path string, not an array of one.
    EXPECT_EQ(call("open", Json::object()).value, (home.root() / "usb/a.zip").native());

    backend.chosen.clear();
    // Cancelling gives null in both modes; "multiple" does not turn it into an empty array.
    EXPECT_TRUE(call("open", {{"multiple", true}}).value.is_null());
    EXPECT_TRUE(call("open", Json::object()).value.is_null());
}

TEST_F(DialogPluginTest, ASavedPathIsGrantedAsAFile) {
    const fs::path target = home.root() / "usb/grelune-2026-05-01.zip";
    backend.chosen = {target};
    EXPECT_EQ(call("save", {{"defaultPath", "grelune-2026-05-01.zip"}}).value, target.native());
    Scope scope = file_system_scope(home.paths(), grants);
    EXPECT_TRUE(scope.resolve(target.native()));
    // The grant covers the chosen file alone, so a sibling in the same folder stays out of reach.
    EXPECT_FALSE(scope.resolve((home.root() / "usb/other.zip").native()));

    backend.chosen.clear();
    // A cancelled save is a success with a null value, so callers must test the value and not just
    // ok.
    Outcome cancelled = call("save", Json::object());
    EXPECT_TRUE(cancelled.ok);
    EXPECT_TRUE(cancelled.value.is_null());
}

TEST_F(DialogPluginTest, MessagesAndMalformedCalls) {
    EXPECT_TRUE(call("message", {{"message", "sauvegarde terminée"}, {"kind", "warning"}}).ok);
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0].text, "sauvegarde terminée");
    EXPECT_EQ(backend.messages[0].kind, DialogBackend::MessageKind::Warning);

    // An unknown kind is refused with the accepted values listed, rather than replaced by a
    // default.
    EXPECT_EQ(call("message", {{"message", "x"}, {"kind", "fatal"}}).error,
              "invalid argument `kind`: expected info, warning or error");
    EXPECT_EQ(call("message", Json::object()).error, "missing required argument `message`");
    EXPECT_FALSE(call("open", {{"filters", "zip"}}).ok);
    EXPECT_EQ(call("ask", Json::object()).error, "unknown operation plugin:dialog|ask");
    // Still the one message from the first call, and no open request: malformed arguments are
    // refused before the backend is reached.
    EXPECT_EQ(backend.messages.size(), 1u);
    EXPECT_TRUE(backend.opened.empty());
}

}  // namespace
}  // namespace grelune
