/*
 * Runs each call on a detached thread and gives its outcome to every responder that joined
 * meanwhile. The threads share state_ by shared_ptr, and the destructor waits for the running
 * count to reach zero.
 */
#include "lib/waiting_calls.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace grelune {

WaitingCalls::~WaitingCalls() {
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->running == 0; });
}

std::size_t WaitingCalls::pending() {
    std::lock_guard lock(state_->mutex);
    return state_->pending.size();
}

void WaitingCalls::run(std::string group, std::string key, std::function<Outcome()> work, Responder done) {
    auto call = std::make_shared<Call>();
    {
        std::lock_guard lock(state_->mutex);
        // Only the newest call of the group: joining an older one would answer before a later,
        // different call on the same item (a store of another value) had its turn.
        auto newest = std::find_if(state_->pending.rbegin(), state_->pending.rend(),
                                   [&](const auto& c) { return c->group == group; });
        // With keys A, B, A pending in one group, the third call finds B newest and starts its own
        // thread.
        if (newest != state_->pending.rend() && (*newest)->key == key) {
            (*newest)->waiting.push_back(std::move(done));
            return;
        }
        call->group = std::move(group);
        call->key = std::move(key);
        call->waiting.push_back(std::move(done));
        state_->pending.push_back(call);
        ++state_->running;
    }
    auto answer = [state = state_, call](const Outcome& outcome) {
        std::vector<Responder> waiting;
        {
            // One lock covers both steps: a later identical call either is in this list or no
            // longer finds the call.
            std::lock_guard lock(state->mutex);
            waiting.swap(call->waiting);
            std::erase(state->pending, call);
        }
        for (auto& done : waiting) done(outcome);
        std::lock_guard lock(state->mutex);
        // Counted down after the responders, so the destructor outlasts them.
        --state->running;
        state->finished.notify_all();
    };
    try {
        std::thread([answer, work = std::move(work)] { answer(work()); }).detach();
    } catch (const std::system_error& e) {
        // No thread was started: answering here still counts running down.
        answer(Outcome::failure(std::string("erreur interne : ") + e.what()));
    }
}

}  // namespace grelune
