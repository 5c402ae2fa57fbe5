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

// Overlap of two shapes of a variant, in whichever order Overlap takes them; std::monostate (a kind the
// caller does not know) overlaps nothing.
template <class... S>
bool OverlapAny(const std::variant<S...>& a, const std::variant<S...>& b) {
    return std::visit(
        [](const auto& x, const auto& y) -> bool {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<Y, std::monostate>)
                return false;
            else if constexpr (requires { Overlap(x, y); })
                return Overlap(x, y);
            else
                return Overlap(y, x);
        },
        a, b);
}

// The squared distance between segments [p1, q1] and [p2, q2].
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);

}  // namespace engine::shapes
