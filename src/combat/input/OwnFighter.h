#pragma once

class CharacterControllerInMatch;

// The local player's own fighter of the running battle, by the current game mode: the match controller's in
// a PvP match. The training and zombie modes give theirs once their controllers exist; until then none.
struct OwnFighter {
    static CharacterControllerInMatch* Get();
};
