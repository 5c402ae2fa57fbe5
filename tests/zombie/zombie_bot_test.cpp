// The bot teammates' brain in zombie matches: target, goals, attacks and aiming on a fixed clock; and a team
// match of five holding the numbers of targets, attacks, scores and rewards.
#include "combat/items/GoldDropController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "progression/RewardDataController.h"
#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/ZombieKindsTest.h"

namespace zombietest {
namespace {

// Adds one AI teammate to the zombie match fixture and keeps pointers to that fighter and to its
// zombie-match controller. Tests place the zombies, set the controller's target or goal by hand
// and call a single decision method, so a result follows from distances and flags and not from
// when its timers happen to fire.
class ZombieBotTest : public ZombieKindsTest {
protected:
    // One fighter besides the player; with more, the loop in SetUp would keep the last one it
    // meets.
    int Fighters() const override { return 2; }
    void SetUp() override {
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // wrapper the lines below would run on a half-built match.
        ASSERT_NO_FATAL_FAILURE(ZombieKindsTest::SetUp());
        for (const auto& f : match->listPlayer)
            if (f.get() != me) bot = f.get();
        ASSERT_TRUE(bot);
        brain = bot->gameObject()->GetComponent<CharacterAIControllerInZombieMatch>();
        ASSERT_TRUE(brain);
        // From the origin, a zombie's coordinate on one axis is also its distance from the bot.
        bot->transform()->set_position({0, 0, 0});
    }
    // Both pointers are borrowed from the match's objects and stay null until SetUp has found
    // them.
    Fighter* bot = nullptr;
    CharacterAIControllerInZombieMatch* brain = nullptr;
};

TEST_F(ZombieBotTest, TheNearestLivingZombieIsTheTargetTheEarlierOnATieAndAJumperNever) {
    ZombieController* a = Raise("Zombie_01", {0, 0, 5});
    ZombieController* b = Raise("Zombie_01", {5, 0, 0});
    ASSERT_TRUE(a && b);
    // Agent and pending invokes are stopped first, so that neither moves a zombie off the exact
    // spot set next.
    for (auto* z : {a, b}) z->navMeshAgent->set_enabled(false), z->CancelInvoke();
    a->transform()->set_position({0, 0, 5});
    b->transform()->set_position({5, 0, 0});
    // Both zombies now stand exactly 5 away, so distance cannot decide and the one raised first
    // has to win.
    bot->transform()->set_position({0, 0, 0});
    brain->GetNearestEnemy();
    EXPECT_EQ(brain->nearestEnemy.get(), a);
    a->status.isJumping = true;
    b->status.isJumping = true;
    // The search must also clear its earlier result; keeping a from the first call would fail
    // here.
    brain->GetNearestEnemy();
    EXPECT_EQ(brain->nearestEnemy.get(), nullptr) << "jumpers are skipped";
}

TEST_F(ZombieBotTest, AtTwelveItAttacksAndKeepsAwayAtTwelvePointOhOneItClosesIn) {
    ZombieController* z = Raise("Zombie_01", {12, 0, 0});
    ASSERT_TRUE(z);
    z->CancelInvoke();
    z->navMeshAgent->set_enabled(false);
    struct Case {
        float x;
        bool attacks;
    };
    // The far case runs first because it expects isStartAttack to be false, and the near case
    // leaves it true.
    for (const Case c : {Case{12.01f, false}, Case{12, true}}) {
        z->transform()->set_position({c.x, 0, 0});
        bot->transform()->set_position({0, 0, 0});
        // The target is set directly, so the case does not depend on a target search.
        brain->nearestEnemy = z;
        // A marker that neither outcome produces: the far case replaces it with the zombie's
        // position, and the near case waits until it changes.
        brain->moveToPosition = {1, 0, 1};
        brain->CheckAttack();
        EXPECT_EQ(c.attacks, brain->isStartAttack) << c.x;
        brain->GetGoToPosition();
        if (!c.attacks) {
            EXPECT_EQ(engine::Vector3(c.x, 0, 0), brain->moveToPosition) << "closes in";
        } else {
            ASSERT_TRUE(RunUntil([&] { return brain->moveToPosition != engine::Vector3{1, 0, 1}; }, 30));
            // The bot itself stands 12 from the zombie, so a goal farther out than 12 leads away
            // from it.
            EXPECT_GT(engine::Vector3::Distance(brain->moveToPosition, {12, 0, 0}), 12) << "keeps away";
        }
    }
}

TEST_F(ZombieBotTest, WithinSevenTenthsOfItsGoalItChoosesTheNextGoalAtOnce) {
    ZombieController* z = Raise("Zombie_01", {20, 0, 0});
    ASSERT_TRUE(z);
    z->CancelInvoke();
    z->navMeshAgent->set_enabled(false);
    // At 20 the zombie is beyond attack distance, so the next goal is simply its position, known
    // in advance and available without waiting.
    z->transform()->set_position({20, 0, 0});
    struct Case {
        float away;
        bool chooses;
    };
    for (const Case c : {Case{0.71f, false}, Case{0.7f, true}}) {
        bot->transform()->set_position({0, 0, 0});
        brain->nearestEnemy = z;
        // The goal lies on the z axis and the zombie on the x axis, so the old and the new goal
        // cannot be confused. At 0.71 the goal stays {0, 0, 0.71}; at 0.7 it becomes {20, 0, 0}.
        const engine::Vector3 goal{0, 0, c.away};
        brain->moveToPosition = goal;
        brain->CheckMove();
        EXPECT_EQ(c.chooses ? engine::Vector3(20, 0, 0) : goal, brain->moveToPosition) << c.away;
    }
}

TEST_F(ZombieBotTest, WhileAttackingTheAgentDoesNotTurnAndAMeleeBotStartsEveryCheck) {
    ZombieController* z = Raise("Zombie_01", {5, 0, 0});
    ASSERT_TRUE(z);
    brain->nearestEnemy = z;
    // A goal 20 away keeps CheckMove from counting it as reached and choosing another, which
    // leaves the turning speed as the thing under test.
    brain->moveToPosition = {-20, 0, 0};
    brain->isStartAttack = true;
    brain->CheckMove();
    EXPECT_FLOAT_EQ(0, bot->gameObject()->GetComponent<navigation::NavMeshAgent>()->angularSpeed);
    // The same call has to restore the turning speed once the attack ends, or the bot would go on
    // walking without turning.
    brain->isStartAttack = false;
    brain->CheckMove();
    EXPECT_FLOAT_EQ(1000, bot->gameObject()->GetComponent<navigation::NavMeshAgent>()->angularSpeed);
    // A melee fighter never reports GunShooting, so each check calls StartAttack again.
    bot->data->DefaultWeapon = GameContrants::WeaponTypes::SecondWeapon;
    bot->status.GunShooting = false;
    int starts = 0;
    for (int i = 0; i < 3; ++i) {
        brain->isStartAttack = true;
        bot->status.GunShooting = false;
        brain->StartAttack();
        // Counts the calls that leave the flag raised; one call that lowered it would bring the
        // total below 3.
        starts += brain->isStartAttack ? 1 : 0;
    }
    EXPECT_EQ(3, starts);
}

TEST_F(ZombieBotTest, AfterTheMatchNoGoalCycleRunsAndTheMovementCheckIdles) {
    brain->moveToPosition = {3, 0, 3};
    *Battle::status = Battle::Status::Over;
    const engine::Vector3 goal = brain->moveToPosition;
    // Time runs on after the call, so a goal chosen later by a timer would be noticed as well as
    // one chosen at once.
    brain->GetToPosition();
    RunFor(2);
    EXPECT_EQ(goal, brain->moveToPosition);
    brain->CheckMove();
    EXPECT_FALSE(bot->gameObject()->GetComponent<navigation::NavMeshAgent>()->enabled());
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

// A team match of five: the player and four bots on his team against one zombie in the bots' range.
class ZombieFiveFighterTest : public ZombieKindsTest {
protected:
    int Fighters() const override { return 5; }
};

TEST_F(ZombieFiveFighterTest,
       FourBotsTargetAndAttackTheZombieTheirHitsScoreAfterArmourAndOnlyTheOwnKillPays) {
    ASSERT_EQ(5u, match->listPlayer.size());
    // Copied out once because listPlayer is reordered by score further down; bots[0] stays the
    // same fighter throughout.
    std::vector<Fighter*> bots;
    for (const auto& f : match->listPlayer)
        if (f.get() != me) bots.push_back(f.get());
    ASSERT_EQ(4u, bots.size());
    // The records are changed before Raise, so the zombie starts with these values. 1000 health
    // survives the three small hits and falls to the last one.
    Record("Zombie_01").MaxHealth = Record("Zombie_01").CurrentHealth = 1000;
    Record("Zombie_01").Armor = 100;  // a hit keeps 1 - 100 / 500 of its damage
    // Gold and EXP are set above zero so that getting none for a bot's kill means something.
    Record("Zombie_01").GoldDrop = {3};
    Record("Zombie_01").EXP = 5;
    ZombieController* z = Raise("Zombie_01", {0, 0, 0});
    ASSERT_TRUE(z);
    z->CancelInvoke();
    z->navMeshAgent->set_enabled(false);
    z->transform()->set_position({0, 0, 0});
    // The player stands 30 away, well outside attack distance, so the four bots are the fighters
    // near the zombie.
    me->transform()->set_position({-30, 0, 0});
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(me->data->Team, bots[i]->data->Team);
        EXPECT_TRUE(bots[i]->useAI);
        // The bots stand at z = -6, -2, 2 and 6, which is about 8.5 or 6.3 from the zombie and so
        // within 12.
        bots[i]->transform()->set_position({6, 0, -6.0f + 4.0f * static_cast<float>(i)});
    }
    RunFor(1.2f);  // a target search (0.5 to 1 s) and an attack check (0.2 s) later
    for (Fighter* bot : bots) {
        auto* brain = bot->gameObject()->GetComponent<CharacterAIControllerInZombieMatch>();
        EXPECT_EQ(z, brain->nearestEnemy.get()) << bot->data->ID;
        EXPECT_TRUE(brain->isStartAttack) << bot->data->ID << " within 12";
        bot->transform()->set_position({6, 0, 0});
    }

    // EXP, coins and scores are compared with values taken here and not with zero, so whatever the
    // run above added does not matter.
    const float exp = RewardDataController::Instance()->currentRewardInMatch.EXPEarned;
    const size_t coins = world().FindObjectsOfType<GoldDropController>().size();
    std::vector<int> before;
    for (Fighter* f : {bots[0], bots[1], me}) before.push_back(f->data->Stats->Score);
    Shoot(z, bots[0]->data->ID, 51);  // 40.8, scored as 40
    Shoot(z, bots[1]->data->ID, 30);  // 24
    Shoot(z, me->data->ID, 10);       // 8
    EXPECT_EQ(before[0] + 40, bots[0]->data->Stats->Score);
    EXPECT_EQ(before[1] + 24, bots[1]->data->Stats->Score);
    EXPECT_EQ(before[2] + 8, me->data->Stats->Score);
    // Health loses the fractions that the scores drop: 1000 - 40.8 - 24 - 8 leaves 927.2, though
    // the first hit scored 40.
    EXPECT_NEAR(1000 - 40.8f - 24 - 8, z->data->CurrentHealth, 0.01f);
    EXPECT_EQ(bots[0], match->listPlayer[0].get()) << "the ranking follows the scores after every hit";
    EXPECT_EQ(1, bots[0]->data->RankPosition);
    EXPECT_EQ(2, bots[1]->data->RankPosition);
    EXPECT_EQ(3, me->data->RankPosition);

    Shoot(z, bots[0]->data->ID, 2000);  // the bot's kill: scored whole, no gold, no EXP
    EXPECT_TRUE(z->status.dead);
    // 2000 after armour is 1600, more than the 927.2 health left, yet the score takes the full
    // 1600 and is not capped at what the zombie had.
    EXPECT_EQ(before[0] + 40 + 1600, bots[0]->data->Stats->Score);
    EXPECT_TRUE(match->listZombieAlive.empty());
    EXPECT_EQ(coins, world().FindObjectsOfType<GoldDropController>().size());
    EXPECT_FLOAT_EQ(exp, RewardDataController::Instance()->currentRewardInMatch.EXPEarned);
    // Long enough for the 0.2 s attack check to run again and drop the attack.
    RunFor(0.5f);
    for (Fighter* bot : bots)
        EXPECT_FALSE(bot->gameObject()->GetComponent<CharacterAIControllerInZombieMatch>()->isStartAttack)
            << "no living target, no attack";
}

}  // namespace
}  // namespace zombietest
