/*
 * Numbers the world's objects once, in the constructor; later changes to the hierarchy are not
 * followed, so they need a new instance.
 */
#include "platform/ui/HierarchyOrder.h"

#include <functional>

#include "platform/engine/World.h"

namespace ui {

HierarchyOrder::HierarchyOrder(engine::World& world) {
    int next = 0;
    std::function<void(const engine::GameObject*)> visit = [&](const engine::GameObject* go) {
        // Numbered before its children, so they are drawn over it.
        index_[go] = next++;
        for (const engine::Transform* t : go->transform()->children()) visit(t->gameObject());
    };
    for (const engine::GameObject* root : world.rootObjects()) visit(root);
}

int HierarchyOrder::IndexOf(const engine::GameObject* go) const {
    auto it = index_.find(go);
    return it == index_.end() ? -1 : it->second;
}

}  // namespace ui
