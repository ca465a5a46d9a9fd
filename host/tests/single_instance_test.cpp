/*
 * Checks what a start of the application does when another one already holds the same state
 * folder: it raises the existing window and ends, takes over once the first has gone, or gives up
 * at its time limit. The value returned by the first one's listen callback decides, as it tells
 * whether there was a window to raise.
 */
#include <atomic>
#include <chrono>
#include <future>

#include <gtest/gtest.h>

#include "lib/single_instance.h"
#include "plugin_fixture.h"

namespace grelune {
namespace {

using namespace std::chrono_literals;
using Start = SingleInstance::Start;

TEST(SingleInstance, ASecondStartRaisesTheFirstAndTakesOverOnceItHasEnded) {
    testing::TempHome home;
    const auto folder = home.paths().state;
    auto first = SingleInstance::start(folder, false);
    ASSERT_EQ(first->outcome(), Start::First) << first->error();
    // Atomic because the callback may run on another thread than the test's.
    std::atomic<int> raised{0};
    std::atomic<bool> window{true};
    first->listen([&] {
        ++raised;
        return window.load();
    });

    // Two later starts at once: both raise the window and end.
    auto a = std::async(std::launch::async, [&] { return SingleInstance::start(folder, false)->outcome(); });
    auto b = std::async(std::launch::async, [&] { return SingleInstance::start(folder, false)->outcome(); });
    EXPECT_EQ(a.get(), Start::Raised);
    EXPECT_EQ(b.get(), Start::Raised);
    EXPECT_EQ(raised.load(), 2);

    // A start while the first is closing (no window any more) waits, then is the application.
    window = false;
    auto later = std::async(std::launch::async, [&] { return SingleInstance::start(folder, false, 10s); });
    // The callback now returns false, so the start keeps waiting within its 10 s instead of ending
    // as Raised.
    EXPECT_EQ(later.wait_for(300ms), std::future_status::timeout);
    first.reset();
    auto taken = later.get();
    EXPECT_EQ(taken->outcome(), Start::First) << taken->error();
}

TEST(SingleInstance, ADrivenStartWaitsForItsOwnWindowAndGivesUpInTime) {
    testing::TempHome home;
    const auto folder = home.paths().state;
    auto first = SingleInstance::start(folder, false);
    ASSERT_EQ(first->outcome(), Start::First);
    std::atomic<int> raised{0};
    first->listen([&] { return ++raised > 0; });

    // With true, the start never asks for the existing window, so raised stays 0; it waits its 300
    // ms and fails.
    auto driven = SingleInstance::start(folder, true, 300ms);
    EXPECT_EQ(driven->outcome(), Start::Failed);
    EXPECT_FALSE(driven->error().empty());
    EXPECT_EQ(raised.load(), 0);
}

TEST(SingleInstance, AStateFolderThatCannotBeWrittenDoesNotKeepTheApplicationFromStarting) {
    testing::TempHome home;
    testing::TempHome::write(home.root() / "state-file", "a file where the folder should be");
    auto alone = SingleInstance::start(home.root() / "state-file", false, 300ms);
    EXPECT_EQ(alone->outcome(), Start::First);
    // An error text accompanies a First outcome here, so a non-empty error alone does not mean
    // that the start failed.
    EXPECT_FALSE(alone->error().empty());
    alone->listen([] { return true; });
}

}  // namespace
}  // namespace grelune
