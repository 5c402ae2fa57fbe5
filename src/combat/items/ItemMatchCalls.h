#pragma once

#include <functional>
#include <string>

#include "platform/engine/WorldLocal.h"

// What pickups and items tell the battle screens and the training level, which are built apart: each sets
// its handler here for its world when it is there, and a call without a handler does nothing (a match
// without that screen).
struct ItemMatchCalls {
    // The in-match screen's text alert (`UIMatchController::ShowTextAlert`).
    std::function<void(const std::string& text)> showTextAlert;
    // Every item button of that id shows its new count with its alert animation (`ItemInMatchUI::Set`).
    std::function<void(const std::string& itemID)> itemPicked;
    // The power-up button shows the own fighter's new energy (`PowerUpButtonController::EnergyIncreased`).
    std::function<void()> energyIncreased;
    // The training level hears of a pickup during its pick-up tutorial (`TrainingController::PickedItem`).
    std::function<void()> pickedItem;

    static ItemMatchCalls& Get();

private:
    static engine::WorldLocal<ItemMatchCalls> current_;
};
