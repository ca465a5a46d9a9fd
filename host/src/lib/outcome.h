#pragma once

#include <functional>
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

}  // namespace grelune
