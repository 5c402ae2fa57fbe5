#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// A change that a lower part announces without knowing who shows it: each listener is a world object's
// callback, dropped once that object is gone, so a listener never outlives its screen.
template <class... Args>
class Signal {
public:
    template <class T, class Action>
    void Connect(T* listener, Action action) {
        Ref<T> ref = listener;
        listeners_.push_back({[ref] { return static_cast<bool>(ref); },
                              [ref, action = std::move(action)](const Args&... args) {
                                  if (T* alive = ref.get()) action(alive, args...);
                              }});
    }

    // Runs the listeners present when the call starts, in the order they connected.
    void Raise(const Args&... args) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.alive(); });
        const std::vector<Listener> now = listeners_;
        for (const Listener& l : now) l.call(args...);
    }

    size_t size() const { return listeners_.size(); }

private:
    struct Listener {
        std::function<bool()> alive;
        std::function<void(const Args&...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
