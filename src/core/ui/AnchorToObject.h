#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

// Keeps a UI element over a world object, after every update of the frame.
class AnchorToObject : public engine::Component {
    ENGINE_CLASS(AnchorToObject, engine::Component)

    // The canvas whose size maps the viewport; the element's own root canvas when not set.
    engine::Ref<ui::Canvas> canvas;
    // The main camera when not set.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> gameObjectToAnchor;
    engine::Vector3 offerSet;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<ui::RectTransform> rect;
};
