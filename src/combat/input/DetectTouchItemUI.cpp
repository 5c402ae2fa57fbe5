/*
 * Forwards pointer events to the linked ItemInMatchUI, which sets the link in its own Awake; while
 * the link is empty, events are dropped.
 */
#include "combat/input/DetectTouchItemUI.h"

#include "combat/input/ItemInMatchUI.h"

void DetectTouchItemUI::OnPointerDown(ui::PointerEventData& eventData) {
    if (ItemInMatchUI* button = itemInMatchUI.get()) button->OnPointerDown(eventData);
}

void DetectTouchItemUI::OnDrag(ui::PointerEventData& eventData) {
    if (ItemInMatchUI* button = itemInMatchUI.get()) button->OnPointerDrag(eventData);
}

void DetectTouchItemUI::OnPointerUp(ui::PointerEventData& eventData) {
    if (ItemInMatchUI* button = itemInMatchUI.get()) button->OnPointerUp(eventData);
}
