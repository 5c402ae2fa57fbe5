/*
 * Declares the VIP dialog: references to its objects, the selected level and the methods that
 * redraw them. Register fills assignObjects when the dialog is built, and each showing starts
 * again from the player's own level through Set.
 */
#pragma once

#include <vector>

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RewardDataController.h"

// The player's VIP progress, the daily reward and benefits of each level, and the daily claim.
class VIPDialog : public DialogController {
    // The buttons call these two by name, so a rename must also change the strings in Register.
    ENGINE_CLASS_METHODS(VIPDialog, DialogController, ENGINE_METHOD(ClaimReward),
                         ENGINE_METHOD(TopUpButtonOnClick))

    class AssignObjects {
    public:
        engine::Ref<ui::Text> currentVIP;
        engine::Ref<ui::Text> nextVIP;
        engine::Ref<ui::Text> topUpValue;
        // Shown in turn with maxVIP, which takes its place at the top level.
        engine::Ref<engine::GameObject> progress;
        engine::Ref<engine::GameObject> maxVIP;
        engine::Ref<ui::Image> progressBar;
        engine::Ref<engine::GameObject> listRewardRoot;
        engine::Ref<engine::GameObject> claimButton;
        engine::Ref<engine::GameObject> claimedButton;
        engine::Ref<engine::GameObject> notReachButton;
        // One per level, named "<prefix>_<level>", each with an "Icon" image.
        std::vector<engine::Ref<engine::GameObject>> vipButton;
        // Line j shows entry j of the level's ListBenefit.
        std::vector<engine::Ref<ui::Text>> benefit;
    };

    static constexpr float kRewardScale = 0.95f;

    AssignObjects assignObjects;
    // Zero-based: index 0 is level 1.
    int currentVIPIndex = 0;
    // The selected level's rewards, empty when the table has no such level.
    std::vector<RewardDataController::RewardData> listReward;

    void OnShowDialog() override { Set(); }
    void Set();
    void SetVIPProgress();
    void SetVIPDetail();
    void SetVIPButton();
    void ClaimReward();
    void VIPButtonOnClick(engine::GameObject* vipButton);
    void TopUpButtonOnClick();

    static void Register(engine::Resources& into);
};
