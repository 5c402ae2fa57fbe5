#pragma once

#include "combat/items/ItemInMatchController.h"

// The homing rocket: it appears beside its locked target at the arena's overhead height, flies into it and
// explodes there; it vanishes when the target goes first.
class ItemRocketController : public ItemInMatchController {
    ENGINE_CLASS(ItemRocketController, ItemInMatchController)

public:
    static constexpr const char* kTemplate = "Item_Rocket";
    static constexpr const char* kLockAlert = "LockedTargetByRocket";
    // The scene point whose height rockets appear at.
    static constexpr const char* kOverHeadPosition = "OverHeadPosition";
    static constexpr float kSideOffset = 6;
    static constexpr float kSpeed = 35;
    static constexpr float kHitDistance = 0.8f;
    // From the lock to the rocket's start.
    static constexpr float kLockSeconds = 2;

    bool isStartFire = false;
    engine::Ref<engine::GameObject> target;

    // A rocket at the target for the shooter; none without a target.
    static ItemRocketController* Fire(engine::GameObject* target, CharacterControllerInMatch* player);
    // The shooter's lock: the target is marked now and the rocket fired kLockSeconds later, a delayed action
    // of the shooter (for the fighter's FireRocket). A target that is no fighter (a zombie) hears
    // "LockedTarget"; a fighter is found by its id, and an id that names none fires nothing (false, logged),
    // as in the training level, where no fighter is a target.
    static void LockAndFire(engine::GameObject* target, CharacterControllerInMatch* shooter);
    static bool LockAndFire(const std::string& targetPlayerID, CharacterControllerInMatch* shooter);
    void StartFire(engine::GameObject* target);
    void OnUpdate() override;

private:
    void Explode(engine::GameObject* victim);
};
