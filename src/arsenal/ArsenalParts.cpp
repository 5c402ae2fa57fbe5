/*
 * Gathers the steps the arsenal screens repeat: translated and formatted text, switching objects
 * that may be missing, effects in the menu's show, sounds, and the dialogs around currency and
 * free openings. No state is kept here; the menu, the world and the service singletons are looked
 * up again on each call that needs them.
 */
#include "arsenal/ArsenalParts.h"

#include <vector>

#include "core/backend/GameContrants.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/services/AdsController.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Graphic.h"
#include "progression/DataControllerSupport.h"

std::string ArsenalParts::Term(const std::string& term) {
    return localization::LocalizationManager::GetTermTranslation(term);
}

std::string ArsenalParts::General(float value) {
    return DataControllerSupport::DeviceCulture().FormatFloat(value, 7);
}

std::string ArsenalParts::Shortest(float value) {
    return DataControllerSupport::DeviceCulture().FormatFloat(value);
}

void ArsenalParts::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ArsenalParts::SetActive(ui::Graphic* graphic, bool on) {
    // Switches the whole object that carries the graphic, so its children appear and vanish with
    // it.
    if (graphic) graphic->gameObject()->SetActive(on);
}

// Gives null when there is no menu, when the menu has no effect root for this show, or when no
// child was made, so a caller must test the result before using it.
engine::GameObject* ArsenalParts::Effect(ArsenalMenu::ShowKind show, const std::string& effect, float scale) {
    ArsenalMenu* menu = ArsenalMenu::Current();
    engine::GameObject* root = menu ? menu->EffectRoot(show) : nullptr;
    if (!root) return nullptr;
    engine::GameObject* go =
        Extension::AddChild(root, engine::World::CurrentOrFail().LoadTemplate(effect), scale);
    if (go) go->transform()->set_localPosition({0, 0, 0});
    return go;
}

void ArsenalParts::PlaySound(const std::string& sound, float volume) {
    AudioController::Instance()->PlaySound(sound, volume);
}

void ArsenalParts::ShowNotEnoughCurrency(const std::string& currencyCode) {
    DialogController::Show("NotEnoughCurrencyDialog", std::vector<std::string>{currencyCode}, nullptr, true,
                           1, false);
}

// `tail` is joined on without a space and inside the colour tag, so a caller that wants a gap puts
// it in the tail.
std::string ArsenalParts::FreeInText(int secondsRemaining, const std::string& tail) {
    return "<color=" + GameContrants::Colors::Red_Hex + ">" + Term("Free in") + " " +
           Master::ConvertSecondsToHours(secondsRemaining) + tail + "</color>";
}

// `open` either runs before this returns or is handed to the video as its reward callback and may
// run later, so whatever it captures must live that long.
void ArsenalParts::OpenFreeAfterVideo(bool skipVideo, std::function<void()> open) {
    AdsController* ads = AdsController::Instance();
    if (skipVideo || !ads->baseData.ShowAdsWhenOpenBox) {
        open();
        return;
    }
    ads->ShowRewardedVideo(std::move(open), [] {
        DialogController::ShowConfirmAlertDialog(Term("WatchVideoFailed"), Term("WatchVideoFailedToOpenBox"),
                                                 true, false, nullptr, nullptr, "Yes", "No");
    });
}

bool ArsenalParts::PressedAnywhere() {
    engine::Input& input = engine::Input::Of(engine::World::CurrentOrFail());
    return input.GetMouseButtonDown(0) || input.touchCount() > 0;
}
