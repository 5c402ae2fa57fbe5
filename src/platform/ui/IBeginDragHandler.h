#pragma once

#include "platform/ui/PointerEventData.h"

namespace ui {

// Implemented by components that take the event: a press of its drag moves past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace ui
