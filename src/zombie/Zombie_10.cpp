/*
 * Strikes or smashes near the target and spits flame farther off. Attack only picks the animation;
 * the Enable and Disable methods switch the flame and the hit colliders on and off while it plays.
 */
#include "zombie/Zombie_10.h"

#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"

namespace {
void Hide(engine::GameObject* go) {
    if (go) go->SetActive(false);
}
}  // namespace

void Zombie_10::OnAwake() {
    spitFlame = SettingChild("spitFlame");
    attack2Position = SettingChild("attack2Position");
    attack2Collider = SettingChild("attack2Collider");
    Hide(spitFlame.get());
    Hide(attack2Collider.get());
}

std::string Zombie_10::Attack() {
    // Clears whatever an earlier attack left switched on, so its flame or colliders cannot hurt
    // during the new one.
    Hide(spitFlame.get());
    Hide(assignObjects.meleeAttackCollider.get());
    Hide(attack2Collider.get());
    if (DistanceToTarget() <= kStrikeDistance) return PlayAttack(ChooseMeleeAttack());
    return PlayAttack("Attack3");
}

void Zombie_10::EnableSpitFlame() {
    if (!spitFlame) return;
    spitFlame->SetActive(true);
    for (auto* particles : spitFlame->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Play(false);
}

void Zombie_10::DisableSpitFlame() {
    if (!spitFlame) return;
    // Emission stops first and the object is hidden 0.5 s later, so particles already in the air
    // can fade instead of vanishing.
    for (auto* particles : spitFlame->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Stop(false);
    engine::Ref<engine::GameObject> flame = spitFlame.get();
    Extension::WaitAndDo(
        kFlameHideDelay, [flame] { Hide(flame.get()); }, this);
}

void Zombie_10::EnableAttack1() {
    ShowFor(assignObjects.meleeAttackCollider.get(), kStrikeWindow);
}

void Zombie_10::EnableAttack2() {
    const engine::Vector3 at =
        attack2Position ? attack2Position->transform()->position() : transform()->position();
    CreateEffect("Eff_SmashGroundExplosion", at, 1, kSmashEffectSeconds);
    ShakePlayerCamera();
    ShowFor(attack2Collider.get(), kStrikeWindow);
}
