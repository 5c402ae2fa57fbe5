// World poses read through chains of parents, and world poses set under them, are to the bit those of the
// plain formulas that go up the chain one parent at a time (bots' paths depend on every bit), at any depth.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <vector>

#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

using WorldPosesTest = testsupport::WorldTest;

// Recurses to the root, then multiplies back down, normalizing after each level; rounding at each
// step is part of the answer, so normalizing once at the end could change the bits. A root gives
// its local rotation as it stands, not normalized.
Quaternion PlainWorldRotation(const Transform* t) {
    return t->parent() ? (PlainWorldRotation(t->parent()) * t->localRotation()).normalized()
                       : t->localRotation();
}

// Multiplies component by component from the root down and ignores rotations, so one zero scale in
// the chain zeroes that axis for everything below it.
Vector3 PlainLossyScale(const Transform* t) {
    return t->parent() ? Vector3::Scale(PlainLossyScale(t->parent()), t->localScale()) : t->localScale();
}

// Scales, rotates, then shifts p into the parent's space and passes the result up. With scale 2,
// no rotation and local position (1, 0, 0), the point (1, 0, 0) becomes (3, 0, 0).
Vector3 PlainTransformPoint(const Transform* t, Vector3 p) {
    Vector3 local = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    return t->parent() ? PlainTransformPoint(t->parent(), local) : local;
}

// Undoes the steps in the opposite order: the ancestors first, then this transform's shift,
// rotation and scale. In the same example (3, 0, 0) gives (3 - 1) / 2 = 1 on x. An axis scaled by
// 0 has no inverse and gives 0 instead of an infinity or NaN.
Vector3 PlainInverseTransformPoint(const Transform* t, Vector3 p) {
    Vector3 inParent = t->parent() ? PlainInverseTransformPoint(t->parent(), p) : p;
    Vector3 v = Quaternion::Inverse(t->localRotation()) * (inParent - t->localPosition());
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    const Vector3 s = t->localScale();
    return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(v.z, s.z)};
}

// Comparing bits tells 0.0f from -0.0f, and lets a NaN match a NaN of the same bits, neither of
// which float equality does.
std::array<std::uint32_t, 3> WorldPoseBits(Vector3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}
std::array<std::uint32_t, 4> WorldPoseBits(Quaternion q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
}

// A chain of 40 (deeper than any model, so a walk must go on past whatever it reads at once) with branches
// off it; scales of 0, negative and uneven, rotations anywhere.
TEST_F(WorldPosesTest, PosesReadAndSetThroughAChainOfAnyDepthAreThePlainFormulasToTheBit) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> coord(-5, 5), unit(-1, 1);
    const float scales[] = {1, 1, 1, 0.5f, 2, -1, 0, 1.3f};
    auto randomPoint = [&] { return Vector3{coord(rng), coord(rng), coord(rng)}; };
    // The four parts are drawn independently, so these are generally not of unit length.
    auto randomRotation = [&] { return Quaternion{unit(rng), unit(rng), unit(rng), unit(rng)}; };
    std::vector<Transform*> all;
    for (int i = 0; i < 70; ++i) {
        GameObject* parent = nullptr;
        // The first 40 form a single chain; the other 30 each hang from a random earlier
        // transform.
        if (i > 0) parent = (i < 40 ? all.back() : all[rng() % all.size()])->gameObject();
        Transform* t = world().CreateGameObject("t", parent)->transform();
        t->set_localPosition(randomPoint());
        t->set_localRotation(randomRotation());
        t->set_localScale({scales[rng() % std::size(scales)], scales[rng() % std::size(scales)],
                           scales[rng() % std::size(scales)]});
        all.push_back(t);
    }
    // Later rounds read poses after the sets of the round before, so a world pose kept too long
    // would show.
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < all.size(); ++i) {
            const Transform* t = all[i];
            SCOPED_TRACE(testing::Message() << "round " << round << " transform " << i);
            const Vector3 p = randomPoint();
            EXPECT_EQ(WorldPoseBits(t->rotation()), WorldPoseBits(PlainWorldRotation(t)));
            EXPECT_EQ(WorldPoseBits(t->lossyScale()), WorldPoseBits(PlainLossyScale(t)));
            EXPECT_EQ(WorldPoseBits(t->position()), WorldPoseBits(PlainTransformPoint(t, {})));
            EXPECT_EQ(WorldPoseBits(t->TransformPoint(p)), WorldPoseBits(PlainTransformPoint(t, p)));
            EXPECT_EQ(WorldPoseBits(t->InverseTransformPoint(p)),
                      WorldPoseBits(PlainInverseTransformPoint(t, p)));
        }
        // Set world poses, deep ones included: the local ones become the plain inverse, unless equal.
        for (size_t i = 1; i < all.size(); i += 3) {
            // Transform 0 is the root, and the formulas below need a parent, so the loop starts at
            // 1.
            Transform* t = all[i];
            SCOPED_TRACE(testing::Message() << "round " << round << " set " << i);
            const Vector3 p = randomPoint();
            const Quaternion q = randomRotation();
            // Read before the set, which may overwrite it.
            const Vector3 oldPosition = t->localPosition();
            const Vector3 newPosition = PlainInverseTransformPoint(t->parent(), p);
            t->set_position(p);
            // Values that compare equal can differ in bits, as 0.0f and -0.0f do; in that case the
            // old bits must stay.
            EXPECT_EQ(WorldPoseBits(t->localPosition()),
                      WorldPoseBits(oldPosition == newPosition ? oldPosition : newPosition));
            const Quaternion oldRotation = t->localRotation();
            const Quaternion newRotation =
                (Quaternion::Inverse(PlainWorldRotation(t->parent())) * q).normalized();
            t->set_rotation(q);
            EXPECT_EQ(WorldPoseBits(t->localRotation()),
                      WorldPoseBits(oldRotation == newRotation ? oldRotation : newRotation));
        }
    }
}

}  // namespace
