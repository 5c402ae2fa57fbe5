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
constexpr size_t kBitsPerWord = 64;
constexpr size_t kCacheLine = 64;
}  // namespace

SlotPool::SlotPool(size_t slotSize, size_t alignment)
    : slotSize_((slotSize + alignment - 1) / alignment * alignment),
      alignment_(alignment),
      nextChunkSlots_(kFirstChunkSlots) {}

SlotPool::~SlotPool() {
    for (Chunk& chunk : chunks_) ::operator delete(chunk.base, std::align_val_t(alignment_));
}

void* SlotPool::Take() {
    std::lock_guard guard(lock_);
    while (firstFreeChunk_ < chunks_.size() && chunks_[firstFreeChunk_].freeCount == 0) ++firstFreeChunk_;
    if (firstFreeChunk_ == chunks_.size()) Grow();
    Chunk& chunk = chunks_[firstFreeChunk_];
    size_t w = chunk.firstFreeWord;
    while (chunk.freeBits[w] == 0) ++w;
    chunk.firstFreeWord = w;
    const size_t i = w * kBitsPerWord + static_cast<size_t>(__builtin_ctzll(chunk.freeBits[w]));
    chunk.freeBits[w] &= chunk.freeBits[w] - 1;
    --chunk.freeCount;
    char* slot = chunk.base + i * slotSize_;
    // The next take most likely gets the neighbour: start loading it for writing.
    if (i + 1 < chunk.slots)
        for (size_t at = 0; at < slotSize_; at += kCacheLine) __builtin_prefetch(slot + slotSize_ + at, 1);
    POOL_UNPOISON(slot, slotSize_);
    return slot;
}

void SlotPool::Give(void* slot) {
    std::lock_guard guard(lock_);
    POOL_POISON(slot, slotSize_);  // a use after free stays visible to the sanitizer
    char* at = static_cast<char*>(slot);
    const size_t c = ChunkOf(at);
    Chunk& chunk = chunks_[c];
    const size_t i = static_cast<size_t>(at - chunk.base) / slotSize_;
    chunk.freeBits[i / kBitsPerWord] |= uint64_t{1} << (i % kBitsPerWord);
    ++chunk.freeCount;
    if (i / kBitsPerWord < chunk.firstFreeWord) chunk.firstFreeWord = i / kBitsPerWord;
    if (c < firstFreeChunk_) firstFreeChunk_ = c;
}

size_t SlotPool::ChunkOf(const char* slot) {
    const Chunk& last = chunks_[lastGivenChunk_];
    if (slot >= last.base && slot < last.base + last.slots * slotSize_) return lastGivenChunk_;
    // The last chunk whose base is not above the slot.
    auto after = std::upper_bound(byAddress_.begin(), byAddress_.end(), slot,
                                  [this](const char* s, size_t c) { return s < chunks_[c].base; });
    lastGivenChunk_ = *(after - 1);
    return lastGivenChunk_;
}

void SlotPool::Grow() {
    Chunk chunk;
    chunk.slots = nextChunkSlots_;
    chunk.freeCount = chunk.slots;
    chunk.freeBits.assign((chunk.slots + kBitsPerWord - 1) / kBitsPerWord, ~uint64_t{0});
    if (const size_t rest = chunk.slots % kBitsPerWord) chunk.freeBits.back() = (uint64_t{1} << rest) - 1;
    const size_t bytes = slotSize_ * chunk.slots;
    chunk.base = static_cast<char*>(::operator new(bytes, std::align_val_t(alignment_)));
    POOL_POISON(chunk.base, bytes);
    const char* base = chunk.base;
    chunks_.push_back(std::move(chunk));
    auto place = std::upper_bound(byAddress_.begin(), byAddress_.end(), base,
                                  [this](const char* s, size_t c) { return s < chunks_[c].base; });
    byAddress_.insert(place, chunks_.size() - 1);
    if (nextChunkSlots_ < kLargestChunkSlots) nextChunkSlots_ *= 2;
}

}  // namespace engine
