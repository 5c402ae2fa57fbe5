/*
 * Fills a gemstone card in its horizontal or vertical layout and handles clicks on it. Both Set
 * overloads end in the one that takes the data; the ID overload looks the gemstone up first. The
 * description is built from the gemstone's template by putting in the value and translating known
 * words. A click moves the tutorial on before it reaches the owner's callback.
 */
#include "arsenal/GemstoneInDetailController.h"

#include "arsenal/ArsenalMenu.h"
#include "arsenal/GemstoneDialog.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Button.h"
#include "progression/DataControllerSupport.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search string matches at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement that contains the searched
    // word, such as "Damage" for "Damage", is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Localized(const std::string& term) {
    return localization::LocalizationManager::GetTermTranslation(term);
}

}  // namespace

std::string GemstoneInDetailController::Description(const GemstoneData& gemstone) {
    // Works on a copy, so the template in the gemstone keeps its "<value>" mark for the next call.
    std::string text = gemstone.Description;
    // A Value of 5 with IsPercentValue set becomes a green "5%". The number is formatted by the
    // device culture.
    ReplaceAll(text, "<value>",
               "<color=" + GameContrants::Colors::Green_Hex + ">" +
                   DataControllerSupport::DeviceCulture().FormatFloat(gemstone.Value) +
                   (gemstone.IsPercentValue ? "%" : "") + "</color>");
    for (const char* word : {"Increase", "Damage", "Fire Rate", "Attack Speed", "Accuracy", "Critical",
                             "Health", "Armor", "Dodge", "Move Speed"})
        ReplaceAll(text, word, Localized(word));
    return text;
}

void GemstoneInDetailController::Set(const std::shared_ptr<GemstoneData>& gemstone, bool isHorizontal,
                                     ClickAction click) {
    // Callback, data and layout are set even for a null gemstone; only the texts and the button
    // are left untouched then.
    onClick = std::move(click);
    gemstoneData = gemstone;
    if (engine::GameObject* root = assignObjects.horizontal.root.get()) root->SetActive(isHorizontal);
    if (engine::GameObject* root = assignObjects.vertical.root.get()) root->SetActive(!isHorizontal);
    if (!gemstone) return;
    const std::string description = Description(*gemstone);
    const AssignObjects::Layout& layout = isHorizontal ? assignObjects.horizontal : assignObjects.vertical;
    // The inner cell is not interactive and has no callback, so clicks are left to the card
    // itself. It shows the quantity but no upgrade alert.
    if (GemstoneController* cell = layout.gemstoneController.get())
        cell->Set(gemstone, false, true, false, nullptr);
    if (ui::Text* name = layout.name.get()) {
        name->set_text(isHorizontal ? "<color=#FFED00FF>" + Localized(gemstone->Name) +
                                          "</color><color=#FFAE00FF> Lv " + std::to_string(gemstone->Level) +
                                          "</color>"
                                    : Localized(gemstone->Name));
    }
    if (!isHorizontal)
        if (ui::Text* level = layout.level.get()) level->set_text("Lv " + std::to_string(gemstone->Level));
    if (ui::Text* text = layout.description.get()) text->set_text(description);
    // A card without a callback, like the one in the dialog's detail view, gets a disabled button.
    if (auto* button = gameObject()->GetComponent<ui::Button>()) button->set_interactable(onClick != nullptr);
}

void GemstoneInDetailController::Set(const std::string& gemstoneID, bool isHorizontal, ClickAction click) {
    const auto gemstone = GemstoneDataController::Instance()->GetGemstoneData(gemstoneID);
    // A failed lookup is logged and the null still passed on, which switches the layout but writes
    // no texts.
    if (!gemstone)
        engine::Debug::LogWarning("GemstoneInDetailController: no gemstone \"" + gemstoneID + "\" is owned");
    Set(gemstone, isHorizontal, std::move(click));
}

void GemstoneInDetailController::OnClick() {
    if (!enableInteractive) return;
    using TutorialID = TutorialDataController::TutorialID;
    // Only a click made during this tutorial step ends it; at other times the card goes straight
    // to its callback.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_SelectGemstoneToSet) {
        TutorialController::Hide(TutorialID::Tutorial_SelectGemstoneToSet, true, true);
        if (GemstoneDialog* screen = GemstoneDialog::Find())
            Extension::WaitAndDo(
                kBackHomeTutorialDelay,
                [] {
                    // CheckMenuTutorial runs only after the wait and only if a menu exists. The
                    // hint for going back home appears just when it returns true.
                    if (ArsenalMenu* menu = ArsenalMenu::Current(); menu && menu->CheckMenuTutorial(false))
                        TutorialController::Show(TutorialID::Tutorial_BackToHomeMenuFromGemstonePanel, -1,
                                                 -1);
                },
                screen);
    }
    if (onClick) onClick(this);
}
