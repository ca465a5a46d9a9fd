#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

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

// A statement without values on the SQL plug-in's database `db`.
inline Outcome execute_sql(Plugin& plugin, const std::string& db, const std::string& query) {
    return call_plugin(plugin, "execute", {{"db", db}, {"query", query}, {"values", Json::array()}});
}

// The rows of a read without values; a failed read fails the test and gives no rows.
inline Json select_rows(Plugin& plugin, const std::string& db, const std::string& query) {
    auto o = call_plugin(plugin, "select", {{"db", db}, {"query", query}, {"values", Json::array()}});
    EXPECT_TRUE(o.ok) << o.error;
    return o.value;
}

}  // namespace grelune::testing
