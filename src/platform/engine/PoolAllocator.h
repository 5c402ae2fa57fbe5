#pragma once

#include <cstddef>
#include <new>

#include "platform/engine/SlotPool.h"

namespace engine {

// An allocator that takes single objects of T from T's own pool (and anything larger from the heap).
// Through std::allocate_shared the pool holds T together with its shared count, so the objects of one
// class, walked in a frame's passes, lie in neighbouring memory.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(size_t n) {
        if (n == 1) return static_cast<T*>(Pool().Take());
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    }
    void deallocate(T* p, size_t n) {
        if (n == 1)
            Pool().Give(p);
        else
            ::operator delete(p, std::align_val_t(alignof(T)));
    }
    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }

private:
    // Never destroyed: objects may still go after static destruction began.
    static SlotPool& Pool() {
        static SlotPool* pool = new SlotPool(sizeof(T), alignof(T));
        return *pool;
    }
};

}  // namespace engine
