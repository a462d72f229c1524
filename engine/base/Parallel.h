// Splitting a large piece of pure work, such as deciphering or parsing the card database, over a few threads.
#pragma once

#include <cstddef>
#include <functional>

namespace drel {

// Runs work(0) to work(count - 1) and returns once all have. The calling thread takes parts as the workers' pool
// does, so that every part runs even when the pool is busy or has no thread.
void inParallel(std::size_t count, const std::function<void(std::size_t part)>& work);

}  // namespace drel
