// The fighter's items and passing effects: hold and throw, heal, the shield in real time, the magnet, the
// slowing and the rocket's lock.
#include <gtest/gtest.h>

#include "combat/fighter/FighterTest.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/GoldDropController.h"
#include "combat/items/ItemBombController.h"
#include "combat/items/ItemRocketController.h"
#include "combat/items/ItemRows.h"
#include "progression/ItemDataController.h"
#include "progression/RewardDataController.h"

namespace {

using namespace fightertest;

// Gives the item tests known item values and an own fighter that has already run one frame.
class FighterItemsTest : public FighterTest {
protected:
    // Templates and item values have to be in place before a fighter uses an item. If an assertion
    // fails here, the test body is not run.
    void SetUp() override {
        ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        // One figure per item, read by its effect: 150 damage, 30 percent, 2 s, 10 s and 200
        // damage. The tests pass -1 to ask for these figures.
        itemrows::DesignItems({{"Item_Bomb", 150.0f},
                               {"Item_Health", 30.0f},
                               {"Item_Shield", 2.0f},
                               {"Item_Magnet", 10.0f},
                               {"Item_Rocket", 200.0f}});
        me = Own();
        ASSERT_NE(me, nullptr);
        Step();
    }
    // Looking up a name that has no alert throws, so a misspelt name fails the test and does not
    // pass as hidden.
    bool Alert(Fighter* f, const char* name) { return f->alerts.at(name)->activeSelf(); }

    Fighter* me = nullptr;
};

TEST_F(FighterItemsTest, AHeldBombLeavesTheHandAtPointFourSecondsAndTheThrowEndsAtPointSeven) {
    me->HoldItem("Item_Bomb");
    ASSERT_NE(me->holdingItemGO, nullptr);
    // A plain pointer to the bomb, so the test can go on following it after it has left the hand.
    engine::GameObject* bomb = me->holdingItemGO.get();
    EXPECT_EQ(bomb->transform()->parent(), me->itemRoot->transform());
    EXPECT_TRUE(me->status.HoldingItem);
    EXPECT_FALSE(me->weaponRoot.Root->activeSelf());
    EXPECT_EQ(bomb->GetComponent<ItemBombController>()->player.get(), me);

    me->ThrowItem({0, 0, 8});
    EXPECT_TRUE(me->status.ThrowingItem);
    EXPECT_FALSE(me->status.HoldingItem);
    // The waits add up to 0.36, 0.44, 0.64 and 0.74 s, which brackets both the release at 0.4 s
    // and the end of the throw at 0.7 s.
    RunFor(0.36f);
    EXPECT_EQ(bomb->transform()->parent(), me->itemRoot->transform());
    RunFor(0.08f);
    EXPECT_EQ(bomb->transform()->parent(), nullptr);
    EXPECT_TRUE(bomb->GetComponent<ItemBombController>()->forThrowableItem.isThrow);
    EXPECT_TRUE(me->status.ThrowingItem);
    RunFor(0.2f);
    EXPECT_TRUE(me->status.ThrowingItem);
    RunFor(0.1f);
    EXPECT_FALSE(me->status.ThrowingItem);
    EXPECT_TRUE(me->weaponRoot.Root->activeSelf());
    EXPECT_FALSE(me->itemRoot->activeSelf());
    // The id stays after the throw; the HoldingItem flag, not the id, says whether something is in
    // the hand.
    EXPECT_EQ(me->status.HoldingItemID, "Item_Bomb");
}

TEST_F(FighterItemsTest, AThrowWhileDeadOrAfterTheMatchLeavesTheItemInTheHand) {
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    for (auto stop : {+[](Fighter* f) { f->action = Actions::Dead; },
                      +[](Fighter*) { *MatchController::status = MatchController::Status::Over; }}) {
        me->HoldItem("Item_Bomb");
        stop(me);
        me->ThrowItem({0, 0, 8});
        RunFor(1);
        EXPECT_FALSE(me->status.ThrowingItem);
        EXPECT_EQ(me->holdingItemGO->transform()->parent(), me->itemRoot->transform());
        // Undoes both obstacles, so the next round meets its own alone.
        me->action = Actions::Idle;
        *MatchController::status = MatchController::Status::Started;
    }
}

TEST_F(FighterItemsTest, HealAddsThePercentOfThePlayersMaximumCappedAtTheFightersOwn) {
    struct Case {
        // 30 % of 200 is 60: 50 becomes 110, while 190 would become 250 and stops at 200.
        float health, expected;
    } cases[] = {{50, 110}, {190, 200}};
    for (const Case& c : cases) {
        me->data->CurrentHealth = c.health;
        me->GetHeal(-1);  // 30 % of 200
        EXPECT_FLOAT_EQ(me->data->CurrentHealth, c.expected);
    }
    Fighter* bot = Bot("B", 2);
    bot->data->CurrentHealth = 10;
    // The bot's own maximum is 100, so a percentage of that would end at 30 and not 50.
    bot->GetHeal(20);
    EXPECT_FLOAT_EQ(bot->data->CurrentHealth, 50);  // 20 % of the player's 200
}

TEST_F(FighterItemsTest, TheShieldLastsItsSecondsOfRealTimeWhateverTheTimeScale) {
    // At a quarter of normal speed, a shield timed in game time would have used only about 0.5 s
    // of its 2 s at the last check and would still block the hit.
    world().time().timeScale = 0.25f;
    me->GetShield(-1);  // 2 s
    EXPECT_TRUE(me->status.UsingShield);
    auto hit = Hit("Enemy", 2, 50);
    RunFor(1.9f);
    Send(me, hit);
    EXPECT_TRUE(me->status.UsingShield);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 200);
    RunFor(0.2f);
    EXPECT_FALSE(me->status.UsingShield);
    Send(me, hit);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 150);
}

TEST_F(FighterItemsTest, ASecondMagnetRestartsItsTimeAndSlowingEndsAfterItsSeconds) {
    me->UseMagnet(-1);
    RunFor(3);
    // The restart makes the end come at 13 s. The first magnet's end at 10 s passes during the
    // next wait and must not switch the effect off.
    me->UseMagnet(-1);
    RunFor(9.9f);
    EXPECT_TRUE(me->status.UsingMagnet);
    EXPECT_TRUE(Alert(me, "UsingMagnetAlert"));
    RunFor(0.2f);
    EXPECT_FALSE(me->status.UsingMagnet);
    EXPECT_FALSE(Alert(me, "UsingMagnetAlert"));

    me->data->MoveSpeed = 50;
    // The first argument is the percentage of speed that remains. A speed of 50 moves at 50 x 0.1
    // = 5 units a second, and 40 % of that is 2.
    me->SlowMovement(40, 2);
    EXPECT_FLOAT_EQ(me->offerMoveSpeed, 0.4f);
    EXPECT_FLOAT_EQ(me->navMeshAgent->speed, 2);
    EXPECT_TRUE(Alert(me, "SlowMovementAlert"));
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(me->offerMoveSpeed, 1);
    EXPECT_FLOAT_EQ(me->navMeshAgent->speed, 5);
    EXPECT_FALSE(me->status.IsSlowingMovement);
    EXPECT_FALSE(Alert(me, "SlowMovementAlert"));
}

TEST_F(FighterItemsTest, FireRocketMarksTheFighterOfThatIdAndTheRocketFliesTwoSecondsLater) {
    Fighter* enemy = Bot("E", 2);
    enemy->transform()->set_position({0, 0, 10});
    me->FireRocket("E");
    EXPECT_TRUE(enemy->lockedTarget->activeSelf());
    EXPECT_TRUE(Alert(enemy, "LockedTargetByRocket"));
    RunFor(1.9f);
    // The mark and the alert show at once, but no rocket exists until 2 s have passed.
    EXPECT_EQ(world().FindObjectOfType<ItemRocketController>(), nullptr);
    RunFor(0.2f);
    ASSERT_NE(world().FindObjectOfType<ItemRocketController>(), nullptr);
    // Waits until the rocket has removed itself, with a limit so that a rocket that misses cannot
    // hang the test.
    ASSERT_TRUE(RunUntil([&] { return !world().FindObjectOfType<ItemRocketController>(); }, 200));
    EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, -100);  // 200 damage on 100: dead
    EXPECT_FALSE(enemy->lockedTarget->activeSelf());

    me->FireRocket("Nobody");  // names no fighter: nothing is fired
    RunFor(3);
    EXPECT_EQ(world().FindObjectOfType<ItemRocketController>(), nullptr);
}

TEST_F(FighterItemsTest, TheOwnFightersKillDropsTheRewardTablesCoinsFourAboveTheVictim) {
    // A table with a single entry of 3, so the kill should drop three coins.
    RewardDataController::Instance()->baseData.rewardInMatch.GoldBonusPerKill = {3};
    Fighter* enemy = Bot("E", 2);
    enemy->transform()->set_position({5, 0, 5});
    // The kill is reported directly, without a hit, so the coins come from this call alone.
    me->KilledEnemy("E");
    Step();
    auto coins = world().FindObjectsOfType<GoldDropController>();
    ASSERT_EQ(coins.size(), 3u);
    for (GoldDropController* coin : coins) EXPECT_EQ(coin->transform()->position(), (Vector3{5, 4, 5}));
}

}  // namespace
