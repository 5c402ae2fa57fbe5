#pragma once

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"
#include "platform/ui/Image.h"

// A target of the training level: hidden until its step shows it, it loses the damage of every hit (no
// rolls, no armour) and, at 0 or below, or at once to a bomb, tells the training and plays its fall.
class TrainingTargetController : public engine::Component {
    ENGINE_CLASS_METHODS(TrainingTargetController, engine::Component, ENGINE_METHOD(HitByPlayerBullet),
                         ENGINE_METHOD(HitByBomb), ENGINE_METHOD(HitBySecondWeapon))

public:
    static constexpr float kAppearVolume = 1.5f;

    float maxHealth = 100;
    float currentHealth = 0;
    engine::Ref<ui::Image> healthBar;
    engine::Ref<engine::Animator> ani;

    void HitByPlayerBullet(BulletDataController::BulletData& bulletData);
    void HitByBomb(float damage);
    void HitBySecondWeapon(float damage);
    // Not yet fallen: a bomb fells a target without taking its health.
    bool standing() const { return !dead_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowHealth();
    void TakeDamage(float damage);
    // Collider off, the training told, the fall played.
    void Destroyed();
    bool dead_ = false;
};
