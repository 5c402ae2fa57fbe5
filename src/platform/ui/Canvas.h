#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RenderMode.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace ui {

// A surface that UI elements are drawn on. A root canvas in screen space covers the screen (its size is the
// screen's divided by the scale factor); the elements under it are drawn in hierarchy order, later on top.
// Canvases sort by their sorting order, higher on top; a nested canvas takes its root's order unless it
// overrides the sorting. Enabling a canvas makes sure the world has its event system.
class Canvas : public engine::Component {
    ENGINE_CLASS(Canvas, engine::Component)

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool on) { overrideSorting_ = on; }
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1.0f; }
    float planeDistance = 100;
    // The camera of a ScreenSpaceCamera or WorldSpace canvas.
    engine::Ref<engine::Camera> worldCamera;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;
    // The order this canvas draws at: its own when it is a root or overrides, else its parent canvas's.
    int effectiveSortingOrder() const;
    // The size of its rectangle: the screen's over the scale factor for a root screen-space canvas.
    engine::Vector2 size() const;

    // Active, enabled root canvases of the world, top-most first (sorting order, then later in the
    // hierarchy).
    static std::vector<Canvas*> RootCanvases(engine::World& world);

protected:
    void OnEnable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
};

}  // namespace ui
