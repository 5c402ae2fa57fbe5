#pragma once

#include "platform/ui/PointerEventData.h"

namespace ui {

// Implemented by components that take the event: the pointer goes down over it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace ui
