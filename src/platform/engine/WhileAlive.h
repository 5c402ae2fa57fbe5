#pragma once

#include <utility>

#include "platform/engine/Object.h"

namespace engine {

// A callback that runs `action(object, args...)` only while `object` is alive: once it is destroyed the
// callback does nothing. For answers that arrive after the one who asked may be gone.
template <class T, class Action>
auto WhileAlive(T* object, Action action) {
    return [ref = Ref<T>(object), action = std::move(action)](auto&&... args) {
        if (T* alive = ref.get()) action(alive, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
