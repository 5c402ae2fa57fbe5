#pragma once

#include "platform/engine/physics/Shapes.h"

namespace engine::shapes {

// Whether two world-space shapes share a point; touching counts.
bool Overlap(const Sphere& a, const Sphere& b);
bool Overlap(const Sphere& a, const Box& b);
bool Overlap(const Sphere& a, const Capsule& b);
bool Overlap(const Capsule& a, const Capsule& b);
bool Overlap(const Capsule& a, const Box& b);
bool Overlap(const Box& a, const Box& b);

bool Overlap(const Circle& a, const Circle& b);
bool Overlap(const Circle& a, const Box2D& b);
bool Overlap(const Box2D& a, const Box2D& b);

// The squared distance between segments [p1, q1] and [p2, q2].
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);

}  // namespace engine::shapes
