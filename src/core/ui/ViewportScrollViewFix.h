#pragma once

#include "platform/engine/Component.h"

// Makes a scroll view's viewport fill its parent, pivot at the top left.
class ViewportScrollViewFix : public engine::Component {
    ENGINE_CLASS(ViewportScrollViewFix, engine::Component)

protected:
    void Awake() override;
};
