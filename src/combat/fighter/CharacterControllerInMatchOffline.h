#pragma once

#include "combat/fighter/CharacterControllerInMatch.h"

// The local fighter of an offline match: the base fighter, sending nothing.
class CharacterControllerInMatchOffline : public CharacterControllerInMatch {
    ENGINE_CLASS(CharacterControllerInMatchOffline, CharacterControllerInMatch)
public:
    // Set on a template to try a fighter without its start.
    bool isTesting = false;

    void OnStart() override {
        if (!isTesting) CharacterControllerInMatch::OnStart();
    }
};
