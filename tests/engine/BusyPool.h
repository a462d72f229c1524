// Keeps every thread of the workers' pool busy while it lives, and for five seconds at most.
#pragma once

#include <chrono>
#include <future>

#include "engine/base/Workers.h"

namespace drel {

class BusyPool {
public:
    BusyPool() {
        for (std::size_t thread = 0; thread < workers::poolSize(); ++thread) {
            workers::run([released = released_] { released.wait_for(std::chrono::seconds(5)); });
        }
    }
    ~BusyPool() {
        letGo_.set_value();
        workers::waitForAll();
    }
    BusyPool(const BusyPool&) = delete;
    BusyPool& operator=(const BusyPool&) = delete;

private:
    std::promise<void> letGo_;
    std::shared_future<void> released_ = letGo_.get_future().share();
};

// Whether the work took less than the two seconds that mean it waited for the pool.
template <class Work>
bool isPrompt(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start < std::chrono::seconds(2);
}

}  // namespace drel
