/*
 * Recycles large blocks through a list shared by all threads under one mutex. Freed blocks join
 * its back, requests of exactly the same size take them out again, and the oldest leave from the
 * front when the total passes the limit.
 */
#include "engine/picture/PixelMemory.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

namespace drel::pixelMemory {
namespace {

struct Block {
    void* memory;
    std::size_t bytes;
};

// The oldest first. Never destroyed, since pictures may be freed after the static destructors have run.
struct Kept {
    std::mutex mutex;
    std::deque<Block> blocks;
    std::size_t bytes = 0;
};

Kept& kept() {
    static Kept* const kept = new Kept;
    return *kept;
}

// Matches the ::operator new in take().
void free(void* memory) { ::operator delete(memory); }

}  // namespace

void* take(std::size_t bytes) {
    if (bytes >= kKeptFrom) {
        Kept& spare = kept();
        const std::lock_guard lock(spare.mutex);
        // A block must match to the byte, since give() is later told the size asked for.
        const auto found = std::ranges::find(spare.blocks, bytes, &Block::bytes);
        if (found != spare.blocks.end()) {
            void* const memory = found->memory;
            spare.bytes -= bytes;
            spare.blocks.erase(found);
            return memory;
        }
    }
    return ::operator new(bytes);
}

// Blocks that no longer fit are freed outside the lock.
void give(void* block, std::size_t bytes) {
    if (!block) return;
    // A block above the limit would push out everything kept and then itself.
    if (bytes < kKeptFrom || bytes > kMostKept) return free(block);
    std::deque<Block> leaving;
    {
        Kept& spare = kept();
        const std::lock_guard lock(spare.mutex);
        spare.blocks.push_back({block, bytes});
        spare.bytes += bytes;
        // With 16 MiB blocks (2048 x 2048 pixels), two just fit, and a third sends the oldest
        // away.
        while (spare.bytes > kMostKept) {
            spare.bytes -= spare.blocks.front().bytes;
            leaving.push_back(spare.blocks.front());
            spare.blocks.pop_front();
        }
    }
    for (const Block& old : leaving) free(old.memory);
}

void releaseKept() {
    std::deque<Block> leaving;
    {
        Kept& spare = kept();
        const std::lock_guard lock(spare.mutex);
        leaving.swap(spare.blocks);
        spare.bytes = 0;
    }
    for (const Block& old : leaving) free(old.memory);
}

std::size_t keptBytes() {
    const std::lock_guard lock(kept().mutex);
    return kept().bytes;
}

}  // namespace drel::pixelMemory
