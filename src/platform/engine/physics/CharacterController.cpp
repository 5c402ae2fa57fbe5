/*
 * Moves a capsule by sweeping it through the world's Physics, stopping at the first contact that
 * counts and sliding the rest of the offset along that surface. Each pass takes the shape from the
 * transform again, because the pass before has moved it. The contact flags start empty at every
 * call and gather over the passes.
 */
#include "platform/engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

namespace {
// Offsets shorter than this are not swept.
constexpr float kMinMove = 1e-5f;
// A grazing contact backs off at most ten skin widths.
constexpr float kMinBackOffCosine = 0.1f;
}  // namespace

bool CharacterController::Ignores(const Collider* other) const {
    if (other == this || other->isTrigger()) return true;
    const Transform* mine = transform();
    return other->transform() == mine || other->transform()->IsChildOf(mine);
}

uint8_t CharacterController::Move(Vector3 motion) {
    flags_ = None;
    if (!isActiveAndEnabled()) return flags_;
    Physics& physics = Physics::Of(world());
    Vector3 left = motion;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        float length = left.magnitude();
        if (length < kMinMove) break;
        Vector3 dir = left / length;
        shapes::Capsule shape = worldShape();
        // At least half the radius is kept, so a wide skin cannot use up the capsule: radius 0.5
        // with skin 0.08 sweeps at 0.42, with skin 0.4 at 0.25.
        float inner = std::max(shape.radius - skinWidth_, shape.radius * 0.5f);
        const RaycastHit* first = nullptr;
        std::vector<RaycastHit> hits =
            physics.CapsuleCastAll(shape.a, shape.b, inner, dir, length + skinWidth_, collisionMask_);
        for (const RaycastHit& h : hits) {
            // Taking the first hit left over relies on the hits being ordered nearest first.
            if (h.distance <= 0 || Ignores(h.collider)) continue;
            first = &h;
            break;
        }
        if (!first) {
            transform()->set_position(transform()->position() + left);
            break;
        }
        // The sweep ran a skin inside the capsule: back off along the move until the capsule just touches.
        Vector3 n = first->normal;
        // The skin is measured along the normal, so a slanted approach backs off further: at a
        // cosine of 0.5, a skin of 0.08 costs 0.16 of travel.
        float into = std::max(-Vector3::Dot(dir, n), kMinBackOffCosine);
        float travel = std::clamp(first->distance - skinWidth_ / into, 0.0f, length);
        transform()->set_position(transform()->position() + dir * travel);
        uint8_t side = n.y >= kFloorNormalY ? Below : n.y <= -kFloorNormalY ? Above : Sides;
        flags_ = static_cast<uint8_t>(flags_ | side);
        Vector3 rest = dir * (length - travel);
        // On a floor with normal (0, 1, 0), a rest of (1, -1, 0) becomes (1, 0, 0).
        left = rest - n * Vector3::Dot(rest, n);
    }
    return flags_;
}

}  // namespace engine
