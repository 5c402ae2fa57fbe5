#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HierarchyOrder.h"

namespace ui {

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    engine::GameObject* p = c->gameObject()->parent();
    return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return c;
}

const Canvas* Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c->sortingOrder_;
}

engine::Vector2 Canvas::size() const {
    const engine::DeviceSettings& d = world().device();
    return {static_cast<float>(d.screenWidth) / scaleFactor_,
            static_cast<float>(d.screenHeight) / scaleFactor_};
}

void Canvas::OnEnable() {
    EventSystem::Of(world());
}

std::vector<Canvas*> Canvas::RootCanvases(engine::World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->gameObject()->IsPendingDestroy())
            out.push_back(c);
    HierarchyOrder order(world);
    std::stable_sort(out.begin(), out.end(), [&](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        return order.IndexOf(a->gameObject()) > order.IndexOf(b->gameObject());
    });
    return out;
}

}  // namespace ui
