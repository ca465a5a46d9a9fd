#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/outcome.h"

namespace grelune {

// A plug-in operation's failure with its error text; caught by the plug-in and answered as is.
class OperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Readers of the page's arguments; a missing or mistyped argument throws OperationError.
std::string text_arg(const Json& args, std::string_view key);
std::optional<std::string> optional_text_arg(const Json& args, std::string_view key);
bool flag_arg(const Json& args, std::string_view key);  // false when absent or null
std::vector<std::string> text_list_arg(const Json& args, std::string_view key);

// Runs one operation body, turning its OperationError (or any other exception) into the answer.
template <typename Body>
Outcome run_operation(Body&& body) {
    try {
        return body();
    } catch (const OperationError& e) {
        return Outcome::failure(e.what());
    } catch (const std::exception& e) {
        return Outcome::failure(std::string("internal error: ") + e.what());
    }
}

}  // namespace grelune
