#include "engine/base/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace drel::workers {
namespace {

struct Count {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

// Never destroyed, since a thread that isn't the pool's may finish after the static destructors have run.
Count& count() {
    static Count* const count = new Count;
    return *count;
}

class Pool {
public:
    bool queue(std::unique_ptr<Job> job, Priority priority) {
        std::unique_lock lock(mutex_);
        if (soon_.size() + later_.size() >= idle_ && threads_.size() < poolSize()) {  // no idle thread is left for it
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                if (threads_.empty()) return false;
            }
        }
        (priority == Priority::soon ? soon_ : later_).push_back(std::move(job));
        lock.unlock();
        waiting_.notify_one();
        return true;
    }

    // Called by the thread that launched the game, which is never one of the pool's.
    void shutDown() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        waiting_.notify_all();
        for (std::thread& thread : threads) thread.join();
        const std::lock_guard lock(mutex_);
        stopping_ = false;
        idle_ = 0;
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            waiting_.wait(lock, [this] { return stopping_ || !soon_.empty() || !later_.empty(); });
            --idle_;
            std::deque<std::unique_ptr<Job>>& from = soon_.empty() ? later_ : soon_;
            if (from.empty()) return;  // stopping, and nothing is left to run
            std::unique_ptr<Job> job = std::move(from.front());
            from.pop_front();
            lock.unlock();
            job->run();
            job.reset();
            finished();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::unique_ptr<Job>> soon_;
    std::deque<std::unique_ptr<Job>> later_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

// Never destroyed either: a host that never shuts the game down leaves its threads to the end of the process.
Pool& pool() {
    static Pool* const pool = new Pool;
    return *pool;
}

}  // namespace

void started() {
    const std::lock_guard lock(count().mutex);
    ++count().running;
}

void finished() {
    const std::lock_guard lock(count().mutex);
    --count().running;
    count().changed.notify_all();
}

void waitForAll() {
    std::unique_lock lock(count().mutex);
    count().changed.wait(lock, [] { return count().running <= 0; });
}

bool queue(std::unique_ptr<Job> job, Priority priority) {
    started();
    if (pool().queue(std::move(job), priority)) return true;
    finished();
    return false;
}

std::size_t poolSize() {
    static const std::size_t size = std::max(1u, std::thread::hardware_concurrency());
    return size;
}

void shutDown() { pool().shutDown(); }

}  // namespace drel::workers
