// The physics broad phase: through inserts, moves, removals and rebuilds, every query finds exactly the
// leaves whose fat boxes it meets.
#include "platform/engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using namespace engine;

namespace {

// Leaves that do not move, and steps within the margin, keep every leaf in the tree; longer ones (bullets)
// keep some outside it, up to its bound, and those come back as they slow down, at rebuilds and when removed.
class BroadPhaseTest : public testing::TestWithParam<float> {};

TEST_P(BroadPhaseTest, QueriesFindWhatATestOfEveryLeafFindsThroughMovesAndRebuilds) {
    const float stepReach = GetParam();
    std::mt19937 rng(3);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto randomBox = [&] {
        Vector3 c{uniform(-50, 50), uniform(-5, 5), uniform(-50, 50)};
        Vector3 h{uniform(0.1f, 2), uniform(0.1f, 2), uniform(0.1f, 2)};
        return shapes::Aabb{c - h, c + h};
    };
    BroadPhase tree;
    std::map<int, BroadPhase::Leaf> leaves;  // by id
    int nextId = 0;
    for (int round = 0; round < 30; ++round) {
        for (int k = 0; k < 60; ++k) {
            int op = static_cast<int>(rng() % 4);
            if (op == 0 || leaves.size() < 20) {
                leaves[nextId] = tree.Insert(randomBox(), nextId);
                ++nextId;
                continue;
            }
            auto it = std::next(leaves.begin(), static_cast<long>(rng() % leaves.size()));
            if (op == 1) {
                tree.Remove(it->second);
                leaves.erase(it);
            } else {
                shapes::Aabb b = tree.FatBox(it->second);
                Vector3 step{uniform(-stepReach, stepReach), 0, uniform(-stepReach, stepReach)};
                tree.Update(it->second, {b.min + step, b.max + step}, step);
            }
        }
        if (round % 10 == 9 && stepReach > 2 * BroadPhase::kFatMargin) {
            EXPECT_GT(tree.looseCount(), 0);
        }
        EXPECT_LE(tree.looseCount(), static_cast<int>(BroadPhase::kMostLoose));
        tree.Maintain();
        // New leaves wait outside the tree until the step: after it, slow ones are all in the tree.
        if (round % 10 == 9 && stepReach < BroadPhase::kFatMargin / 2) {
            EXPECT_EQ(tree.looseCount(), 0);
        }
        ASSERT_EQ(tree.leafCount(), static_cast<int>(leaves.size()));
        for (int q = 0; q < 20; ++q) {
            shapes::Aabb box = randomBox();
            std::vector<int> found, expected;
            tree.Query(box, [&](int id) { found.push_back(id); });
            for (auto& [id, leaf] : leaves)
                if (tree.FatBox(leaf).Overlaps(box)) expected.push_back(id);
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, expected) << "round " << round;

            // A sweep meets what the swept box's path overlaps: test it against boxes along the way.
            Vector3 dir = Vector3{uniform(-1, 1), uniform(-0.1f, 0.1f), uniform(-1, 1)}.normalized();
            float reach = uniform(1, 40);
            found.clear();
            tree.Sweep(box, dir, reach, [&](int id) { found.push_back(id); });
            std::sort(found.begin(), found.end());
            for (auto& [id, leaf] : leaves) {
                bool met = false;
                for (float t = 0; t <= reach && !met; t += 0.05f)
                    met = tree.FatBox(leaf).Overlaps({box.min + dir * t, box.max + dir * t});
                if (met) {
                    EXPECT_TRUE(std::binary_search(found.begin(), found.end(), id)) << "round " << round;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StepLengths, BroadPhaseTest, testing::Values(0.0f, 0.1f, 1.0f, 5.0f));

// A shot's leaf is new and moves fast at once: it stays out of the tree, while a new leaf that stays or
// moves slowly goes into it at the step. Queries find each one wherever it is.
TEST(BroadPhaseNewLeafTest, WaitsOutsideTheTreeUntilTheStepAndStaysOutWhenItsFirstMoveIsFast) {
    struct Case {
        const char* name;
        float firstMove;  // 0: none
        int looseAfterStep;
    };
    const Case cases[] = {{"unmoved", 0, 0}, {"slow", 0.1f, 0}, {"fast", 1.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BroadPhase tree;
        for (int i = 0; i < 3; ++i) tree.Insert({{i * 10.0f, 0, 0}, {i * 10.0f + 1, 1, 1}}, i);
        tree.Maintain();
        ASSERT_EQ(tree.looseCount(), 0);
        shapes::Aabb box{{0, 0, 5}, {1, 1, 6}};
        BroadPhase::Leaf shot = tree.Insert(box, 7);
        EXPECT_EQ(tree.looseCount(), 1);
        if (c.firstMove > 0) {
            Vector3 step{0, 0, c.firstMove};
            box = {box.min + step, box.max + step};
            tree.Update(shot, box, step);
        }
        auto finds = [&](const shapes::Aabb& at) {
            std::vector<int> found;
            tree.Query(at, [&](int id) { found.push_back(id); });
            return found == std::vector<int>{7};
        };
        EXPECT_TRUE(finds(box));
        tree.Maintain();
        EXPECT_EQ(tree.looseCount(), c.looseAfterStep);
        EXPECT_TRUE(finds(box));
        EXPECT_TRUE(tree.FatBox(shot).Contains(box));
        tree.Remove(shot);
        tree.Maintain();
        EXPECT_EQ(tree.looseCount(), 0);
        EXPECT_EQ(tree.leafCount(), 3);
    }
}

}  // namespace
