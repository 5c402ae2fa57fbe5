#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arsenal/CharacterPanelController.h"
#include "arsenal/GemstoneDialog.h"
#include "arsenal/GetGemstonePanel.h"
#include "arsenal/GetGunFragsPanel.h"
#include "arsenal/GetSecondWeaponFragsPanel.h"
#include "arsenal/GunPanelController.h"
#include "arsenal/OpenBoxPanel.h"
#include "arsenal/SecondWeaponPanelController.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "core/ui/DialogController.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "shell/menu/MenuTest.h"

namespace arsenaltest {

// A returning player in the menu, every menu tutorial done unless a test says otherwise, with a stand-in
// for the currency prompt that another screen brings, so that its request can be read.
class ArsenalTest : public menutest::MenuTest {
protected:
    ArsenalTest() {
        engine::Resources::Global().RegisterTemplate("NotEnoughCurrencyDialog", [](engine::World& w) {
            engine::GameObject *root, *main;
            UiBuild::DialogFrame<DialogController>(w, "NotEnoughCurrencyDialog", root, main, {400, 300});
            return root;
        });
    }

    // The menu opened for a player whose stored records are `stored` (every tutorial done by default).
    void Open(std::map<std::string, std::string> stored = {}) {
        stored.emplace("TutorialData", AllMenuTutorialsDone());
        Returning(stored);
        OpenMenu();
        RunFor(0.6f);
    }

    GunPanelController* gunPanel() { return GunPanelController::Find(); }
    SecondWeaponPanelController* secondWeaponPanel() { return SecondWeaponPanelController::Find(); }
    CharacterPanelController* characterPanel() { return CharacterPanelController::Find(); }
    GemstoneDialog* gemstoneDialog() { return GemstoneDialog::Find(); }

    // The dialog of that name shown now, if any.
    engine::GameObject* Shown(const std::string& dialogName) {
        engine::GameObject* go = world().Find(dialogName);
        if (!go) return nullptr;
        auto* dialog = go->GetComponent<DialogController>();
        return dialog && dialog->isShowing ? go : nullptr;
    }
    // The parameters of the currency prompt when it shows.
    std::vector<std::string> CurrencyPrompt() {
        engine::GameObject* go = Shown("NotEnoughCurrencyDialog");
        auto* dialog = go ? go->GetComponent<DialogController>() : nullptr;
        return dialog && dialog->parameters ? *dialog->parameters : std::vector<std::string>{};
    }
    ConfirmAlertDialog* Alert() {
        engine::GameObject* go = Shown("ConfirmAlertDialog");
        return go ? go->GetComponent<ConfirmAlertDialog>() : nullptr;
    }
    static std::string AlertTitle(ConfirmAlertDialog* alert) { return Text(alert->assignObjects.title); }

    // A press and release of the primary pointer anywhere.
    void PressAnywhere() {
        engine::Input& input = engine::Input::Of(world());
        input.Press({640, 360});
        Step();
        input.Release();
        Step();
    }

    static float X(const engine::Ref<engine::GameObject>& go) {
        return ui::RectTransform::Of(go.get())->anchoredPosition().x;
    }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    // A gun's stored entry, as the service holds it.
    nlohmann::json StoredGun(const std::string& id) {
        const auto text = Stored("Guns_2.0");
        if (!text) return {};
        const nlohmann::json record = nlohmann::json::parse(*text);
        for (const auto& entry : record["ListGun"])
            if (entry["GunID"] == id) return entry;
        return {};
    }
};

}  // namespace arsenaltest
