#pragma once

#include "platform/ui/PointerEventData.h"

namespace ui {

// Implemented by components that take the event: a dragging pointer is lifted.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
