#pragma once

#include <atomic>
#include <cstddef>

#include "platform/engine/World.h"

namespace engine {

// A class-wide field of the design, kept once per world: `static engine::WorldLocal<Status> status;`.
// Reaching it with no current world is a fault and stops the program.
template <class T>
class WorldLocal {
public:
    WorldLocal() = default;
    explicit WorldLocal(T initial) : initial_(std::move(initial)) {}
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    T& Get() const {
        World& world = World::CurrentOrFail();
        size_t slot = slot_.load(std::memory_order_relaxed);
        if (slot == 0) slot = TakeSlot();
        return world.template LocalInSlot<T>(slot - 1, initial_);
    }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
    WorldLocal& operator=(T v) {
        Get() = std::move(v);
        return *this;
    }
    operator T&() const { return Get(); }

private:
    // Taken on first use: a field that is never read takes none.
    size_t TakeSlot() const {
        size_t fresh = World::NewLocalSlot() + 1;
        size_t expected = 0;
        return slot_.compare_exchange_strong(expected, fresh) ? fresh : expected;
    }

    T initial_{};
    mutable std::atomic<size_t> slot_{0};  // the world's slot number plus one; 0 until first use
};

}  // namespace engine
