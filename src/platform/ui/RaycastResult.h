#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ui {

// One graphic under a screen point.
struct RaycastResult {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<Graphic> graphic;
    engine::Ref<Canvas> canvas;
    int sortingOrder = 0;
    int depth = 0;  // drawing order: higher is on top within the same sorting order
    engine::Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace ui
