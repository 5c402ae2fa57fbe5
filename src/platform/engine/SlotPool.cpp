#include "platform/engine/SlotPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ARENA_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_POOL_ASAN 1
#endif
#endif
#ifdef ARENA_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {
// Chunks start small, since most classes have a handful of objects, and double up to a size at which a
// chunk's own cost is lost among its objects.
constexpr size_t kFirstChunkSlots = 8;
constexpr size_t kLargestChunkSlots = 1024;
}  // namespace

SlotPool::SlotPool(size_t slotSize, size_t alignment)
    : slotSize_((slotSize + alignment - 1) / alignment * alignment),
      alignment_(alignment),
      nextChunkSlots_(kFirstChunkSlots) {}

SlotPool::~SlotPool() {
    for (char* chunk : chunks_) ::operator delete(chunk, std::align_val_t(alignment_));
}

void* SlotPool::Take() {
    std::lock_guard guard(lock_);
    void* slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        if (freshLeft_ == 0) Grow();
        slot = fresh_;
        fresh_ += slotSize_;
        --freshLeft_;
    }
    POOL_UNPOISON(slot, slotSize_);
    return slot;
}

void SlotPool::Give(void* slot) {
    std::lock_guard guard(lock_);
    POOL_POISON(slot, slotSize_);  // a use after free stays visible to the sanitizer
    free_.push_back(slot);
}

void SlotPool::Grow() {
    const size_t bytes = slotSize_ * nextChunkSlots_;
    fresh_ = static_cast<char*>(::operator new(bytes, std::align_val_t(alignment_)));
    chunks_.push_back(fresh_);
    POOL_POISON(fresh_, bytes);
    freshLeft_ = nextChunkSlots_;
    if (nextChunkSlots_ < kLargestChunkSlots) nextChunkSlots_ *= 2;
}

}  // namespace engine
