#include "platform/engine/physics/Collider.h"

#include <variant>

#include "platform/engine/World.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    ColliderTable<Physics3DTraits>::Abandon(this);
}

void Collider::set_isTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    ShapeChanged();  // its pairs are tested again
}

bool Collider::ContainsPoint(Vector3 p) const {
    return std::visit([&](const auto& s) { return shapes::Contains(s, p); }, WorldShape());
}

bool Collider::IntersectRay(const Ray& ray, shapes::RayHit& hit) const {
    return std::visit([&](const auto& s) { return shapes::Raycast(s, ray, hit); }, WorldShape());
}

void Collider::OnEnable() {
    Physics::Of(world()).Join(this);
}

// Switched on again before the next step, it must still enter anew: leaving drops its pairs.
void Collider::OnDisable() {
    Physics::Of(world()).Leave(this);
}

void Collider::Changed(bool bodyMayDiffer, bool poseOnly) {
    ColliderTable<Physics3DTraits>::Mark(this, bodyMayDiffer, poseOnly);
}

}  // namespace engine
