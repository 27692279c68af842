#pragma once

// Heap use of a bench program: every allocation through operator new is
// counted. The replacement operators below are defined here, so a program
// includes this header in its one source file only.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace kolvik::bench {

inline std::atomic<std::size_t> gHeapLive{0};
inline std::atomic<std::size_t> gHeapPeak{0};
// Keeps the 16-byte alignment of malloc.
inline constexpr std::size_t HeapHeader = 16;

inline void* CountedAllocate(std::size_t size)
{
    void* block = std::malloc(size + HeapHeader);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = gHeapLive.fetch_add(size) + size;
    std::size_t peak = gHeapPeak.load();
    while (live > peak && !gHeapPeak.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + HeapHeader;
}

inline void CountedRelease(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    char* block = static_cast<char*>(pointer) - HeapHeader;
    gHeapLive.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

// Starts a measurement of the heap's peak; Peak() is the most that was in
// use above the start since then, Live() what is in use above it now. One
// measurement at a time.
class THeapPeak {
public:
    THeapPeak() : start_(gHeapLive.load()) { gHeapPeak.store(start_); }
    std::size_t Peak() const { return gHeapPeak.load() - start_; }
    std::size_t Live() const
    {
        const std::size_t live = gHeapLive.load();
        return live > start_ ? live - start_ : 0;
    }

private:
    std::size_t start_;
};

}  // namespace kolvik::bench

void* operator new(std::size_t size) { return kolvik::bench::CountedAllocate(size); }
void* operator new[](std::size_t size) { return kolvik::bench::CountedAllocate(size); }
void operator delete(void* pointer) noexcept { kolvik::bench::CountedRelease(pointer); }
void operator delete[](void* pointer) noexcept { kolvik::bench::CountedRelease(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { kolvik::bench::CountedRelease(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { kolvik::bench::CountedRelease(pointer); }
