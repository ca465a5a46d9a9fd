/*
 * Feeds one locked queue to a fixed set of threads: spawn() appends, work() takes from the front,
 * and join() lets the queue drain before the threads end.
 */
#include "lib/task_pool.h"

namespace grelune {

TaskPool::TaskPool(std::size_t threads) {
    if (threads == 0) threads = 1;
    workers_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

TaskPool::~TaskPool() { join(); }

void TaskPool::join() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) {
        // Makes a second join(), such as the destructor's, harmless.
        if (t.joinable()) t.join();
    }
}

void TaskPool::spawn(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TaskPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to run
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs unlocked, so a task may spawn others; an exception leaving it would end the
        // process.
        task();
    }
}

}  // namespace grelune
