#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "lib/sqlite_handles.h"

namespace grelune {

// Connections of one database, each served by its own worker thread; a job runs on whichever
// connection is free first.
class ConnectionPool {
public:
    using Job = std::function<void(sqlite3*)>;

    explicit ConnectionPool(std::vector<SqliteDb> connections);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // False once the pool is closed: the job will not run.
    bool submit(Job job);

    // Runs the jobs already queued, then joins the workers and closes the connections.
    void close();

private:
    void work(sqlite3* db);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool closing_ = false;
    std::vector<SqliteDb> connections_;
    std::vector<std::thread> workers_;
};

}  // namespace grelune
