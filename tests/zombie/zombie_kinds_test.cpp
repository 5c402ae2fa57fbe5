// The zombie kinds' choices at their distances and their timelines, on a fixed clock.
#include <algorithm>

#include "combat/items/GoldDropController.h"
#include "core/ui/SimpleMove.h"
#include "zombie/ZombieKindsTest.h"
#include "zombie/Zombie_03.h"
#include "zombie/Zombie_04.h"
#include "zombie/Zombie_05.h"
#include "zombie/Zombie_05_Rock.h"
#include "zombie/Zombie_08.h"
#include "zombie/Zombie_09.h"
#include "zombie/Zombie_10.h"
#include "zombie/Zombie_13.h"
#include "zombie/Zombie_14.h"
#include "zombie/Zombie_15.h"

namespace zombietest {
namespace {

// AttackAt sets up a target at the given distance and returns the name of the attack state chosen.
// Paired rows stand on both sides of a limit, and the limit itself belongs to the near attack:
// Zombie_03 uses Attack1 at 4.0 and Attack2 at 4.01.
TEST_F(ZombieKindsTest, EachKindSwitchesItsAttackAtItsDistance) {
    struct Case {
        const char* id;
        float distance;
        const char* state;
    };
    const Case cases[] = {
        {"Zombie_03", 4.0f, "Attack1"},  {"Zombie_03", 4.01f, "Attack2"},
        {"Zombie_09", 6.0f, "Attack2"},  {"Zombie_09", 6.01f, "JumpingAttack"},
        {"Zombie_13", 4.0f, "Attack2"},  {"Zombie_13", 4.01f, "Attack1"},
        {"Zombie_10", 7.01f, "Attack3"}, {"Zombie_05", 6.0f, "Attack1"},
        {"Zombie_15", 7.0f, "Attack1"},  {"Zombie_15", 7.01f, "Attack2"},
    };
    for (const Case& c : cases) {
        ZombieController* z = Raise(c.id, {0, 0, 0});
        ASSERT_TRUE(z) << c.id;
        EXPECT_EQ(c.state, AttackAt(z, c.distance)) << c.id << " at " << c.distance;
        // The zombie is removed and a step run before the next is raised, so one case cannot
        // disturb another.
        world().Destroy(z->gameObject());
        Step();
    }
    auto* flame = Raise<Zombie_10>("Zombie_10", {0, 0, 0});
    ASSERT_TRUE(flame);
    // Switched on by hand, so finding them off afterwards proves that starting an attack hid them.
    flame->spitFlame->SetActive(true);
    flame->attack2Collider->SetActive(true);
    const std::string near = AttackAt(flame, 7.0f);
    // Within 7 this kind may pick either of two attacks, so both are accepted.
    EXPECT_TRUE(near == "Attack1" || near == "Attack2") << near;
    EXPECT_FALSE(flame->spitFlame->activeSelf()) << "every attack first hides its three hurting objects";
    EXPECT_FALSE(flame->attack2Collider->activeSelf());
}

TEST_F(ZombieKindsTest, TheGiantAlternatesItsRangedAttacksAndASmashRestartsThem) {
    auto* giant = Raise<Zombie_05>("Zombie_05", {0, 0, 0});
    ASSERT_TRUE(giant);
    std::vector<std::string> got;
    // The ranged attacks alternate 2, 3, 2 until 6.0 brings the smash, Attack1. The last throw is
    // Attack2 again; had the smash not restarted the sequence, it would be Attack3.
    for (float d : {6.01f, 10.0f, 10.0f, 6.0f, 8.0f}) got.push_back(AttackAt(giant, d));
    EXPECT_EQ((std::vector<std::string>{"Attack2", "Attack3", "Attack2", "Attack1", "Attack2"}), got);
}

TEST_F(ZombieKindsTest, ARockArcsThroughSevenPointsAndARainDropsFourRocksFromTheOverheadHeight) {
    const auto arc = Zombie_05_Rock::GetParabolicMovementPoints({0, 2, 0}, {7, 2, 0});
    for (int k = 1; k <= 7; ++k) {
        // The seven points lie at t = 1/7 to 7/7, so the start is not among them and the last is
        // the target. Height peaks at the third and fourth points, about 2.45 above the start.
        const float t = k / 7.0f;
        EXPECT_NEAR(static_cast<float>(k), arc[static_cast<size_t>(k - 1)].x, 1e-4f);
        EXPECT_NEAR(2 + 10 * t * (1 - t), arc[static_cast<size_t>(k - 1)].y, 1e-4f);
    }
    EXPECT_EQ(engine::Vector3(7, 2, 0), arc[6]);
    // With start and target the same the rock goes up and down in place; a division by the zero
    // distance would show here as a wrong x.
    const auto inPlace = Zombie_05_Rock::GetParabolicMovementPoints({1, 0, 1}, {1, 0, 1});
    EXPECT_GT(inPlace[2].y, 0);
    EXPECT_EQ(1, inPlace[2].x);

    auto* giant = Raise<Zombie_05>("Zombie_05", {0, 0, 0});
    ASSERT_TRUE(giant);
    me->transform()->set_position({10, 0, 10});
    giant->currentTarget = me->gameObject();
    // The second rain checks that positions are appended and the index carries on: its rocks are
    // entries 4 to 7, after 0 to 3 of the first.
    for (int rain = 0; rain < 2; ++rain) {
        giant->CreateFallingRock();
        ASSERT_EQ(static_cast<size_t>(4 * (rain + 1)), giant->listFallingRockPos.size());
        // The first rock of a rain is aimed at the target's own position, the other three at
        // points around it.
        EXPECT_EQ(engine::Vector3(10, 0, 10), giant->listFallingRockPos[static_cast<size_t>(4 * rain)]);
        for (size_t i = 4 * static_cast<size_t>(rain) + 1; i < 4 * static_cast<size_t>(rain + 1); ++i) {
            const engine::Vector3 p = giant->listFallingRockPos[i];
            EXPECT_GE(p.x - 10, -9);
            EXPECT_LE(p.x - 10, 8);
            // The target stands on whole coordinates, so a whole x means a whole offset, here from
            // -9 to 8.
            EXPECT_EQ(std::floor(p.x), p.x);
        }
        EXPECT_EQ(4 * rain + 1, giant->currentFallingRockIndex) << "the first falls at once";
        // The second rock falls 0.4 s after the first; kSlack carries the clock just past the
        // moment it is due.
        RunFor(0.4f + kSlack);
        EXPECT_EQ(4 * rain + 2, giant->currentFallingRockIndex);
        RunFor(0.8f);
        EXPECT_EQ(4 * (rain + 1), giant->currentFallingRockIndex);
        // The repeating call must stop after the fourth rock, or it would run on past the end of
        // the list and into the next rain.
        EXPECT_FALSE(giant->IsInvoking("doCreateFallingRock"));
    }
}

TEST_F(ZombieKindsTest, TheBombExplodesTwoAndAHalfSecondsAfterDeathWithGoldOnlyForTheOwnKill) {
    engine::GameObject* other = world().Instantiate(ZombieMatchController::kBotTemplate);
    // GetHit names the killer by ID alone, so the bot needs an ID of its own and a place in
    // listPlayer.
    auto* bot = other->GetComponent<Fighter>();
    bot->data->ID = "Bot_1";
    match->listPlayer.push_back(bot);
    Record("Zombie_08").GoldDrop = {4};
    Record("Zombie_08").Armor = 0;
    // The same steps run for a bot's kill and then for the player's, so the coins can differ only
    // because of the killer.
    for (Fighter* killer : {bot, me}) {
        auto* bomb = Raise<Zombie_08>("Zombie_08", {30, 0, 30});
        ASSERT_TRUE(bomb);
        const size_t coins = world().FindObjectsOfType<GoldDropController>().size();
        const float exp = RewardDataController::Instance()->currentRewardInMatch.EXPEarned;
        // Far more damage than its health, so the bomb dies at once and the clock for the
        // explosion starts here.
        bomb->GetHit(100000, killer->data->ID, true);
        ASSERT_TRUE(bomb->status.dead);
        EXPECT_NE(std::find(match->listZombieAlive.begin(), match->listZombieAlive.end(), bomb),
                  match->listZombieAlive.end())
            << "listed until it explodes";
        // The two runs stop just before and just after 2.5 s, which pins the moment from both
        // sides.
        RunFor(2.5f - kSlack);
        EXPECT_FALSE(bomb->explosionColldier->activeSelf());
        RunFor(2 * kSlack);
        EXPECT_TRUE(bomb->explosionColldier->activeSelf());
        EXPECT_EQ(std::find(match->listZombieAlive.begin(), match->listZombieAlive.end(), bomb),
                  match->listZombieAlive.end());
        // Coins must appear when the player killed it and must not when the bot did; both wrong
        // outcomes fail this one line.
        EXPECT_EQ(killer == me, world().FindObjectsOfType<GoldDropController>().size() > coins);
        EXPECT_FLOAT_EQ(exp, RewardDataController::Instance()->currentRewardInMatch.EXPEarned) << "no EXP";
        RunFor(0.8f);
    }
}

TEST_F(ZombieKindsTest, AJumpLandsOrIsPutOnTheGroundTwoAndAHalfSecondsAfterItBegan) {
    auto* jumper = Raise<Zombie_09>("Zombie_09", {0, 0, 0});
    ASSERT_TRUE(jumper);
    // 9 is beyond the limit of 6, so this attack is the jump, and it already schedules SetInGround
    // as the fallback.
    AttackAt(jumper, 9);
    EXPECT_TRUE(jumper->IsInvoking("SetInGround"));
    jumper->JumpToTarget();
    EXPECT_TRUE(jumper->status.isJumping);
    // Left hanging at 1.5 with no landing, so it is the fallback that has to bring it down and
    // clear both flags. Otherwise it would stay a jumper, which the bots skip as a target.
    jumper->transform()->set_position({4, 1.5f, 0});
    RunFor(2.5f + kSlack);
    EXPECT_FALSE(jumper->status.isJumping);
    EXPECT_FLOAT_EQ(0, jumper->transform()->position().y);
    EXPECT_FALSE(jumper->status.isAttacking);
}

TEST_F(ZombieKindsTest, TheRollerRollsAtFullSpeedWhileItRunsSlowed) {
    Record("Zombie_04").MoveSpeed = 10;
    auto* roller = Raise<Zombie_04>("Zombie_04", {0, 0, 0});
    ASSERT_TRUE(roller);
    me->transform()->set_position({20, 0, 0});
    roller->currentTarget = me->gameObject();
    roller->status.reachedTarget = false;
    // No time is run below, so the slow is still in force at each of the three MoveController
    // calls.
    roller->SlowMovement(50, 30);
    // This flag chooses the branch: false makes it run, true lets it roll.
    roller->isCanRolling = false;
    roller->MoveController();
    EXPECT_FLOAT_EQ(0.5f, roller->navMeshAgent->speed) << "slowed run";
    EXPECT_FALSE(roller->rollingAttackCollider->activeSelf());
    roller->isCanRolling = true;
    roller->MoveController();
    EXPECT_FLOAT_EQ(2, roller->navMeshAgent->speed) << "the roll is not slowed";
    EXPECT_TRUE(roller->rollingAttackCollider->activeSelf());
    // Arriving ends the roll and must switch its collider off too, or the roller would go on
    // hurting fighters while it stands.
    roller->status.reachedTarget = true;
    roller->MoveController();
    EXPECT_FALSE(roller->isRolling);
    EXPECT_FALSE(roller->rollingAttackCollider->activeSelf());
}

TEST_F(ZombieKindsTest, TheHealerChecksTwentyUnitsAheadAndHealsEveryZombieItsSweepMeets) {
    auto* healer = Raise<Zombie_14>("Zombie_14", {0, 0, 0});
    ASSERT_TRUE(healer);
    // Turned to face +z, so a zombie's z coordinate is its distance ahead.
    healer->transform()->set_rotation(engine::Quaternion::identity());  // facing +z
    Record("Zombie_01").MaxHealth = Record("Zombie_01").CurrentHealth = 100;
    ZombieController* wounded = Raise("Zombie_01", {0, 0, 20.5f + 1.5f + 0.5f});
    ASSERT_TRUE(wounded);
    wounded->navMeshAgent->set_enabled(false);
    // 60 below the maximum, so a heal of 50 shows in full as 90 and is not cut off at 100.
    wounded->data->CurrentHealth = 40;
    EXPECT_FALSE(healer->CheckAlliesToHeal()) << "20.5 units ahead is beyond the check";
    // Called directly, without the check, to show that the healing sweep reaches farther than the
    // check that normally decides on it.
    healer->EnableHealingMagic();
    EXPECT_FLOAT_EQ(90, wounded->data->CurrentHealth) << "the heal itself reaches it";
    wounded->transform()->set_position({0, 0, 10});
    wounded->data->CurrentHealth = 40;
    EXPECT_TRUE(healer->CheckAlliesToHeal());
    // Still within reach but unhurt, so distance alone is not enough to start a heal.
    wounded->data->CurrentHealth = 100;
    EXPECT_FALSE(healer->CheckAlliesToHeal()) << "nobody to heal";
}

TEST_F(ZombieKindsTest, AHealOnZombiesAtFullHealthPlaysItsEffectAndAddsNothing) {
    auto* healer = Raise<Zombie_14>("Zombie_14", {0, 0, 0});
    ASSERT_TRUE(healer);
    healer->transform()->set_rotation(engine::Quaternion::identity());
    ZombieController* full = Raise("Zombie_01", {0, 0, 6});
    ASSERT_TRUE(full);
    full->navMeshAgent->set_enabled(false);
    full->transform()->set_position({0, 0, 6});
    const float health = full->data->CurrentHealth;
    // A record may start below its maximum, so full health is asserted here and not assumed.
    ASSERT_EQ(full->data->MaxHealth, health);
    EXPECT_FALSE(healer->CheckAlliesToHeal());
    // Counts the direct children whose names begin with the effect's prefix. Counts before and
    // after are compared, so effects already attached do not matter.
    auto heals = [](ZombieController* z) {
        int n = 0;
        for (int i = 0; i < z->transform()->childCount(); ++i)
            n += z->transform()->GetChild(i)->gameObject()->name().starts_with("Eff_Heal") ? 1 : 0;
        return n;
    };
    const int before = heals(full);
    healer->EnableHealingMagic();
    EXPECT_FLOAT_EQ(health, full->data->CurrentHealth);
    EXPECT_EQ(before + 1, heals(full)) << "the heal effect plays all the same";
}

TEST_F(ZombieKindsTest, TheSummonerRaisesFiveToEightMinionsAtItsLevelThatHoldTheWaveOpen) {
    // The summoner raises its minions by ID, so each kind it may pick gets a record and a loaded
    // template first.
    for (const char* id : {"Zombie_11", "Zombie_12", "Zombie_13"}) {
        Record(id);
        match->listZombieTemplate[id] = world().LoadTemplate(id);
    }
    auto* summoner = Raise<Zombie_15>("Zombie_15", {0, 0, 0});
    ASSERT_TRUE(summoner);
    // Set on the summoner alone, so minions found at level 4 must have taken it from him.
    summoner->level = 4;
    me->transform()->set_position({2, 0, 0});
    summoner->currentTarget = me->gameObject();
    summoner->startPositionToRaiseMinion = me->transform()->position();
    const size_t before = match->listZombieAlive.size();
    summoner->RaiseMinions();
    ASSERT_TRUE(RunUntil([&] { return match->listZombieAlive.size() > before; }, 30));
    // Counted as soon as the list has grown, so the whole group has to be there by then. New
    // zombies go to the end, which makes the entries from before onwards the minions.
    const size_t raised = match->listZombieAlive.size() - before;
    EXPECT_GE(raised, 5u);
    EXPECT_LE(raised, 8u);
    // These are references and not raw pointers because the zombies are killed below; a destroyed
    // one then tests as null.
    std::vector<engine::Ref<ZombieController>> minions;
    for (size_t i = before; i < match->listZombieAlive.size(); ++i) {
        EXPECT_EQ(4, match->listZombieAlive[i]->level);
        const std::string id = match->listZombieAlive[i]->zombieID;
        EXPECT_TRUE(id == "Zombie_11" || id == "Zombie_12" || id == "Zombie_13") << id;
        minions.push_back(match->listZombieAlive[i]);
    }

    // The summoner and every zombie but the minions killed: the last wave stays open until they die too.
    for (const auto& z : std::vector<engine::Ref<ZombieController>>(match->listZombieAlive))
        if (z && std::find(minions.begin(), minions.end(), z) == minions.end())
            Shoot(z.get(), me->data->ID, 100000);
    // The wave check is called by hand after its flag is raised. The summoner is dead by now, so
    // the minions are what keeps the wave from being cleared.
    match->isCheckNextWave = true;
    match->CheckNextWave();
    EXPECT_FALSE(match->isClearedAllZombies) << "the minions hold the wave open";
    // The loop runs over the separate list, because kills take zombies out of listZombieAlive.
    for (const auto& z : minions)
        if (z) Shoot(z.get(), me->data->ID, 100000);
    match->CheckNextWave();
    EXPECT_TRUE(match->isClearedAllZombies);
}

}  // namespace
}  // namespace zombietest
