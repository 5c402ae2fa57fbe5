/*
 * Keeps the health of one training target and reports its death to the TrainingController. Bullets
 * and the second weapon go through TakeDamage, while a bomb goes straight to Destroyed. Both
 * routes test dead_ first, so a target dies and reports once.
 */
#include "match/training/TrainingTargetController.h"

#include "core/framework/AudioController.h"
#include "match/training/TrainingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "progression/TutorialController.h"

using TutorialID = TutorialDataController::TutorialID;

void TrainingTargetController::Awake() {
    ani = gameObject()->GetComponent<engine::Animator>();
}

void TrainingTargetController::OnEnable() {
    AudioController::Instance()->PlaySound("snd_targetAppear", kAppearVolume);
    if (ani) ani->Play("TrainingTargetAppear");
}

// Health is taken here rather than in Awake, so a maxHealth assigned just after the component was
// added still counts.
void TrainingTargetController::Start() {
    currentHealth = maxHealth;
    ShowHealth();
}

// The bar follows the health where it changes rather than each frame.
void TrainingTargetController::ShowHealth() {
    // The check on maxHealth avoids a division by zero. With 75 of 100 left the bar is filled to
    // 0.75.
    if (healthBar && maxHealth > 0) healthBar->set_fillAmount(currentHealth / maxHealth);
}

void TrainingTargetController::HitByPlayerBullet(BulletDataController::BulletData& bulletData) {
    TutorialController::Hide(TutorialID::Tutorial_AttackTarget, true, false);
    TakeDamage(bulletData.Damage);
}

void TrainingTargetController::HitBySecondWeapon(float damage) {
    TutorialController::Hide(TutorialID::Tutorial_SecondWeaponAttackTarget, true, false);
    TakeDamage(damage);
}

// Kills at any health, whatever the damage, and leaves the bar as it stood.
void TrainingTargetController::HitByBomb(float /*damage*/) {
    if (dead_) return;
    Destroyed();
}

void TrainingTargetController::TakeDamage(float damage) {
    if (dead_) return;
    currentHealth -= damage;
    ShowHealth();
    // Exactly zero is dead too: hits of 40 on 100 leave 60, then 20, and the third one kills.
    if (currentHealth > 0) return;
    AudioController::Instance()->PlaySound("snd_killedEnemy");
    Destroyed();
}

void TrainingTargetController::Destroyed() {
    // Contacts stop with the collider; a hit already on its way in the same step is not counted twice.
    dead_ = true;
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->set_enabled(false);
    // Without a controller the target still dies and plays its animation.
    if (TrainingController* training = TrainingController::Find()) training->AttackTargetDead(gameObject());
    if (ani) ani->Play("TrainingTargetDead");
}
