#include "engine/ObjectPool.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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
// Chunks of 2 MiB, aligned to their size. The first is taken from the system page by page as
// it fills, so a small scene costs no more than it uses; the later ones (a crowd) are marked
// for huge pages: where the system backs them so, thousands of objects sit in a few pages,
// and walking them does not keep missing the processor's cache of address translations.
constexpr std::size_t kChunk = 2 * 1024 * 1024;

char* NewChunk(bool huge) {
    void* chunk = std::aligned_alloc(kChunk, kChunk);
    if (!chunk) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (huge) madvise(chunk, kChunk, MADV_HUGEPAGE);  // a hint: without huge pages it changes nothing
#else
    (void)huge;
#endif
    return static_cast<char*>(chunk);
}

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    FreeBlock* head[kClasses] = {};
    char* chunk = nullptr;  // the rest of the newest chunk, carved front to back
    std::size_t left = 0;
    int chunks = 0;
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
        l.chunk = NewChunk(l.chunks++ > 0);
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
