#pragma once

#include "platform/engine/Component.h"

// The PvP bot brain. Its presence on a fighter's object makes the fighter a bot; for now it holds only what
// the fighter reads of it.
class CharacterAIController : public engine::Component {
    ENGINE_CLASS(CharacterAIController, engine::Component)
public:
    // The fighter keeps attacking while this is set.
    bool isStartAttack = false;
    // The bot's aim error, set by the match when it creates the bot.
    float deflectionValue = 3.5f;
};
