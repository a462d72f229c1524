// Splitting a large piece of pure work, such as deciphering or parsing the card database, over a few threads.
#pragma once

#include <cstddef>
#include <functional>

namespace drel {

// Runs work(0) to work(count - 1) and returns once all have. The first runs on the calling thread and the others on
// threads of their own; a part for which no thread can be had runs on the calling thread too.
void inParallel(std::size_t count, const std::function<void(std::size_t part)>& work);

}  // namespace drel
