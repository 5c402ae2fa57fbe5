#pragma once

#include "platform/ui/PointerEventData.h"

namespace ui {

// Implemented by components that take the event: a held pointer leaves it, or is lifted over it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace ui
