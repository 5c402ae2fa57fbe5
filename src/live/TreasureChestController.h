#pragma once

#include "core/framework/Singleton.h"
#include "core/ui/ButtonController.h"
#include "platform/ui/Text.h"

// The treasure chest's timer on the menu's chest button: the seconds until the next free opening, counted
// down once a second from the stored moment minus the server time.
class TreasureChestController : public Singleton<TreasureChestController> {
    ENGINE_CLASS_METHODS(TreasureChestController, Singleton<TreasureChestController>, ENGINE_METHOD(Tick),
                         ENGINE_METHOD(ShowTreasureChestDialog))

    engine::Ref<ButtonController> treasureChestButton;
    engine::Ref<ui::Text> txtTimeRemaining;
    engine::Ref<ui::Text> txtOpen;
    // 0 or less: the chest is ready.
    int timeRemaining = 0;

    // Seconds from the server time as last fetched to the stored moment; 0 when none is stored or it has
    // passed, and (logged) when the stored text is not a moment.
    static int GetTimeRemaining();
    int getTimeRemaining();
    void TimeInterval();
    // A new cooldown of the chest's minutes from now, saved.
    void ResetTime();
    void ShowTreasureChestDialog();
    void Tick();

protected:
    void Start() override;
};
