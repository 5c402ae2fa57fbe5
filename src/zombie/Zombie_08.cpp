/*
 * Replaces the ordinary death with a delayed explosion. Dead marks the zombie dead, starts the
 * flicker and sets a timer for Explode; Flick re-arms itself through its own timer until Explode
 * clears isFlick. The explosion trigger is hidden from OnAwake until that moment.
 */
#include "zombie/Zombie_08.h"

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/minimap/MapMarker.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

void Zombie_08::OnAwake() {
    if (engine::GameObject* body = Extension::GetChildByName(gameObject(), "demon_bomb", true))
        material = body->GetComponent<ui::SpriteRenderer>();
    explosionColldier = Extension::GetChildByName(gameObject(), "ExplosionCollider", true);
    if (explosionColldier) explosionColldier->SetActive(false);
}

void Zombie_08::Dead() {
    // The dead flag also keeps a second fatal hit during the countdown from starting another
    // explosion.
    if (status.dead || status.isSpawning || !MatchStarted()) return;
    if (auto* marker = gameObject()->GetComponent<minimap::MapMarker>()) marker->set_enabled(false);
    status.dead = true;
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->set_enabled(false);
    // Range leaves out its upper end, so the sound is number 1, 2 or 3.
    PlaySound("snd_zombie_" + std::to_string(Draws().Range(1, 4)), kDeathVolume);
    PlayAnimation("Blowup_Prepair", 0.1f, 0, nullptr, true);
    // Set before Flick, whose delayed step does nothing while this is false.
    isFlick = true;
    Flick();
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find())
        screen->RemoveUIGameplayElement(assignObjects.ui ? assignObjects.ui->gameObject() : nullptr);
    Extension::WaitAndDo(
        kExplodeDelay, [this] { Explode(); }, this);
}

void Zombie_08::Flick() {
    Extension::WaitAndDo(
        timeToFlick,
        [this] {
            if (!isFlick) return;
            AudioController::Instance()->PlaySound("snd_countdown", kCountdownVolume);
            const bool toRed = currentMatColor == 1;
            if (material) material->set_color(toRed ? engine::Color{1, 0, 0, 1} : engine::Color::white());
            currentMatColor = toRed ? 2 : 1;
            // Each wait is 0.02 s shorter than the last: the first change comes after 0.3 s, the
            // second 0.28 s later, the third 0.26 s after that.
            timeToFlick -= kFlickStep;
            if (isFlick) Flick();
        },
        this);
}

void Zombie_08::Explode() {
    isFlick = false;
    if (explosionColldier) explosionColldier->SetActive(true);
    if (assignObjects.model) assignObjects.model->SetActive(false);
    if (IsMineHitter(lastHitByPlayerID)) DropGold(transform()->position());
    CreateEffect("Eff_BombExplosion", transform()->position() + engine::Vector3{0, 0.4f, 0}, kExplosionScale,
                 kExplosionEffectSeconds);
    LeaveTheLiving();
    // The object outlives the blast by 0.7 s with its model hidden, which leaves the explosion
    // trigger time to touch fighters.
    world().Destroy(gameObject(), kDestroyAfterExplosion);
}
