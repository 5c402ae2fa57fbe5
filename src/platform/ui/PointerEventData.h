#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RaycastResult.h"

namespace ui {

// The pointer as an event handler sees it: where it is, where it went down, and who took the press.
struct PointerEventData {
    int button = 0;
    engine::Vector2 position;       // screen pixels, y up
    engine::Vector2 delta;          // since the last frame
    engine::Vector2 pressPosition;  // where it went down
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    engine::Ref<engine::GameObject> pointerEnter;     // the handler the pointer is over
    engine::Ref<engine::GameObject> pointerPress;     // the handler that took the press
    engine::Ref<engine::GameObject> rawPointerPress;  // the object hit at the press
    engine::Ref<engine::GameObject> pointerDrag;      // the handler of drags of this press
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    double clickTime = 0;  // real time of the last click
};

}  // namespace ui
