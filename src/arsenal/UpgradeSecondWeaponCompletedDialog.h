#pragma once

#include "core/ui/DialogController.h"
#include "platform/engine/Object.h"

// What the upgrades added to each stat of the second weapon on its screen, since its breakthrough
// snapshot. It closes on any press while it shows.
class UpgradeSecondWeaponCompletedDialog : public DialogController {
    ENGINE_CLASS(UpgradeSecondWeaponCompletedDialog, DialogController)

    engine::TemplatePtr pfValueItem;
    engine::Ref<engine::GameObject> valueRoot;

    void OnStart() override;
    void OnUpdate() override;
    void Set();
};
