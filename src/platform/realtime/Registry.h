#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class World;
}

namespace realtime {

class Callbacks;
class View;

// The views and callback components of one world: `world.Module<realtime::Registry>()`.
class Registry {
public:
    explicit Registry(engine::World&) {}

    // A view id taken by a live view is given to the newest one, with a log line.
    void Register(View* view);
    void Unregister(View* view);
    View* Find(int32_t viewId) const;
    const std::unordered_map<int32_t, View*>& views() const { return views_; }

    void Add(Callbacks* c);
    void Remove(Callbacks* c);
    bool Has(const Callbacks* c) const;
    const std::vector<Callbacks*>& callbacks() const { return callbacks_; }

private:
    std::unordered_map<int32_t, View*> views_;
    std::vector<Callbacks*> callbacks_;  // in the order they were enabled
};

}  // namespace realtime
