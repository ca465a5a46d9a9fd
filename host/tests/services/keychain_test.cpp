/*
 * Exercises the commands that store, read and clear the SMTP password and the sync device key,
 * against Secret Service processes on private session buses. The EmailTest cases go through the
 * commands on one side and secret-tool on the other, so both must agree on the item's attributes.
 * The KeychainOutage cases each point DBUS_SESSION_BUS_ADDRESS at a bus of their own before the
 * first keychain call, inside a child process that gathers its problems as strings and turns them
 * into an exit code. The last two also go through the command registry, to check that waiting
 * calls hold up nobody else and that stop_waiting releases them.
 */
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <memory>
#include <vector>

#include "lib/command_registry.h"
#include "lib/task_pool.h"

#include "keychain/device_key_commands.h"
#include "services/email_fixture.h"

namespace grelune::testing {
namespace {

// The item as secret-tool sees it from outside the application.
Ran lookup_outside() {
    // The attribute pairs must match those the keychain stores under. A missing item gives status
    // 1, while -1 would mean that secret-tool itself did not run, so callers compare with 1
    // exactly.
    return run_command({"secret-tool", "lookup", "service", "grelune", "account", "smtp-password"});
}

// The steps share one item and each expectation rests on the state the previous step left,
// beginning with no password stored at all.
TEST_F(EmailTest, TheSmtpPasswordIsStoredReplacedAndClearedInTheSystemKeychain) {
    Keychain& k = *keychain_;
    EXPECT_EQ(keyring_has_smtp_password(k).value, false);
    EXPECT_EQ(lookup_outside().status, 1);

    // Stored exactly as given, blanks included; a second value replaces the first.
    ASSERT_TRUE(keyring_set_smtp_password(k, Json{{"value", "premier"}}).ok);
    ASSERT_TRUE(keyring_set_smtp_password(k, Json{{"value", " abcd efgh ijkl mnop "}}).ok);
    // Compared exactly, outer blanks included: run_command does not trim, and secret-tool adds a
    // newline only when it writes to a terminal.
    EXPECT_EQ(lookup_outside().out, " abcd efgh ijkl mnop ");
    EXPECT_EQ(keyring_has_smtp_password(k).value, true);

    // An empty value is refused and keeps what was stored; blanks alone are a password.
    EXPECT_EQ(keyring_set_smtp_password(k, Json{{"value", ""}}).error, "mot de passe vide");
    EXPECT_EQ(lookup_outside().out, " abcd efgh ijkl mnop ");
    ASSERT_TRUE(keyring_set_smtp_password(k, Json{{"value", "   "}}).ok);
    EXPECT_EQ(lookup_outside().out, "   ");

    Outcome cleared = keyring_clear_smtp_password(k);
    // Clearing has nothing to return, so its success carries null. A repeated clear, below, is a
    // success too.
    EXPECT_TRUE(cleared.ok && cleared.value.is_null()) << cleared.error;
    EXPECT_EQ(lookup_outside().status, 1);
    EXPECT_EQ(keyring_has_smtp_password(k).value, false);
    EXPECT_TRUE(keyring_clear_smtp_password(k).ok) << "clearing what is not there succeeds";
}

// The opposite direction: secret-tool writes the item and the application has to find it by the
// same service and account.
TEST_F(EmailTest, APasswordStoredOutsideTheApplicationIsUsed) {
    // The password is passed as $1 of the inner shell, not pasted into the script, so no character
    // in it needs quoting; the second "sh" only fills $0. printf %s adds no newline to what is
    // piped.
    Ran stored = run_command({"sh", "-c",
                              "printf %s \"$1\" | secret-tool store --label=x service grelune account smtp-password",
                              "sh", servers_.password});
    ASSERT_EQ(stored.status, 0);
    EXPECT_EQ(keyring_has_smtp_password(*keychain_).value, true);
    // The request carries no password, so the connection has to take it from the keychain item
    // stored above.
    Outcome r = test_connection(Json{{"smtpHost", "localhost"},
                                     {"smtpPort", servers_.starttls},
                                     {"security", "starttls"},
                                     {"username", servers_.user}});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value, true);
}

// The sync device key lives beside the SMTP password, in its own item, and survives the
// password's clearing.
TEST_F(EmailTest, TheDeviceKeyIsReadWrittenAndReplacedInTheSystemKeychain) {
    Keychain& k = *keychain_;
    // Start without a key, whatever an earlier test left behind; the null answer expected below
    // depends on it.
    k.remove(kDeviceKeyAccount);
    auto outside = [] {
        return run_command({"secret-tool", "lookup", "service", "grelune", "account", "sync-device-key"});
    };

    // A missing key is a success with a null value, not an error. Callers need the difference:
    // null means that a key may be made, an error means that one may exist but could not be read.
    Outcome none = keychain_get_device_key(k);
    ASSERT_TRUE(none.ok) << none.error;
    EXPECT_TRUE(none.value.is_null());

    const std::string first = "q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA=";
    const std::string second = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    ASSERT_TRUE(keychain_set_device_key(k, Json{{"value", first}}).ok);
    EXPECT_EQ(keychain_get_device_key(k).value, first);
    EXPECT_EQ(outside().out, first);
    ASSERT_TRUE(keychain_set_device_key(k, Json{{"value", second}}).ok);
    EXPECT_EQ(keychain_get_device_key(k).value, second);

    // An empty value is refused and keeps the key; the password's item is another one.
    EXPECT_EQ(keychain_set_device_key(k, Json{{"value", ""}}).error, "clé d'appareil vide");
    // Gives the clearing something to remove beside the key. The key must then still read as the
    // second value.
    store_password("mot de passe");
    ASSERT_TRUE(keyring_clear_smtp_password(k).ok);
    EXPECT_EQ(keychain_get_device_key(k).value, second);
    k.remove(kDeviceKeyAccount);
}

// A process reaches one session bus, and keeps it: these tests run their checks in a child
// process of their own, which reports each problem on its error output.
class KeychainOutage : public EmailTest {
protected:
    // Replaces the fixture's setup with nothing: the process would keep the first session bus it
    // reaches, so each child has to set the address itself before anything connects.
    void SetUp() override {}

    // Runs the checks in the child of a death test. The child prints its problems and exits with 0
    // when there are none, otherwise 1, which fails the test in the parent. A failed gtest
    // assertion inside the child would not be recorded in the parent, hence the list of strings.
    // Helpers that are locals of the checks are stopped when the checks return, before std::exit,
    // which would not destroy them.
    void expect_in_child(const std::function<std::vector<std::string>()>& checks) {
        // In this style the child starts the test program again and runs the test up to this
        // point, instead of continuing from a fork that may have lost threads. Code placed before
        // expect_in_child therefore runs in both processes.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                auto problems = checks();
                for (const auto& p : problems) std::fprintf(stderr, "problem: %s\n", p.c_str());
                std::fflush(stderr);
                std::exit(problems.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }

    // Records a failure and returns, so a child goes through its remaining checks and reports
    // every problem, not just the first.
    static void check(std::vector<std::string>& problems, bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    }
};

// The bus address names a socket that nothing here creates, so the session bus cannot be reached.
// Commands that can answer an error must answer this one; the yes or no question answers plain
// false.
TEST_F(KeychainOutage, WithoutASecretServiceEveryCommandAnswersAClearError) {
    expect_in_child([this] {
        std::vector<std::string> problems;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home_.root() / "no-bus").string()).c_str(), 1);
        // This prefix stands for a keychain that cannot be reached. One that is reached but locked
        // answers with the shorter "trousseau du système : ", as the next test checks.
        const std::string prefix = "trousseau du système indisponible : ";
        Keychain& k = *keychain_;
        Outcome set = keyring_set_smtp_password(k, Json{{"value", "x"}});
        // rfind with position 0 can only match at the start, so it is a "starts with" test. The
        // size comparison asks for a cause after the prefix.
        check(problems, set.error.rfind(prefix, 0) == 0 && set.error.size() > prefix.size(), "set: " + set.error);
        check(problems, keyring_has_smtp_password(k).value == false, "has answered true");
        Outcome clear = keyring_clear_smtp_password(k);
        check(problems, clear.error.rfind(prefix, 0) == 0, "clear: " + clear.error);
        Outcome sent = send(payload("no keychain"));
        check(problems, sent.error.rfind(prefix, 0) == 0, "send: " + sent.error);
        // The expected answer is the keychain's error, so no server is needed on this port.
        Outcome tested = test_connection(Json{{"smtpHost", "localhost"}, {"smtpPort", 25}, {"security", "ssl"}, {"username", "u"}});
        check(problems, tested.error.rfind(prefix, 0) == 0, "test: " + tested.error);
        Outcome key = keychain_get_device_key(k);
        // Checks ok as well, because a success with null would say that there is no key, which
        // nobody can know here.
        check(problems, !key.ok && key.error.rfind(prefix, 0) == 0, "get device key: " + key.error);
        Outcome stored = keychain_set_device_key(k, Json{{"value", "AAAA"}});
        check(problems, stored.error.rfind(prefix, 0) == 0, "set device key: " + stored.error);
        return problems;
    });
}

// Stores both items while the collection is open, locks it over D-Bus, then asks again. The
// service belongs to this child alone, since a lock would affect every test sharing it.
TEST_F(KeychainOutage, ALockedKeychainRefusesWithoutWaitingForAPrompt) {
    expect_in_child([this] {
        std::vector<std::string> problems;
        std::string address;
        // The helper must stay in a variable: its destructor stops the service, so a dropped
        // result would end the bus before the first call.
        auto service = start_secret_service(address);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        Keychain& k = *keychain_;
        Outcome first = keyring_set_smtp_password(k, Json{{"value", "secret"}});
        check(problems, first.ok, "set before locking: " + first.error);
        Outcome key = keychain_set_device_key(k, Json{{"value", "q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA="}});
        check(problems, key.ok, "device key before locking: " + key.error);

        // Lock the default collection from outside, as the session's screen lock would.
        Ran locked = run_command({"gdbus", "call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                                  "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service.Lock",
                                  "['/org/freedesktop/secrets/aliases/default']"});
        // Without the lock the checks below would run on an open keychain, so its failure is
        // reported on its own. gdbus finds this child's bus through the environment set above.
        check(problems, locked.status == 0, "locking failed");

        // One clock covers the five commands that follow; together they must take less than 20 s,
        // which a prompt nobody answers would exceed.
        auto started = std::chrono::steady_clock::now();
        check(problems, keyring_has_smtp_password(k).value == false, "has answered true while locked");
        Outcome set = keyring_set_smtp_password(k, Json{{"value", "autre"}});
        check(problems, set.error.rfind("trousseau du système : ", 0) == 0, "set while locked: " + set.error);
        Outcome sent = send(payload("locked"));
        // For sending, a locked password counts as none stored. The device key below is stricter
        // and must give an error.
        check(problems, sent.error == "aucun mot de passe email enregistré", "send while locked: " + sent.error);
        // A locked key is no missing key: the page would make a new one over it.
        Outcome read = keychain_get_device_key(k);
        check(problems, !read.ok && read.error.rfind("trousseau du système : ", 0) == 0,
              "device key while locked: " + (read.ok ? read.value.dump() : read.error));
        keyring_clear_smtp_password(k);  // whatever it answers, it answers
        check(problems, std::chrono::steady_clock::now() - started < std::chrono::seconds(20), "waited for a prompt");
        return problems;
    });
}

// A session bus whose Secret Service never replies, or where there is none to reach: every
// keychain command answers within its limit, with a clear error, and the registry answers them
// off the dispatching thread (the window's, in the application).
TEST_F(KeychainOutage, ASecretServiceThatNeverAnswersOrIsAbsentGivesUpInTime) {
    // The error is matched as a prefix: "mute" fixes the text up to the limit in seconds, while
    // "absent" leaves the cause after the colon open.
    struct Case {
        const char* mode;
        const char* error;  // what every command answers
    };
    for (const Case& c : {Case{"mute", "trousseau du système indisponible : aucune réponse en 2 s"},
                          Case{"absent", "trousseau du système indisponible : "}}) {
        // Both cases fail on the same lines, so the mode has to appear in the message.
        SCOPED_TRACE(c.mode);
        expect_in_child([this, &c] {
            std::vector<std::string> problems;
            std::string address;
            auto bus = start_silent_bus(c.mode, address);
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
            // The 2 s limit is the one quoted in the expected text, and it lies well below the 5 s
            // allowed for each answer.
            std::shared_ptr<Keychain> keychain = make_secret_service_keychain(std::chrono::seconds(2));
            TaskPool tasks(2);
            CommandRegistry registry(tasks);
            register_device_key_commands(registry, keychain);
            // The email commands get this keychain in place of the fixture's, so the 2 s limit
            // holds for them too.
            register_email_commands(registry, std::make_shared<EmailContext>(EmailContext{keychain, context_.attachments, context_.smtp}));

            const std::vector<std::pair<std::string, Json>> commands = {
                {"keychain_get_device_key", Json::object()},
                {"keychain_set_device_key", Json{{"value", "q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA="}}},
                {"keyring_set_smtp_password", Json{{"value", "x"}}},
                {"keyring_clear_smtp_password", Json::object()},
            };
            for (const auto& [name, args] : commands) {
                auto started = std::chrono::steady_clock::now();
                std::promise<Outcome> answered;
                registry.dispatch(name, args, [&](Outcome o) { answered.set_value(std::move(o)); });
                // Taken as soon as dispatch returns. A mute service keeps the command busy for
                // about 2 s, so a return within 500 ms shows that the work is done on another
                // thread.
                auto dispatched = std::chrono::steady_clock::now() - started;
                check(problems, dispatched < std::chrono::milliseconds(500), name + ": the dispatching thread waited");
                // Taking the future after the callback has run is fine, as the promise keeps the
                // value.
                auto future = answered.get_future();
                if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                    problems.push_back(name + ": no answer within 5 s");
                    continue;
                }
                Outcome o = future.get();
                check(problems, !o.ok && o.error.rfind(c.error, 0) == 0, name + ": " + o.error);
            }
            // Kept out of the list above because it reports no error: an unreachable service gives
            // false.
            std::promise<Outcome> has;
            registry.dispatch("keyring_has_smtp_password", Json::object(), [&](Outcome o) { has.set_value(std::move(o)); });
            auto future = has.get_future();
            if (future.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
                check(problems, future.get().value == false, "has answered true");
            } else {
                problems.push_back("has: no answer within 5 s");
            }

            // Closing the application releases a call still waiting, and refuses later ones.
            std::promise<Outcome> waiting;
            registry.dispatch("keychain_get_device_key", Json::object(), [&](Outcome o) { waiting.set_value(std::move(o)); });
            // Gives the call time to start waiting, yet stays below the 2 s limit, past which it
            // would end by itself. In "absent" mode it may already have been answered, which
            // passes as well.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            keychain->stop_waiting();
            auto released = waiting.get_future();
            // With a mute service about 1.7 s of the limit remain, so an answer within 500 ms
            // comes from stop_waiting and not from the timeout.
            check(problems, released.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready,
                  "a waiting call was not released");
            check(problems, !keychain_get_device_key(*keychain).ok, "a call after closing succeeded");
            return problems;
        });
    }
}

// On a desktop whose Secret Service never answers, the device key asked again and again (a
// reload of the page each time) holds none of the workers every command shares: a file check
// is still answered at once, and the repeated calls wait as one.
TEST_F(KeychainOutage, CallsWaitingOnAMuteSecretServiceHoldNoOtherCommandBack) {
    expect_in_child([this] {
        std::vector<std::string> problems;
        std::string address;
        auto bus = start_silent_bus("mute", address);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        // At 30 s the keychain calls cannot time out during the 10 s allowed for the other
        // command. If they occupied both workers, that command would miss its deadline.
        std::shared_ptr<Keychain> keychain = make_secret_service_keychain(std::chrono::seconds(30));
        TaskPool tasks(2);
        CommandRegistry registry(tasks);
        register_device_key_commands(registry, keychain);
        // This body answers at once, so a late answer can only come from waiting for its turn.
        registry.set_body("ai_analyze_material", [](const Json&) { return Outcome::success("answered"); });

        // The callbacks share ownership of these promises, so each one lives until its answer has
        // been given.
        std::vector<std::shared_ptr<std::promise<Outcome>>> pending;
        auto dispatch = [&](std::string_view name, const Json& args) {
            auto p = std::make_shared<std::promise<Outcome>>();
            pending.push_back(p);
            registry.dispatch(name, args, [p](Outcome o) { p->set_value(std::move(o)); });
        };
        // Twelve calls for a pool of two workers, reads and writes in turn.
        for (int i = 0; i < 6; ++i) {
            dispatch("keychain_get_device_key", Json::object());
            dispatch("keychain_set_device_key", Json{{"value", "q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA="}});
        }
        std::promise<Outcome> other;
        registry.dispatch("ai_analyze_material", Json{{"nom", "x"}, {"lang", "fr"}, {"token", ""}},
                          [&](Outcome o) { other.set_value(std::move(o)); });
        auto answered = other.get_future();
        check(problems, answered.wait_for(std::chrono::seconds(10)) == std::future_status::ready,
              "a task waited behind the keychain calls");

        // Closing releases them all, each with the keychain's own error.
        keychain->stop_waiting();
        for (auto& p : pending) {
            auto f = p->get_future();
            // At least some 20 s of the 30 s limit are left here, so an answer within 5 s is due
            // to stop_waiting.
            if (f.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                problems.push_back("a keychain call was not released");
                continue;
            }
            Outcome o = f.get();
            check(problems, !o.ok && o.error.rfind("trousseau du système indisponible : ", 0) == 0, "answer: " + o.error);
        }
        return problems;
    });
}

}  // namespace
}  // namespace grelune::testing
