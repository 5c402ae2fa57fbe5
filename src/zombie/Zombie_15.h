#pragma once

#include <array>
#include <string>
#include <vector>

#include "zombie/ZombieController.h"

// The summoner: its first attack and then one every 17 to 21 s or more raises 5 to 8 minions around its
// target; otherwise it strikes a near target or casts a tornado at a far one.
class Zombie_15 : public ZombieController {
    ENGINE_CLASS_METHODS(Zombie_15, ZombieController, ENGINE_METHOD(RaiseMinions),
                         ENGINE_METHOD(CreateTornado), ENGINE_METHOD(EnableCanRaiseMinion),
                         ENGINE_METHOD(DisableIsRaising))

public:
    static constexpr float kStrikeDistance = 6;
    // The uncalled Attack's own switch distance.
    static constexpr float kAttackDistance = 7;
    // The points around the target: every 20th node within a path cost of 5000.
    static constexpr int kRaiseRadius = 5000;
    static constexpr int kRaiseRate = 20;
    static constexpr float kTornadoSeconds = 4;

    bool isRaisingMinion = false;
    bool isCanRaiseMinion = true;
    std::array<int, 2> timeToRaiseMinion{17, 22};
    std::array<int, 2> minionAmountCanBeRaiseEachTime{5, 8};
    std::vector<std::string> listMinionIDCanRaise{"Zombie_11", "Zombie_11", "Zombie_11",
                                                  "Zombie_12", "Zombie_12", "Zombie_13"};
    engine::TemplatePtr pfTornado;
    engine::Ref<engine::GameObject> tornadoPosition;
    engine::Vector3 startPositionToRaiseMinion;

    void OnAwake() override;
    std::string Attack() override;
    void AttackController() override;
    void RaiseMinions();
    void CreateTornado();
    void EnableCanRaiseMinion();
    void DisableIsRaising();
};
