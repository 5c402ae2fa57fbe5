#pragma once

#include <string>
#include <vector>

#include "match/controller/MatchController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

class CharacterControllerInMatch;

// The pictures and the medal every player row shows.
class PlayerRowLook {
public:
    // "<skin id>_Icon".
    static ui::Sprite SkinIcon(const CharacterDataController::CharacterData& data);
    // "achievement_rank_<rank>_icon".
    static ui::Sprite AchievementRankIcon(const CharacterDataController::CharacterData& data);
    // The flag: the country code in lower case.
    static ui::Sprite CountryFlag(const CharacterDataController::CharacterData& data);
    // The medal for places 1 and 2 of a fighter with kills, hidden otherwise.
    static void SetMedal(engine::GameObject* rankRoot, ui::Image* rankIcon,
                         const std::vector<ui::Sprite>& rankSprites, int kills, int place);
    static int KillsOf(const CharacterDataController::CharacterDataInMatch& data);
};

// A row of the in-match scoreboard.
class ListPlayerInGameMatchItem : public engine::Component {
    ENGINE_CLASS(ListPlayerInGameMatchItem, engine::Component)

    using PlayerRole = MatchController::PlayerRole;

    engine::Ref<ui::Image> imgcharacterIcon;
    engine::Ref<ui::Text> txtCharacterNameLeft;
    engine::Ref<ui::Text> txtCharacterNameRight;
    engine::Ref<ui::Image> achievementRankLeftIcon;
    engine::Ref<ui::Image> achievementRankRightIcon;
    engine::Ref<ui::Text> txtKilledCount;
    engine::Ref<engine::GameObject> rankRoot;
    engine::Ref<ui::Image> rankIcon;
    std::vector<ui::Sprite> rankSprites;
    PlayerRole playerRole = PlayerRole::Me;
    int side = 1;
    std::string playerID;
    std::shared_ptr<CharacterDataController::CharacterDataInMatch> characterData;

    // Side 1 is the left column, any other the right.
    void Set(const std::string& playerID, PlayerRole playerRole, int side);
    // Kills and medal of the fighter's record as it stands now.
    void SetInfo();

private:
    // The record of the fighter with this row's id; none when the fighter has left.
    std::shared_ptr<CharacterDataController::CharacterDataInMatch> ReadRecord() const;
};

// A row of the ready panel and of the results.
class ListPlayerInMatchOverItem : public engine::Component {
    ENGINE_CLASS(ListPlayerInMatchOverItem, engine::Component)

    using PlayerRole = MatchController::PlayerRole;

    static constexpr float kFilledAlpha = 150.0f / 255.0f;
    static constexpr float kEmptyAlpha = 60.0f / 255.0f;

    engine::Ref<engine::GameObject> mainRoot;
    engine::Ref<ui::Text> noPlayer;
    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Image> characterIcon;
    engine::Ref<ui::Text> playerName;
    engine::Ref<ui::Text> killCount;
    engine::Ref<engine::GameObject> rankRoot;
    engine::Ref<ui::Image> rankIcon;
    std::vector<ui::Sprite> rankSprites;
    engine::Ref<ui::Image> achievementRankIcon;
    engine::Ref<ui::Image> countryIcon;
    CharacterDataController::CharacterDataInMatch characterData;

    void Set(const CharacterDataController::CharacterDataInMatch& characterData, PlayerRole playerRole);
    void SetNoPlayer();

private:
    void SetBackgroundAlpha(float alpha);
};

// The pop-up of a kill by the local player ("KilledEnemyAlert") or of its death ("WereKilledEnemyAlert").
class KilledEnemyAndDeadAlert : public engine::Component {
    ENGINE_CLASS(KilledEnemyAndDeadAlert, engine::Component)

    static constexpr float kSecondsShown = 4;

    struct AssignObjects {
        engine::Ref<ui::Text> enemyName;
        engine::Ref<ui::Text> expEarn;
        engine::Ref<ui::Text> goldEarn;
    };
    AssignObjects assignObjects;

    void SetKilledEnemy(const std::string& enemyName, float expEarned, int goldEarned);
    void SetDead(const std::string& enemyName);

private:
    void PlayAndDestroy();
};

// A waiting-room row; no screen uses it.
class ListPlayerInRoomItem : public engine::Component {
    ENGINE_CLASS(ListPlayerInRoomItem, engine::Component)

    engine::Ref<ui::Text> txtPlayerName;
    engine::Ref<ui::Image> characterIcon;

    void Set(const CharacterDataController::CharacterData& characterData, engine::Color nameColor);
};

// A list without behaviour; no screen uses it.
class ListPlayersInGameplay : public engine::Component {
    ENGINE_CLASS(ListPlayersInGameplay, engine::Component)
};

// A live row of a fighter; no screen uses it.
class ListPlayersItemInGameplay : public engine::Component {
    ENGINE_CLASS_METHODS(ListPlayersItemInGameplay, engine::Component, ENGINE_METHOD(SetInfo))

    static constexpr float kFirstRefresh = 0.1f;
    static constexpr float kRefreshPeriod = 0.2f;

    engine::Ref<ui::Image> playerIconImg;
    engine::Ref<ui::Text> playerNameTxt;
    engine::Ref<ui::Image> healthBarImg;
    engine::Ref<ui::Text> positionTxt;
    engine::Ref<ui::Text> KDATxt;
    engine::Ref<CharacterControllerInMatch> characterController;

    // Position and kda are not read.
    void Set(CharacterControllerInMatch* characterController, int position, const std::string& kda);
    void SetInfo();
};
