#pragma once

#include "platform/ui/SpriteRenderer.h"
#include "zombie/ZombieController.h"

// The bomb: at death it flickers red and white ever faster and explodes 2.5 s later, hurting the fighters
// its explosion trigger touches.
class Zombie_08 : public ZombieController {
    ENGINE_CLASS(Zombie_08, ZombieController)

public:
    static constexpr float kExplodeDelay = 2.5f;
    static constexpr float kFlickStep = 0.02f;
    static constexpr float kCountdownVolume = 3;
    static constexpr float kExplosionEffectSeconds = 2, kExplosionScale = 1.3f;
    static constexpr float kDestroyAfterExplosion = 0.7f;

    // The colour holder of the child "demon_bomb".
    engine::Ref<ui::SpriteRenderer> material;
    engine::Ref<engine::GameObject> explosionColldier;
    int currentMatColor = 1;
    float timeToFlick = 0.3f;
    bool isFlick = false;

    void OnAwake() override;
    void Dead() override;
    void Flick();

private:
    void Explode();
};
