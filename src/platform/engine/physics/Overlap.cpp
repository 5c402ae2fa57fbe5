/*
 * Tests pairs of world-space shapes for contact and finds the nearest points of a segment and a
 * shape. Spheres, capsules and circles are reduced to a centre or an axis segment, so their tests
 * compare a distance with the radii. A box facing a round shape is handled in its own frame, where
 * it is axis-aligned at the origin, and two boxes are tested by separating axes. Each Overlap
 * widens its limit by kSlack, while NearestTo reports plain distances. The functions share no
 * state.
 */
#include "platform/engine/physics/Overlap.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

namespace {

// The squared distance from a point to an axis-aligned box around the origin.
float PointBoxSqrDistance(Vector3 p, Vector3 h) {
    float d = 0;
    const float pc[3] = {p.x, p.y, p.z};
    const float hc[3] = {h.x, h.y, h.z};
    for (int i = 0; i < 3; ++i) {
        // Negative while the coordinate lies within the slab, which then adds nothing: p (3, 0, 2)
        // against h (1, 1, 1) gives excesses 2, -1 and 1, so 5 in all, and a point inside the box
        // gives 0.
        float excess = std::fabs(pc[i]) - hc[i];
        if (excess > 0) d += excess * excess;
    }
    return d;
}

// Rotation and shift keep lengths, so distances measured in the box's frame hold in the world too.
Vector3 ToLocal(const Box& box, Vector3 p) {
    return Quaternion::Inverse(box.rotation) * (p - box.center);
}

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Minimizes over the fractions s and t along the two segments, each kept in [0, 1]. A segment of
// almost no length counts as a point with its fraction left at 0, which also avoids dividing by
// its squared length.
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3* c1, Vector3* c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        // both points
    } else if (a <= 1e-12f) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // The denominator vanishes for parallel segments, where many pairs are equally near; s
            // = 0 is taken and t follows from it.
            s = denom > 1e-12f ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, the s found before no longer belongs to it, so s is
            // computed again for that end point and clamped in turn.
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    Vector3 x1 = p1 + d1 * s, x2 = p2 + d2 * t;
    if (c1) *c1 = x1;
    if (c2) *c2 = x2;
    return (x1 - x2).sqrMagnitude();
}

namespace {

// From the core point of a round shape (a sphere's centre, a capsule's axis point) to its surface,
// towards p.
Nearest RoundNearest(Vector3 onSegment, Vector3 core, float radius) {
    Vector3 d = onSegment - core;
    float len = d.magnitude();
    // When the segment runs through the core point there is no direction to normalize; up stands
    // in, and the distance comes out as -radius.
    Vector3 n = len > 1e-12f ? d / len : Vector3::up();
    return {onSegment, core + n * radius, len - radius};
}

// The squared distance from segment p + s (q - p), s in [0, 1], to the box [-h, h] at the origin, and the s
// of the nearest point. Along the segment the squared distance is convex and quadratic between the points
// where a coordinate crosses a face plane, so each piece is minimized exactly.
float SegmentBoxSqrDistance(Vector3 p, Vector3 q, Vector3 h, float& sBest) {
    const float pc[3] = {p.x, p.y, p.z};
    const float dc[3] = {q.x - p.x, q.y - p.y, q.z - p.z};
    const float hc[3] = {h.x, h.y, h.z};
    float cuts[8] = {0, 1};
    int n = 2;
    for (int i = 0; i < 3; ++i) {
        // A coordinate that hardly changes crosses no face plane, and dividing by its change would
        // blow up. The other coordinates add at most two cuts each to the ends 0 and 1, which
        // fills cuts at most.
        if (std::fabs(dc[i]) < 1e-12f) continue;
        for (float plane : {-hc[i], hc[i]}) {
            float s = (plane - pc[i]) / dc[i];
            if (s > 0 && s < 1) cuts[n++] = s;
        }
    }
    // At most eight: sorted in place (std::sort on so small an array trips g++'s bounds warning).
    for (int k = 1; k < n; ++k)
        for (int m = k; m > 0 && cuts[m] < cuts[m - 1]; --m) std::swap(cuts[m], cuts[m - 1]);
    auto at = [&](float s) { return PointBoxSqrDistance(p + (q - p) * s, h); };
    float best = at(0);
    sBest = 0;
    for (int k = 0; k + 1 < n; ++k) {
        float s0 = cuts[k], s1 = cuts[k + 1];
        if (s1 - s0 < 1e-9f) continue;
        // No cut lies inside the piece, so its midpoint tells for the whole piece which face, if
        // any, each coordinate is beyond.
        float mid = (s0 + s1) * 0.5f;
        // On this piece each coordinate stays inside its slab or beyond one face: a fixed quadratic.
        float qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            float x = pc[i] + dc[i] * mid;
            float face = x > hc[i] ? hc[i] : x < -hc[i] ? -hc[i] : x;
            if (face == x) continue;
            qa += dc[i] * dc[i];
            qb += 2 * dc[i] * (pc[i] - face);
        }
        // The minimum of qa s² + qb s is at -qb / (2 qa), held to the piece. From (-3, 2, 0) to
        // (3, 2, 0) with h (1, 1, 1), the cuts are 1/3 and 2/3; the first piece has qa 36 and qb
        // -24, so s is 1/3 and the squared distance 1. With qa near 0 the distance is constant on
        // the piece and either end serves.
        float s = qa > 1e-12f ? std::clamp(-qb / (2 * qa), s0, s1) : s1;
        float v = at(s);
        if (v < best) {
            best = v;
            sBest = s;
        }
    }
    return best;
}

}  // namespace

Nearest NearestTo(Vector3 a, Vector3 b, const Sphere& s) {
    return RoundNearest(ClosestPointOnSegment(a, b, s.center), s.center, s.radius);
}

Nearest NearestTo(Vector3 a, Vector3 b, const Capsule& s) {
    Vector3 onSegment, onAxis;
    SegmentSegmentSqrDistance(a, b, s.a, s.b, &onSegment, &onAxis);
    return RoundNearest(onSegment, onAxis, s.radius);
}

Nearest NearestTo(Vector3 a, Vector3 b, const Box& s) {
    Vector3 p = ToLocal(s, a), q = ToLocal(s, b);
    float t;
    float d2 = SegmentBoxSqrDistance(p, q, s.halfExtents, t);
    Vector3 local = p + (q - p) * t;
    Vector3 h = s.halfExtents;
    Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                    std::clamp(local.z, -h.z, h.z)};
    // The fraction t is the same in both frames, so the segment's point is taken in the world
    // directly; only the clamped point must be turned back. A point inside the box is left as it
    // is by the clamp, hence distance 0.
    return {a + (b - a) * t, s.center + s.rotation * clamped, std::sqrt(d2)};
}

bool Overlap(const Sphere& a, const Sphere& b) {
    float r = a.radius + b.radius + kSlack;
    return (a.center - b.center).sqrMagnitude() <= r * r;
}

bool Overlap(const Sphere& a, const Box& b) {
    float r = a.radius + kSlack;
    return PointBoxSqrDistance(ToLocal(b, a.center), b.halfExtents) <= r * r;
}

bool Overlap(const Sphere& a, const Capsule& b) {
    float r = a.radius + b.radius + kSlack;
    return (ClosestPointOnSegment(b.a, b.b, a.center) - a.center).sqrMagnitude() <= r * r;
}

bool Overlap(const Capsule& a, const Capsule& b) {
    float r = a.radius + b.radius + kSlack;
    // Two capsules meet when their axes come within the sum of the radii; squares are compared to
    // spare the root.
    return SegmentSegmentSqrDistance(a.a, a.b, b.a, b.b) <= r * r;
}

bool Overlap(const Capsule& a, const Box& b) {
    return NearestTo(a.a, a.b, b).distance <= a.radius + kSlack;
}

bool Overlap(const Box& a, const Box& b) {
    // Separating axes: the three face normals of each box and their nine cross products.
    Vector3 ax[3] = {a.rotation * Vector3{1, 0, 0}, a.rotation * Vector3{0, 1, 0},
                     a.rotation * Vector3{0, 0, 1}};
    Vector3 bx[3] = {b.rotation * Vector3{1, 0, 0}, b.rotation * Vector3{0, 1, 0},
                     b.rotation * Vector3{0, 0, 1}};
    const float ah[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float bh[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    Vector3 d = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        float len2 = axis.sqrMagnitude();
        // The cross product of parallel edges is almost zero and gives no usable direction.
        if (len2 < 1e-10f) return false;  // parallel edges: covered by the face axes
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ah[i] * std::fabs(Vector3::Dot(ax[i], axis));
            rb += bh[i] * std::fabs(Vector3::Dot(bx[i], axis));
        }
        float len = std::sqrt(len2);
        // Cross products are not of unit length, and both the projections and the gap grow with
        // the axis; scaling kSlack by len keeps the tolerance the same distance on each axis.
        return std::fabs(Vector3::Dot(d, axis)) > ra + rb + kSlack * len;
    };
    // One separating axis settles the answer, so the six face normals go before the nine cross
    // products.
    for (int i = 0; i < 3; ++i)
        if (separated(ax[i]) || separated(bx[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(ax[i], bx[j]))) return false;
    return true;
}

bool Overlap(const Circle& a, const Circle& b) {
    float r = a.radius + b.radius + kSlack;
    return (a.center - b.center).sqrMagnitude() <= r * r;
}

bool Overlap(const Circle& a, const Box2D& b) {
    // Turning by the negative angle brings the centre into the box's frame. With half extents (1,
    // 1), a centre at (1.5, 0.2) there leaves dx 0.5 and dy 0, so a radius of 0.5 touches.
    Vector2 p = Rotate(a.center - b.center, -b.angleDegrees);
    float dx = std::max(0.0f, std::fabs(p.x) - b.halfExtents.x);
    float dy = std::max(0.0f, std::fabs(p.y) - b.halfExtents.y);
    float r = a.radius + kSlack;
    return dx * dx + dy * dy <= r * r;
}

bool Overlap(const Box2D& a, const Box2D& b) {
    // In the plane the edge normals of both boxes are enough. These axes have unit length, so
    // kSlack is added unscaled.
    Vector2 axes[4] = {Rotate({1, 0}, a.angleDegrees), Rotate({0, 1}, a.angleDegrees),
                       Rotate({1, 0}, b.angleDegrees), Rotate({0, 1}, b.angleDegrees)};
    Vector2 d = b.center - a.center;
    for (Vector2 axis : axes) {
        float ra = a.halfExtents.x * std::fabs(Vector2::Dot(axes[0], axis)) +
                   a.halfExtents.y * std::fabs(Vector2::Dot(axes[1], axis));
        float rb = b.halfExtents.x * std::fabs(Vector2::Dot(axes[2], axis)) +
                   b.halfExtents.y * std::fabs(Vector2::Dot(axes[3], axis));
        if (std::fabs(Vector2::Dot(d, axis)) > ra + rb + kSlack) return false;
    }
    return true;
}

}  // namespace engine::shapes
