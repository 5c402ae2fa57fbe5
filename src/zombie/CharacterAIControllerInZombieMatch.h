#pragma once

#include "combat/bot/FighterBrain.h"
#include "platform/engine/Methods.h"

// The brain of a bot teammate in a zombie match: it makes its fighter a bot of the player's team. It does
// not attack on its own yet (isStartAttack stays false).
class CharacterAIControllerInZombieMatch : public FighterBrain {
    ENGINE_CLASS(CharacterAIControllerInZombieMatch, FighterBrain)

public:
    // The name the fighter templates give this brain.
    static constexpr const char* kBrainName = "CharacterAIControllerInZombieMatch";

    // Lets the fighter templates put this brain on the fighters that name it.
    static void Register();
};
