#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

// One fighter's card on the zombie-match screen: icon, name, health, score, the dead mark and the badge of
// places 1 and 2.
class PlayerInfoInZombieMatch : public engine::Component {
    ENGINE_CLASS(PlayerInfoInZombieMatch, engine::Component)

public:
    struct AssignObjects {
        engine::Ref<ui::Image> playerIcon;
        engine::Ref<ui::Image> healthBar;
        engine::Ref<ui::Text> playerName;
        engine::Ref<ui::Text> playerScore;
        engine::Ref<ui::Image> rank;
        engine::Ref<ui::Image> dead;
    };

    AssignObjects assignObjects;
    std::shared_ptr<CharacterDataController::CharacterDataInMatch> playerData;
    std::string playerID;

    void Set(const std::string& playerID);
    void SetInfo();
};
