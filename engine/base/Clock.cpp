/*
 * Gives the time from a replaceable source held for the whole process, or from the system clock
 * while that source is empty, as at first.
 */
#include "engine/base/Clock.h"

#include <chrono>

#include "engine/base/Lasting.h"

namespace drel {
namespace {

struct Replacement {
    std::function<double()> source;
};

}  // namespace

double wallClock() {
    if (const auto& source = lasting<Replacement>().source) return source();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<double()> source) { lasting<Replacement>().source = std::move(source); }

}  // namespace drel
