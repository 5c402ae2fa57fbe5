#pragma once

#include <unordered_map>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

// The drawing order of every object: depth first over the world's roots in their order, children in
// sibling order, so a higher index is drawn later (on top).
class HierarchyOrder {
public:
    explicit HierarchyOrder(engine::World& world);
    // -1 for an object not in the world's trees.
    int IndexOf(const engine::GameObject* go) const;

private:
    std::unordered_map<const engine::GameObject*, int> index_;
};

}  // namespace ui
