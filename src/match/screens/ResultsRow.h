#pragma once

#include "match/controller/MatchController.h"
#include "progression/CharacterDataController.h"

// A results row of a battle played on a level: one fighter with its role and place, or an empty row. The
// level's own row component implements it; the results screen fills the rows through it.
class ResultsRow {
public:
    virtual ~ResultsRow() = default;
    virtual void Set(const CharacterDataController::CharacterDataInMatch& characterData,
                     MatchController::PlayerRole playerRole, int rank) = 0;
    virtual void SetNoPlayer() = 0;
};
