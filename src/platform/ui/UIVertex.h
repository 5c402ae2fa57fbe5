#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Color32.h"

namespace ui {

// One vertex of a UI graphic's mesh, in the graphic's local space.
struct UIVertex {
    engine::Vector3 position;
    Color32 color{255, 255, 255, 255};
    engine::Vector2 uv0;
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

}  // namespace ui
