#include "engine/base/Parallel.h"

#include <system_error>
#include <thread>
#include <vector>

namespace drel {

void inParallel(std::size_t count, const std::function<void(std::size_t part)>& work) {
    std::vector<std::thread> helpers;
    for (std::size_t part = 1; part < count; ++part) {
        try {
            helpers.emplace_back(work, part);
        } catch (const std::system_error&) {
            work(part);
        }
    }
    if (count > 0) work(0);
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace drel
