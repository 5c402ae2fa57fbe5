#pragma once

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
};
struct Sphere {
    Vector3 center;
    float radius = 0;
};
// A segment from a to b swept by a radius.
struct Capsule {
    Vector3 a;
    Vector3 b;
    float radius = 0;
};
struct Box2D {
    Vector2 center;
    float angleDegrees = 0;  // about z
    Vector2 halfExtents;
};
struct Circle {
    Vector2 center;
    float radius = 0;
};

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
