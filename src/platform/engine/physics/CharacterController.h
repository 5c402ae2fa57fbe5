#pragma once

#include <cstdint>

#include "platform/engine/physics/CapsuleCollider.h"

namespace engine {

// A capsule collider (standing along y and centred one unit up by default) that code moves by an offset
// (Move). It is the collider of its object for the world: queries and entries see it like a capsule collider,
// and switching it off (or deactivating its object) takes the collider away with it.
//
// Move rules:
// - nothing moves while it is switched off or its object is inactive; the answer is then no contact;
// - the capsule is swept along the offset against every enabled, non-trigger collider on the layers of
//   `collisionMask` that is not on its own object or below it; triggers never stop it;
// - the sweep runs with the radius less `skinWidth`: at the first contact the capsule stops where it just
//   touches the surface, and what is left of the offset slides along it (the part into the surface is
//   dropped); at most kMaxSlides contacts are resolved per move;
// - a surface it touches, or overlaps by less than the skin width, does not stop moves along or away from
//   it; a collider that the shrunk capsule already overlaps where a move starts does not stop it at all,
//   so that it can walk out of what it stands in;
// - the contacts of the last move are reported as flags: below (surface facing up), above (facing down),
//   sides; `isGrounded` is "below" of the last move.
// There is no gravity, step climbing or slope limit: callers give the whole offset.
class CharacterController : public CapsuleCollider {
    ENGINE_CLASS(CharacterController, CapsuleCollider)

public:
    CharacterController() { set_center({0, 1, 0}); }

    enum CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
    // Contacts resolved in one move; the rest of the offset is dropped.
    static constexpr int kMaxSlides = 4;
    // A surface whose normal points up (or down) steeper than this counts as floor (or ceiling).
    static constexpr float kFloorNormalY = 0.7f;

    float skinWidth() const { return skinWidth_; }
    void set_skinWidth(float w) { skinWidth_ = w < 0 ? 0 : w; }
    int collisionMask() const { return collisionMask_; }
    void set_collisionMask(int mask) { collisionMask_ = mask; }

    // Moves the object by up to `motion`, sliding along what it meets; answers the contacts made.
    uint8_t Move(Vector3 motion);
    uint8_t collisionFlags() const { return flags_; }
    bool isGrounded() const { return (flags_ & Below) != 0; }

private:
    bool Ignores(const Collider* other) const;

    float skinWidth_ = 0.08f;
    int collisionMask_ = ~0;
    uint8_t flags_ = None;
};

}  // namespace engine
