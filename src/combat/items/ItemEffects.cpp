/*
 * Gives an explosion its effect, camera shake and sound in one call, and leaves damage to the
 * caller.
 */
#include "combat/items/ItemEffects.h"

#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "platform/engine/World.h"

void ItemEffects::Blast(const std::string& effectName, engine::Vector3 position, float effectSeconds) {
    EffectController::CreateEffect(effectName, position, nullptr, 1, effectSeconds);
    engine::World& world = engine::World::CurrentOrFail();
    // A world without this camera skips the shake, and the sound still plays.
    if (engine::GameObject* camera = world.Find(kCamera))
        EffectController::Instance()->Shake(camera, kShakeSeconds, kShakeAmount, kShakeDecrease);
    AudioController::Instance()->PlaySound("snd_bombExplosion");
}
