#pragma once

#include <array>

#include "zombie/ZombieController.h"

// The healer: in reach of a fighter and off its cool-down, it heals the wounded zombies in front of it;
// otherwise it shoots a magic bullet.
class Zombie_14 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_14, ZombieController, ENGINE_METHOD(EnableHealingMagic),
                         ENGINE_METHOD(DisableHealingMagic), ENGINE_METHOD(ShootBullet),
                         ENGINE_METHOD(EnableCanUseHealingMagic), ENGINE_METHOD(DisableUsingHealingMagic))

public:
    // The check looks this far ahead, the heal itself farther.
    static constexpr float kCheckReach = 20;
    static constexpr float kHealReach = 100;
    static constexpr float kHideMagicDelay = 3;
    static constexpr float kBulletSeconds = 4;

    engine::Ref<engine::GameObject> bulletPosition;
    engine::TemplatePtr pfBullet;
    engine::Ref<engine::GameObject> healingMagic;
    bool isUsingHealingMagic = false;
    bool isCanUseHealingMagic = true;
    std::array<int, 2> timeToUseHealingMagic{10, 15};
    float healPercent = 50;

    void OnAwake() override;
    void AttackController() override;
    bool CheckAlliesToHeal();
    void EnableHealingMagic();
    void DisableHealingMagic();
    void ShootBullet();
    void EnableCanUseHealingMagic();
    void DisableUsingHealingMagic();

private:
    // The zombies the heal's capsule meets when swept `reach` along the healer's forward direction.
    std::vector<ZombieController*> Sweep(float reach);
};
