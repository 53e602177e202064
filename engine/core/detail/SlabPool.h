#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// Blocks of a few sizes for the engine's many small objects (components, coroutine frames),
// carved one after another from 64 KiB chunks: objects made one after another lie one after
// another, the order in which a frame visits them. Each chunk begins with a header naming the
// pool that carved it, so a block goes back to its own pool whichever engine is current when it
// is freed; a pool destroyed while some of its blocks live leaves their chunks to be freed by
// the last of them. One pool per engine: nothing here is shared between engines.
class SlabPool {
public:
    static constexpr std::size_t kGranule = 16;     // block sizes are multiples of this
    static constexpr std::size_t kMaxBlock = 1024;  // larger objects use the global heap
    static constexpr std::size_t kChunkSize = 64 * 1024;

    SlabPool() = default;
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    // A block of at least `size` bytes (size <= kMaxBlock), 16-byte aligned.
    void* Allocate(std::size_t size);
    // A block for when no engine is running: a chunk of its own, freed with it.
    static void* AllocateAlone(std::size_t size);
    // Returns a block of `size` bytes (the size it was allocated with) to its pool.
    static void Free(void* block, std::size_t size);

    // Blocks handed out and not yet freed (for tests).
    std::size_t liveBlocks() const;

private:
    struct Chunk;
    static constexpr std::size_t kClasses = kMaxBlock / kGranule;
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    static Chunk* ChunkOf(void* block);
    Chunk* NewChunk();

    struct FreeBlock {
        FreeBlock* next;
    };
    struct Class {
        FreeBlock* freeList = nullptr;
        Chunk* current = nullptr;  // the chunk new blocks are carved from
        std::size_t carved = 0;    // bytes of `current` handed out so far
    };
    Class classes_[kClasses];
    std::vector<Chunk*> chunks_;
};

}  // namespace engine::detail
