// Turning toward a direction or a rotation by a bounded step: the answers are, to the bit, those of the
// plain formulas (bots' paths depend on every bit), whatever the bound and the angle.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/engine/Math.h"

using namespace engine;

namespace {

Vector3 PlainRotateTowards(Vector3 from, Vector3 to, float maxRadians) {
    const float length = from.magnitude();
    if (length <= 0 || to.magnitude() <= 0) return from;
    const float angle = Vector3::Angle(from, to) * Mathf::Deg2Rad;
    if (angle <= maxRadians) return to.normalized() * length;
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.magnitude() < 1e-6f) axis = Vector3::up();
    return Quaternion::AngleAxis(maxRadians * Mathf::Rad2Deg, axis.normalized()) * from;
}

Quaternion PlainSlerp(const Quaternion& a, const Quaternion& b0, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = b0;
    float d = Quaternion::Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return Quaternion::Lerp(a, b, t);
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion PlainRotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Quaternion::Angle(from, to);
    if (angle == 0.0f) return to;
    return PlainSlerp(from, to, std::min(1.0f, maxDegrees / angle));
}

std::vector<std::uint32_t> Bits(Vector3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}
std::vector<std::uint32_t> Bits(Quaternion q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(TurnsTest, ADirectionTurnedByABoundIsThePlainFormulaToTheBitOnBothSidesOfTheBound) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> any(-3, 3);
    // A frame's turn of a bot, no turn, a negative one, half and whole turns, beyond them, and no number.
    const float bounds[] = {7.0f / 60,  7.0f / 30,  0.0f,       -0.0f, 1e-6f, -0.5f, 0.05f,
                            1.5707964f, 3.1415925f, 3.1415927f, 4.0f,  1e30f, kNaN};
    for (float bound : bounds) {
        SCOPED_TRACE(bound);
        // Directions whose angle is a few roundings either side of the bound, where a wrong least cosine
        // shows.
        float c = std::cos(bound);
        for (int k = -300; k <= 300; ++k) {
            float ck = c;
            for (int i = 0; i < std::abs(k); ++i) ck = std::nextafter(ck, k < 0 ? -2.0f : 2.0f);
            ck = Mathf::Clamp(ck, -1.0f, 1.0f);
            Vector3 from{1, 0, 0}, to{ck, std::sqrt(std::max(0.0f, 1 - ck * ck)), 0};
            for (float scale : {1.0f, 2.5f})
                ASSERT_EQ(Bits(Vector3::RotateTowards(from, to * scale, bound)),
                          Bits(PlainRotateTowards(from, to * scale, bound)))
                    << "cosine " << ck;
        }
        for (int i = 0; i < 3000; ++i) {
            Vector3 from{any(rng), any(rng), any(rng)}, to{any(rng), any(rng), any(rng)};
            if (i % 10 == 0) to = from * 2.0f;   // already facing it
            if (i % 10 == 1) to = from * -1.0f;  // facing away
            if (i % 10 == 2) to = {};            // nowhere to face
            if (i % 10 == 3) from = {1e-20f, 0, 0};
            ASSERT_EQ(Bits(Vector3::RotateTowards(from, to, bound)),
                      Bits(PlainRotateTowards(from, to, bound)));
        }
    }
}

TEST(TurnsTest, ARotationTurnedByABoundIsThePlainFormulaToTheBit) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> angle(-180, 180), small(-1, 1);
    for (float bound : {0.0f, -0.0f, 2.0f, -3.0f, 500.0f, kNaN}) {
        SCOPED_TRACE(bound);
        for (int i = 0; i < 4000; ++i) {
            Quaternion from = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
            // Turns about up alone (an agent on the ground) have exact zeros, where a zero's sign shows.
            if (i % 2 == 1) from = Quaternion::Euler(0, angle(rng), 0);
            if (i % 7 == 0) from.x = -0.0f * from.x;  // a zero, at times a negative one
            const Quaternion kinds[] = {
                from,                                                                 // reached
                from * Quaternion::Euler(small(rng) * 0.01f, small(rng) * 0.05f, 0),  // close
                from * Quaternion::Euler(0, small(rng) * 5, 0),                       // a frame's turn
                {-from.x, -from.y, -from.z, -from.w},                                 // the same, other sign
                Quaternion::Euler(0, angle(rng), 0),                                  // about up
                Quaternion::Euler(angle(rng), angle(rng), angle(rng)),                // anywhere
            };
            Quaternion to = kinds[i % 6];
            if (i % 97 == 0) to.x = kNaN;
            ASSERT_EQ(Bits(Quaternion::RotateTowards(from, to, bound)),
                      Bits(PlainRotateTowards(from, to, bound)))
                << i;
            for (float t : {0.0f, -0.0f})
                ASSERT_EQ(Bits(Quaternion::Slerp(from, to, t)), Bits(PlainSlerp(from, to, t))) << i;
        }
    }
}

}  // namespace
