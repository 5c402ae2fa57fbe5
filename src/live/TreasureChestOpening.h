#pragma once

#include <functional>
#include <vector>

#include "core/ui/ButtonController.h"
#include "live/GiftCenterDataController.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The chest's look and its opening sequence, shared by the menu's chest panel and its dialog form.
class TreasureChestOpening {
public:
    // The steps after the video, in real time.
    static constexpr float kSecondsToOpen = 1.7f;
    static constexpr float kSecondsOpened = 0.3f;

    engine::Ref<engine::Animator> treasureChestAnimation;
    engine::Ref<ui::Image> treasureChestIcon;
    engine::Ref<engine::GameObject> openedEffect;
    engine::Ref<ButtonController> openButton;
    engine::Ref<ui::Text> textOpenButton;
    engine::Ref<engine::GameObject> blockTouch;
    GiftCenterDataController::TreasureChestBaseData rewardData;

    // The closed chest and the design record; the timer text is then refreshed every second by `host`.
    void Create(engine::Component* host);
    // The ready text, or the time left.
    void SetTimeRemaining(const std::string& readyText);
    // From the earned video to the congratulation dialog; `progress` counts the quest and achievement.
    void Open(engine::Component* host, const std::function<void()>& progress);

private:
    engine::Routine Sequence(std::function<void()> progress);
};
