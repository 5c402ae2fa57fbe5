/*
 * Shows how far the Upgrade part of each stat has grown between the panel's breakthrough snapshot
 * and its current data. OnStart loads the row template and finds the root before it calls Set,
 * which needs both.
 */
#include "arsenal/UpgradeSecondWeaponCompletedDialog.h"

#include "arsenal/ArsenalParts.h"
#include "arsenal/SecondWeaponPanelController.h"
#include "arsenal/SecondWeaponValueItemAfterUpgraded.h"
#include "core/framework/Extension.h"
#include "platform/engine/World.h"

void UpgradeSecondWeaponCompletedDialog::OnStart() {
    DialogController::OnStart();
    pfValueItem = world().LoadTemplate("SecondWeaponPanel/SecondWeaponUpgradedValueItem");
    valueRoot = Extension::GetChildByName(gameObject(), "ValueRoot");
    Set();
}

void UpgradeSecondWeaponCompletedDialog::Set() {
    engine::GameObject* root = valueRoot.get();
    auto* screen = SecondWeaponPanelController::Find();
    if (!root || !screen || !screen->currentData) return;
    // Old rows go first, so a second call to Set does not double the list.
    Extension::RemoveAllChild(root);
    using View = SecondWeaponDataController::SecondWeaponData;
    const View& now = *screen->currentData;
    // Without a snapshot a default View is the starting point. With one, a Damage.Upgrade of 12
    // now and 8 then gives a gain of 4.
    const View before = screen->dataBeforeBreakthrough ? *screen->dataBeforeBreakthrough : View{};
    // The order must match StatTitles and the panel's title colours, since one index reads all
    // three.
    const float gains[] = {
        now.Damage.Upgrade - before.Damage.Upgrade, now.AttackSpeed.Upgrade - before.AttackSpeed.Upgrade,
        now.Accuracy.Upgrade - before.Accuracy.Upgrade, now.Critical.Upgrade - before.Critical.Upgrade};
    for (int s = 0; s < 4; ++s) {
        engine::GameObject* go = world().Instantiate(pfValueItem, root);
        auto* row = go ? go->GetComponent<SecondWeaponValueItemAfterUpgraded>() : nullptr;
        if (!row) continue;
        const auto& colors = screen->colorsTitleOfValue;
        row->Set(SecondWeaponScreen::StatTitles[s], gains[s],
                 s < static_cast<int>(colors.size()) ? colors[s] : engine::Color::white());
    }
}

void UpgradeSecondWeaponCompletedDialog::OnUpdate() {
    if (!isShowing) return;
    if (ArsenalParts::PressedAnywhere()) Close();
}
