#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/DialogController.h"
#include "platform/ui/Image.h"

// Shows a gift pack, opens it by itself, grants what it held with the congratulation dialog, and goes on
// with the next pack of its queue once that dialog has closed. Each pack is a new dialog (closing destroys).
class OpenGiftPackDialog : public DialogController {
    ENGINE_CLASS(OpenGiftPackDialog, DialogController)

    engine::Ref<engine::Animator> giftPackAnimation;
    engine::Ref<ui::Image> giftPackIcon;
    engine::Ref<engine::GameObject> openedEffect;
    std::string giftPackID;
    // The queue; the caller and every later dialog of the same queue share this list.
    std::shared_ptr<std::vector<std::string>> listGiftPackID = std::make_shared<std::vector<std::string>>();

    // Waits before the pack opens and after, in real time.
    static constexpr float kSecondsToOpen = 1.7f;
    static constexpr float kSecondsOpened = 0.3f;

    void Set(const std::string& giftPackID);
    // Keeps the list as the queue and shows its first pack.
    void Set(const std::shared_ptr<std::vector<std::string>>& listGiftPackID);
    void Open();

    void OnAwake() override;

private:
    engine::Routine OpenAfter(float seconds);
    engine::Routine GrantAfter(float seconds, std::vector<RewardDataController::RewardData> rewards);
};
