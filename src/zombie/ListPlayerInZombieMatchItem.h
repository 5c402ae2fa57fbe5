/*
 * Declares a results row that is driven through the ResultsRow interface, either with a fighter's
 * record or as an empty place.
 */
#pragma once

#include <memory>

#include "match/controller/MatchController.h"
#include "match/screens/ResultsRow.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

// One fighter's row on the results of a zombie match, or an empty row.
class ListPlayerInZombieMatchItem : public engine::Component, public ResultsRow {
    ENGINE_CLASS(ListPlayerInZombieMatchItem, engine::Component)

public:
    using PlayerRole = MatchController::PlayerRole;
    // Alpha runs from 0 to 1, so 60 of 255 is about 0.24.
    static constexpr float kEmptyAlpha = 60.0f / 255.0f;

    engine::Ref<engine::GameObject> mainRoot;
    engine::Ref<engine::GameObject> rankRoot;
    engine::Ref<ui::Image> characterIcon;
    engine::Ref<ui::Text> playerName;
    engine::Ref<ui::Text> score;
    engine::Ref<ui::Text> noPlayer;
    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Image> rankIcon;
    engine::Ref<ui::Image> achievementRankIcon;
    engine::Ref<ui::Image> countryIcon;
    // Held by value: SetInfo reads this member and takes no record of its own, so Set has to store
    // one before SetInfo can show a fighter.
    CharacterDataController::CharacterDataInMatch characterData;

    void Set(const CharacterDataController::CharacterDataInMatch& characterData, PlayerRole playerRole,
             int rank) override;
    void SetInfo();
    void SetNoPlayer() override;
};
