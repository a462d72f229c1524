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

Count& count() {
    static Count count;
    return count;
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
