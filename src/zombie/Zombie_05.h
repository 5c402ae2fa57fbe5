#pragma once

#include <vector>

#include "zombie/ZombieController.h"

class Zombie_05_Rock;

// The rock-throwing giant: near its target it smashes the ground; farther away it alternates a rock
// thrown along an arc with a rain of four rocks around the target.
class Zombie_05 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_05, ZombieController, ENGINE_METHOD(Attack1), ENGINE_METHOD(CreateRock),
                         ENGINE_METHOD(ThrowRock), ENGINE_METHOD(CreateFallingRock),
                         ENGINE_METHOD(doCreateFallingRock))

public:
    static constexpr float kSmashDistance = 6;
    static constexpr float kSmashEffectSeconds = 3, kSmashWindow = 0.5f;
    static constexpr float kRainEffectSeconds = 2.5f, kRockEffectSeconds = 2;
    // A landed rock hurts for this long, then goes; a rock thrown without target goes after it too.
    static constexpr float kRockLandedSeconds = 0.4f;
    static constexpr float kRainPeriod = 0.4f;
    // The rain's offsets in x and z: whole numbers from the first to the last.
    static constexpr int kRainOffsetMin = -9, kRainOffsetMax = 8;
    static constexpr int kRainExtraRocks = 3;

    engine::Ref<engine::GameObject> rockPosition;
    engine::Ref<engine::GameObject> attack1Position;
    engine::TemplatePtr pfRock;
    engine::Vector3 rockFallFirstPos;
    std::string lastAttack;
    engine::Ref<Zombie_05_Rock> rock;
    std::vector<engine::Vector3> listFallingRockPos;
    int currentFallingRockIndex = 0;

    void OnAwake() override;
    void OnStart() override;
    std::string Attack() override;
    void Attack1();
    void CreateRock();
    void ThrowRock();
    void CreateFallingRock();
    void doCreateFallingRock();

private:
    // The landing of a rock: it hurts for a moment, its body hidden, its dust shown, the camera shaken.
    void Landed(Zombie_05_Rock* landed, bool falling);
};
