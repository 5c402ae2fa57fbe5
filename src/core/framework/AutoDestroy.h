#pragma once

#include "platform/engine/Component.h"

// Settings that templates carry; the component itself does nothing.
class AutoDestroy : public engine::Component {
    ENGINE_CLASS(AutoDestroy, engine::Component)

    float timeToDestroy = 1;
    bool ignoreTimeScale = false;
};
