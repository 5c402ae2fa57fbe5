#pragma once

class CharacterControllerInMatch;

// The local player's own fighter of the running battle, by the current game mode: the match controller's in
// a PvP match, the scene's training fighter in the training level. The zombie mode gives its own once its
// controller exists; until then none.
struct OwnFighter {
    static CharacterControllerInMatch* Get();
};
