#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace grelune {

// What the window does when the page's web process ends on its own (a crash, or the system
// reclaiming its memory). Reloading brings the page back; a page that ends again right after
// each reload would loop forever, so only a few reloads in a row are tried before the window
// shows a message instead.
class PageRecovery {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxReloadsInARow = 3;
    // A crash this long after the previous one starts a new row.
    static constexpr std::chrono::seconds kQuietSpell{60};

    enum class Action { Reload, ShowMessage };

    // Called at each end of the web process; answers what to do about it.
    Action on_process_ended(Clock::time_point now);
    // How many reloads the current row has used (for the log).
    int reloads_in_row() const { return reloads_; }

private:
    int reloads_ = 0;
    bool ended_before_ = false;
    Clock::time_point last_end_{};
};

// The window's message after repeated ends, in the system's language ("fr", "en", "es",
// "de"; anything else reads French), with a link that loads the application again.
std::string page_ended_message_html(std::string_view language, std::string_view reload_uri);

}  // namespace grelune
