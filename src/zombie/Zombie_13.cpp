/*
 * Keeps an arrow in hand and lets it fly on Shoot. PrepairToShoot must run before each shot, as it
 * makes the arrow and ties its hits to AttackHitObject.
 */
#include "zombie/Zombie_13.h"

#include "core/framework/DebugLog.h"
#include "core/ui/SimpleMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Zombie_13::OnAwake() {
    arrowPosition = SettingChild("arrowPosition");
    pfArrow = SettingTemplate("pfArrow");
}

void Zombie_13::OnStart() {
    PrepairToShoot();
}

std::string Zombie_13::Attack() {
    return PlayAttack(DistanceToTarget() <= kStrikeDistance ? "Attack2" : "Attack1");
}

void Zombie_13::PrepairToShoot() {
    if (arrowPosition)
        for (engine::Transform* t : arrowPosition->transform()->children()) world().Destroy(t->gameObject());
    arrow = pfArrow ? world().Instantiate(pfArrow, arrowPosition.get()) : nullptr;
    isShoot = false;
    BindRelay(arrow.get(), [this](engine::GameObject* hit) {
        // An arrow still in hand hurts nobody, and a flying one ignores objects on the zombies'
        // own layer.
        if (!isShoot || !hit || hit->layer() == kLayer) return;
        DebugLog::Log(hit->name());
        AttackHitObject(hit);
        if (arrow) world().Destroy(arrow.get());
    });
}

void Zombie_13::Shoot() {
    if (!arrow) return;
    isShoot = true;
    // Once detached, the arrow no longer follows the archer, and the next PrepairToShoot does not
    // destroy it with arrowPosition's children.
    arrow->transform()->SetParent(nullptr, true);
    if (auto* move = arrow->GetComponent<SimpleMove>()) move->status = SimpleMove::Status::StartedMove;
    world().Destroy(arrow.get(), kArrowSeconds);
}
