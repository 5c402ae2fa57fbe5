/*
 * Chooses a melee swing or the "Attack2" animation by target distance, and routes the hits of a
 * launched knife back to this zombie.
 */
#include "zombie/Zombie_03.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Zombie_03::OnAwake() {
    knifePosition = SettingChild("knifePosition");
    pfKnife = SettingTemplate("pfKnife");
}

std::string Zombie_03::Attack() {
    if (DistanceToTarget() <= kMeleeDistance) return PlayAttack(ChooseMeleeAttack());
    return PlayAttack("Attack2");
}

void Zombie_03::ThrowKnife() {
    engine::GameObject* knife = LaunchProjectile(
        pfKnife, knifePosition ? knifePosition->transform() : nullptr, kKnifeSeconds, nullptr);
    if (!knife) return;
    // The relay keeps a Ref instead of the raw pointer, so a knife already gone is not destroyed
    // again.
    engine::Ref<engine::GameObject> self = knife;
    BindRelay(knife, [this, self](engine::GameObject* hit) {
        AttackHitObject(hit);
        if (self && hit && (hit->CompareTag("Player") || hit->CompareTag("Environment")))
            world().Destroy(self.get());
    });
}
