/*
 * Fills a purchase result from the dialog's text parameters, plays the reward sound and closes on
 * the next press anywhere. OnStart reads the parameters and hands them to Set, while OnUpdate
 * watches for the press once the dialog is fully open.
 */
#include "live/PurchaseCompletedDialog.h"

#include "core/framework/AudioController.h"
#include "live/LiveBuild.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "progression/DataControllerSupport.h"

void PurchaseCompletedDialog::OnStart() {
    AudioController::Instance()->PlaySound("snd_getReward");
    // With fewer than two parameters the icon and amount stay as built, and a press still closes
    // the dialog.
    if (!parameters || parameters->size() < 2) return;
    // The amount is parsed by the device's number format, so its text must be written in that same
    // format.
    const std::optional<float> value = DataControllerSupport::DeviceCulture().ParseFloat((*parameters)[1]);
    if (!value) {
        engine::Debug::LogWarning("PurchaseCompletedDialog: the amount \"" + (*parameters)[1] +
                                  "\" is no number");
        return;
    }
    Set((*parameters)[0], *value);
}

void PurchaseCompletedDialog::OnUpdate() {
    // A press during the opening does not count. closing_ is set before Close, so further presses
    // while the dialog closes do not call it again.
    if (closing_ || !isShowing || !isOpenCompleted) return;
    if (!engine::Input::Of(engine::World::CurrentOrFail()).GetMouseButtonDown(0)) return;
    closing_ = true;
    Close();
}

void PurchaseCompletedDialog::Set(const std::string& iconPath, float rewardValue) {
    LiveBuild::SetSprite(img_rewardIcon, iconPath);
    LiveBuild::SetText(txt_rewardValue, LiveBuild::Decimal(rewardValue));
}

void PurchaseCompletedDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("PurchaseCompletedDialog", [](engine::World& w) {
        engine::GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<PurchaseCompletedDialog>(w, "PurchaseCompletedDialog", root, main,
                                                                {600, 400});
        // The dialog cannot be shown twice: OnStart fills it once and closing_ is not reset.
        d->dialogOption.actionAfterClose = DialogOption::ActionAfterClose::Destroy;
        UiBuild::Label(w, "Title", main, {560, 60}, {0, 140}, "PURCHASE COMPLETED", 38);
        d->img_rewardIcon =
            UiBuild::Picture(UiBuild::Node(w, "RewardIcon", main, {120, 120}, {0, 20}), w, "");
        d->txt_rewardValue = UiBuild::Label(w, "RewardValue", main, {300, 50}, {0, -80}, "", 36);
        // Any touch closes the dialog; the button only shows where to touch.
        engine::GameObject* go = UiBuild::Node(w, "ContinueButton", main, {200, 60}, {0, -150});
        go->AddComponent<ui::Button>()->targetGraphic = UiBuild::Picture(go, w, "btn_yes");
        UiBuild::Label(w, "Text", go, {200, 60}, {}, "Continue", 26);
        return root;
    });
}
