#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A push button: a click while it is interactable runs onClick. Templates bind handlers by method name
// (onClick.Add(MethodCall(dialog, "YesButtonOnClick"))); code adds lambdas and keeps the handle to remove
// them.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_CLASS(Button, Selectable)

    engine::Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, without the pointer.
    void Press();
};

}  // namespace ui
