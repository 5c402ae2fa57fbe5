/*
 * Joins two input routes in the same three handlers: touch messages call OnTouchIn, OnTouching and
 * OnTouchUp directly, while pointer events forward to them when there is no collider. Each handler
 * checks the enabled state and the blocking objects before it acts. The pressed look is derived
 * from the scale stored in Awake.
 */
#include "core/ui/ButtonController.h"

#include "core/framework/AudioController.h"
#include "core/ui/TouchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

void ButtonController::Awake() {
    // Decided once, so a collider added or removed later does not change the input route.
    haveCollider = gameObject()->GetComponent<engine::Collider2D>() != nullptr;
    if (engine::GameObject* g = targetGraphic.get()) firstScale = g->transform()->localScale();
}

void ButtonController::Start() {
    if (engine::GameObject* g = targetGraphic.get()) {
        spriteRenderer = g->GetComponent<ui::SpriteRenderer>();
        image = g->GetComponent<ui::Image>();
    }
}

void ButtonController::Enable(bool isEnabled) {
    set_enabled(isEnabled);
}

bool ButtonController::isHasBlockTouch() {
    for (engine::GameObject* go : TouchController::GetGameObjectsAtMousePosition())
        if (go->name().find("BlockTouch") != std::string::npos) return true;
    return false;
}

void ButtonController::OnTouchIn() {
    if (!enabled() || isHasBlockTouch()) return;
    if (clickSound) AudioController::Instance()->PlaySound("snd_click", 1, true);
    onClick.Invoke();
}

void ButtonController::OnTouching() {
    if (!enabled() || isHasBlockTouch() || !targetGraphic) return;
    SetPressedLook(true);
}

void ButtonController::OnTouchUp() {
    if (!enabled() || isHasBlockTouch() || !targetGraphic) return;
    SetPressedLook(false);
}

void ButtonController::SetPressedLook(bool pressed) {
    engine::GameObject* g = targetGraphic.get();
    if (clickEffect == ClickEffect::Scale) {
        // Scales from the stored size, not the current one, so repeated OnTouching calls do not
        // add up: 1 becomes 0.9 and stays 0.9.
        g->transform()->set_localScale(pressed ? firstScale * scaleIndex : firstScale);
        return;
    }
    engine::Color c = pressed ? clickColor : engine::Color::white();
    // The sprite renderer has priority; the image is coloured when there is none.
    if (ui::SpriteRenderer* sr = spriteRenderer.get())
        sr->set_color(c);
    else if (ui::Image* img = image.get())
        img->set_color(c);
}

void ButtonController::OnPointerClick(ui::PointerEventData&) {
    // With a collider the touch message already runs OnTouchIn, and a forwarded click would run
    // onClick twice.
    if (!haveCollider) OnTouchIn();
}

void ButtonController::OnPointerDown(ui::PointerEventData&) {
    if (!haveCollider) OnTouching();
}

void ButtonController::OnPointerUp(ui::PointerEventData&) {
    if (!haveCollider) OnTouchUp();
}

void ButtonController::OnDrag(ui::PointerEventData&) {
    // Dragging repeats the pressed look, which is harmless because the look does not build on
    // itself.
    if (!haveCollider) OnTouching();
}

void ButtonController::OnPointerEnter(ui::PointerEventData&) {}

void ButtonController::OnPointerExit(ui::PointerEventData&) {}
