#include "engine/ObjectPool.h"

#include <new>

// g++ says AddressSanitizer is on with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TIBERON_POOL_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIBERON_POOL_ON_HEAP 1
#endif
#endif

namespace engine::ObjectPool {

#if defined(TIBERON_POOL_ON_HEAP)
// Under AddressSanitizer every block comes from the heap, so a use after free is still caught.
void* Allocate(std::size_t size) { return ::operator new(size); }
void Free(void* block, std::size_t) noexcept { ::operator delete(block); }
#else
namespace {
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    FreeBlock* head[kClasses] = {};
    char* chunk = nullptr;  // the rest of the newest chunk, carved front to back
    std::size_t left = 0;
};

thread_local Lists lists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - (size ? 1 : 0); }
}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    Lists& l = lists;
    if (FreeBlock* b = l.head[c]) {
        l.head[c] = b->next;
        return b;
    }
    const std::size_t bytes = (c + 1) * kGrain;
    if (l.left < bytes) {
        // The old chunk's tail is too short for this size; chunks are never given back.
        l.chunk = static_cast<char*>(::operator new(kChunk, std::align_val_t{kGrain}));
        l.left = kChunk;
    }
    void* out = l.chunk;
    l.chunk += bytes;
    l.left -= bytes;
    return out;
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    Lists& l = lists;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = l.head[c];
    l.head[c] = b;
}
#endif

}  // namespace engine::ObjectPool
