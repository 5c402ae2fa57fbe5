#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace ui {
class Image;
class SpriteRenderer;
}  // namespace ui

// A button driven by the touch messages of TouchController when its object has a 2D collider, else by the
// UI pointer events: pressed it shrinks or tints its graphic, touched in (or clicked) it plays "snd_click"
// and runs onClick. It ignores everything while switched off or while a "BlockTouch" object lies under the
// pointer.
class ButtonController : public engine::Component,
                         public ui::IPointerClickHandler,
                         public ui::IPointerDownHandler,
                         public ui::IPointerUpHandler,
                         public ui::IDragHandler,
                         public ui::IPointerEnterHandler,
                         public ui::IPointerExitHandler {
    ENGINE_CLASS_METHODS(ButtonController, engine::Component, ENGINE_METHOD(OnTouchIn),
                         ENGINE_METHOD(OnTouching), ENGINE_METHOD(OnTouchUp))

    enum class ClickEffect { None = 0, Scale = 1, Color = 2 };

    engine::Ref<engine::GameObject> targetGraphic;
    ClickEffect clickEffect = ClickEffect::Scale;
    float scaleIndex = 0.9f;
    engine::Color clickColor{0.5f, 0.5f, 0.5f, 1};
    bool clickSound = true;
    // Handlers bound in the template (ui::MethodCall) or added by code.
    engine::Event<> onClick;
    engine::Ref<ui::SpriteRenderer> spriteRenderer;
    engine::Ref<ui::Image> image;

    void Enable(bool isEnabled = true);
    void OnTouchIn();
    void OnTouching();
    void OnTouchUp();
    bool isHasBlockTouch();

    void OnPointerClick(ui::PointerEventData& eventData) override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnPointerEnter(ui::PointerEventData& eventData) override;
    void OnPointerExit(ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetPressedLook(bool pressed);
    engine::Vector3 firstScale{1, 1, 1};
    bool haveCollider = false;
};
