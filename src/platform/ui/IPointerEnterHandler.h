#pragma once

#include "platform/ui/PointerEventData.h"

namespace ui {

// Implemented by components that take the event: a held pointer comes over it (a touch enters at its press).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace ui
