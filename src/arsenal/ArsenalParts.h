#pragma once

#include <functional>
#include <string>

#include "arsenal/ArsenalMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ui {
class Graphic;
}

// Small steps the arsenal screens share.
class ArsenalParts {
public:
    // The text of a localisation term.
    static std::string Term(const std::string& term);
    // A float in general format with up to 7 significant digits, in the device culture.
    static std::string General(float value);
    // A float in its shortest form, in the device culture.
    static std::string Shortest(float value);
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
    static void SetActive(ui::Graphic* graphic, bool on);
    // The effect template placed at the origin of the menu show's effect root; none without a menu.
    static engine::GameObject* Effect(ArsenalMenu::ShowKind show, const std::string& effect, float scale);
    static void PlaySound(const std::string& sound, float volume = -1);
    // "NotEnoughCurrencyDialog" for that currency code.
    static void ShowNotEnoughCurrency(const std::string& currencyCode);
    // Two-digit hours, minutes and seconds, in red after the term "Free in".
    static std::string FreeInText(int secondsRemaining, const std::string& tail = "");
    // A free open of a box or chest: after a rewarded video when the advert settings ask for one (unless
    // `skipVideo`); a video without its reward shows the failure alert and opens nothing.
    static void OpenFreeAfterVideo(bool skipVideo, std::function<void()> open);
    // The primary pointer went down this frame, anywhere (mouse button 0 or a touch).
    static bool PressedAnywhere();
};
