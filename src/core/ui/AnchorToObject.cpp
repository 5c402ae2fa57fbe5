/*
 * Projects the target's position plus offerSet through the camera and places the element at the
 * matching canvas point.
 */
#include "core/ui/AnchorToObject.h"

void AnchorToObject::Awake() {
    rect = ui::RectTransform::Of(gameObject());
}

void AnchorToObject::LateUpdate() {
    engine::GameObject* target = gameObjectToAnchor.get();
    ui::RectTransform* r = rect.get();
    if (!target || !r) return;
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main(world());
    ui::Canvas* c = canvas ? canvas.get() : r->rootCanvas();
    if (!cam || !c) return;
    engine::Vector3 v = cam->WorldToViewportPoint(target->transform()->position() + offerSet);
    engine::Vector2 size = ui::RectTransform::Of(c->gameObject())->size();
    // Measured from the canvas centre: viewport x 0.75 on a width of 800 gives 600 - 400 = 200.
    r->set_anchoredPosition({v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f});
}
