/*
 * Runs file operations chosen by name on the task pool and passes each result to the caller's
 * responder. A path goes through the scope before a file call uses it, and one that is to be
 * changed also goes through writable, which protects the open database. The helpers report failure
 * by throwing OperationError inside run_operation, so the operations themselves read as straight
 * sequences. Message calls enter through run, while raw contents enter through invoke_bytes; both
 * meet in read_checked and write_checked.
 */
#include "plugins/fs_plugin.h"

#include <string>
#include <system_error>

#include "plugins/codec.h"
#include "plugins/file_io.h"
#include "plugins/plugin_args.h"

namespace fs = std::filesystem;

namespace grelune {
namespace {

// Callers pass the path as it was given, not the resolved one, so the message shows the text the
// page sent.
[[noreturn]] void fail(const std::string& what, const std::string& path, const std::error_code& ec) {
    throw OperationError(what + " " + path + ": " + describe(ec));
}

[[noreturn]] void forbidden(const std::string& path) { throw OperationError("forbidden path: " + path); }

// Offered by the page's capability but not served by this host.
bool unsupported(std::string_view op) {
    // These names get their own "is not supported" answer in run, apart from the one for unknown
    // operations.
    return op == "open" || op == "write" || op == "read_text_file_lines" || op == "read_text_file_lines_next";
}

}  // namespace

FsPlugin::FsPlugin(TaskPool& tasks, Scope scope, std::shared_ptr<const DatabaseFiles> database)
    : tasks_(tasks), scope_(std::move(scope)), database_(std::move(database)) {}

void FsPlugin::invoke(std::string_view operation, const Json& args, Responder done) {
    // The operation name is copied because the view may be gone when the task runs. The task holds
    // a bare `this`, so the plug-in has to outlive its queued tasks.
    tasks_.spawn([this, op = std::string(operation), args, done = std::move(done)] { done(run(op, args)); });
}

bool FsPlugin::invoke_bytes(std::string_view operation, const Json& args, BodyReader body, BytesResponder done) {
    const bool read = operation == "read_file";
    // False means that nothing was queued and `done` will not be called.
    if (!read && operation != "write_file") return false;
    tasks_.spawn([this, read, args, body = std::move(body), done = std::move(done)] {
        std::string bytes;
        Outcome outcome = run_operation([&]() -> Outcome {
            const std::string given = text_arg(args, "path");
            if (read) {
                read_checked(given, bytes);
            } else {
                writable(checked(given), given);  // a refused path never has its body read
                // write_checked resolves the path again after body() has run, so the write does
                // not rely on an answer from before the wait. Without a body the contents are
                // empty, which without `append` leaves an empty file.
                write_checked(given, body ? body() : std::string(), flag_arg(args, "append"));
            }
            return Outcome::success();
        });
        // `bytes` is filled only by a read; a successful write answers with no bytes.
        done(outcome.ok ? BytesOutcome::success(std::move(bytes)) : BytesOutcome::failure(std::move(outcome.error)));
    });
    return true;
}

Outcome FsPlugin::run(std::string_view op, const Json& args) const {
    return run_operation([&]() -> Outcome {
        if (op == "exists") return exists(args);
        if (op == "mkdir") return mkdir(args);
        if (op == "read_dir") return read_dir(args);
        if (op == "read_file") return read_file(args);
        if (op == "read_text_file") return read_text_file(args);
        if (op == "write_file") return write_file(args);
        if (op == "remove") return remove(args);
        if (op == "copy_file") return copy_file(args);
        if (unsupported(op)) return Outcome::failure("plugin:fs|" + std::string(op) + " is not supported");
        return Outcome::failure("unknown operation plugin:fs|" + std::string(op));
    });
}

// Use the returned path for file calls and `given` only for messages. A path the scope does not
// resolve ends in an exception, so there is no empty result to test for.
fs::path FsPlugin::checked(const std::string& given) const {
    auto p = scope_.resolve(given);
    if (!p) forbidden(given);
    return *p;
}

fs::path FsPlugin::writable(const fs::path& p, const std::string& given) const {
    // Without a database nothing is guarded. The path comes back unchanged, so the call can wrap
    // checked().
    if (database_ && database_->guarded(p))
        throw OperationError("forbidden path: " + given + " (the open database's files are left alone)");
    return p;
}

Outcome FsPlugin::exists(const Json& args) const {
    std::string given = text_arg(args, "path");
    std::error_code ec;
    // A missing path is a plain false: fs::exists clears the error for it. Only a path that cannot
    // be examined, for example for lack of permission, reaches fail.
    bool found = fs::exists(checked(given), ec);
    if (ec) fail("cannot look for", given, ec);
    return Outcome::success(found);
}

Outcome FsPlugin::mkdir(const Json& args) const {
    std::string given = text_arg(args, "path");
    fs::path p = writable(checked(given), given);
    std::error_code ec;
    bool created = flag_arg(args, "recursive") ? fs::create_directories(p, ec) : fs::create_directory(p, ec);
    if (ec) fail("cannot create folder", given, ec);
    // create_* answer false without an error when something is already there.
    if (!created && (!flag_arg(args, "recursive") || !fs::is_directory(p))) {
        fail("cannot create folder", given, std::make_error_code(std::errc::file_exists));
    }
    return Outcome::success();
}

Outcome FsPlugin::read_dir(const Json& args) const {
    std::string given = text_arg(args, "path");
    std::error_code ec;
    fs::directory_iterator it(checked(given), ec);
    if (ec) fail("cannot read folder", given, ec);
    Json entries = Json::array();
    // When increment fails, the iterator becomes the end iterator and the loop stops with `ec`
    // still set. The check after the loop therefore reports a listing cut short instead of
    // returning part of it.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // The entry itself: a symbolic link is neither a file nor a folder here.
        fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        // File names on Linux are plain bytes, while JSON text has to be UTF-8, so the name is
        // converted first.
        entries.push_back({{"name", to_valid_utf8(it->path().filename().native())},
                           {"isDirectory", fs::is_directory(st)},
                           {"isFile", fs::is_regular_file(st)},
                           {"isSymlink", fs::is_symlink(st)}});
    }
    if (ec) fail("cannot read folder", given, ec);
    return Outcome::success(std::move(entries));
}

void FsPlugin::read_checked(const std::string& given, std::string& bytes, unsigned* mode) const {
    // Resolving and opening are separate steps, and a link could be put in place between them. The
    // callback asks the scope again about the file that was really opened.
    auto ec = read_whole_file(checked(given), bytes, [this](const fs::path& real) { return admitted(real); }, mode);
    // read_whole_file uses invalid_argument for pipes, sockets and devices; the system's text for
    // that code would not tell the user so.
    if (ec == std::errc::invalid_argument) throw OperationError("cannot read file " + given + ": not a regular file");
    if (ec) fail("cannot read file", given, ec);
}

Outcome FsPlugin::read_file(const Json& args) const {
    std::string given = text_arg(args, "path");
    std::string bytes;
    read_checked(given, bytes);
    return Outcome::success(Json{{"data", base64_encode(bytes)}});
}

Outcome FsPlugin::read_text_file(const Json& args) const {
    std::string given = text_arg(args, "path");
    std::string bytes;
    read_checked(given, bytes);
    // Invalid text is refused, not repaired; read_file can still deliver such bytes as Base64.
    if (!is_valid_utf8(bytes)) throw OperationError("cannot read file " + given + ": not valid UTF-8 text");
    return Outcome::success(std::move(bytes));
}

Outcome FsPlugin::write_file(const Json& args) const {
    std::string given = text_arg(args, "path");
    // Decoding comes before the write, so malformed data leaves an existing file as it was.
    auto bytes = base64_decode(text_arg(args, "data"));
    if (!bytes) throw OperationError("cannot write file " + given + ": `data` is not valid Base64");
    write_checked(given, *bytes, flag_arg(args, "append"));
    return Outcome::success();
}

void FsPlugin::write_checked(const std::string& given, const std::string& bytes, bool append) const {
    fs::path p = writable(checked(given), given);
    // Appending changes the file in place, and a failure midway can leave some of the new bytes
    // there. Replacing swaps in a finished file.
    auto ec = append ? append_to_file(p, bytes) : replace_file(p, bytes);
    if (ec == std::errc::invalid_argument) throw OperationError("cannot write file " + given + ": not a regular file");
    if (ec) fail("cannot write file", given, ec);
}

Outcome FsPlugin::remove(const Json& args) const {
    std::string given = text_arg(args, "path");
    // The entry named, not what a symbolic link points to.
    auto p = scope_.resolve_entry(given);
    if (!p) forbidden(given);
    // Called only for its exception; the returned path is not needed.
    writable(*p, given);
    std::error_code ec;
    fs::file_status st = fs::symlink_status(*p, ec);
    // A missing entry is reported here as an error. fs::remove alone would answer false without
    // one, and the call would look successful.
    if (ec) fail("cannot remove", given, ec);
    // `st` describes a link itself, so a link to a folder takes the other branch even with
    // `recursive`, and the folder behind it stays. A folder without `recursive` is removed only if
    // it is empty.
    if (fs::is_directory(st) && flag_arg(args, "recursive")) {
        fs::remove_all(*p, ec);
    } else {
        fs::remove(*p, ec);
    }
    if (ec) fail("cannot remove", given, ec);
    return Outcome::success();
}

Outcome FsPlugin::copy_file(const Json& args) const {
    std::string from = text_arg(args, "from");
    std::string to = text_arg(args, "to");
    // The destination is checked before the source is read, so a forbidden target costs no
    // reading.
    fs::path target = writable(checked(to), to);
    std::string bytes;
    unsigned mode = 0644;
    // `mode` now holds the source's permission bits, which replace_file uses only for a new
    // target: a 0600 source gives a new 0600 file, but an existing 0644 target stays 0644.
    read_checked(from, bytes, &mode);
    // As write_file: a copy stopped half-way never leaves half a file under the final name.
    if (auto ec = replace_file(target, bytes, mode)) throw OperationError("cannot copy " + from + " to " + to + ": " + describe(ec));
    return Outcome::success();
}

}  // namespace grelune
