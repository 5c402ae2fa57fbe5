#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ICanvasRaycastFilter.h"

// Lets pointer presses pass through its element while its object is inactive.
class IgnoreUiRaycastWhenInactive : public engine::Component, public ui::ICanvasRaycastFilter {
    ENGINE_CLASS(IgnoreUiRaycastWhenInactive, engine::Component)

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;
};
