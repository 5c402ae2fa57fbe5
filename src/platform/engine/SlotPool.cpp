#include "platform/engine/SlotPool.h"

#include <algorithm>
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
// How many of the next free slots a take starts loading. A batch of new objects reuses slots that a
// batch of destroyed ones left cold; loading them ahead hides most of that wait.
constexpr size_t kSlotsLoadedAhead = 2;
constexpr size_t kCacheLine = 64;

// Starts loading the slots the next takes will hand out (the last of `freed`) into the cache, for writing.
void LoadFreedSlotsAhead(const std::vector<void*>& freed, size_t slotSize) {
    const size_t n = std::min(freed.size(), kSlotsLoadedAhead);
    for (size_t k = 1; k <= n; ++k) {
        const char* next = static_cast<const char*>(freed[freed.size() - k]);
        for (size_t at = 0; at < slotSize; at += kCacheLine) __builtin_prefetch(next + at, 1);
    }
}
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
        LoadFreedSlotsAhead(free_, slotSize_);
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
