#pragma once

#include "live/TreasureChestOpening.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Text.h"

// The menu's treasure-chest panel: the chest, its description and the open button that asks for a
// rewarded video first.
class OpenTreasureChestPanel : public engine::Component {
    ENGINE_CLASS_METHODS(OpenTreasureChestPanel, engine::Component, ENGINE_METHOD(SetTimeRemaining),
                         ENGINE_METHOD(SetNotification), ENGINE_METHOD(Show), ENGINE_METHOD(Close),
                         ENGINE_METHOD(Open))

    TreasureChestOpening chest;
    engine::Ref<ui::Text> description;

    void Show();
    void Close();
    void SetTimeRemaining();
    void Open();
    // Refreshes the chest reminder's bookkeeping (the menu keeps it).
    void SetNotification();

    // The reminder bookkeeping asks again after an opening.
    static engine::WorldLocal<engine::Signal<>> notificationAsked;

protected:
    void Awake() override;
};
