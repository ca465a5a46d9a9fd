#pragma once

#include <string_view>

#include "lib/outcome.h"

namespace grelune {

// A plug-in serves the page's "plugin:<name>|<operation>" calls.
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual std::string_view name() const = 0;
    // Answers through `done`, now or later and from any thread.
    virtual void invoke(std::string_view operation, const Json& args, Responder done) = 0;
};

}  // namespace grelune
