#pragma once

class CharacterControllerInMatch;

// The local player's own fighter of the running battle; none outside a battle.
struct OwnFighter {
    static CharacterControllerInMatch* Get();
};
