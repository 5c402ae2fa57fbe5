#pragma once

#include "combat/fighter/CharacterControllerInMatch.h"

// The player's fighter placed in the training level: the base fighter, made without a match controller. It
// marks the game mode as training before the base creation step, so its head element goes to the training
// screen, and its start sets the match going on its own.
class CharacterControllerInTraining : public CharacterControllerInMatch {
    ENGINE_CLASS(CharacterControllerInTraining, CharacterControllerInMatch)
public:
    void OnAwake() override;
    void OnStart() override;

private:
    bool attackHandlersAdded_ = false;
};
