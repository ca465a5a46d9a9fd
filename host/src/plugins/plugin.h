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
    // An operation whose contents travel as raw bytes, answered through `done` like `invoke`;
    // false (and `done` untouched) when the plug-in has no such operation.
    virtual bool invoke_bytes(std::string_view, const Json&, BodyReader, BytesResponder) { return false; }
};

}  // namespace grelune
