#include "platform/engine/physics/Sweep.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/Overlap.h"

namespace engine::shapes {

namespace {

constexpr float kSweepSlack = 1e-5f;
// Iterations of the two searches; each narrows its interval by a fixed factor, so these reach below a
// millionth of the swept distance.
constexpr int kMinimumSearchSteps = 48;
constexpr int kContactSearchSteps = 40;

// The gap between the moved capsule and the shape is convex in the distance moved (both are convex and
// the motion is a translation). When the capsule starts apart, the first contact lies before the smallest
// gap: find the smallest gap by a golden-section search, then its first zero by bisection.
template <class S>
bool Sweep(const Capsule& c, Vector3 dir, float maxDistance, const S& s, SweepHit& out) {
    auto nearest = [&](float t) { return NearestTo(c.a + dir * t, c.b + dir * t, s); };
    auto gap = [&](float t) { return nearest(t).distance - c.radius; };
    Nearest start = nearest(0);
    if (start.distance - c.radius <= kSweepSlack) {
        out = {0, start.onShape, -dir};
        return true;
    }
    // Past the point where the two bounding boxes' spheres separate nothing more can meet.
    Aabb mine = Bounds(c), theirs = Bounds(s);
    float reach = Vector3::Dot(theirs.center() - mine.center(), dir) + mine.halfSize().magnitude() +
                  theirs.halfSize().magnitude();
    float end = std::min(maxDistance, reach);
    if (!(end > 0)) return false;

    const float golden = 0.618034f;
    float lo = 0, hi = end;
    float x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
    float g1 = gap(x1), g2 = gap(x2);
    for (int i = 0; i < kMinimumSearchSteps; ++i) {
        if (g1 <= kSweepSlack || g2 <= kSweepSlack) break;  // already touching: the contact lies before
        if (g1 <= g2) {
            hi = x2;
            x2 = x1;
            g2 = g1;
            x1 = hi - golden * (hi - lo);
            g1 = gap(x1);
        } else {
            lo = x1;
            x1 = x2;
            g1 = g2;
            x2 = lo + golden * (hi - lo);
            g2 = gap(x2);
        }
    }
    float touch;
    if (g1 <= kSweepSlack)
        touch = x1;
    else if (g2 <= kSweepSlack)
        touch = x2;
    else if (gap(end) <= kSweepSlack)
        touch = end;
    else
        return false;

    float apart = 0;
    for (int i = 0; i < kContactSearchSteps; ++i) {
        float mid = (apart + touch) * 0.5f;
        if (gap(mid) <= kSweepSlack)
            touch = mid;
        else
            apart = mid;
    }
    Nearest at = nearest(touch);
    Vector3 n = at.onSegment - at.onShape;
    float len = n.magnitude();
    out = {touch, at.onShape, len > 1e-6f ? n / len : -dir};
    return true;
}

}  // namespace

bool CapsuleSweep(const Capsule& c, Vector3 direction, float maxDistance, const Sphere& s, SweepHit& out) {
    return Sweep(c, direction, maxDistance, s, out);
}

bool CapsuleSweep(const Capsule& c, Vector3 direction, float maxDistance, const Capsule& s, SweepHit& out) {
    return Sweep(c, direction, maxDistance, s, out);
}

bool CapsuleSweep(const Capsule& c, Vector3 direction, float maxDistance, const Box& s, SweepHit& out) {
    return Sweep(c, direction, maxDistance, s, out);
}

}  // namespace engine::shapes
