#pragma once

#include "zombie/ZombieController.h"

// The knife thrower: it swings at a near target and throws a knife at a far one.
class Zombie_03 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_03, ZombieController, ENGINE_METHOD(ThrowKnife))

public:
    // Farther than this the knife flies.
    static constexpr float kMeleeDistance = 4;
    static constexpr float kKnifeSeconds = 2;

    engine::Ref<engine::GameObject> knifePosition;
    engine::TemplatePtr pfKnife;

    void OnAwake() override;
    std::string Attack() override;
    void ThrowKnife();
};
