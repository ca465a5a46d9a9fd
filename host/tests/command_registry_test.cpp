/*
 * Checks how commands are looked up by name, have their arguments checked and are run, and in
 * which order their answers arrive. dispatch reports whether the name is known and passes the
 * outcome to a callback, which may run on another thread. Tests about order hold a body at a gate,
 * a shared future, and look at what is answered meanwhile before they open it. Keychain commands
 * are held to a further rule: they must not take up the pool's two workers, and equal calls share
 * one run.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "lib/command_registry.h"

namespace grelune {
namespace {

struct Call {
    bool handled;
    Outcome outcome;
};

// Waits for the outcome only when the name was known: for an unknown one no answer is expected,
// and waiting would block for good. The callback may refer to the local promise because get()
// keeps it alive until the answer.
Call call(CommandRegistry& registry, std::string_view name, const Json& args) {
    std::promise<Outcome> answer;
    bool handled = registry.dispatch(name, args, [&](Outcome o) { answer.set_value(std::move(o)); });
    if (!handled) return {false, {}};
    return {true, answer.get_future().get()};
}

class CommandRegistryTest : public ::testing::Test {
protected:
    // Declared before the registry, which is built on it, so it is constructed first and destroyed
    // last.
    TaskPool tasks{2};
    CommandRegistry registry{tasks};
};

TEST_F(CommandRegistryTest, EveryCommandNameDispatches) {
    const char* names[] = {"smtp_test",
                           "send_report_email",
                           "ai_personalize_day",
                           "ai_analyze_material",
                           "oauth_loopback_listen",
                           "keychain_get_device_key",
                           "keychain_set_device_key",
                           "keyring_set_smtp_password",
                           "keyring_has_smtp_password",
                           "keyring_clear_smtp_password",
                           "ai_analyze_material_from_photo"};
    for (const char* name : names) {
        // set_body reports whether the name exists, so a missing command already fails here. Each
        // body answers with its own name, which would show two commands being mixed up.
        ASSERT_TRUE(registry.set_body(name, [name](const Json&) { return Outcome::success(name); })) << name;
    }
    // One object carries the arguments of all these commands; this works because keys a command
    // does not know are ignored.
    const Json full = {{"payload", Json::object()}, {"activites", Json::array()}, {"enfants", Json::array()},
                       {"lang", "fr"}, {"token", "t"}, {"nom", "pâte"}, {"expectedState", "s"},
                       {"timeoutSecs", 120}, {"value", "v"}, {"photoBase64", "AA=="}, {"mimeType", "image/jpeg"}};
    for (const char* name : names) {
        Call c = call(registry, name, full);
        ASSERT_TRUE(c.handled) << name;
        EXPECT_TRUE(c.outcome.ok) << name << ": " << c.outcome.error;
        EXPECT_EQ(c.outcome.value, name);
    }
}

TEST_F(CommandRegistryTest, NamesAreMatchedExactly) {
    // Near misses of real names: another case at either end, one character too few or too many, a
    // trailing space. A lookup by prefix or without regard to case would find some of them.
    for (std::string_view name : {"Smtp_test", "smtp_tesT", "smtp_tes", "smtp_test ", "keyring_has_smtp_passwor",
                                  "ai_analyze_material_from_photo_", "", "plugin:sql|load"}) {
        EXPECT_FALSE(call(registry, name, Json::object()).handled) << name;
    }
}

TEST_F(CommandRegistryTest, ArgumentsAreCheckedBeforeTheBodyRuns) {
    bool ran = false;
    registry.set_body("keyring_set_smtp_password", [&](const Json&) {
        ran = true;
        return Outcome::success();
    });
    // A null value counts as a missing key, and so does an array in place of the object. A number
    // where text is expected gets another message, which names the key in backquotes.
    struct Case {
        Json args;
        const char* expected;
    } cases[] = {
        {Json::object(), "missing required key value"},
        {{{"value", 12}}, "`value`"},
        {{{"value", nullptr}}, "missing required key value"},
        {Json::array(), "missing required key value"},
    };
    for (const auto& c : cases) {
        Call result = call(registry, "keyring_set_smtp_password", c.args);
        ASSERT_TRUE(result.handled);
        EXPECT_FALSE(result.outcome.ok);
        EXPECT_NE(result.outcome.error.find(c.expected), std::string::npos) << result.outcome.error;
        EXPECT_NE(result.outcome.error.find("keyring_set_smtp_password"), std::string::npos);
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(call(registry, "oauth_loopback_listen", {{"expectedState", "s"}, {"timeoutSecs", -1}}).outcome.ok);
}

TEST_F(CommandRegistryTest, ExtraArgumentsAreIgnored) {
    registry.set_body("keyring_has_smtp_password", [](const Json&) { return Outcome::success(false); });
    Call c = call(registry, "keyring_has_smtp_password", {{"unexpected", 1}});
    ASSERT_TRUE(c.handled);
    EXPECT_TRUE(c.outcome.ok);
    // The answer false is a value, not a failure: ok is true as well, and the page has to tell the
    // two apart.
    EXPECT_EQ(c.outcome.value, false);
}

TEST_F(CommandRegistryTest, BodiesNotYetInstalledAnswerAClearError) {
    // The name is known although no body was set, so the call counts as handled and the caller
    // gets an error with the command's name instead of waiting for an answer.
    Call c = call(registry, "smtp_test", {{"payload", Json::object()}});
    ASSERT_TRUE(c.handled);
    EXPECT_FALSE(c.outcome.ok);
    EXPECT_NE(c.outcome.error.find("smtp_test"), std::string::npos);
}

TEST_F(CommandRegistryTest, TaskCommandsAnswerInTheOrderTheyFinish) {
    std::promise<void> release;
    // A shared future can be copied into the body, which has to be copyable, and stays valid there
    // for as long as the body waits.
    auto gate = release.get_future().share();
    registry.set_body("ai_analyze_material", [gate](const Json&) {
        gate.wait();
        return Outcome::success("slow");
    });
    registry.set_body("smtp_test", [](const Json&) { return Outcome::success("fast"); });

    std::mutex m;
    std::vector<std::string> order;
    std::promise<void> both;
    auto record = [&](Outcome o) {
        // The two answers may come from different workers, so the list is guarded. The second one
        // fulfils the promise, which may happen only once.
        std::lock_guard lock(m);
        order.push_back(o.value.get<std::string>());
        if (order.size() == 2) both.set_value();
    };
    ASSERT_TRUE(registry.dispatch("ai_analyze_material", {{"nom", "x"}, {"lang", "fr"}, {"token", "t"}}, record));
    ASSERT_TRUE(registry.dispatch("smtp_test", {{"payload", Json::object()}}, record));
    {
        // The fast command answers while the slow one still runs.
        for (int i = 0; i < 200; ++i) {
            {
                // The lock is held for the look only and released before the sleep; otherwise
                // record could not add the answer this loop waits for, up to one second.
                std::lock_guard lock(m);
                if (!order.empty()) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::lock_guard lock(m);
        ASSERT_EQ(order, std::vector<std::string>{"fast"});
    }
    release.set_value();
    both.get_future().wait();
    // Read without the lock: the second answer was added before the promise was fulfilled, and
    // nothing is added after it.
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

// A keychain call left waiting (a Secret Service that never answers) holds none of the shared
// workers: other commands are answered meanwhile. The same call made again joins the waiting
// one; another value for the same item, or another item, is a call of its own.
TEST_F(CommandRegistryTest, KeychainCallsWaitBesideTheWorkersAndTheSameCallJoinsThePendingOne) {
    std::promise<void> release;
    auto gate = release.get_future().share();
    struct Opens {
        std::promise<void>& release;
        bool opened = false;
        void open() {
            // Fulfilling a promise twice throws, so the flag lets the test open the gate itself
            // and the destructor call this again.
            if (!opened) release.set_value();
            opened = true;
        }
        ~Opens() { open(); }  // a failed check must not leave the workers waiting
    } opens{release};
    std::atomic<int> ran{0};
    auto waiting_body = [&ran, gate](const Json& args) {
        ++ran;
        gate.wait();
        // The answer shows which call it belongs to: a set returns its value, while the calls
        // without one return "read".
        return Outcome::success(args.value("value", "read"));
    };
    registry.set_body("keychain_set_device_key", waiting_body);
    registry.set_body("keychain_get_device_key", waiting_body);
    registry.set_body("keyring_has_smtp_password", waiting_body);
    registry.set_body("smtp_test", [](const Json&) { return Outcome::success(true); });

    std::vector<std::future<Outcome>> answers;
    std::vector<std::shared_ptr<std::promise<Outcome>>> promises;
    auto dispatch = [&](std::string_view name, const Json& args) {
        auto p = std::make_shared<std::promise<Outcome>>();
        answers.push_back(p->get_future());
        promises.push_back(p);
        ASSERT_TRUE(registry.dispatch(name, args, [p](Outcome o) { p->set_value(std::move(o)); }));
    };
    // The first of these starts a run that waits at the gate; the other four find it pending and
    // join it, so five calls add one to ran.
    for (int i = 0; i < 5; ++i) dispatch("keychain_set_device_key", {{"value", "same-key"}});
    dispatch("keychain_set_device_key", {{"value", "other-key"}});
    dispatch("keychain_set_device_key", {{"value", "same-key"}});  // after another value: its own call
    dispatch("keychain_get_device_key", Json::object());
    dispatch("keychain_get_device_key", Json::object());
    dispatch("keyring_has_smtp_password", Json::object());

    // More waiting keychain calls than workers, and a task command still gets its answer.
    std::promise<Outcome> fast;
    ASSERT_TRUE(registry.dispatch("smtp_test", {{"payload", Json::object()}}, [&](Outcome o) { fast.set_value(std::move(o)); }));
    auto fast_answer = fast.get_future();
    ASSERT_EQ(fast_answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(fast_answer.get().value, true);
    // Waits up to two seconds for the five expected runs, then a little longer, so that a sixth,
    // from a call that should have joined, has time to show up.
    for (int i = 0; i < 200 && ran < 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ran, 5);  // same-key, other-key, same-key again, one read, the password's

    opens.open();
    std::vector<Json> values;
    // The futures were stored in the order of the calls, so the values compare in that order,
    // whichever run ended first. Ten calls get ten answers out of five runs.
    for (auto& a : answers) values.push_back(a.get().value);
    EXPECT_EQ(values, (std::vector<Json>{"same-key", "same-key", "same-key", "same-key", "same-key", "other-key",
                                         "same-key", "read", "read", "read"}));
}

}  // namespace
}  // namespace grelune
