#pragma once

#include "arsenal/ArsenalParts.h"
#include "arsenal/WeaponBreakthroughCompleteValueItem.h"
#include "arsenal/WeaponPanelController.h"
#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "platform/engine/World.h"

// The result of a breakthrough on a weapon screen: each stat's breakthrough bonus before and now. It closes
// on any press while it shows.
template <class Kind>
class BreakThroughWeaponCompletedDialog : public DialogController {
public:
    engine::TemplatePtr pfValueItem;
    engine::Ref<engine::GameObject> valueRoot;

    void OnStart() override {
        DialogController::OnStart();
        pfValueItem = world().LoadTemplate("WeaponBreakthroughCompleteValueItem");
        Set();
    }

    void Set() {
        engine::GameObject* root = valueRoot.get();
        auto* screen = WeaponPanelController<Kind>::Find();
        if (!root || !screen || !screen->currentData) return;
        Extension::RemoveAllChild(root);
        const auto& percent = Kind::Data::Instance()->baseData.percentIncreasePerBreakthrough;
        const float perStat[] = {percent.Damage, percent.FireRate, percent.Accuracy, percent.Critical};
        const int before =
            screen->dataBeforeBreakthrough ? screen->dataBeforeBreakthrough->BreakthroughTimes : 0;
        const int now = screen->currentData->BreakthroughTimes;
        for (int s = 0; s < 4; ++s) {
            engine::GameObject* go = world().Instantiate(pfValueItem, root);
            auto* row = go ? go->template GetComponent<WeaponBreakthroughCompleteValueItem>() : nullptr;
            if (!row) continue;
            const engine::Color color = s < static_cast<int>(screen->colorsTitleOfValue.size())
                                            ? screen->colorsTitleOfValue[s]
                                            : engine::Color::white();
            row->Set(Kind::StatTitles[s], perStat[s] * static_cast<float>(before),
                     perStat[s] * static_cast<float>(now), color);
        }
    }

    // Only while it shows: a closed dialog kept inactive must not close (and rerun its follow-up) again.
    void OnUpdate() override {
        if (!isShowing) return;
        if (ArsenalParts::PressedAnywhere()) Close();
    }
};
