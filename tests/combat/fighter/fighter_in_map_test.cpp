#include <gtest/gtest.h>

#include "FighterTest.h"
#include "platform/sticks/StickKit.h"
#include "progression/RewardDataController.h"

namespace fightertest {
namespace {

class FighterInMapTest : public FighterTest {
protected:
    FighterInMapTest() : FighterTest("Map_City") {}
};

TEST_F(FighterInMapTest, TheOwnFighterAndABotFightOfflineInAMapScene) {
    spawnPoints = {{10, 0, -20}, {-10, 0, 20}};
    match->listSpawnPoint = spawnPoints;
    Fighter* me = Own();
    Fighter* bot = Bot("Bot_01", 2, 5);
    ASSERT_TRUE(me && bot);
    me->transform()->set_position({0, 0, -20});
    bot->transform()->set_position({5, 0, -20});
    RewardDataController::Instance()->currentRewardInMatch = {};

    // The stick runs the own fighter over the navigation mesh at its speed: 7 x 0.1 units a second.
    auto& sticks = sticks::StickKit::Of(world());
    sticks.Press(sticks::Stick::Movement, 1, 0);
    RunFor(1);
    EXPECT_NEAR(me->transform()->position().x, 0.7f, 0.05f);
    EXPECT_EQ(me->action, Actions::Run);
    sticks.Release(sticks::Stick::Movement);
    Step();
    EXPECT_EQ(me->action, Actions::Idle);

    // The attack stick fires from its press on, every 0.5 s while held.
    auto* gun = dynamic_cast<CountingGun*>(me->weapon.Gun.get());
    ASSERT_NE(gun, nullptr);
    sticks.Press(sticks::Stick::Shoot, 0, 1);
    RunFor(1.2f);
    EXPECT_EQ(gun->shots, 3);
    sticks.Release(sticks::Stick::Shoot);
    RunFor(1);
    EXPECT_EQ(gun->shots, 3);
    EXPECT_EQ(gun->ends, 1);

    // Two critical hits of 30 kill the bot of 100 health: 60, then 120.
    for (int i = 0; i < 2; ++i) {
        auto hit = Hit("Player_01", 1, 30);
        hit.Critical = 20;
        hit.RandomNumberForCritical = 10;
        Send(bot, hit);
    }
    EXPECT_EQ(bot->action, Actions::Dead);
    EXPECT_EQ(me->data->Stats->Kills, 1);
    EXPECT_FLOAT_EQ(RewardDataController::Instance()->currentRewardInMatch.EXPEarned, 12);
    RunFor(4.9f);
    EXPECT_EQ(bot->action, Actions::Dead);
    RunFor(0.2f);
    EXPECT_EQ(bot->action, Actions::Idle);
    EXPECT_TRUE(AtASpawnPoint(bot));
    EXPECT_FLOAT_EQ(bot->data->CurrentHealth, 100);

    me->PowerUp();
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 280);
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 200);
}

}  // namespace
}  // namespace fightertest
