#pragma once

#include "platform/engine/physics/Shapes.h"

namespace engine::shapes {

struct SweepHit {
    float distance = 0;
    Vector3 point;   // on the other shape's surface
    Vector3 normal;  // the other shape's surface normal there
};

// The first contact of a capsule moved along a normalized direction by up to maxDistance (which may be
// infinite). A capsule that overlaps the shape where it starts hits it at distance 0, with the normal
// against the direction and the shape's point nearest to the capsule's axis.
bool CapsuleSweep(const Capsule& c, Vector3 direction, float maxDistance, const Sphere& s, SweepHit& out);
bool CapsuleSweep(const Capsule& c, Vector3 direction, float maxDistance, const Capsule& s, SweepHit& out);
bool CapsuleSweep(const Capsule& c, Vector3 direction, float maxDistance, const Box& s, SweepHit& out);

}  // namespace engine::shapes
