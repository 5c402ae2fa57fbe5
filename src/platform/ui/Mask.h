#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace ui {

// Clips what lies under it to its own rectangle: presses outside the rectangle do not reach the graphics
// under it (a scroll view's viewport hides the rows scrolled away).
class Mask : public engine::Component, public ICanvasRaycastFilter {
    ENGINE_CLASS(Mask, engine::Component)

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;
};

}  // namespace ui
