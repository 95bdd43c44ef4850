#pragma once
// Allocators of the geometry kernel: raw blocks for plain arrays and the class allocator of memory objects.
#include <cstddef>

// A raw block of at least `bytes` bytes; throws std::bad_alloc when none can be had.
void* ZrgAllocate(std::size_t bytes);
// Returns a block of ZrgAllocate; null is allowed.
void ZrgFree(void* block);

// Base of every memory object: routes their allocation through the class allocator.
class ZrgMemoryObject {
public:
    static void* operator new(std::size_t bytes);
    static void operator delete(void* object) noexcept;
    static void* operator new[](std::size_t bytes);
    static void operator delete[](void* block) noexcept;
};
