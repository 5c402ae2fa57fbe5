#include "platform/engine/physics/Collider.h"

#include "platform/engine/World.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

void Collider::Awake() {
    Physics::Of(world()).Register(this);
}

// Switched on again before the next step, it must still enter anew.
void Collider::OnDisable() {
    Physics::Of(world()).Forget(this);
}

}  // namespace engine
