// Guns on fighters: the bullets of a shot by gun kind, the beam that a teammate blocks, and the melee hit
// window through the fighter's "SecondWeaponCollider".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/FighterTest.h"
#include "combat/items/CombatTemplates.h"
#include "combat/weapons/BulletController.h"
#include "combat/weapons/Gun_11.h"

namespace {

using namespace fightertest;

// World yaw in degrees. The expected angles 68, 90 and 112 lie well inside 0 to 360, so they can
// be compared without handling the wrap.
float Yaw(const engine::Transform* t) {
    return t->rotation().eulerAngles().y;
}

class GunsTest : public FighterTest {
protected:
    // The list must be filled before Armed() mounts a gun by its ID. Gun_11 deals 10 per tick, and
    // its one extra value, 0.2, is the time between ticks in seconds; the other guns deal 30.
    void SetUp() override {
        ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        auto beam = Gun("Gun_11", 10, 60);
        beam->OtherParameters = std::make_shared<std::vector<float>>(std::vector<float>{0.2f});
        GunDataController::Instance()->listGunData = {Gun("Gun_01", 30, 60), Gun("Gun_09", 30, 60),
                                                      Gun("Gun_10", 30, 60), beam, Gun("Gun_12", 30, 60)};
    }

    // A bot of the team at the point, facing +z, with that gun mounted.
    Fighter* Armed(const std::string& id, int team, Vector3 at, const std::string& gunID) {
        // EquippedGunID is set before SetWeapon, which mounts the gun that the ID names.
        Fighter* f = Bot(id, team);
        f->transform()->set_position(at);
        f->data->EquippedGunID = gunID;
        f->SetWeapon(WeaponTypes::Gun);
        return f;
    }
    // The search also meets bullets that are not flying, so isSet decides. The order of the result
    // is not to be relied on.
    std::vector<BulletController*> InFlight() {
        std::vector<BulletController*> out;
        for (BulletController* b : world().FindObjectsOfType<BulletController>())
            if (b->isSet) out.push_back(b);
        return out;
    }
};

TEST_F(GunsTest, EachGunKindFiresItsBulletsFromItsSpawnPointsWithTheShotsRolls) {
    // Spawns are indices into bulletSpawns, with one bullet expected for each. Yaws are world
    // angles: the shooter faces 90, and the outer two bullets of Gun_10 spread 22 degrees to
    // either side.
    struct Case {
        const char* gun;
        std::vector<size_t> spawns;
        std::vector<float> yaws;
    } cases[] = {
        {"Gun_01", {0}, {90}},
        {"Gun_09", {1, 2}, {90, 90}},
        {"Gun_10", {0, 1, 2}, {90, 90 - 22, 90 + 22}},
    };
    for (const Case& c : cases) {
        Fighter* shooter = Armed("S", 1, {0, 0, 0}, c.gun);
        shooter->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
        GunController* gun = shooter->weapon.Gun.get();
        ASSERT_NE(gun, nullptr) << c.gun;
        gun->Shoot({}, 12.5f, 40);
        auto bullets = InFlight();
        ASSERT_EQ(bullets.size(), c.spawns.size()) << c.gun;
        for (size_t i = 0; i < c.spawns.size(); ++i) {
            const Vector3 from = gun->bulletSpawns[c.spawns[i]]->transform()->position();
            // Bullets are matched to spawn points by position, as their order is open. This works
            // because no time has passed since Shoot, so they are still at their spawn points.
            auto at = std::find_if(bullets.begin(), bullets.end(), [&](BulletController* b) {
                return (b->transform()->position() - from).magnitude() < 1e-4f;
            });
            ASSERT_NE(at, bullets.end()) << c.gun << " spawn " << c.spawns[i];
            const BulletController* b = *at;
            EXPECT_NEAR(Yaw(b->transform()), c.yaws[i], 1e-2f) << c.gun << " spawn " << c.spawns[i];
            EXPECT_EQ(b->bulletData.PlayerShotID, "S");
            EXPECT_FLOAT_EQ(b->bulletData.RandomNumberForCritical, 12.5f);
            EXPECT_FLOAT_EQ(b->bulletData.RandomNumberForDodge, 40);
            // Every bullet carries the full 30; a gun that fires two or three does not split its
            // damage.
            EXPECT_FLOAT_EQ(b->bulletData.Damage, 30);
        }
        world().Destroy(shooter->gameObject());
        RunFor(1);  // the bullets of a destroyed gun go with their hiding
        EXPECT_TRUE(InFlight().empty()) << c.gun;
    }
}

TEST_F(GunsTest, APoweredUpShotCarriesThePowerUpDamageAndTheNextOneTheGunsAgain) {
    Fighter* shooter = Armed("S", 1, {0, 0, 0}, "Gun_01");
    GunController* gun = shooter->weapon.Gun.get();
    ASSERT_NE(gun->gunDataPowerUp, nullptr);
    shooter->status.UsingPowerUp = true;
    // The flag is set before the shot and the gun stays mounted, so the choice between the two
    // sets of gun data is made when it fires.
    gun->Shoot({}, 0, 0);
    EXPECT_FLOAT_EQ(InFlight().front()->bulletData.Damage, gun->gunDataPowerUp->Damage.Final);
    // Lets the first bullet finish its flight. If it were still out, front() could return it
    // instead of the second shot's bullet.
    RunFor(1);
    shooter->status.UsingPowerUp = false;
    gun->Shoot({}, 0, 0);
    EXPECT_FLOAT_EQ(InFlight().front()->bulletData.Damage, 30);
}

TEST_F(GunsTest, TheBeamHurtsTheEnemyUnderItEveryTickAndATeammateInFrontBlocksIt) {
    Fighter* shooter = Armed("S", 1, {0, 0, 0}, "Gun_11");
    Fighter* enemy = Bot("E", 2);
    enemy->transform()->set_position({0, 0, 6});
    Step();
    auto* beam = dynamic_cast<Gun_11*>(shooter->weapon.Gun.get());
    ASSERT_NE(beam, nullptr);
    beam->Shoot({}, 50, 50);
    EXPECT_TRUE(beam->bullet->activeSelf());
    RunFor(0.5f);  // ticks at 0, 0.2 and 0.4 s
    // Three ticks of 10 take the enemy from 100 to 70.
    EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, 70);
    EXPECT_EQ(beam->target.get(), enemy->gameObject());

    Fighter* mate = Bot("M", 1);
    // Placed between the shooter and the enemy at 6. From here on neither may lose health: the
    // beam stops at the teammate but does not hurt it.
    mate->transform()->set_position({0, 0, 3});
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, 70);
    EXPECT_FLOAT_EQ(mate->data->CurrentHealth, 100);
    EXPECT_FALSE(beam->isHit);
    // While blocked the beam has no hit, and its end point is put at the far end instead of at the
    // teammate.
    EXPECT_EQ(beam->endPoint->transform()->position(), beam->maxEndPoint->transform()->position());

    beam->EndShoot();
    EXPECT_FALSE(beam->bullet->activeSelf());
    // With the blocker removed, only the switched-off beam can explain why the enemy stays at 70.
    world().Destroy(mate->gameObject());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, 70);  // off: no more ticks
}

TEST_F(GunsTest, ABeamWithoutAPositiveTickIsLoggedAndDealsNothing) {
    // The three cases are a missing value, zero and a negative one. None can serve as the time
    // between ticks.
    for (auto ticks : {std::vector<float>{}, std::vector<float>{0}, std::vector<float>{-1}}) {
        GunDataController::Instance()->GetGunDataByID("Gun_11", false)->OtherParameters =
            std::make_shared<std::vector<float>>(ticks);
        Fighter* shooter = Armed("S", 1, {0, 0, 0}, "Gun_11");
        Fighter* enemy = Bot("E", 2);
        enemy->transform()->set_position({0, 0, 6});
        Step();
        // Counted after mounting, so the one extra line must come from Shoot itself.
        const size_t lines = log().lines().size();
        shooter->weapon.Gun->Shoot({}, 50, 50);
        EXPECT_EQ(log().lines().size(), lines + 1);
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, 100);
        world().Destroy(shooter->gameObject());
        world().Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(GunsTest, AMeleeSwingHitsEachEnemyInItsWindowOnceAndNeverTheWielderOrItsTeam) {
    Fighter* wielder = Bot("W", 1);
    wielder->data->EquippedSecondWeaponID = "Sword_01";
    // The weapon's data has to be listed before SetWeapon looks up "Sword_01". Each hit takes 40.
    SecondWeaponDataController::Instance()->listSecondWeaponData = {Melee("Sword_01", 40)};
    wielder->SetWeapon(WeaponTypes::SecondWeapon);
    ASSERT_NE(wielder->weapon.SecondWeapon, nullptr);
    Fighter* enemy = Bot("E", 2);
    // The enemy and the teammate stand at the same distance, 0.4 to either side, so the swing
    // reaches both and only the team tells them apart.
    enemy->transform()->set_position({0.4f, 0, 1.5f});
    Fighter* mate = Bot("M", 1);
    mate->transform()->set_position({-0.4f, 0, 1.5f});
    Step();
    // The test swings by hand; the bots' own brains stay still.
    for (Fighter* f : {wielder, enemy, mate})
        f->gameObject()->GetComponent<CharacterAIController>()->CancelInvoke();

    // Health after each of two swings: 100 - 40 = 60, then 60 - 40 = 20. The second swing also
    // shows that the once-per-swing limit is lifted for a new one.
    for (float expected : {60.0f, 20.0f}) {
        wielder->doSecondWeaponAttack({0, 0, 0}, engine::Quaternion::identity(), 50, 50);
        // The swing opens its window later than this, so the collider is still off and the enemy
        // still has its health from before the swing.
        RunFor(0.1f);
        EXPECT_FALSE(wielder->secondWeaponCollider->activeSelf());
        EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, expected + 40);
        RunFor(0.3f);  // inside the window
        EXPECT_TRUE(wielder->secondWeaponCollider->activeSelf());
        EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, expected);
        RunFor(0.3f);  // past it: the collider is off, the swing hit once
        EXPECT_FALSE(wielder->secondWeaponCollider->activeSelf());
        EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, expected);
        EXPECT_FLOAT_EQ(mate->data->CurrentHealth, 100);
        EXPECT_FLOAT_EQ(wielder->data->CurrentHealth, 100);
        RunFor(0.5f);  // the hit reaction ends
    }

    // A contact after the match is over switches the collider off and sends nothing.
    wielder->doSecondWeaponAttack({0, 0, 0}, engine::Quaternion::identity(), 50, 50);
    // The match ends 0.1 s into the swing, a moment at which the collider has not yet been
    // switched on.
    RunFor(0.1f);
    *MatchController::status = MatchController::Status::Over;
    RunFor(0.1f);
    EXPECT_FALSE(wielder->secondWeaponCollider->activeSelf());
    EXPECT_FLOAT_EQ(enemy->data->CurrentHealth, 20);
}

}  // namespace
