/*
 * Lays a drop's coins on one spot and pays them out singly. DropGold spawns the coins, each turned
 * differently, and stops at the first that fails to appear; CollisionEnter later runs on one coin,
 * adds its gold to the match reward, shows the pickup and destroys the coin.
 */
#include "combat/items/GoldDropController.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progression/RewardDataController.h"

void GoldDropController::DropGold(engine::Vector3 position, int goldValue) {
    engine::World& world = engine::World::CurrentOrFail();
    for (int i = 0; i < goldValue; ++i) {
        engine::GameObject* coin = world.Instantiate(kTemplate);
        if (!coin) return;  // logged by the engine
        coin->transform()->set_position(position);
        // The coins share one position and differ by their turn alone: 0 degrees for the first, 70
        // for the second, 140 for the third.
        coin->transform()->set_rotation(
            engine::Quaternion::Euler({0, kDegreesPerCoin * static_cast<float>(i), 0}));
    }
}

void GoldDropController::CollisionEnter(engine::GameObject* obj) {
    CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj);
    if (!fighter || !fighter->isMine || collected_) return;
    // Set before the payout, so that a further contact on the same coin pays nothing.
    collected_ = true;
    RewardDataController::Instance()->currentRewardInMatch.GoldEarned += 1;
    AudioController::Instance()->PlaySound("snd_goldCollect");
    engine::GameObject* main = Extension::GetChildByName(gameObject(), "Main");
    engine::Vector3 at = (main ? main : gameObject())->transform()->position();
    EffectController::CreateEffect("Eff_PickItem", at, nullptr, 1, 0.5f);
    world().Destroy(gameObject());
}
