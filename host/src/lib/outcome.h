#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace grelune {

using Json = nlohmann::ordered_json;  // keeps the columns of a row in their order

// What a command or plug-in operation answers: a JSON value, or one error text.
struct Outcome {
    bool ok = true;
    Json value;
    std::string error;

    static Outcome success(Json v = nullptr) { return Outcome{true, std::move(v), {}}; }
    static Outcome failure(std::string e) { return Outcome{false, nullptr, std::move(e)}; }
};

// Called exactly once, from any thread; the shell brings the answer back to the page.
using Responder = std::function<void(Outcome)>;

// The answer of an operation whose contents travel as raw bytes (a file read or written
// through a request body), never inside a JSON text: the bytes, or one error text.
struct BytesOutcome {
    bool ok = true;
    std::string bytes;
    std::string error;

    static BytesOutcome success(std::string b = {}) { return BytesOutcome{true, std::move(b), {}}; }
    static BytesOutcome failure(std::string e) { return BytesOutcome{false, {}, std::move(e)}; }
};

using BytesResponder = std::function<void(BytesOutcome)>;

// Reads a request's whole body; called at most once, on a worker rather than the window's thread.
using BodyReader = std::function<std::string()>;

// A request carrying raw bytes: the command, the target path as sent (percent-encoded, in the
// header `path`), the header `append` ("true" to append) and the body.
struct BytesRequest {
    std::string cmd;
    std::optional<std::string> path;
    bool append = false;
    BodyReader body;
};

}  // namespace grelune
