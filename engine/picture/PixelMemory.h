// Memory for pictures' pixels. The system hands out fresh memory page by page, zeroing each page as it is first
// touched, which cost a quarter of decoding a large picture: the blocks of large pictures that are freed are kept a
// while for the next picture of the same size, and a decoder's pixels are not zeroed before it writes them.
#pragma once

#include <cstddef>
#include <new>

namespace drel::pixelMemory {

// Blocks at least this large are kept: below it the allocator keeps its own.
constexpr std::size_t kKeptFrom = std::size_t{128} << 10;
// What is kept at most, beyond which the oldest blocks go back to the system.
constexpr std::size_t kMostKept = std::size_t{32} << 20;

// From any thread.
void* take(std::size_t bytes);
void give(void* block, std::size_t bytes);

// Gives every kept block back to the system, as a shutdown does.
void releaseKept();

// What is kept now.
std::size_t keptBytes();

// For a vector of pixels: takes its blocks from the kept ones, and leaves an element that is made without a value
// as the memory holds it, for a decoder to write.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { give(block, count * sizeof(T)); }

    template <class U>
    void construct(U*) {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(static_cast<Args&&>(args)...);
    }

    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace drel::pixelMemory
