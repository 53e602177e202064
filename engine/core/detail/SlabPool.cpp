#include "engine/core/detail/SlabPool.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Free blocks are poisoned, so a read through a stale pointer fails as it would on the heap.
#define FM_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FM_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FM_POISON(p, n) ((void)(p), (void)(n))
#define FM_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

struct SlabPool::Chunk {
    SlabPool* pool;    // null once the pool is gone: the chunk then frees itself when empty
    std::size_t live;  // blocks handed out and not freed
};

namespace {
// The header takes the chunk's first granules; blocks follow it.
constexpr std::size_t kHeader = 64;
static_assert(kHeader >= sizeof(void*) * 2);

void* AllocateChunk() {
    void* p = std::aligned_alloc(SlabPool::kChunkSize, SlabPool::kChunkSize);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

SlabPool::~SlabPool() {
    for (Chunk* c : chunks_) {
        if (c->live == 0) {
            FM_UNPOISON(c, kChunkSize);
            std::free(c);
        } else {
            c->pool = nullptr;  // the last live block frees it
        }
    }
}

SlabPool::Chunk* SlabPool::ChunkOf(void* block) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkSize - 1));
}

SlabPool::Chunk* SlabPool::NewChunk() {
    auto* c = static_cast<Chunk*>(AllocateChunk());
    c->pool = this;
    c->live = 0;
    FM_POISON(reinterpret_cast<char*>(c) + kHeader, kChunkSize - kHeader);
    chunks_.push_back(c);
    return c;
}

void* SlabPool::Allocate(std::size_t size) {
    const std::size_t k = ClassOf(size == 0 ? 1 : size);
    const std::size_t blockSize = (k + 1) * kGranule;
    Class& cls = classes_[k];
    if (FreeBlock* b = cls.freeList) {
        FM_UNPOISON(b, blockSize);
        cls.freeList = b->next;
        ++ChunkOf(b)->live;
        return b;
    }
    if (!cls.current || kHeader + cls.carved + blockSize > kChunkSize) {
        cls.current = NewChunk();
        cls.carved = 0;
    }
    void* b = reinterpret_cast<char*>(cls.current) + kHeader + cls.carved;
    cls.carved += blockSize;
    ++cls.current->live;
    FM_UNPOISON(b, blockSize);
    return b;
}

void* SlabPool::AllocateAlone(std::size_t size) {
    auto* c = static_cast<Chunk*>(AllocateChunk());
    c->pool = nullptr;
    c->live = 1;
    return reinterpret_cast<char*>(c) + kHeader;
}

void SlabPool::Free(void* block, std::size_t size) {
    if (!block) return;
    Chunk* c = ChunkOf(block);
    --c->live;
    if (SlabPool* pool = c->pool) {
        const std::size_t k = ClassOf(size == 0 ? 1 : size);
        auto* b = static_cast<FreeBlock*>(block);
        Class& cls = pool->classes_[k];
        b->next = cls.freeList;
        cls.freeList = b;
        FM_POISON(b, (k + 1) * kGranule);
    } else if (c->live == 0) {
        FM_UNPOISON(c, kChunkSize);
        std::free(c);
    }
}

std::size_t SlabPool::liveBlocks() const {
    std::size_t n = 0;
    for (const Chunk* c : chunks_) n += c->live;
    return n;
}

}  // namespace engine::detail
