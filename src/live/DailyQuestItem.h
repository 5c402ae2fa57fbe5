#pragma once

#include <memory>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyQuestDataController.h"

// One quest of the day: its progress, its rewards and the button of its state (go, claim or done).
class DailyQuestItem : public engine::Component {
    ENGINE_CLASS(DailyQuestItem, engine::Component)

    // A quest's Go asks for the match setup, which the menu opens.
    static engine::WorldLocal<engine::Signal<>> matchSettingsAsked;

    std::string dailyQuestID;
    std::shared_ptr<DailyQuestDataController::DailyQuestData> dailyQuestData;
    bool isCompleted = false;
    engine::Ref<ui::Text> point;
    engine::Ref<ui::Text> name;
    engine::Ref<ui::Text> description;
    engine::Ref<ui::Text> progressValue;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> progressBar;
    engine::Ref<engine::GameObject> listRewardRoot;
    engine::TemplatePtr rewardItem;
    engine::Ref<engine::GameObject> goButton;
    engine::Ref<engine::GameObject> claimButton;
    engine::Ref<engine::GameObject> completeButton;

    // "" sets the row's own quest again.
    void Set(const std::string& dailyQuestID);
    void ClaimQuestReward();
    void GoButton();

    // The sprite shared by the quests and achievements of one action: "Quest" + the id from its first "_"
    // + "_Icon".
    static std::string IconOf(const std::string& id);
    // Where a quest's Go leads, tested in lower case from top to bottom.
    enum class Destination { None, MatchSettings, TreasureChest, MiniGame, ZombieLevel };
    static Destination DestinationOf(const std::string& id, std::string& zombieLevel);
};
