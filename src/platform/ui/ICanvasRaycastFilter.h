#pragma once

#include "platform/engine/Math.h"

namespace engine {
class Camera;
}

namespace ui {

// Implemented by components that may refuse a press of a graphic on their object or under it: a refused
// press passes through that graphic to what lies behind.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) = 0;
};

}  // namespace ui
