#pragma once
// ObjectPool: the memory of scene objects and components. Templates make and free many small
// objects of a few sizes all the time (a character is a dozen objects and components, made and
// freed again within seconds); blocks of each size are kept on a free list of their own for the
// next object of that size instead of going back to the general heap. Sizes are rounded up to
// 16 bytes; larger blocks than the pool keeps come from the heap. Each thread has its own lists.
// Under AddressSanitizer every block comes from the heap.
#include <cstddef>

namespace engine::ObjectPool {

void* Allocate(std::size_t size);
// `size` as given to Allocate.
void Free(void* block, std::size_t size) noexcept;

}  // namespace engine::ObjectPool
