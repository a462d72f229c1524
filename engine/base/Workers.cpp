#include "engine/base/Workers.h"

#include <condition_variable>
#include <mutex>

namespace drel::workers {
namespace {

struct Count {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

// Never destroyed, since a job's thread may finish after the static destructors have run.
Count& count() {
    static Count* const count = new Count;
    return *count;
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

}  // namespace drel::workers
