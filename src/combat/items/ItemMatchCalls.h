#pragma once

#include <functional>

#include "platform/engine/WorldLocal.h"

// What pickups tell the training level, which comes later: it sets its handler here for its world when it is
// there, and a call without a handler does nothing.
struct ItemMatchCalls {
    // The training level hears of a pickup during its pick-up tutorial (`TrainingController::PickedItem`).
    std::function<void()> pickedItem;

    static ItemMatchCalls& Get();

private:
    static engine::WorldLocal<ItemMatchCalls> current_;
};
