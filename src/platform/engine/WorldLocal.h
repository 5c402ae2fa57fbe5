#pragma once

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

    T& Get() const { return World::CurrentOrFail().template Local<T>(this, initial_); }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
    WorldLocal& operator=(T v) {
        Get() = std::move(v);
        return *this;
    }
    operator T&() const { return Get(); }

private:
    T initial_{};
};

}  // namespace engine
