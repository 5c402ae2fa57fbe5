#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Methods.h"

// What every bot brain has: its presence on a fighter's object makes the fighter a bot, and the fighter
// keeps attacking while its flag is set.
class FighterBrain : public engine::Component {
    ENGINE_CLASS(FighterBrain, engine::Component)

public:
    bool isStartAttack = false;
};
