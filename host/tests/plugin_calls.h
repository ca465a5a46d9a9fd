#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string_view>

#include "plugins/plugin.h"

namespace grelune::testing {

// Runs one plug-in operation and waits for its answer; "no answer" once `wait` has passed.
inline Outcome call_plugin(Plugin& plugin, std::string_view op, const Json& args,
                           std::chrono::seconds wait = std::chrono::seconds(60)) {
    auto answer = std::make_shared<std::promise<Outcome>>();
    auto future = answer->get_future();
    plugin.invoke(op, args, [answer](Outcome o) { answer->set_value(std::move(o)); });
    if (future.wait_for(wait) != std::future_status::ready) return Outcome::failure("no answer");
    return future.get();
}

}  // namespace grelune::testing
