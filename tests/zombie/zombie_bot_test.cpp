// The bot teammates' brain in zombie matches: target, goals, attacks and aiming on a fixed clock.
#include "platform/navigation/NavMeshAgent.h"
#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/ZombieKindsTest.h"

namespace zombietest {
namespace {

class ZombieBotTest : public ZombieKindsTest {
protected:
    int Fighters() const override { return 2; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ZombieKindsTest::SetUp());
        for (const auto& f : match->listPlayer)
            if (f.get() != me) bot = f.get();
        ASSERT_TRUE(bot);
        brain = bot->gameObject()->GetComponent<CharacterAIControllerInZombieMatch>();
        ASSERT_TRUE(brain);
        bot->transform()->set_position({0, 0, 0});
    }
    Fighter* bot = nullptr;
    CharacterAIControllerInZombieMatch* brain = nullptr;
};

TEST_F(ZombieBotTest, TheNearestLivingZombieIsTheTargetTheEarlierOnATieAndAJumperNever) {
    ZombieController* a = Raise("Zombie_01", {0, 0, 5});
    ZombieController* b = Raise("Zombie_01", {5, 0, 0});
    ASSERT_TRUE(a && b);
    for (auto* z : {a, b}) z->navMeshAgent->set_enabled(false), z->CancelInvoke();
    a->transform()->set_position({0, 0, 5});
    b->transform()->set_position({5, 0, 0});
    bot->transform()->set_position({0, 0, 0});
    brain->GetNearestEnemy();
    EXPECT_EQ(brain->nearestEnemy.get(), a);
    a->status.isJumping = true;
    b->status.isJumping = true;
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
    for (const Case c : {Case{12.01f, false}, Case{12, true}}) {
        z->transform()->set_position({c.x, 0, 0});
        bot->transform()->set_position({0, 0, 0});
        brain->nearestEnemy = z;
        brain->moveToPosition = {1, 0, 1};
        brain->CheckAttack();
        EXPECT_EQ(c.attacks, brain->isStartAttack) << c.x;
        brain->GetGoToPosition();
        if (!c.attacks) {
            EXPECT_EQ(engine::Vector3(c.x, 0, 0), brain->moveToPosition) << "closes in";
        } else {
            ASSERT_TRUE(RunUntil([&] { return brain->moveToPosition != engine::Vector3{1, 0, 1}; }, 30));
            EXPECT_GT(engine::Vector3::Distance(brain->moveToPosition, {12, 0, 0}), 12) << "keeps away";
        }
    }
}

TEST_F(ZombieBotTest, WithinSevenTenthsOfItsGoalItChoosesTheNextGoalAtOnce) {
    ZombieController* z = Raise("Zombie_01", {20, 0, 0});
    ASSERT_TRUE(z);
    z->CancelInvoke();
    z->navMeshAgent->set_enabled(false);
    z->transform()->set_position({20, 0, 0});
    struct Case {
        float away;
        bool chooses;
    };
    for (const Case c : {Case{0.71f, false}, Case{0.7f, true}}) {
        bot->transform()->set_position({0, 0, 0});
        brain->nearestEnemy = z;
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
    brain->moveToPosition = {-20, 0, 0};
    brain->isStartAttack = true;
    brain->CheckMove();
    EXPECT_FLOAT_EQ(0, bot->gameObject()->GetComponent<navigation::NavMeshAgent>()->angularSpeed);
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
        starts += brain->isStartAttack ? 1 : 0;
    }
    EXPECT_EQ(3, starts);
}

TEST_F(ZombieBotTest, AfterTheMatchNoGoalCycleRunsAndTheMovementCheckIdles) {
    brain->moveToPosition = {3, 0, 3};
    *Battle::status = Battle::Status::Over;
    const engine::Vector3 goal = brain->moveToPosition;
    brain->GetToPosition();
    RunFor(2);
    EXPECT_EQ(goal, brain->moveToPosition);
    brain->CheckMove();
    EXPECT_FALSE(bot->gameObject()->GetComponent<navigation::NavMeshAgent>()->enabled());
}

}  // namespace
}  // namespace zombietest
