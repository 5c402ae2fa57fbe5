#pragma once

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/engine/Math.h"
#include "platform/engine/physics/Ray.h"

namespace engine::shapes {

// World-space shapes of the colliders and the geometric tests the queries share. Containment includes
// the surface. A ray test answers the entry distance along a normalized direction and the surface normal
// there; a ray that starts inside a shape does not hit it (the queries ignore such colliders).

struct Box {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
    friend bool operator==(const Box&, const Box&) = default;
};
struct Sphere {
    Vector3 center;
    float radius = 0;
    friend bool operator==(const Sphere&, const Sphere&) = default;
};
// A segment from a to b swept by a radius.
struct Capsule {
    Vector3 a;
    Vector3 b;
    float radius = 0;
    friend bool operator==(const Capsule&, const Capsule&) = default;
};
struct Box2D {
    Vector2 center;
    float angleDegrees = 0;  // about z
    Vector2 halfExtents;
    friend bool operator==(const Box2D&, const Box2D&) = default;
};
struct Circle {
    Vector2 center;
    float radius = 0;
    friend bool operator==(const Circle&, const Circle&) = default;
};

// The world shape of a 3D or a 2D collider.
using Shape3D = std::variant<Box, Sphere, Capsule>;
using Shape2D = std::variant<Box2D, Circle>;

// An axis-aligned box around a shape, for the broad phase. 2D shapes lie in the x-y plane and span
// z from -1 to 1, so that rays and boxes in that plane meet them.
struct Aabb {
    Vector3 min;
    Vector3 max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && max.x >= o.max.x &&
               max.y >= o.max.y && max.z >= o.max.z;
    }
    Aabb Expanded(float by) const { return {min - Vector3::one() * by, max + Vector3::one() * by}; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 halfSize() const { return (max - min) * 0.5f; }
};

// Containment and overlap tests let shapes this far apart still touch.
inline constexpr float kSlack = 1e-5f;
// Bounds get this much beyond the shape, so that shapes that touch within the tests' slack still meet.
inline constexpr float kBoundsSlack = 1e-4f;

// The 3D ones in line: the physics step computes them from a world shape still in registers.
inline Aabb Bounds(const Box& s) {
    Vector3 ax = s.rotation * Vector3{s.halfExtents.x, 0, 0};
    Vector3 ay = s.rotation * Vector3{0, s.halfExtents.y, 0};
    Vector3 az = s.rotation * Vector3{0, 0, s.halfExtents.z};
    Vector3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
              std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return Aabb{s.center - e, s.center + e}.Expanded(kBoundsSlack);
}
inline Aabb Bounds(const Sphere& s) {
    Vector3 r = Vector3::one() * s.radius;
    return Aabb{s.center - r, s.center + r}.Expanded(kBoundsSlack);
}
inline Aabb Bounds(const Capsule& s) {
    Vector3 r = Vector3::one() * s.radius;
    Vector3 lo{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)};
    Vector3 hi{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)};
    return Aabb{lo - r, hi + r}.Expanded(kBoundsSlack);
}
Aabb Bounds(const Box2D& s);
Aabb Bounds(const Circle& s);
template <class... S>
Aabb Bounds(const std::variant<S...>& s) {
    return std::visit([](const auto& x) { return Bounds(x); }, s);
}

struct RayHit {
    float distance = 0;
    Vector3 normal;
};
struct RayHit2D {
    float distance = 0;
    Vector2 normal;
};

bool Contains(const Box& s, Vector3 p);
bool Contains(const Sphere& s, Vector3 p);
bool Contains(const Capsule& s, Vector3 p);
bool Contains(const Box2D& s, Vector2 p);
bool Contains(const Circle& s, Vector2 p);

bool Raycast(const Box& s, const Ray& r, RayHit& out);
bool Raycast(const Sphere& s, const Ray& r, RayHit& out);
bool Raycast(const Capsule& s, const Ray& r, RayHit& out);
// direction normalized
bool Raycast(const Box2D& s, Vector2 origin, Vector2 direction, RayHit2D& out);
bool Raycast(const Circle& s, Vector2 origin, Vector2 direction, RayHit2D& out);

// The point of segment [a, b] nearest to p.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine::shapes
