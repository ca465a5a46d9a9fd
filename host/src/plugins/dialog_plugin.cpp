/*
 * Turns the page's dialog calls into requests to the native backend and sends the user's choice
 * back as JSON. Arguments are parsed before the backend is called, so a malformed call fails
 * without a dialog appearing. A chosen path is added to the grant store first and reported second.
 * The callbacks may run after invoke has returned and hold a bare `this`, so the plug-in and its
 * grant store must outlive an open dialog.
 */
#include "plugins/dialog_plugin.h"

#include <memory>

#include "plugins/codec.h"
#include "plugins/plugin_args.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

using Backend = DialogBackend;

// A missing kind counts as info, but an unknown word throws rather than falling back to it.
Backend::MessageKind message_kind(const Json& args) {
    auto kind = optional_text_arg(args, "kind").value_or("info");
    if (kind == "info") return Backend::MessageKind::Info;
    if (kind == "warning") return Backend::MessageKind::Warning;
    if (kind == "error") return Backend::MessageKind::Error;
    throw OperationError("invalid argument `kind`: expected info, warning or error");
}

// A missing or null list means no filters. An entry may lack its name or extensions, which then
// stay empty, but one entry that is not an object fails the whole call.
std::vector<Backend::Filter> filters(const Json& args) {
    std::vector<Backend::Filter> out;
    if (!args.contains("filters") || args["filters"].is_null()) return out;
    const Json& list = args["filters"];
    auto bad = [] { return OperationError("invalid argument `filters`: expected [{name, extensions}]"); };
    if (!list.is_array()) throw bad();
    for (const Json& f : list) {
        if (!f.is_object()) throw bad();
        Backend::Filter filter{optional_text_arg(f, "name").value_or(""), {}};
        if (f.contains("extensions")) filter.extensions = text_list_arg(f, "extensions");
        out.push_back(std::move(filter));
    }
    return out;
}

// An empty string counts as no default path.
std::optional<fs::path> default_path(const Json& args) {
    auto p = optional_text_arg(args, "defaultPath");
    if (!p || p->empty()) return std::nullopt;
    return fs::path(*p);
}

// The page receives paths as JSON text, which must be UTF-8.
Json path_text(const fs::path& p) { return to_valid_utf8(p.native()); }

}  // namespace

DialogPlugin::DialogPlugin(DialogBackend& backend, GrantStore& grants) : backend_(backend), grants_(grants) {}

void DialogPlugin::invoke(std::string_view op, const Json& args, Responder done) {
    // A malformed call is answered here; a well-formed one when its dialog closes.
    Outcome refused = run_operation([&]() -> Outcome {
        if (op == "message") message(args, done);
        else if (op == "open") open(args, done);
        else if (op == "save") save(args, done);
        else return Outcome::failure("unknown operation plugin:dialog|" + std::string(op));
        return Outcome::success();
    });
    // Success here only means that the request was handed on. It is not sent, because the dialog's
    // callback answers through its own copy of `done` and the page would otherwise get two
    // answers.
    if (!refused.ok) done(std::move(refused));
}

void DialogPlugin::message(const Json& args, Responder done) {
    std::string text = text_arg(args, "message");
    std::string title = optional_text_arg(args, "title").value_or("Grelune");
    auto kind = message_kind(args);
    backend_.message(std::move(title), std::move(text), kind, [done] { done(Outcome::success()); });
}

void DialogPlugin::open(const Json& args, Responder done) {
    Backend::OpenRequest request{optional_text_arg(args, "title").value_or(""), flag_arg(args, "directory"),
                                 flag_arg(args, "multiple"), default_path(args), filters(args)};
    // `recursive` is looked at only for a folder request; for files it is ignored.
    Grant::Kind kind = !request.directory          ? Grant::Kind::File
                       : flag_arg(args, "recursive") ? Grant::Kind::FolderRecursive
                                                     : Grant::Kind::Folder;
    // Copied out because `request` is moved into the backend call, while the callback still needs
    // the flag.
    bool multiple = request.multiple;
    backend_.open(std::move(request), [this, kind, multiple, done](std::vector<fs::path> chosen) {
        // Cancelling is a success without a value, not an error.
        if (chosen.empty()) return done(Outcome::success());
        // Trimmed before the loop, so that no path is granted beyond the one the page is told
        // about.
        if (!multiple) chosen.resize(1);
        Json answer = Json::array();
        for (const fs::path& p : chosen) {
            grants_.add(p, kind);
            answer.push_back(path_text(p));
        }
        // With `multiple` set, even a single path is answered as an array of one; without it, the
        // answer is a plain string.
        done(Outcome::success(multiple ? std::move(answer) : std::move(answer[0])));
    });
}

void DialogPlugin::save(const Json& args, Responder done) {
    Backend::SaveRequest request{optional_text_arg(args, "title").value_or(""), default_path(args), filters(args)};
    backend_.save(std::move(request), [this, done](std::optional<fs::path> chosen) {
        if (!chosen) return done(Outcome::success());
        grants_.add(*chosen, Grant::Kind::File);
        done(Outcome::success(path_text(*chosen)));
    });
}

}  // namespace grelune
