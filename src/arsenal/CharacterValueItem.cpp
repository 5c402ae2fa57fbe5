/*
 * Fills one stat row and spends a character point when its button is clicked. Set stores the stat
 * type that the click later passes to UpgradeValue, and enables the button from the points held at
 * that moment. A click ends by asking the panel to redraw, after the spend, so that it reads the
 * new data.
 */
#include "arsenal/CharacterValueItem.h"

#include "arsenal/ArsenalMenu.h"
#include "arsenal/ArsenalParts.h"
#include "arsenal/CharacterPanelController.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

void CharacterValueItem::Set(const std::string& title, float baseValue, UpgradeableTypes upgradeType,
                             int colorTitle) {
    // Indexes 0 to 3 pick a colour from colorsTitle; -1 or 4 falls outside the list and gives
    // white. The colour goes to the value and the title's background, not to the title text.
    const engine::Color color = colorTitle >= 0 && colorTitle < static_cast<int>(colorsTitle.size())
                                    ? colorsTitle[colorTitle]
                                    : engine::Color::white();
    if (ui::Text* t = txtTitle.get()) t->set_text(ArsenalParts::Term(title));
    if (ui::Text* t = txtValue.get()) {
        t->set_text(ArsenalParts::Shortest(baseValue));
        t->set_color(color);
    }
    if (ui::Image* i = imgBgTitle.get()) i->set_color(color);
    type = upgradeType;
    const bool hasPoints = CharacterDataController::Instance()->dataOnServer.Points > 0;
    if (ButtonController* b = upgradeButton.get()) {
        b->Enable(hasPoints);
        if (ui::Image* image = b->gameObject()->GetComponent<ui::Image>())
            image->set_color(hasPoints ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1});
    }
}

void CharacterValueItem::UpgradeButtonOnClick() {
    CharacterDataController* character = CharacterDataController::Instance();
    // Checked again because the button's state dates from the last Set, and the points may have
    // gone since.
    if (character->dataOnServer.Points <= 0) return;
    using TutorialID = TutorialDataController::TutorialID;
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_UpgradeCharacterPoint) {
        TutorialController::Hide(TutorialID::Tutorial_UpgradeCharacterPoint, true, false);
        // Marked done before the wait starts, so that the later CheckMenuTutorial runs with this
        // step already finished.
        TutorialController::DoneTutorial(TutorialID::Tutorial_UpgradeCharacterPoint);
        if (CharacterPanelController* panel = CharacterPanelController::Find())
            Extension::WaitAndDo(
                kBackHomeTutorialDelay,
                [] {
                    // Looked up when the delay ends, as the menu may have changed by then. The
                    // lambda captures nothing, so it does not need this row to live on.
                    ArsenalMenu* menu = ArsenalMenu::Current();
                    const bool pending = menu && menu->CheckMenuTutorial(false);
                    engine::Debug::Log("UpgradeButtonOnClick:" + std::string(pending ? "True" : "False"));
                    if (pending) TutorialController::Show(TutorialID::Tutorial_BackToHomeMenu, -1, -1);
                },
                panel);
    }
    ArsenalParts::PlaySound("snd_upgraded");
    ArsenalParts::Effect(ArsenalMenu::ShowKind::Character, "Eff_UpgradeCharacter", 0.7f);
    character->UpgradeValue(type, nullptr, nullptr);
    if (CharacterPanelController* panel = CharacterPanelController::Find()) panel->SetCharacterInfo();
}
