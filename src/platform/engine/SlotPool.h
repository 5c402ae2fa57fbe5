#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// Slots of one size taken from chunks that are never given back, so that the objects of one class lie
// side by side, keep their addresses, and a freed slot serves the next object of that class. Worlds on
// other threads may share a class's pool, hence the lock.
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
    void Grow();

    size_t slotSize_;
    size_t alignment_;
    size_t nextChunkSlots_;
    std::mutex lock_;
    std::vector<char*> chunks_;
    std::vector<void*> free_;  // most recently freed last
    char* fresh_ = nullptr;    // the never-used rest of the newest chunk
    size_t freshLeft_ = 0;
};

}  // namespace engine
