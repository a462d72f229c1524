// The process's few worker threads, and the count of jobs on threads, so that a host that steps time by hand can wait
// for them, as it waits for HTTP answers.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace drel::workers {

// From any thread; every `started` is followed by one `finished`.
void started();
void finished();

// Blocks until no job runs.
void waitForAll();

// Which of the waiting jobs a free thread takes first: those of the screen to come before housekeeping.
enum class Priority { soon, later };

// One job for the pool, which runs it once.
struct Job {
    virtual ~Job() = default;
    virtual void run() = 0;
};

// Queues the job for the pool, counted as a worker until it has run and all that it held is gone. The pool starts
// its threads as the jobs need them, no more than there are cores. A job hands over what it makes through a shared
// state, such as a promise, which is set before the job is counted as finished. False when no thread can be had: the
// job is then dropped unrun, on the calling thread.
bool queue(std::unique_ptr<Job> job, Priority priority);

// The same for any callable.
template <class Work>
bool run(Work work, Priority priority = Priority::soon) {
    struct Holder : Job {
        explicit Holder(Work work) : work(std::move(work)) {}
        void run() override { work(); }
        Work work;
    };
    return queue(std::make_unique<Holder>(std::move(work)), priority);
}

// How many threads the pool may have.
std::size_t poolSize();

// Runs what is queued, then ends the pool's threads and joins them. A later `run` starts them again.
void shutDown();

}  // namespace drel::workers
