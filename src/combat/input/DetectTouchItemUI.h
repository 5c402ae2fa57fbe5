/*
 * Receives press, drag and release on a touch area and relays them to one button.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

// The forward declaration is enough for the Ref; the .cpp includes the full type.
class ItemInMatchUI;

// The touch area of an item button: hands the finger's events to its button.
class DetectTouchItemUI : public engine::Component,
                          public ui::IPointerDownHandler,
                          public ui::IDragHandler,
                          public ui::IPointerUpHandler {
    ENGINE_CLASS(DetectTouchItemUI, engine::Component)
public:
    // Filled by ItemInMatchUI::Awake for the relay on its DetectTouch object.
    engine::Ref<ItemInMatchUI> itemInMatchUI;

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
};
