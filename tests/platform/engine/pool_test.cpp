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

// Freed slots serve in address order, lowest of the oldest chunk first, whatever order they were given
// in, so a batch of new objects fills memory front to back; a slot given between takes joins that order.
TEST(SlotPool, GivenSlotsServeInAddressOrder) {
    SlotPool pool(296, 8);
    std::vector<void*> slots;
    // 8 slots fill the first chunk, 16 more the second.
    for (int i = 0; i < 24; ++i) slots.push_back(pool.Take());
    for (size_t i = 1; i < 8; ++i)
        EXPECT_EQ(static_cast<char*>(slots[i]) - static_cast<char*>(slots[i - 1]), 296);
    for (size_t i : {20, 5, 9, 0, 7, 3}) pool.Give(slots[i]);
    EXPECT_EQ(pool.Take(), slots[0]);
    EXPECT_EQ(pool.Take(), slots[3]);
    pool.Give(slots[1]);
    for (size_t i : {1, 5, 7, 9, 20}) EXPECT_EQ(pool.Take(), slots[i]);
    // With the given slots used up, a take comes from fresh memory again, and fresh slots follow each other.
    void* fresh = pool.Take();
    void* next = pool.Take();
    for (void* p : slots) EXPECT_NE(fresh, p);
    EXPECT_EQ(static_cast<char*>(next) - static_cast<char*>(fresh), 296);
    // A slot given back to a full older chunk serves before the newer chunk's fresh ones.
    pool.Give(slots[12]);
    EXPECT_EQ(pool.Take(), slots[12]);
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
