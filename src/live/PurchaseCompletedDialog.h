#pragma once

#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// What a store purchase brought (parameters: the icon's sprite and the amount); a touch closes it. It
// fills when its object starts, so each showing is a new dialog.
class PurchaseCompletedDialog : public DialogController {
    ENGINE_CLASS(PurchaseCompletedDialog, DialogController)

    engine::Ref<ui::Image> img_rewardIcon;
    engine::Ref<ui::Text> txt_rewardValue;

    void OnStart() override;
    void OnUpdate() override;
    void Set(const std::string& iconPath, float rewardValue);

    static void Register(engine::Resources& into);

private:
    bool closing_ = false;
};
