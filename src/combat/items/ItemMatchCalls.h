#pragma once

#include <functional>
#include <string>

#include "platform/engine/WorldLocal.h"

// What pickups and item buttons tell the in-match screen, which comes later: it sets its handler here for
// its world when it is there, and a call without a handler does nothing (a match without that screen).
struct ItemMatchCalls {
    // The in-match screen's text alert (`UIMatchController::ShowTextAlert`).
    std::function<void(const std::string& text)> showTextAlert;

    static ItemMatchCalls& Get();

private:
    static engine::WorldLocal<ItemMatchCalls> current_;
};
