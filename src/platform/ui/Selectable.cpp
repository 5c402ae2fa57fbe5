/*
 * Keeps pointer flags from the handlers and derives the visible state from them on demand.
 */
#include "platform/ui/Selectable.h"

namespace ui {

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the precedence: disabled hides a press, and a press hides the highlight.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
}

void Selectable::OnDisable() {
    // Cleared so that a widget enabled again does not come back as pressed or highlighted.
    isPointerDown_ = false;
    isPointerInside_ = false;
}

}  // namespace ui
