/*
 * Runs a rocket from lock to explosion. LockAndFire marks the target and queues Fire, which places
 * the rocket beside the target, records the thrower and calls StartFire. From then on OnUpdate
 * steers at the target's present position each frame, until Explode deals the damage and removes
 * the rocket. The flag isStartFire gates the flight, so a rocket not yet started, or already
 * finished, does not move.
 */
#include "combat/items/ItemRocketController.h"

#include <algorithm>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/ItemEffects.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::Vector3;

ItemRocketController* ItemRocketController::Fire(GameObject* target, CharacterControllerInMatch* player) {
    engine::World& world = engine::World::CurrentOrFail();
    if (!target) {
        world.console().Warning("ItemRocketController: a rocket without a target is not fired");
        return nullptr;
    }
    GameObject* go = world.Instantiate(kTemplate);
    auto* rocket = go ? go->GetComponent<ItemRocketController>() : nullptr;
    if (!rocket) {
        world.console().Error("ItemRocketController: the template Item_Rocket has no ItemRocketController");
        // An object was made but lacks the component that would fly and destroy it, so it is
        // removed here instead of staying in the world.
        if (go) world.Destroy(go);
        return nullptr;
    }
    Vector3 at = target->transform()->position();
    // The battle's overhead point; where it has none the map's own, else the target's height.
    float height = at.y;
    const Battle* battle = Battle::Current(world);
    if (const std::optional<Vector3> over = battle ? battle->OverheadPoint() : std::nullopt)
        height = over->y;
    else if (GameObject* overHead = world.Find(kOverHeadPosition))
        height = overHead->transform()->position().y;
    // For a target at (10, 0, 4) and an overhead height of 12 the rocket starts at (4, 12, 4).
    go->transform()->set_position({at.x - kSideOffset, height, at.z});
    rocket->itemID = kTemplate;
    // Must come before KeepThrower, which copies the id and team out of player; Explode uses that
    // copy, as the shooter may be gone by then.
    rocket->player = player;
    rocket->KeepThrower();
    rocket->StartFire(target);
    return rocket;
}

void ItemRocketController::LockAndFire(GameObject* target, CharacterControllerInMatch* shooter) {
    if (!target || !shooter) return;
    BulletTargets::LockVictim(target, kLockAlert);
    // Held as references, not raw pointers, because either object may go during the 2 second wait.
    // If the shooter has gone nothing is fired; if the target has gone, Fire gets null, warns and
    // returns none.
    engine::Ref<GameObject> to = target;
    engine::Ref<CharacterControllerInMatch> from = shooter;
    Extension::WaitAndDo(
        kLockSeconds,
        [to, from] {
            if (from) Fire(to.get(), from.get());
        },
        shooter);
}

bool ItemRocketController::LockAndFire(const std::string& targetPlayerID,
                                       CharacterControllerInMatch* shooter) {
    engine::World& world = engine::World::CurrentOrFail();
    // Outside a battle no fighter is a target.
    const Battle* battle = Battle::Current(world);
    if (!battle) return false;
    CharacterControllerInMatch* target = battle->FighterById(targetPlayerID);
    if (!target) {
        world.console().Warning("ItemRocketController: no fighter " + targetPlayerID +
                                " to fire a rocket at");
        return false;
    }
    LockAndFire(target->gameObject(), shooter);
    return true;
}

void ItemRocketController::StartFire(GameObject* to) {
    isStartFire = true;
    target = to;
    AudioController::Instance()->PlaySound("snd_rocket");
}

void ItemRocketController::OnUpdate() {
    if (!isStartFire) return;
    GameObject* victim = target.get();
    if (!victim) {
        isStartFire = false;
        world().Destroy(gameObject());
        return;
    }
    Vector3 aim = victim->transform()->position();
    // Has to precede the move, which goes along forward.
    transform()->LookAt(aim);
    // No further than the target, so that a long frame does not carry it past and round again.
    float step = std::min(world().time().deltaTime * kSpeed, (aim - transform()->position()).magnitude());
    // A frame of 0.1 s allows 3.5 units; with the target 2 units away the step is cut to 2, and
    // the distance check below explodes the rocket in this same frame.
    transform()->set_position(transform()->position() + transform()->forward() * step);
    if ((aim - transform()->position()).magnitude() < kHitDistance) Explode(victim);
}

void ItemRocketController::Explode(GameObject* victim) {
    ItemEffects::Blast("Eff_RocketExplosion", transform()->position(), ItemEffects::kRocketEffectSeconds);
    // Takes back the mark set by LockAndFire, whether or not the item has a damage value.
    BulletTargets::UnlockVictim(victim, kLockAlert);
    float damage = 0;
    if (DesignValue(damage)) BulletTargets::HitVictim(victim, damage, thrower.ID, true);
    isStartFire = false;
    world().Destroy(gameObject());
}
