#pragma once

#include <type_traits>
#include <variant>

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

// Overlap of two shapes of a variant, in whichever order Overlap takes them.
template <class... S>
bool OverlapAny(const std::variant<S...>& a, const std::variant<S...>& b) {
    return std::visit(
        [](const auto& x, const auto& y) -> bool {
            if constexpr (requires { Overlap(x, y); })
                return Overlap(x, y);
            else
                return Overlap(y, x);
        },
        a, b);
}

// The points of a segment [a, b] and of a shape that lie nearest each other, and the distance from the
// segment to the shape's surface: negative when the segment reaches inside a sphere or a capsule, 0 when it
// reaches inside a box.
struct Nearest {
    Vector3 onSegment;
    Vector3 onShape;
    float distance = 0;
};
Nearest NearestTo(Vector3 a, Vector3 b, const Sphere& s);
Nearest NearestTo(Vector3 a, Vector3 b, const Capsule& s);
Nearest NearestTo(Vector3 a, Vector3 b, const Box& s);

// The squared distance between segments [p1, q1] and [p2, q2], and their nearest points.
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3* c1 = nullptr,
                                Vector3* c2 = nullptr);

}  // namespace engine::shapes
