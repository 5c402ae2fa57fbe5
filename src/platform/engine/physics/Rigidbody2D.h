#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A 2D body, moved by code like the 3D one; see Rigidbody.
class Rigidbody2D : public Component {
    ENGINE_CLASS(Rigidbody2D, Component)

    bool isKinematic = true;
    float gravityScale = 0;
};

}  // namespace engine
