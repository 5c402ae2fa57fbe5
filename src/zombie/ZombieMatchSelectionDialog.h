#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/DialogController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "zombie/ZombieMatchDataController.h"

class ZombieLevelSelectionButton;

// The dialog in which the player picks a zombie level and a difficulty, sees its time limit, energy prices
// and the rewards its card bonus can give, and starts a solo match or a team match after a simulated team
// search. It also leads the zombie part of the tutorial.
class ZombieMatchSelectionDialog : public DialogController {
    ENGINE_CLASS_METHODS(ZombieMatchSelectionDialog, DialogController, ENGINE_METHOD(CheckTutorial),
                         ENGINE_METHOD(FoundTeam), ENGINE_METHOD(GoToSolo), ENGINE_METHOD(GoToFindTeam))

public:
    using DifficultMode = ZombieMatchDataController::DifficultMode;
    using LevelData = ZombieMatchDataController::BaseData::LevelData;

    static constexpr float kTutorialDelay = 0.7f;
    static constexpr float kFragsIconScale = 0.65f;
    static constexpr float kLoadBonusSeconds = 0.5f;
    // The simulated team search: a whole number of seconds from the low to the high, both included.
    static constexpr int kFindTeamLowSeconds = 2;
    static constexpr int kFindTeamHighSeconds = 4;
    static constexpr const char* kFindingTeam = "Finding Team...";
    // Where the level buttons stand in their list.
    static constexpr float kFirstLevelButtonY = 210;
    static constexpr float kLevelButtonStep = 130;

    struct AssignObjects {
        struct LevelDetail {
            engine::Ref<ui::Text> levelName;
            engine::Ref<ui::Text> currentDifficult;
            engine::Ref<ui::Image> levelBG;
            engine::Ref<ui::Text> maxTime;
            engine::Ref<engine::GameObject> rewardGrid;
        };
        struct DifficultModeButton {
            engine::Ref<ui::Text> title;
            engine::Ref<engine::GameObject> activeIcon;
            engine::Ref<engine::GameObject> lockIcon;
        };

        engine::Ref<engine::GameObject> levelSelectionButtonGrid;
        LevelDetail levelDetail;
        std::vector<DifficultModeButton> difficultModeButtons;
        engine::Ref<engine::GameObject> buttons;
        engine::Ref<ui::Text> unlockAtLevel;
        engine::Ref<ui::Text> energyRequireForSOLO;
        engine::Ref<ui::Text> energyRequireForTeam;
    };

    AssignObjects assignObjects;
    std::shared_ptr<LevelData> currentLevelData;
    DifficultMode currentDifficultMode = DifficultMode::Easy;
    std::map<std::string, engine::Ref<ZombieLevelSelectionButton>> listZombieLevelSelectionButtons;
    bool isFindingTeam = false;

    void OnShowDialog() override;
    void Set();
    void SetListSelectionButton();
    void CheckTutorial();
    // An empty id keeps the selected level.
    void SetLevelDetail(const std::string& levelID);
    void SetDifficultMode();
    void EnableDifficultMode(int index);
    void DisableAllDifficultMode();
    void DifficultModeSelected(int index);
    void GoToSolo();
    void GoToFindTeam();
    void FoundTeam();
    void StartMatch(int maxPlayers);

    // The selected difficulty of the selected level; none when the level lacks it or has no wave.
    const LevelData::DetailData* PlayableDetail() const;

private:
    // The shop's buff-item tab with its Go button running `go`, when the energy is there; else the energy
    // dialog.
    void OfferShop(int energyNeeded, std::function<void()> go);
    void SetRewardPreview(const LevelData::DetailData& detail);
};
