/*
 * Runs jobs on a fixed set of database connections, one worker thread for each. A submitted job is
 * queued and wakes one worker. Closing refuses further jobs, lets the workers empty the queue,
 * joins them and then frees the connections.
 */
#include "plugins/sql_pool.h"

namespace grelune {

ConnectionPool::ConnectionPool(std::vector<SqliteDb> connections) : connections_(std::move(connections)) {
    workers_.reserve(connections_.size());
    for (auto& c : connections_) workers_.emplace_back([this, db = c.get()] { work(db); });
}

ConnectionPool::~ConnectionPool() { close(); }

bool ConnectionPool::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (closing_) return false;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void ConnectionPool::close() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        // Swapping under the lock hands the threads to one caller, so a second close finds none to
        // join.
        workers.swap(workers_);
    }
    wake_.notify_all();
    if (workers.empty()) return;  // already closed
    for (auto& t : workers) t.join();
    // Workers use raw pointers to these connections, so they are freed only after the joins.
    connections_.clear();
}

void ConnectionPool::work(sqlite3* db) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;  // closing, and nothing left to run
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job(db);
    }
}

}  // namespace grelune
