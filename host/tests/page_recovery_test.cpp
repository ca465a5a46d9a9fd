/*
 * Tests what happens after the page's process ends: a decision to reload or to show a message, and
 * the HTML of that message. The decisions run on invented time points, so a spell of minutes costs
 * no waiting. The message is checked as text, by language and link.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/page_recovery.h"

namespace grelune {
namespace {

using std::chrono::seconds;
using Action = PageRecovery::Action;

// Three ends in a row reload and the fourth shows the message, after which counting restarts. The
// gap runs from the previous end, not the first: with 0, 59, 118, 177 each gap is 59 s, so the
// fourth still gives up, while gaps of 60 s start afresh.
TEST(PageRecoveryTest, ReloadsAFewTimesInARowThenShowsTheMessage) {
    constexpr auto R = Action::Reload;
    constexpr auto M = Action::ShowMessage;
    struct Case {
        const char* name;
        std::vector<int> ends_at_s;  // seconds since the start of each end of the process
        std::vector<Action> expected;
    } cases[] = {
        {"one crash", {5}, {R}},
        {"crash loop", {1, 2, 3, 4}, {R, R, R, M}},
        {"the message's link gives a fresh row", {1, 2, 3, 4, 5, 6, 7, 8}, {R, R, R, M, R, R, R, M}},
        {"crashes a quiet minute apart never give up", {0, 60, 120, 180, 240}, {R, R, R, R, R}},
        {"a quiet spell starts a new row", {0, 1, 2, 100, 101, 102, 103}, {R, R, R, R, R, R, M}},
        {"just under a minute stays in the row", {0, 59, 118, 177}, {R, R, R, M}},
    };
    for (const auto& c : cases) {
        PageRecovery recovery;
        const auto start = PageRecovery::Clock::time_point{} + std::chrono::hours(1);
        std::vector<Action> got;
        for (int s : c.ends_at_s) got.push_back(recovery.on_process_ended(start + seconds(s)));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(PageRecoveryTest, MessageSpeaksTheSystemLanguageAndLinksBackToTheApplication) {
    struct Case {
        const char* language;
        const char* expected;
    } cases[] = {
        {"fr", "recharger Grelune"},
        {"en", "reload Grelune"},
        {"es", "recargar Grelune"},
        {"de", "Grelune neu laden"},
        {"it", "recharger Grelune"},  // French when the language is not one of ours
        {"", "recharger Grelune"},
    };
    for (const auto& c : cases) {
        const std::string html = page_ended_message_html(c.language, "app://localhost/");
        EXPECT_NE(html.find(c.expected), std::string::npos) << c.language;
        EXPECT_NE(html.find("href=\"app://localhost/\""), std::string::npos) << c.language;
        // The page has to work as plain HTML, with the link as its way back.
        EXPECT_EQ(html.find("<script"), std::string::npos) << c.language;
    }
}

}  // namespace
}  // namespace grelune
