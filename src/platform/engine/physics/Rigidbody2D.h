#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A 2D body, moved by code through its transform; see Rigidbody.
class Rigidbody2D : public Component {
    ENGINE_CLASS(Rigidbody2D, Component)

    bool isKinematic = true;
    float gravityScale = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RetellColliders();
};

}  // namespace engine
