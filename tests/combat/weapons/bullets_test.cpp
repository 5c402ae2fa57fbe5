// Pooled bullets: the pool of 7, flight per physics step, the hit record to what they touch, what stops them,
// and the piercing, slowing and exploding kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/CombatTemplates.h"
#include "combat/weapons/BulletController.h"
#include "combat/weapons/BulletPool.h"
#include "combat/weapons/BulletTargets.h"
#include "combat/weapons/Bullet_Explosition_Gun_12.h"
#include "combat/weapons/Bullet_Gun_07.h"
#include "match/controller/MatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "support/WorldTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using BulletData = BulletDataController::BulletData;

// Keeps a copy of every hit record it receives.
class Receiver : public engine::Component {
    // The method is registered by name because bullets reach it through the component system. It
    // takes the record by reference, and the copy in hits keeps the values of that moment.
    ENGINE_CLASS_METHODS(Receiver, engine::Component, ENGINE_METHOD(HitByPlayerBullet))

public:
    std::vector<BulletData> hits;
    // The copy matters for piercing bullets, whose damage drops after each victim: a kept
    // reference would show every receiver the last value.
    void HitByPlayerBullet(BulletData& record) { hits.push_back(record); }
};

// A fighter that notes how it is slowed.
class SlowedFighter : public CharacterControllerInMatch {
    ENGINE_CLASS(SlowedFighter, CharacterControllerInMatch)

public:
    // Points into the fixture's list. SlowMovement uses it without a null check, so it must be set
    // before any bullet can touch the fighter.
    std::vector<std::string>* notes = nullptr;
    // Writes one line per call, such as "Enemy 50% 2s". The casts drop any fraction, so the notes
    // suit whole percents and seconds only.
    void SlowMovement(float percent, float seconds) override {
        notes->push_back(gameObject()->name() + " " + std::to_string(int(percent)) + "% " +
                         std::to_string(int(seconds)) + "s");
    }
};

class BulletsTest : public testsupport::WorldTest {
protected:
    // The status is shared through a static pointer and one test sets it to Over, so each test
    // puts it back to Started. Templates are registered before any gun is built from them.
    void SetUp() override {
        ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        *MatchController::status = MatchController::Status::Started;
        gun = world().CreateGameObject("Gun");
        Step();
    }

    // Adds a new pool component at every call. Tests that loop over this helper therefore replace
    // the gun object between passes, so that one gun does not carry two pools.
    BulletPool* Gun(const std::string& gunID) {
        auto* pool = gun->AddComponent<BulletPool>();
        pool->Set(gunID);
        return pool;
    }

    // A fighter tagged "Player" standing at the point, one unit wide.
    Receiver* Fighter(const std::string& name, Vector3 at, const std::string& id, int team) {
        // The fighter component is added before the Receiver, and data is filled by hand. ID and
        // Team are what the tests vary to make the same object a shooter, a teammate or an enemy.
        GameObject* go = world().CreateGameObject(name);
        go->set_tag("Player");
        go->transform()->set_position(at);
        go->AddComponent<engine::CapsuleCollider>();
        auto* fighter = go->AddComponent<SlowedFighter>();
        fighter->notes = &slowed;
        fighter->data = std::make_shared<CharacterControllerInMatch::CharacterDataInMatch>();
        fighter->data->ID = id;
        fighter->data->Team = team;
        return go->AddComponent<Receiver>();
    }
    // Has a collider and a Receiver but no fighter component, so only its tag tells a bullet what
    // it is. Its Receiver shows that the environment gets hit records too.
    Receiver* Wall(Vector3 at) {
        GameObject* go = world().CreateGameObject("Wall");
        go->set_tag("Environment");
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<Receiver>();
    }

    // The values all differ from one another, so a field copied into the wrong place of the record
    // shows up in a comparison. PlayerShotID "P1" and team 1 define the shooter's side for every
    // test here.
    BulletShot Shot(float damage = 100) {
        BulletShot s;
        s.PlayerShotID = "P1";
        s.PlayerTeam = 1;
        s.Damage = damage;
        s.Accuracy = 80;
        s.Critical = 5;
        s.RandomNumberForCritical = 12.5f;
        s.RandomNumberForDodge = 40;
        return s;
    }
    // Fires along +z from the origin, one unit up.
    BulletController* Fire(BulletPool* pool, const BulletShot& s) {
        return pool->Fire(s, {0, 1, 0}, Quaternion::identity());
    }
    // A pooled bullet is inactive, sits under its gun and has isSet cleared; all three must hold.
    // The bullet is dereferenced, so this must not be asked of one that may have been destroyed;
    // tests hold an engine::Ref for that case.
    static bool InPool(BulletController* b, GameObject* gun) {
        return !b->gameObject()->activeSelf() && b->transform()->parent() == gun->transform() && !b->isSet;
    }

    // Gun() and the tests read this at the time of use, so a test that destroys the gun must
    // assign a new one before it goes on.
    GameObject* gun = nullptr;
    std::vector<std::string> slowed;
};

TEST_F(BulletsTest, SevenPooledBulletsCycleAndMuzzleFlashesReturnByThemselves) {
    BulletPool* pool = Gun("Gun_01");
    // The argument true includes inactive objects, which the pooled bullets are until they are
    // fired.
    ASSERT_EQ(gun->GetComponentsInChildren<BulletController>(true).size(), 7u);
    std::vector<BulletController*> fired;
    for (int i = 0; i < 7; ++i) fired.push_back(Fire(pool, Shot()));
    for (BulletController* b : fired) {
        ASSERT_NE(b, nullptr);
        // A bullet in flight has no parent, so moving, turning or destroying the gun does not drag
        // it along.
        EXPECT_TRUE(b->isSet && b->gameObject()->activeSelf() && !b->transform()->parent());
    }
    // Counted just before the eighth shot, so the check below accepts exactly one new line for the
    // refusal.
    size_t lines = log().lines().size();
    EXPECT_EQ(Fire(pool, Shot()), nullptr);  // all out: the shot fires none, and says so
    EXPECT_EQ(log().lines().size(), lines + 1);

    GameObject* flash = pool->ShowMuzzle({0, 1, 0.5f}, Quaternion::identity());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->transform()->localScale(), (Vector3{3, 3, 3}));
    RunFor(0.45f);
    EXPECT_TRUE(flash->activeSelf());
    RunFor(0.3f);  // 0.75 s: past the flash's 0.5 s and the bullets' 0.7 s
    EXPECT_FALSE(flash->activeSelf());
    // Nothing stands in the way here, so it is the end of their flight time that brings all seven
    // back.
    for (BulletController* b : fired) EXPECT_TRUE(InPool(b, gun));
    EXPECT_NE(Fire(pool, Shot()), nullptr);  // the pool serves again
}

TEST_F(BulletsTest, ABulletLeavesTheGunAtTheShotsPoseWithTheWorldScaleItHadAndComesBackUnderIt) {
    GameObject* hand = world().CreateGameObject("Hand");
    gun->transform()->SetParent(hand->transform());
    // In the last case the hand's scale differs per axis and the gun is turned -90 degrees about
    // y, so the hand's x and z scales fall on the other gun axis. A simple copy of local scales
    // would not pass it.
    const struct {
        Vector3 handScale, gunScale;
        Vector3 handTurn, gunTurn;
    } cases[] = {
        {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {{2, 2, 2}, {1, 1, 1}, {0, 45, 0}, {0, 0, 0}},
        {{0.5f, 1, 2}, {3, 3, 3}, {10, 20, 30}, {0, -90, 0}},
    };
    BulletPool* pool = Gun("Gun_01");
    const Vector3 at{4, 1, -2};
    // The 30 degree turn matches none of the hand or gun turns, so a bullet that kept its parent's
    // rotation would be noticed.
    const Quaternion turn = Quaternion::Euler(0, 30, 0);
    for (const auto& c : cases) {
        hand->transform()->set_localScale(c.handScale);
        hand->transform()->set_rotation(Quaternion::Euler(c.handTurn.x, c.handTurn.y, c.handTurn.z));
        gun->transform()->set_localScale(c.gunScale);
        gun->transform()->set_localRotation(Quaternion::Euler(c.gunTurn.x, c.gunTurn.y, c.gunTurn.z));
        // Measured after the hand and gun are set and while the bullets are still under the gun.
        // The checks compare with the last entry whichever bullet is fired, which relies on all
        // pooled bullets having one size.
        std::vector<Vector3> scales;
        for (BulletController* b : gun->GetComponentsInChildren<BulletController>(true))
            scales.push_back(b->transform()->lossyScale());
        BulletController* b = pool->Fire(Shot(), at, turn);
        ASSERT_NE(b, nullptr);
        engine::Transform* t = b->transform();
        EXPECT_EQ(t->parent(), nullptr);
        EXPECT_EQ(t->position(), at);
        EXPECT_LT(Quaternion::Angle(t->rotation(), turn), 0.1f);
        // With no parent the local scale is the world scale, so it must equal the world scale
        // measured in the pool.
        EXPECT_LT((t->localScale() - scales.back()).magnitude(), 1e-5f)
            << c.handScale.x << " " << c.gunScale.x;
        // Hidden by hand instead of by a hit or by time. The world scale must survive the way back
        // under the gun, with a slightly wider tolerance for the second conversion.
        b->HideBullet();
        EXPECT_TRUE(InPool(b, gun));
        EXPECT_LT((t->lossyScale() - scales.back()).magnitude(), 1e-4f);
    }
}

TEST_F(BulletsTest, ABulletFliesAtItsSpeedAndHandsItsShotToWhatItTouches) {
    BulletPool* pool = Gun("Gun_01");
    Receiver* enemy = Fighter("Enemy", {0, 0, 9}, "P2", 2);
    BulletController* b = Fire(pool, Shot(42));
    // One frame of 0.1 s holds five steps of 0.02 s, so at speed 30 the bullet is at z = 5 * 0.02
    // * 30 = 3, still well short of the enemy at 9.
    Step(1, 0.1f);  // five physics steps
    EXPECT_NEAR(b->transform()->position().z, 5 * 0.02f * 30, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !enemy->hits.empty(); }, 30));
    const BulletData& r = enemy->hits.front();
    EXPECT_EQ(r.BulletID, "Bullet_Gun_01");
    EXPECT_EQ(r.PlayerShotID, "P1");
    EXPECT_EQ(r.PlayerTeam, 1);
    EXPECT_EQ(r.Damage, 42);
    EXPECT_EQ(r.Accuracy, 80);
    EXPECT_EQ(r.Critical, 5);
    EXPECT_EQ(r.RandomNumberForCritical, 12.5f);
    EXPECT_EQ(r.RandomNumberForDodge, 40);
    // The speed and the BulletID are not part of the shot; they come from the bullet itself and
    // are added to the record.
    EXPECT_EQ(r.MoveSpeed, 30);
    EXPECT_TRUE(InPool(b, gun));  // stopped by the enemy
}

TEST_F(BulletsTest, TheShooterTeammatesAndShieldedFightersGetTheRecordButDoNotStopTheBullet) {
    // The shooter is given team 3 on purpose, so only the matching ID "P1" can let the bullet
    // pass. The teammate is the reverse: another ID, but the shooter's team.
    struct Case {
        const char* name;
        std::string id;
        int team;
        bool shield;
        bool stops;
    } cases[] = {
        {"shooter", "P1", 3, false, false},
        {"teammate", "P2", 1, false, false},
        {"shielded enemy", "P2", 2, true, false},
        {"enemy", "P2", 2, false, true},
    };
    BulletPool* pool = Gun("Gun_01");
    for (const Case& c : cases) {
        Receiver* target = Fighter(c.name, {0, 0, 3}, c.id, c.team);
        target->gameObject()->GetComponent<CharacterControllerInMatch>()->status.UsingShield = c.shield;
        BulletController* b = Fire(pool, Shot());
        // At speed 30 the bullet covers about 6 units in 0.2 s, which is past the target at 3 but
        // before its flight time ends. A bullet found in the pool now was therefore stopped.
        RunFor(0.2f);
        EXPECT_EQ(target->hits.size(), 1u) << c.name;
        EXPECT_EQ(InPool(b, gun), c.stops) << c.name;
        world().Destroy(target->gameObject());
        // Together with the 0.2 s above this exceeds the 0.7 s flight time, so a bullet that flew
        // on is back before the next case.
        RunFor(0.6f);
    }
}

// A gun changed mid-flight: its bullets keep the shot's values, hit, and are destroyed instead of returning.
// A bullet hidden by one hit takes no other contact of that step, whether it went back to its pool or is
// about to be destroyed.
TEST_F(BulletsTest, ABulletOutlivesItsGunWithItsValuesAndOneHitHidesItForTheRestOfTheStep) {
    for (bool gunGone : {false, true}) {
        BulletPool* pool = Gun("Gun_01");
        Receiver* first = Fighter("First", {0, 0, 4}, "P2", 2);
        Receiver* second = Fighter("Second", {0.2f, 0, 4}, "P3", 3);  // entered in the same step
        BulletController* b = Fire(pool, Shot(33));
        // The Ref reads as empty once the object is destroyed, whereas the plain pointer b could
        // not be used to find that out.
        engine::Ref<GameObject> bullet = b->gameObject();
        if (gunGone) {
            // The bullet is already detached, so it survives this. A new gun follows at once
            // because the end of the pass destroys whatever gun points to.
            world().Destroy(gun);
            gun = world().CreateGameObject("Gun");
        }
        RunFor(0.3f);
        // Which of the two is touched first is left open; only the sum is fixed. Two records would
        // mean that the hidden bullet still took the second contact.
        ASSERT_EQ(first->hits.size() + second->hits.size(), 1u) << gunGone;
        EXPECT_EQ((first->hits.empty() ? second : first)->hits.front().Damage, 33);
        // With the gun gone there is no pool to return to, so the Ref must be empty; with the gun
        // alive the bullet must still exist.
        EXPECT_EQ(!bullet, gunGone);
        world().Destroy(first->gameObject());
        world().Destroy(second->gameObject());
        world().Destroy(gun);
        gun = world().CreateGameObject("Gun");
        Step();
    }
}

TEST_F(BulletsTest, APiercingBulletLowersItsDamagePerVictimDownToFiveAndStopsOnlyAtTheEnvironment) {
    // Each victim costs 30% of the starting damage, with a floor of 5. From 100 that gives 70, 40,
    // 10 and then 5 instead of -20; from 10 it gives 7 and then 5 instead of 4.
    struct Case {
        float damage;
        std::vector<float> victims;
    } cases[] = {{100, {100, 70, 40, 10, 5, 5}}, {10, {10, 7, 5, 5, 5, 5}}};
    BulletPool* pool = Gun("Gun_07");
    for (const Case& c : cases) {
        // Wide enough that the bullet's extra travel at its 0.2 s ticks does not carry it past one.
        std::vector<Receiver*> row;
        for (int i = 0; i < 6; ++i) {
            row.push_back(
                Fighter("Enemy" + std::to_string(i), {0, 0, 3.0f + 2.5f * i}, "E" + std::to_string(i), 2));
            row.back()->gameObject()->GetComponent<engine::CapsuleCollider>()->set_radius(1);
        }
        // Stands in front of the row, so if it counted as a victim the first enemy would get 70
        // instead of 100.
        Receiver* teammate = Fighter("Teammate", {0, 0, 1.5f}, "P2", 1);  // not counted
        Receiver* wall = Wall({0, 1, 19});
        auto* b = dynamic_cast<Bullet_Gun_07*>(Fire(pool, Shot(c.damage)));
        ASSERT_NE(b, nullptr);
        RunFor(0.68f);
        // A fighter without exactly one hit is entered as -1, so a miss and a double hit both
        // fail. Damage is rounded to three decimals because the lists are compared for exact
        // equality.
        std::vector<float> taken;
        for (Receiver* r : row)
            taken.push_back(r->hits.size() == 1 ? std::round(r->hits[0].Damage * 1000) / 1000 : -1);
        EXPECT_EQ(taken, c.victims) << c.damage;
        EXPECT_EQ(teammate->hits.size(), 1u);
        EXPECT_EQ(wall->hits.size(), 1u);
        EXPECT_TRUE(InPool(b, gun));
        // Back in the pool with the shot's record as it started.
        EXPECT_EQ(b->bulletData.Damage, c.damage);
        // The count must be cleared with the damage, or the next shot of this pooled bullet would
        // start out weakened.
        EXPECT_EQ(b->enemiesThrough, 0);
        for (Receiver* r : row) world().Destroy(r->gameObject());
        world().Destroy(teammate->gameObject());
        world().Destroy(wall->gameObject());
        Step();
    }
}

TEST_F(BulletsTest, ASlowingBulletSlowsEnemiesEvenShieldedAndPassesItsOwnSideWithoutATrace) {
    BulletPool* pool = Gun("Gun_08");
    BulletShot s = Shot();
    // The first value is the slowing percent and the second its length in seconds.
    s.OtherParameters = {50, 2};
    Receiver* teammate = Fighter("Teammate", {0, 0, 2}, "P2", 1);
    Receiver* shielded = Fighter("Shielded", {0, 0, 4}, "P3", 2);
    shielded->gameObject()->GetComponent<CharacterControllerInMatch>()->status.UsingShield = true;
    Receiver* enemy = Fighter("Enemy", {0, 0, 6}, "P4", 3);
    BulletController* b = Fire(pool, s);
    RunFor(0.4f);
    EXPECT_TRUE(teammate->hits.empty());
    EXPECT_EQ(shielded->hits.size(), 1u);
    EXPECT_EQ(enemy->hits.size(), 1u);
    // The order follows the flight: the shielded fighter at z = 4 is touched before the enemy at
    // 6.
    EXPECT_EQ(slowed, (std::vector<std::string>{"Shielded 50% 2s", "Enemy 50% 2s"}));
    EXPECT_TRUE(InPool(b, gun));

    // A gun without its two values: logged, the hit still lands, nothing is slowed.
    world().Destroy(enemy->gameObject());
    Receiver* other = Fighter("Other", {0, 0, 6}, "P5", 3);
    s.OtherParameters = {50};
    size_t lines = log().lines().size();
    Fire(pool, s);
    RunFor(0.4f);
    EXPECT_EQ(other->hits.size(), 1u);
    EXPECT_EQ(slowed.size(), 2u);
    // The shielded fighter still stands in the path, so this bullet meets two enemies. The check
    // asks for more lines, not for an exact number.
    EXPECT_GT(log().lines().size(), lines);
}

TEST_F(BulletsTest, AnExplodingBulletGoesOffAtWhatWouldStopItAndStopsOnlyWhereABulletStops) {
    BulletPool* pool = Gun("Gun_12");
    Receiver* teammate = Fighter("Teammate", {0, 0, 3}, "P2", 1);
    Receiver* bystander = Fighter("Bystander", {2, 0, 3}, "P3", 2);  // within 2.34 of the first blast
    Receiver* wall = Wall({0, 1, 12});
    BulletController* b = Fire(pool, Shot(20));
    // About 6 units of flight: past the teammate at 3, short of the wall at 12.
    RunFor(0.2f);
    // The teammate gets the bullet's own hit and the blast's; the bullet flies on.
    EXPECT_EQ(teammate->hits.size(), 2u);
    // The bystander stands 2 units beside the path, so its single record comes from the blast and
    // not from the bullet.
    EXPECT_EQ(bystander->hits.size(), 1u);
    EXPECT_TRUE(b->isSet);
    RunFor(0.4f);
    EXPECT_EQ(wall->hits.size(), 2u);  // the touch and the blast
    EXPECT_TRUE(InPool(b, gun));
    // One blast from the teammate and one from the wall. Both objects still exist here and must be
    // gone after the next 1.1 s.
    auto blasts = world().FindObjectsOfType<Bullet_Explosition_Gun_12>();
    EXPECT_EQ(blasts.size(), 2u);
    RunFor(1.1f);
    EXPECT_TRUE(world().FindObjectsOfType<Bullet_Explosition_Gun_12>().empty());
}

TEST_F(BulletsTest, AMagnetBulletPicksTheNearestEnemyWithinFourUnitsAtItsNextTick) {
    // The pass without the magnet is the control: the enemy is 2.5 units off the line of fire, so
    // a straight bullet misses it.
    for (bool magnet : {false, true}) {
        BulletPool* pool = Gun("Gun_01");
        // Both beside the path, within 4 units of where the bullet is at its first tick, which picks the
        // target; the second turns to it. The teammate is nearer.
        Receiver* teammate = Fighter("Teammate", {-2, 0, 7}, "P2", 1);
        Receiver* enemy = Fighter("Enemy", {2.5f, 0, 9}, "P3", 2);
        BulletShot s = Shot();
        s.usingMagnet = magnet;
        Fire(pool, s);
        RunFor(0.6f);
        EXPECT_EQ(enemy->hits.size(), magnet ? 1u : 0u);
        EXPECT_TRUE(teammate->hits.empty());
        world().Destroy(teammate->gameObject());
        world().Destroy(enemy->gameObject());
        world().Destroy(gun);
        gun = world().CreateGameObject("Gun");
        // With the 0.6 s above this outlasts the 0.7 s flight time, so no bullet of the old gun is
        // left to disturb the next pass.
        RunFor(0.3f);
    }
}

TEST_F(BulletsTest, WithTheMatchOverATouchOnlyHidesTheBulletAndTheNextTickDestroysItsBullets) {
    BulletPool* pool = Gun("Gun_01");
    Receiver* enemy = Fighter("Enemy", {0, 0, 2}, "P2", 2);
    BulletController* b = Fire(pool, Shot());
    engine::Ref<GameObject> flying = b->gameObject();
    *MatchController::status = MatchController::Status::Over;
    // The bullet was fired while the match still ran. This frame carries it 3 units, through the
    // enemy at 2, so the touch happens after the status changed.
    Step(1, 0.1f);
    EXPECT_TRUE(enemy->hits.empty());
    // Has to be checked before the next tick, because b points to a destroyed object after it.
    EXPECT_TRUE(InPool(b, gun));
    RunFor(0.2f);
    EXPECT_FALSE(flying);
}

}  // namespace
