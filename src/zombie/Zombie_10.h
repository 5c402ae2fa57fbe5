/*
 * Declares a zombie with a near attack and a flame attack, whose effects are switched by methods
 * registered by name.
 */
#pragma once

#include "zombie/ZombieController.h"

// The flame spitter: near its target it strikes or smashes, farther away it spits flame.
class Zombie_10 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_10, ZombieController, ENGINE_METHOD(EnableSpitFlame),
                         ENGINE_METHOD(DisableSpitFlame), ENGINE_METHOD(EnableAttack1),
                         ENGINE_METHOD(EnableAttack2))

public:
    // Compared with <=, so a target at exactly 7 is still struck.
    static constexpr float kStrikeDistance = 7;
    static constexpr float kFlameHideDelay = 0.5f;
    static constexpr float kStrikeWindow = 0.5f;
    static constexpr float kSmashEffectSeconds = 2;

    // Found in OnAwake and tested before use, because the child may be absent.
    engine::Ref<engine::GameObject> spitFlame;
    engine::Ref<engine::GameObject> attack2Position;
    engine::Ref<engine::GameObject> attack2Collider;

    void OnAwake() override;
    std::string Attack() override;
    void EnableSpitFlame();
    void DisableSpitFlame();
    void EnableAttack1();
    void EnableAttack2();
};
