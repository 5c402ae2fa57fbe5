#pragma once

#include <string>

#include "platform/engine/Math.h"

// What the bomb and the rocket show and play when they go off.
struct ItemEffects {
    static constexpr float kBombEffectSeconds = 2;
    static constexpr float kRocketEffectSeconds = 1;
    static constexpr const char* kCamera = "PlayerCamera";
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeAmount = 0.3f;
    static constexpr float kShakeDecrease = 1;

    // The effect at the position, the player camera's shake and the explosion sound.
    static void Blast(const std::string& effectName, engine::Vector3 position, float effectSeconds);
};
