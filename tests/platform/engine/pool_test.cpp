// Objects and components come from pools of their class: neighbours in memory, kept in place, and a freed
// slot serves the next one.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/SlotPool.h"
#include "platform/engine/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

TEST(SlotPool, SlotsAreAlignedDistinctAndReusedOnceGiven) {
    SlotPool pool(40, 16);
    std::set<void*> taken;
    for (int i = 0; i < 100; ++i) {
        void* p = pool.Take();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        EXPECT_TRUE(taken.insert(p).second);
    }
    void* freed = *taken.begin();
    pool.Give(freed);
    EXPECT_EQ(pool.Take(), freed);
}

// The warmest slot serves first: slots come back in the reverse order they were given, also when the pool
// loads the next ones ahead and when more are given between takes.
TEST(SlotPool, GivenSlotsServeLastGivenFirst) {
    SlotPool pool(296, 8);
    std::vector<void*> slots;
    for (int i = 0; i < 6; ++i) slots.push_back(pool.Take());
    for (void* p : slots) pool.Give(p);
    for (size_t i = slots.size(); i-- > 3;) EXPECT_EQ(pool.Take(), slots[i]);
    pool.Give(slots[5]);
    EXPECT_EQ(pool.Take(), slots[5]);
    for (size_t i = 3; i-- > 0;) EXPECT_EQ(pool.Take(), slots[i]);
    // With the given slots used up, a take comes from fresh memory again.
    void* fresh = pool.Take();
    for (void* p : slots) EXPECT_NE(fresh, p);
}

class Marker : public Component {
public:
    int value = 0;
};

class PoolTest : public testsupport::WorldTest {};

TEST_F(PoolTest, ComponentsOfAClassLieTogetherAndKeepTheirPlace) {
    std::vector<Marker*> made;
    for (int i = 0; i < 8; ++i) made.push_back(world().CreateGameObject("m")->AddComponent<Marker>());
    // The second chunk follows the first: the components of the first chunk are one slot apart.
    const auto gap = reinterpret_cast<char*>(made[1]) - reinterpret_cast<char*>(made[0]);
    EXPECT_GT(gap, 0);
    EXPECT_LT(static_cast<size_t>(gap), 2 * sizeof(Marker) + 64);
    for (size_t i = 2; i < 4; ++i)
        EXPECT_EQ(reinterpret_cast<char*>(made[i]) - reinterpret_cast<char*>(made[i - 1]), gap);
    made[3]->value = 7;
    for (int i = 0; i < 100; ++i) world().CreateGameObject("more")->AddComponent<Marker>();
    EXPECT_EQ(made[3]->value, 7);

    Ref<Marker> handle(made[3]);
    world().Destroy(made[3]->gameObject());
    Step();
    EXPECT_FALSE(handle);
}

}  // namespace
