/*
 * Turns the end of a bomb's flight into a blast. OnAwake hangs Explosion on the arc's completion
 * callback, which the base class runs at the last point; Explosion counts the use for the local
 * thrower, shows the effect, sweeps the bomb's capsule for victims and destroys the bomb.
 */
#include "combat/items/ItemBombController.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/ItemEffects.h"
#include "combat/weapons/BulletTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"

using engine::Vector3;

void ItemBombController::OnAwake() {
    forThrowableItem.onCompleteMoveToPosition = [this] { Explosion(); };
}

void ItemBombController::Explosion() {
    if (thrower.isMine) {
        DailyQuestDataController::Instance()->IncreaseProgressDailyQuest("DailyQuest_UsingItem_Bomb", 1);
        AchievementDataController::Instance()->IncreaseProgressAchievement("Achievement_UsingItem_Bomb", 1);
    }
    ItemEffects::Blast("Eff_BombExplosion", transform()->position(), ItemEffects::kBombEffectSeconds);
    float damage = 0;
    auto* capsule = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (!capsule) world().console().Error("ItemBombController: " + itemID + " has no capsule for its blast");
    // Without a capsule or a design value just the damage is lost; the effect has already played
    // and the bomb still goes.
    if (capsule && DesignValue(damage)) {
        // A bomb at height 5 whose capsule is centred 1 up and 4 high sweeps between heights 4 and
        // 8.
        Vector3 low = transform()->position() + capsule->center() - Vector3{0, capsule->height() / 2, 0};
        Vector3 high = low + Vector3{0, capsule->height(), 0};
        auto hits = engine::Physics::Of(world()).CapsuleCastAll(low, high, capsule->radius(),
                                                                transform()->forward(), kBlastSweep);
        for (const engine::RaycastHit& hit : hits) {
            engine::GameObject* obj = hit.gameObject;
            // Sent before the team check, so friends get the message too; they are spared
            // HitVictim alone.
            obj->SendMessage(kHitMessage, engine::MessageArg(damage));
            CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj);
            if (fighter && BulletTargets::IsFriend(*fighter, thrower.ID, thrower.Team)) continue;
            BulletTargets::HitVictim(obj, damage, thrower.ID, false);
        }
    }
    world().Destroy(gameObject());
}
