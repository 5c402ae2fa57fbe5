/*
 * Prepares the canvas that dialogs are drawn on; both mode setters look the canvas up on each call
 * and do nothing when the object has none.
 */
#include "core/ui/DialogRoot.h"

#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace {
engine::Camera* UICamera(engine::World& world) {
    engine::GameObject* go = world.Find("UICamera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

void DialogRoot::Awake() {
    if (engine::Camera* cam = UICamera(world()))
        if (auto* canvas = gameObject()->GetComponent<ui::Canvas>()) canvas->worldCamera = cam;
}

void DialogRoot::SetRenderModeToOverlay() {
    auto* canvas = gameObject()->GetComponent<ui::Canvas>();
    if (!canvas) return;
    canvas->set_renderMode(ui::RenderMode::ScreenSpaceOverlay);
    canvas->set_sortingOrder(10000);
}

void DialogRoot::SetRenderModeToCamera() {
    auto* canvas = gameObject()->GetComponent<ui::Canvas>();
    if (!canvas) return;
    canvas->set_renderMode(ui::RenderMode::ScreenSpaceCamera);
    // Looked up again because the camera may not have existed at Awake. If none is found, the
    // canvas keeps the worldCamera it had.
    if (engine::Camera* cam = UICamera(world())) canvas->worldCamera = cam;
}
