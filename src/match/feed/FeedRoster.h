#pragma once

#include <string>

class CharacterControllerInMatch;

// The fighters the feed names, found by type until the match controller keeps its own list: the own fighter
// is this device's player in the match (its record carries the player's own in-match id), a fighter by id
// is the first one whose record has that id. Dead or leaving fighters are still found until they are gone.
class FeedRoster {
public:
    static CharacterControllerInMatch* OwnFighter();
    static CharacterControllerInMatch* GetPlayerById(const std::string& characterID);
};
