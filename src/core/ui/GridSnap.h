#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

// On the content of a horizontal scroll view: once released, the list snaps to the nearest cell, and the
// centred cell is shown enlarged.
class GridSnap : public engine::Component {
    ENGINE_CLASS_METHODS(GridSnap, engine::Component, ENGINE_METHOD(touchUp), ENGINE_METHOD(touchDown))

    void touchUp();
    void touchDown();

protected:
    void Start() override;
    void Update() override;

private:
    float Pitch() const;

    engine::Ref<ui::GridLayoutGroup> grid;
    engine::Ref<ui::RectTransform> rect;
    engine::Ref<ui::ScrollRect> scrollRect;
    engine::Vector2 targetPos{2, 2};
    bool done = false;
    float t = 0;
};
