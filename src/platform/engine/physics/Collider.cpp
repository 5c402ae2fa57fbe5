#include "platform/engine/physics/Collider.h"

#include "platform/engine/World.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

void Collider::Awake() { Physics::Of(world()).Register(this); }

}  // namespace engine
