#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

// Slots of one size taken from chunks that are never given back, so that the objects of one class lie
// side by side, keep their addresses, and a freed slot serves a later object of that class. A take hands
// out the lowest free slot of the oldest chunk that has one, so that a batch of new objects fills memory
// in address order (which the processor loads ahead) however scattered the order of the frees was.
// Worlds on other threads may share a class's pool, hence the lock.
class SlotPool {
public:
    SlotPool(size_t slotSize, size_t alignment);
    // Gives the chunks back: a pool outlives every object it holds (the classes' pools are never destroyed).
    ~SlotPool();
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    void* Take();
    void Give(void* slot);

private:
    struct Chunk {
        char* base = nullptr;
        size_t slots = 0;
        size_t freeCount = 0;
        size_t firstFreeWord = 0;        // no free slot below this word of `freeBits`
        std::vector<uint64_t> freeBits;  // bit i of word w: slot 64 w + i is free
    };
    void Grow();
    size_t ChunkOf(const char* slot);

    size_t slotSize_;
    size_t alignment_;
    size_t nextChunkSlots_;
    std::mutex lock_;
    std::vector<Chunk> chunks_;      // in the order made
    std::vector<size_t> byAddress_;  // chunk indices by base address, to find a given slot's chunk
    size_t firstFreeChunk_ = 0;      // no chunk before this one has a free slot
    size_t lastGivenChunk_ = 0;      // a destroyed batch gives its slots back mostly chunk by chunk
};

}  // namespace engine
