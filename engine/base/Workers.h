// Jobs that run on threads of their own, counted so that a host that steps time by hand can wait for them, as it
// waits for HTTP answers.
#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace drel::workers {

// From any thread; every `started` is followed by one `finished`.
void started();
void finished();

// Blocks until no job runs.
void waitForAll();

// Runs the job on a thread of its own, counted as a worker until the job and all that it holds are gone. The thread
// ends by itself, so that no one waits for it to end or frees its stack: a job hands over what it makes through a
// shared state, such as a promise, which is set before the job is counted as finished. False when no thread can be
// had; the job is then dropped unrun, on the calling thread.
template <class Job>
bool runAlone(Job job) {
    started();
    try {
        std::thread([job = std::move(job)]() mutable {
            {
                Job running = std::move(job);
                running();
            }
            finished();
        }).detach();
        return true;
    } catch (const std::system_error&) {
        finished();
        return false;
    }
}

}  // namespace drel::workers
