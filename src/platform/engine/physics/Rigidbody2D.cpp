#include "platform/engine/physics/Rigidbody2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider2D.h"

namespace engine {

void Rigidbody2D::Awake() {
    RetellColliders();
}

void Rigidbody2D::OnDestroy() {
    RetellColliders();
}

// Its colliders find their body again.
void Rigidbody2D::RetellColliders() {
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->Changed(true);
}

}  // namespace engine
