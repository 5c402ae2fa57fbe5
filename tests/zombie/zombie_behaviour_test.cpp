// The shared zombie behaviour on a fixed clock: target, reach, movement, attacks, hits, health, death,
// rewards, slowing and sounds.
#include "combat/items/GoldDropController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/navigation/NavMeshAgent.h"
#include "progression/RewardDataController.h"
#include "zombie/ZombieKindsTest.h"

namespace zombietest {
namespace {

using ZombieBehaviourTest = ZombieKindsTest;

// Calls InitZombie directly, since Raise returns only after the rise and would miss the states
// checked first.
TEST_F(ZombieBehaviourTest, ItRisesInvisibleThenVisibleAndRunsItsFiveTimersAndTwoPools) {
    Record("Zombie_01");
    match->listZombieTemplate["Zombie_01"] = world().LoadTemplate("Zombie_01");
    ZombieController* z = match->InitZombie("Zombie_01", 1, {20, 0, 0});
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->status.isSpawning);
    EXPECT_EQ(engine::Vector3::zero(), z->assignObjects.main->transform()->localScale());
    for (const char* timer :
         {"GetTarget", "CheckReachTarget", "MoveController", "AttackController", "LookAtTarget"})
        EXPECT_TRUE(z->IsInvoking(timer)) << timer;
    // 0.25 s comes to 8 frames, past the moment it turns visible but well inside the 1.5 s rise.
    RunFor(0.2f + kSlack);
    EXPECT_EQ(engine::Vector3::one(), z->assignObjects.main->transform()->localScale());
    int pooled = 0;
    // A match at position 0 means the name starts with the prefix; 20 is the sum over both pools.
    for (engine::Transform* t : z->transform()->children())
        if (t->gameObject()->name().rfind("Eff_Blood", 0) == 0) ++pooled;
    EXPECT_EQ(20, pooled);
    // With the 0.25 s already run, this passes the end of the 1.5 s rise.
    RunFor(1.5f);
    EXPECT_FALSE(z->status.isSpawning);
    EXPECT_EQ(z->assignObjects.healthBarRoot->name(), "HealthBar_1");
}

TEST_F(ZombieBehaviourTest, TheNearestLivingFighterIsTheTargetAndTheEarlierWinsATie) {
    ZombieController* z = Raise("Zombie_01", {0, 0, 0});
    ASSERT_TRUE(z);
    // A second fighter at the same distance, earlier in the list.
    engine::GameObject* other = world().Instantiate(ZombieMatchController::kBotTemplate);
    ASSERT_TRUE(other);
    auto* bot = other->GetComponent<Fighter>();
    // Put at the front, because the order in the list decides between equal distances.
    match->listPlayer.insert(match->listPlayer.begin(), bot);
    // Both fighters stand 5 from the origin, the bot along z and the player along x, so distance
    // alone can't choose.
    bot->transform()->set_position({0, 0, 5});
    me->transform()->set_position({5, 0, 0});
    z->GetTarget();
    EXPECT_EQ(z->currentTarget.get(), other);
    // The tie is gone once the bot is dead: a dead fighter is passed over although it is still
    // first in the list.
    bot->action = Fighter::Actions::Dead;
    z->GetTarget();
    EXPECT_EQ(z->currentTarget.get(), me->gameObject());
}

TEST_F(ZombieBehaviourTest, WithoutALivingFighterItWandersAndADeadTargetIsDroppedWithinAReachCheck) {
    ZombieController* z = Raise("Zombie_01", {0, 0, 0});
    ASSERT_TRUE(z);
    me->transform()->set_position({30, 0, 0});
    z->GetTarget();
    ASSERT_EQ(z->currentTarget.get(), me->gameObject());
    me->action = Fighter::Actions::Dead;
    RunFor(0.3f + kSlack);
    EXPECT_EQ(z->currentTarget.get(), nullptr) << "dropped at the next reach check";
    const engine::Vector3 point = z->moveToPosition;
    // With no target left, the place it walks to must be one of the match's spawn points.
    EXPECT_NE(std::find(match->listSpawnPoint.begin(), match->listSpawnPoint.end(), point),
              match->listSpawnPoint.end());
    // The agent is off so that the positions set by hand below are the ones the reach check sees.
    z->navMeshAgent->set_enabled(false);
    z->transform()->set_position(point + engine::Vector3{0.8f, 0, 0});
    bool moved = false;
    // A new pick may be the same point again, hence up to ten tries; a level with a single spawn
    // point has no other to take.
    for (int i = 0; i < 10 && !moved; ++i) {
        z->CheckReachTarget();
        moved = z->moveToPosition != point;
    }
    EXPECT_TRUE(moved || match->listSpawnPoint.size() == 1) << "within 0.8 it takes a new point";
    // 3 away is outside the 0.8 radius, so the point must stay.
    z->transform()->set_position(point + engine::Vector3{3, 0, 0});
    z->moveToPosition = point;
    z->CheckReachTarget();
    EXPECT_EQ(z->moveToPosition, point);
}

TEST_F(ZombieBehaviourTest, TheAttackSpeedSetsTheCoolDown) {
    struct Case {
        float attackSpeed;
        float least, most;  // seconds between two attack starts
    };
    // 70 waits 3 s; 100 only the 1 s clip; the attack control looks every 0.15 s.
    for (const Case c : {Case{70, 3, 3.15f + kSlack}, Case{100, 1, 1.15f + kSlack}}) {
        // Set before Raise, so that the new zombie starts with this speed.
        Record("Zombie_01").AttackSpeed = c.attackSpeed;
        ZombieController* z = Raise("Zombie_01", {1, 0, 0});
        ASSERT_TRUE(z);
        // The fighter stands 1 from the zombie, near enough to be attacked without a walk that
        // would stretch the first interval.
        me->transform()->set_position({2, 0, 0});
        const std::vector<float> starts = AttackStarts(z, 2, 8);
        ASSERT_EQ(2u, starts.size()) << c.attackSpeed;
        // At speed 70 the gap must lie between 2.95 and 3.2 s, at 100 between 0.95 and 1.2 s: up
        // to one look of the attack control may be added to the wait.
        EXPECT_GE(starts[1] - starts[0], c.least - kSlack) << c.attackSpeed;
        EXPECT_LE(starts[1] - starts[0], c.most) << c.attackSpeed;
        world().Destroy(z->gameObject());
        Step();
    }
}

TEST_F(ZombieBehaviourTest, AShotDoublesOnACriticalHalvesOnADodgeThenLosesTheArmoursShare) {
    struct Case {
        float armor;
        bool critical, dodge;
        float lost;
    };
    // Armour takes a fifth of a percent per point. A critical makes 100 into 200 and armour 100
    // takes 20 % of it, leaving 160; a dodge makes 50, leaving 40. Critical and dodge together
    // cancel out. From 500 armour up nothing is lost, and 600 must not heal.
    const Case cases[] = {{0, false, false, 100}, {0, true, true, 100}, {100, true, false, 160},
                          {100, false, true, 40}, {500, true, true, 0}, {600, false, false, 0}};
    for (const Case& c : cases) {
        Record("Zombie_01").Armor = c.armor;
        // The hardest hit here is 200, so the zombie survives each case and its health can be
        // read.
        Record("Zombie_01").MaxHealth = Record("Zombie_01").CurrentHealth = 1000;
        Record("Zombie_01").Dodge = 2;
        ZombieController* z = Raise("Zombie_01", {10, 0, 0});
        ASSERT_TRUE(z);
        BulletDataController::BulletData hit;
        hit.PlayerShotID = me->data->ID;
        hit.Damage = 100;
        hit.Critical = 10;
        hit.Accuracy = 90;
        // The limit itself counts: a roll of 10 against a critical of 10 is critical, 11 is not.
        hit.RandomNumberForCritical = c.critical ? 10 : 11;
        // Accuracy 90 and dodge 2 give a limit of 12, which still dodges; 12.5 is just past it.
        hit.RandomNumberForDodge = c.dodge ? 12 : 12.5f;  // 100 - 90 + 2
        z->gameObject()->SendMessage(BulletDataController::kHitMessage, hit);
        // No frame runs in between: the message must take effect at once.
        EXPECT_FLOAT_EQ(1000 - c.lost, z->data->CurrentHealth) << c.armor << c.critical << c.dodge;
        EXPECT_FLOAT_EQ(100, hit.Damage) << "the record is left unchanged";
        world().Destroy(z->gameObject());
        Step();
    }
}

TEST_F(ZombieBehaviourTest, AnOverkillScoresWholeOnceAndOnlyTheOwnKillDropsGoldAndEXP) {
    Record("Zombie_01").Armor = 0;
    Record("Zombie_01").MaxHealth = Record("Zombie_01").CurrentHealth = 100;
    Record("Zombie_01").GoldDrop = {3};
    Record("Zombie_01").EXP = 5;
    engine::GameObject* other = world().Instantiate(ZombieMatchController::kBotTemplate);
    auto* bot = other->GetComponent<Fighter>();
    // The killer is named by id, so the bot needs an id of its own and a place in the match's
    // list.
    bot->data->ID = "Bot_1";
    match->listPlayer.push_back(bot);
    struct Case {
        Fighter* killer;
        bool rewarded;
    };
    for (const Case c : {Case{bot, false}, Case{me, true}}) {
        ZombieController* z = Raise("Zombie_01", {10, 0, 0});
        ASSERT_TRUE(z);
        const int before = c.killer->data->Stats->Score;
        const float exp = RewardDataController::Instance()->currentRewardInMatch.EXPEarned;
        // Coins may lie about from before, so the test compares counts instead of expecting none.
        const size_t coins = world().FindObjectsOfType<GoldDropController>().size();
        // 250 against 100 health scores all 250, not just the 100 it had left. The second hit
        // meets a dead zombie and must add nothing.
        z->GetHit(250, c.killer->data->ID, true);
        z->GetHit(250, c.killer->data->ID, true);
        EXPECT_EQ(before + 250, c.killer->data->Stats->Score) << "whole, once";
        EXPECT_TRUE(z->status.dead);
        EXPECT_EQ(std::find(match->listZombieAlive.begin(), match->listZombieAlive.end(), z),
                  match->listZombieAlive.end());
        EXPECT_EQ(c.rewarded, world().FindObjectsOfType<GoldDropController>().size() > coins);
        EXPECT_EQ(c.rewarded, RewardDataController::Instance()->currentRewardInMatch.EXPEarned > exp);
        // It lies 3 s, sinks 2 s and is gone.
        const float y = z->transform()->position().y;
        // The reference turns null when the zombie is destroyed, which the plain pointer can't
        // show; it is checked before the pointer is used again.
        engine::Ref<ZombieController> ref = z;
        RunFor(3.5f);
        ASSERT_TRUE(ref);
        // 3.5 s after death it has sunk for 0.5 s at 1.7 a second, so it lies 0.85 lower.
        EXPECT_NEAR(y - 1.7f * 0.5f, z->transform()->position().y, 0.15f);
        // 5.1 s in all, just past the 5 s it takes to lie and sink.
        RunFor(1.6f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(ZombieBehaviourTest, TheBarReadsItsHealthAndHidesFourSecondsAfterTheLastChange) {
    Record("Zombie_05").Armor = 0;
    Record("Zombie_05").MaxHealth = Record("Zombie_05").CurrentHealth = 500;
    ZombieController* z = Raise("Zombie_05", {30, 0, 30});
    ASSERT_TRUE(z);
    z->lockWhenGetHit = false;
    EXPECT_FALSE(z->assignObjects.ui->gameObject()->activeSelf());
    z->GetHit(150, me->data->ID, true);
    EXPECT_TRUE(z->assignObjects.ui->gameObject()->activeSelf());
    ASSERT_TRUE(z->assignObjects.healthIndex);
    EXPECT_EQ("350/500", z->assignObjects.healthIndex->text());
    RunFor(3);
    // A hit of 0 leaves the health as it is but still restarts the bar's four seconds.
    z->GetHit(0, me->data->ID, true);
    // 6.9 s after the first hit but only 3.9 s after the second, so the bar still shows; 0.2 s
    // more makes 4.1 s and hides it.
    RunFor(3.9f);
    EXPECT_TRUE(z->assignObjects.ui->gameObject()->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(z->assignObjects.ui->gameObject()->activeSelf());
}

TEST_F(ZombieBehaviourTest, ASlowIsReplacedByTheNextAndEndsOnItsOwnTime) {
    // A move speed of 10 gives the agent a speed of 1, so the speeds below read as shares of the
    // normal one.
    Record("Zombie_01").MoveSpeed = 10;
    ZombieController* z = Raise("Zombie_01", {30, 0, 30});
    ASSERT_TRUE(z);
    z->SlowMovement(50, 3);
    EXPECT_FLOAT_EQ(0.5f, z->navMeshAgent->speed);
    EXPECT_TRUE(z->status.isSlowingMovement);
    RunFor(2);
    z->SlowMovement(20, 3);
    // The number is the percentage of speed that remains, taken from the normal speed: 20 gives
    // 0.2, not a fifth of the already slowed 0.5.
    EXPECT_FLOAT_EQ(0.2f, z->navMeshAgent->speed);
    // 4 s after the first slow, which would have ended at 3 s, but only 2 s into the second.
    RunFor(2);
    EXPECT_TRUE(z->status.isSlowingMovement) << "the second slow's time restarted";
    RunFor(1 + kSlack);
    EXPECT_FALSE(z->status.isSlowingMovement);
    EXPECT_FLOAT_EQ(1, z->navMeshAgent->speed);
}

// The alerts of the screen element answer by name; death hides them all.
TEST_F(ZombieBehaviourTest, AlertsShowByNameAndDeathHidesThemAll) {
    ZombieController* z = Raise("Zombie_01", {30, 0, 30});
    ASSERT_TRUE(z);
    ASSERT_TRUE(z->assignObjects.alertRoot);
    auto shown = [&](const char* name) {
        engine::GameObject* a = Extension::GetChildByName(z->assignObjects.alertRoot.get(), name, true);
        // A missing alert reads as hidden. Both names are also expected to show at some point, so
        // a wrong name can't pass.
        return a && a->activeSelf();
    };
    EXPECT_FALSE(shown(ZombieController::kSlowAlert));
    EXPECT_FALSE(shown("LockedTargetByRocket"));
    z->SlowMovement(50, 3);
    EXPECT_TRUE(shown(ZombieController::kSlowAlert));
    EXPECT_FALSE(shown("LockedTargetByRocket"));
    z->LockedTarget("LockedTargetByRocket");
    EXPECT_TRUE(shown("LockedTargetByRocket"));
    // Takes away only the alert it names; the slow alert stays.
    z->UnlockedTarget("LockedTargetByRocket");
    EXPECT_FALSE(shown("LockedTargetByRocket"));
    EXPECT_TRUE(shown(ZombieController::kSlowAlert));
    // Shown again so that death has two alerts to hide.
    z->LockedTarget("LockedTargetByRocket");
    z->GetHit(100000, "", true);
    EXPECT_TRUE(z->status.dead);
    EXPECT_FALSE(shown(ZombieController::kSlowAlert));
    EXPECT_FALSE(shown("LockedTargetByRocket"));
}

TEST_F(ZombieBehaviourTest, SoundsAreSilentWhileTheSwitchIsOff) {
    ZombieController* z = Raise("Zombie_01", {30, 0, 30});
    ASSERT_TRUE(z);
    auto* source = z->gameObject()->GetComponent<engine::AudioSource>();
    for (bool on : {false, true}) {
        AudioController::Instance()->isSoundOn = on;
        source->Stop();
        z->PlaySound("snd_heal", 1.5f);
        // A clip that has been set counts as sound even if it is no longer playing.
        EXPECT_EQ(on, source->isPlaying() || source->clip() != nullptr) << on;
        // A clip left over from this round would count in the next.
        source->set_clip(nullptr);
    }
}

TEST_F(ZombieBehaviourTest, AnUnknownZombieIdIsLoggedDestroyedAndNeverListed) {
    ZombieController* z = match->InitZombie("Zombie_01", 1, {30, 0, 30});
    ASSERT_TRUE(z);
    engine::Ref<ZombieController> ref = z;
    // No design record has this id. It must not be passed to Record, which would create one.
    z->zombieID = "Zombie_99";
    z->SetDataByLevel(1);
    // The zombie is gone only after a frame has run.
    Step();
    EXPECT_FALSE(ref);
    for (const auto& alive : match->listZombieAlive) EXPECT_TRUE(alive);
}

}  // namespace
}  // namespace zombietest

namespace zombietest {
namespace {

TEST_F(ZombieBehaviourTest, AZombieRunsAroundAnObstacleOfTheLevelsMeshToItsTarget) {
    // The first obstacle of the level with room on both sides along x.
    engine::BoxCollider* wall = nullptr;
    for (engine::BoxCollider* box : world().FindObjectsOfType<engine::BoxCollider>())
        if (box->gameObject()->CompareTag("Environment") && box->size().z >= 2 && box->size().x <= 6) {
            wall = box;
            break;
        }
    ASSERT_TRUE(wall) << "the City level has obstacles";
    const engine::Vector3 c = wall->transform()->position();
    // A wall 6 wide puts each of them 5.5 from its centre, 2.5 clear of its sides. Both share the
    // wall's z, so the straight way between them leads through it.
    const float reach = wall->size().x / 2 + 2.5f;
    // Shorter than the 2.5 between wall and fighter, so the zombie can't reach its target from the
    // far side.
    Record("Zombie_01").MaxAttackRange = 1.5f;
    ZombieController* z = Raise("Zombie_01", {c.x - reach, 0, c.z});
    ASSERT_TRUE(z);
    // It may have moved while it rose, so both its transform and its agent are put back at the
    // start.
    z->transform()->set_position({c.x - reach, 0, c.z});
    z->navMeshAgent->Warp({c.x - reach, 0, c.z});
    me->transform()->set_position({c.x + reach, 0, c.z});
    bool crossed = false;
    const bool reached = RunUntil(
        [&] {
            const engine::Vector3 p = z->transform()->position();
            // Tested at the height of the wall's centre, so only x and z decide. Once true it
            // stays true, and a short pass through the wall isn't lost.
            crossed = crossed || wall->ContainsPoint({p.x, c.y, p.z});
            return z->status.reachedTarget;
        },
        30 * 20);
    // The budget is 600 frames, 20 s at 30 frames a second.
    EXPECT_TRUE(reached) << "it finds its way round";
    EXPECT_FALSE(crossed) << "it never walks through the obstacle";
}

}  // namespace
}  // namespace zombietest
