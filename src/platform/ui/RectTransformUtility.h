#pragma once

#include "platform/engine/Math.h"

namespace engine {
class Camera;
}

namespace ui {

class RectTransform;

// Conversions between the screen and the rectangles of UI elements.
class RectTransformUtility {
public:
    // The world point in the plane of the rectangle (its transform's position, facing along its forward) that
    // the screen point shows through the camera. Without a camera the point is taken in the root canvas's
    // screen space, as an overlay canvas draws it. False when the view runs along the plane or the element is
    // under no canvas; worldPoint is then left as it was.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, engine::Vector2 screenPoint,
                                                   const engine::Camera* camera, engine::Vector3& worldPoint);
};

}  // namespace ui
