/*
 * Computes the bounds, containment and ray entries that the physics queries rest on. Boxes are
 * tested in their own frame, where they are axis-aligned, and the normal is turned back
 * afterwards; round shapes solve a quadratic for the nearer root. Ray directions must have length
 * 1, as the quadratics leave out that factor and the results are used as distances. A ray that
 * starts inside a shape reports no hit.
 */
#include "platform/engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shapes {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Slab test of a ray against an axis-aligned box at the origin, in n dimensions.
template <int N>
bool Slabs(const float* o, const float* d, const float* h, float& tEnter, int& axis, float& sign) {
    // The stretch of the ray that lies between the faces of all axes so far. In 2D, from (-3, 0.5)
    // along (1, 0) with half extents (1, 1), x gives 2 to 4 and y is parallel and within, so the
    // ray enters at 2 with sign -1 on axis 0.
    float tmin = -kInf, tmax = kInf;
    axis = -1;
    sign = 0;
    for (int i = 0; i < N; ++i) {
        // A ray parallel to these faces never crosses them, and dividing by its near-zero
        // component would give infinities or NaN. It misses if it runs outside them, else this
        // axis sets no limit.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        float s = -1;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The box is entered only when the last pair of faces has been passed, so the latest entry
        // gives both distance and normal. On an exact tie at an edge the lower axis keeps it.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        // One pair of faces is left before another is entered.
        if (tmin > tmax) return false;
    }
    // No axis means every component was near zero; a negative entry lies behind the start or means
    // the start is inside.
    if (axis < 0 || tmin < 0) return false;
    tEnter = tmin;
    return true;
}

// Solves t*t + 2*b*t + cc = 0. For radius 1 at the origin and a ray from x = -3 along +x, b is -3,
// cc is 8 and disc is 1, so t = 2.
bool RaySphere(Vector3 c, float radius, const Ray& r, float& t) {
    Vector3 m = r.origin - c;
    float b = Vector3::Dot(m, r.direction);
    float cc = m.sqrMagnitude() - radius * radius;
    if (cc <= 0) return false;  // starts inside
    // The start is outside here, so a ray heading away from the centre can't hit.
    if (b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

Vector2 Rotate2D(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// The half size on each axis is the sum of the rotated half axes' absolute parts: half extents (2,
// 1) at 90 degrees give (1, 2).
Aabb Bounds(const Box2D& s) {
    Vector2 ax = Rotate2D({s.halfExtents.x, 0}, s.angleDegrees);
    Vector2 ay = Rotate2D({0, s.halfExtents.y}, s.angleDegrees);
    float ex = std::fabs(ax.x) + std::fabs(ay.x), ey = std::fabs(ax.y) + std::fabs(ay.y);
    return Aabb{{s.center.x - ex, s.center.y - ey, -1}, {s.center.x + ex, s.center.y + ey, 1}}.Expanded(
        kBoundsSlack);
}

Aabb Bounds(const Circle& s) {
    return Aabb{{s.center.x - s.radius, s.center.y - s.radius, -1},
                {s.center.x + s.radius, s.center.y + s.radius, 1}}
        .Expanded(kBoundsSlack);
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A segment shorter than about 1e-6 counts as the point a, which avoids dividing by almost
    // zero.
    if (len2 < 1e-12f) return a;
    // Clamping keeps the answer on the segment: from (0, 0, 0) to (4, 0, 0), a point at x = 6
    // gives 1.5, cut to 1, which is the end b.
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

bool Contains(const Box& s, Vector3 p) {
    // The inverse rotation takes the point into the box's frame, leaving one comparison per axis.
    Vector3 l = Quaternion::Inverse(s.rotation) * (p - s.center);
    return std::fabs(l.x) <= s.halfExtents.x + kSlack && std::fabs(l.y) <= s.halfExtents.y + kSlack &&
           std::fabs(l.z) <= s.halfExtents.z + kSlack;
}

bool Contains(const Sphere& s, Vector3 p) {
    return (p - s.center).magnitude() <= s.radius + kSlack;
}

bool Contains(const Capsule& s, Vector3 p) {
    return (p - ClosestPointOnSegment(s.a, s.b, p)).magnitude() <= s.radius + kSlack;
}

bool Contains(const Box2D& s, Vector2 p) {
    float a = -s.angleDegrees * Mathf::Deg2Rad;
    Vector2 d = p - s.center;
    Vector2 l{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    return std::fabs(l.x) <= s.halfExtents.x + kSlack && std::fabs(l.y) <= s.halfExtents.y + kSlack;
}

bool Contains(const Circle& s, Vector2 p) {
    return (p - s.center).magnitude() <= s.radius + kSlack;
}

bool Raycast(const Box& s, const Ray& r, RayHit& out) {
    // The slack applies here too: a start within 1e-5 outside a face counts as inside and gets no
    // hit.
    if (Contains(s, r.origin)) return false;
    Quaternion inv = Quaternion::Inverse(s.rotation);
    Vector3 o = inv * (r.origin - s.center);
    // Rotation keeps lengths, so the distance found in the box's frame is also the world distance.
    Vector3 d = inv * r.direction;
    float of[3] = {o.x, o.y, o.z}, df[3] = {d.x, d.y, d.z};
    float h[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    float t, sign;
    int axis;
    if (!Slabs<3>(of, df, h, t, axis, sign)) return false;
    Vector3 n{};
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
    out = {t, s.rotation * n};
    return true;
}

bool Raycast(const Sphere& s, const Ray& r, RayHit& out) {
    float t;
    // Uses the exact radius, without the slack that the box and capsule tests apply to the start.
    if (!RaySphere(s.center, s.radius, r, t)) return false;
    out = {t, (r.GetPoint(t) - s.center).normalized()};
    return true;
}

bool Raycast(const Capsule& s, const Ray& r, RayHit& out) {
    if (Contains(s, r.origin)) return false;
    float best = kInf;
    Vector3 bestPoint, bestAxisPoint;
    // Keeps the nearest entry, with the point on the capsule's axis from which its normal points
    // away.
    auto consider = [&](float t, Vector3 axisPoint) {
        if (t >= 0 && t < best) {
            best = t;
            bestPoint = r.GetPoint(t);
            bestAxisPoint = axisPoint;
        }
    };
    float t;
    // The capsule is the union of two spheres and a cylinder, so from outside, the earliest entry
    // into any part is the entry into the whole.
    if (RaySphere(s.a, s.radius, r, t)) consider(t, s.a);
    if (RaySphere(s.b, s.radius, r, t)) consider(t, s.b);
    // The cylinder between the caps.
    Vector3 ab = s.b - s.a;
    float len = ab.magnitude();
    if (len > 1e-6f) {
        Vector3 axis = ab / len;
        Vector3 m = r.origin - s.a;
        // Removing the parts along the axis turns the endless cylinder into a circle in a plane.
        // What is left of the direction is usually shorter than 1, so the quadratic needs its
        // leading factor qa.
        Vector3 dPerp = r.direction - axis * Vector3::Dot(r.direction, axis);
        Vector3 mPerp = m - axis * Vector3::Dot(m, axis);
        float qa = dPerp.sqrMagnitude();
        float qb = 2 * Vector3::Dot(dPerp, mPerp);
        float qc = mPerp.sqrMagnitude() - s.radius * s.radius;
        float disc = qb * qb - 4 * qa * qc;
        // A ray parallel to the axis has qa near 0 and can enter only through a cap.
        if (qa > 1e-12f && disc >= 0) {
            float tc = (-qb - std::sqrt(disc)) / (2 * qa);
            float along = Vector3::Dot(m + r.direction * tc, axis);
            // Beyond the segment's ends the cylinder is not part of the capsule; the spheres cover
            // that region.
            if (along >= 0 && along <= len) consider(tc, s.a + axis * along);
        }
    }
    if (best == kInf) return false;
    out = {best, (bestPoint - bestAxisPoint).normalized()};
    return true;
}

bool Raycast(const Box2D& s, Vector2 origin, Vector2 direction, RayHit2D& out) {
    if (Contains(s, origin)) return false;
    float a = -s.angleDegrees * Mathf::Deg2Rad;
    auto toLocal = [&](Vector2 v) {
        return Vector2{v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
    };
    Vector2 o = toLocal(origin - s.center), d = toLocal(direction);
    float of[2] = {o.x, o.y}, df[2] = {d.x, d.y}, h[2] = {s.halfExtents.x, s.halfExtents.y};
    float t, sign;
    int axis;
    if (!Slabs<2>(of, df, h, t, axis, sign)) return false;
    // In the box's frame the normal points along the entered axis; it is then turned by the
    // positive angle, back to the world.
    Vector2 n = axis == 0 ? Vector2{sign, 0} : Vector2{0, sign};
    float b = s.angleDegrees * Mathf::Deg2Rad;
    out = {t, {n.x * std::cos(b) - n.y * std::sin(b), n.x * std::sin(b) + n.y * std::cos(b)}};
    return true;
}

// The same quadratic as for the sphere: radius 2, start 5 above the centre, heading down gives b =
// -5, c = 21, disc = 4, so t = 3 with the normal pointing up.
bool Raycast(const Circle& s, Vector2 origin, Vector2 direction, RayHit2D& out) {
    Vector2 m = origin - s.center;
    float b = Vector2::Dot(m, direction);
    float c = m.sqrMagnitude() - s.radius * s.radius;
    if (c <= 0 || b > 0) return false;
    float disc = b * b - c;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0) return false;
    out = {t, (origin + direction * t - s.center).normalized()};
    return true;
}

}  // namespace engine::shapes
