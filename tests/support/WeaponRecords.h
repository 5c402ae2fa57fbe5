/*
 * Provides a gun that records calls instead of shooting, and ready-made weapon records for tests.
 * The records set the final values directly, and fields not named here keep their defaults, so a
 * test that depends on another field sets it on the returned record.
 */
#pragma once

#include <memory>
#include <string>

#include "combat/weapons/GunController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace testsupport {

// A gun that counts its shots and the rolls it was handed, and fires no bullet.
class CountingGun : public GunController {
    ENGINE_CLASS(CountingGun, GunController)
public:
    int shots = 0;
    int ends = 0;
    // Stays at -1 until the first shot, which tells no shot from a roll of 0.
    float lastCritical = -1;
    float lastDodge = -1;
    // Doesn't call the base method, so only the counter and the last pair of rolls change.
    void CreatBullet(float critical, float dodge) override {
        ++shots;
        lastCritical = critical;
        lastDodge = dodge;
    }
    void EndShoot() override { ++ends; }
};

// An owned gun's record.
inline std::shared_ptr<GunDataController::GunData> Gun(const std::string& id, float damage, float fireRate) {
    auto gun = std::make_shared<GunDataController::GunData>();
    gun->ID = id;
    gun->Damage.Final = damage;
    gun->FireRate.Final = fireRate;
    // Accuracy and critical are the same for every gun made here; only id, damage and fire rate
    // vary.
    gun->Accuracy.Final = 80;
    gun->Critical.Final = 20;
    gun->IsUnlocked = true;
    return gun;
}

// An owned sword's or axe's record.
inline std::shared_ptr<SecondWeaponDataController::SecondWeaponData> Melee(const std::string& id,
                                                                           float damage) {
    auto weapon = std::make_shared<SecondWeaponDataController::SecondWeaponData>();
    weapon->ID = id;
    weapon->Damage.Final = damage;
    weapon->AttackSpeed.Final = 50;
    weapon->Accuracy.Final = 90;
    weapon->Critical.Final = 10;
    weapon->IsUnlocked = true;
    return weapon;
}

}  // namespace testsupport
