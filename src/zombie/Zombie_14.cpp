/*
 * Heals wounded zombies ahead or shoots a bullet. AttackController decides which and plays the
 * clip; EnableHealingMagic and ShootBullet then do the work. The check and the heal share Sweep,
 * which takes its capsule from the healingMagic child, and two timers reset the healing flags.
 */
#include "zombie/Zombie_14.h"

#include "core/framework/DebugLog.h"
#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"

void Zombie_14::OnAwake() {
    bulletPosition = SettingChild("bulletPosition");
    pfBullet = SettingTemplate("pfBullet");
    healingMagic = SettingChild("healingMagic");
    // Anything but a number in the settings leaves the default of 50 per cent.
    if (kindSettings.contains("healPercent") && kindSettings["healPercent"].is_number())
        healPercent = kindSettings["healPercent"].get<float>();
    if (healingMagic) healingMagic->SetActive(false);
}

void Zombie_14::AttackController() {
    if (!BeginAttack()) return;
    std::string name = "Attack1";
    // The cool-down flag is tested first, so no sweep is made while healing is unavailable.
    if (isCanUseHealingMagic && CheckAlliesToHeal()) {
        name = "Attack2_Healing";
        isCanUseHealingMagic = false;
        isUsingHealingMagic = true;
        // An older timer is cancelled first, or it could end the new cool-down early. Range(10,
        // 15) gives 10 to 14 whole seconds.
        CancelInvoke("EnableCanUseHealingMagic");
        Invoke("EnableCanUseHealingMagic",
               static_cast<float>(Draws().Range(timeToUseHealingMagic[0], timeToUseHealingMagic[1])));
        CancelInvoke("DisableUsingHealingMagic");
        Invoke("DisableUsingHealingMagic", ClipLength(name));
    }
    PlayAttack(name);
    PlanAttackEnd(name);
    PlanAttackCooldown();
}

std::vector<ZombieController*> Zombie_14::Sweep(float reach) {
    std::vector<ZombieController*> zombies;
    // Only the capsule's sizes are read, so the check can use it while the effect is still hidden.
    auto* shape = healingMagic ? healingMagic->GetComponent<engine::CapsuleCollider>() : nullptr;
    if (!shape) {
        LogTemplateFault("no heal capsule");
        return zombies;
    }
    const engine::Vector3 c = shape->center();
    const float h = shape->height();
    // The ends lie half the height below and above the centre: with the zombie at y = 0, a centre
    // of 1 and a height of 2, they are at 0 and 2.
    const engine::Vector3 bottom = transform()->position() + c - engine::Vector3{0, h / 2, 0};
    const engine::Vector3 top = bottom + engine::Vector3{0, h, 0};
    for (const engine::RaycastHit& hit : engine::Physics::Of(world()).CapsuleCastAll(
             bottom, top, shape->radius(), transform()->forward(), reach, 1 << kLayer))
        if (auto* zombie = hit.gameObject->GetComponent<ZombieController>()) zombies.push_back(zombie);
    return zombies;
}

bool Zombie_14::CheckAlliesToHeal() {
    // One zombie below its maximum is enough, say 80 of 100; full health all round means a bullet
    // instead.
    for (ZombieController* zombie : Sweep(kCheckReach))
        if (zombie->data->CurrentHealth < zombie->data->MaxHealth) return true;
    return false;
}

void Zombie_14::EnableHealingMagic() {
    if (healingMagic) {
        healingMagic->SetActive(true);
        if (auto* particles = healingMagic->GetComponentInChildren<engine::ParticleSystem>(true))
            particles->Play();
    }
    // Swept anew rather than taken from the check, so it uses the positions of this moment and
    // also reaches zombies between 20 and 100 ahead. Those at full health are passed to GetHeal
    // too.
    const std::vector<ZombieController*> zombies = Sweep(kHealReach);
    for (ZombieController* zombie : zombies) zombie->GetHeal(healPercent);
    DebugLog::Log("HealingMagic: " + std::to_string(zombies.size()));
}

void Zombie_14::DisableHealingMagic() {
    if (!healingMagic) return;
    if (auto* particles = healingMagic->GetComponentInChildren<engine::ParticleSystem>(true))
        particles->Stop();
    engine::Ref<engine::GameObject> magic = healingMagic.get();
    Extension::WaitAndDo(
        kHideMagicDelay,
        [magic] {
            // The effect may have been destroyed during the 3 s wait, hence the test.
            if (magic) magic->SetActive(false);
        },
        this);
}

void Zombie_14::ShootBullet() {
    LaunchProjectile(pfBullet, bulletPosition ? bulletPosition->transform() : nullptr, kBulletSeconds,
                     [this](engine::GameObject* hit) { AttackHitObject(hit); });
}

void Zombie_14::EnableCanUseHealingMagic() {
    isCanUseHealingMagic = true;
}

void Zombie_14::DisableUsingHealingMagic() {
    isUsingHealingMagic = false;
}
