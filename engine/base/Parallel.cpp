#include "engine/base/Parallel.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/base/Workers.h"

namespace drel {
namespace {

// The parts are handed out one at a time to whoever asks first. A helper that the pool starts after the last part
// was handed out finds nothing to do and never touches `work`, which may be gone by then.
struct Parts {
    Parts(std::size_t count, const std::function<void(std::size_t)>& work) : count(count), work(&work) {}

    void takeAll() {
        for (;;) {
            std::size_t part = 0;
            {
                const std::lock_guard lock(mutex);
                if (next == count) return;
                part = next++;
            }
            (*work)(part);
            const std::lock_guard lock(mutex);
            if (++done == count) finished.notify_all();
        }
    }

    void waitForAll() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done == count; });
    }

    const std::size_t count;
    const std::function<void(std::size_t)>* const work;
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t next = 0;
    std::size_t done = 0;
};

}  // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t part)>& work) {
    if (count == 0) return;
    const auto parts = std::make_shared<Parts>(count, work);
    const std::size_t helpers = std::min(count - 1, workers::poolSize());
    for (std::size_t helper = 0; helper < helpers; ++helper) {
        workers::run([parts] { parts->takeAll(); });
    }
    parts->takeAll();
    parts->waitForAll();
}

}  // namespace drel
