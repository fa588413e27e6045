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

// A standard allocator over the pool, for what lives beside scene objects (their life tokens).
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};

}  // namespace engine::ObjectPool
