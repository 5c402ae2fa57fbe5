/*
 * Tests the point against the rectangle's outline on screen; the camera is ignored.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"

namespace ui {

bool Mask::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera*) {
    return RectTransform::Of(gameObject())->ContainsScreenPoint(screenPoint);
}

}  // namespace ui
