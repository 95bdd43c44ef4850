// The class allocator and the raw block allocator of memory objects, and the assertion throw.
#include "zrtolm/allocator.h"

#include <cstdlib>
#include <new>

#include "zrtolm/strong_assert.h"

void ThrowStrongAssertFailed() { throw ZrStrongAssertFailed(); }

void* ZrgAllocate(std::size_t bytes)
{
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (!block) throw std::bad_alloc();
    return block;
}

void ZrgFree(void* block) { std::free(block); }

void* ZrgMemoryObject::operator new(std::size_t bytes) { return ::operator new(bytes); }
void ZrgMemoryObject::operator delete(void* object) noexcept { ::operator delete(object); }
void* ZrgMemoryObject::operator new[](std::size_t bytes) { return ::operator new[](bytes); }
void ZrgMemoryObject::operator delete[](void* block) noexcept { ::operator delete[](block); }
