#pragma once

#include "zombie/ZombieController.h"

// The archer: it strikes a near target and shoots the arrow it holds at a far one.
class Zombie_13 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_13, ZombieController, ENGINE_METHOD(PrepairToShoot), ENGINE_METHOD(Shoot))

public:
    static constexpr float kStrikeDistance = 4;
    static constexpr float kArrowSeconds = 4;

    engine::Ref<engine::GameObject> arrowPosition;
    engine::TemplatePtr pfArrow;
    engine::Ref<engine::GameObject> arrow;
    bool isShoot = false;

    void OnAwake() override;
    void OnStart() override;
    std::string Attack() override;
    void PrepairToShoot();
    void Shoot();
};
