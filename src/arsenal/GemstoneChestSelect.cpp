/*
 * Shows a gemstone chest on its card and opens it, paid or free. Set fills the card from the chest
 * data and chooses the button, and both buttons end in OpenChest, which checks, draws, pays, adds
 * the gemstone and restarts the free timer before it shows the opening. The display runs in nested
 * callbacks: the opening panel first, then the congratulation dialog, and after it the refresh of
 * the gemstone panel and the next tutorial step.
 */
#include "arsenal/GemstoneChestSelect.h"

#include <vector>

#include "arsenal/ArsenalParts.h"
#include "arsenal/GemstoneDialog.h"
#include "arsenal/GetGemstonePanel.h"
#include "arsenal/OpenBoxPanel.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Console.h"
#include "progression/CurrencyController.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

// One signal shared by the cards and held per world, so a listener need not know which card was
// opened.
engine::WorldLocal<engine::Signal<>> GemstoneChestSelect::freeOpened;

namespace {

using TutorialID = TutorialDataController::TutorialID;

}  // namespace

void GemstoneChestSelect::Set(const std::shared_ptr<GemstoneChestData>& chest) {
    gemstoneChestData = chest;
    // With a null chest the card keeps its last look, while Update and OpenChest do nothing.
    if (!chest) return;
    AssignObjects& a = assignObjects;
    if (ui::Text* t = a.name.get()) t->set_text(ArsenalParts::Term(chest->Name));
    // A design with fewer than two levels shows the levels it has.
    const auto& levels = chest->GemstoneLevels;
    // Levels 1 and 3 give "1-3", a single level 2 gives "2", and an empty list leaves nothing
    // after "Lv".
    std::string range = levels.empty() ? "" : std::to_string(levels.front());
    if (levels.size() >= 2) range += "-" + std::to_string(levels[1]);
    if (ui::Text* t = a.description.get())
        t->set_text(ArsenalParts::Term("Gemstone") + " <color=#FFE800FF> Lv" + range + "</color>");
    if (ui::Text* t = a.price.get()) t->set_text(std::to_string(chest->Price));
    if (ui::Image* i = a.chestIcon.get()) i->set_sprite(ui::Sprite::Load(chest->ID + "_Icon"));
    if (ui::Image* i = a.priceCurrencyIcon.get()) i->set_sprite(ui::Sprite::Load(chest->PriceCurrencyCode));
    if (ui::Text* t = a.timeToFree.get())
        t->set_text(ArsenalParts::FreeInText(chest->TimeRemainingToFreeOpen, " "));
    // Both are switched off before one is switched on, so a card that is set again does not keep
    // the button of its earlier state.
    ArsenalParts::SetActive(a.openButton, false);
    ArsenalParts::SetActive(a.openFreeButton, false);
    const bool neverFree = chest->TimeToFree == -1;
    const bool free = !neverFree && chest->TimeRemainingToFreeOpen <= 0;
    ArsenalParts::SetActive(free ? a.openFreeButton : a.openButton, true);
    ArsenalParts::SetActive(a.timeToFree.get(), !neverFree && !free);
    if (engine::GameObject* b = a.openButton.get()) b->set_name("Open_" + chest->ID);
    if (engine::GameObject* b = a.openFreeButton.get()) b->set_name("OpenFree_" + chest->ID);
}

void GemstoneChestSelect::Update() {
    // Changes the text alone; which button shows is settled in Set.
    if (const GemstoneChestData* chest = gemstoneChestData.get())
        if (ui::Text* t = assignObjects.timeToFree.get())
            t->set_text(ArsenalParts::FreeInText(chest->TimeRemainingToFreeOpen, " "));
}

void GemstoneChestSelect::OpenChestByCurrency() {
    OpenChest(false);
}

void GemstoneChestSelect::OpenChestFree() {
    // Captured in place of the bare pointer, as the card may be destroyed before the video ends.
    engine::Ref<GemstoneChestSelect> self = this;
    ArsenalParts::OpenFreeAfterVideo(
        *TutorialController::currentTutorialID == TutorialID::Tutorial_GetGemstone, [self] {
            if (GemstoneChestSelect* card = self.get()) card->OpenChest(true);
        });
}

void GemstoneChestSelect::OpenChest(bool isOpenFree) {
    const std::shared_ptr<GemstoneChestData> chest = gemstoneChestData;
    if (!chest) return;
    CurrencyController* currency = CurrencyController::Instance();
    if (isOpenFree) {
        if (chest->TimeRemainingToFreeOpen > 0) return;
        // Raised before the timer is restarted below, so a listener that reads the timer at once
        // still finds 0 or less remaining.
        freeOpened->Raise();
    } else if (currency->GetCurrencyByCode(chest->PriceCurrencyCode) < chest->Price) {
        ArsenalParts::ShowNotEnoughCurrency(chest->PriceCurrencyCode);
        return;
    }
    // The paid path gets here only after the balance check, so an open refused for lack of
    // currency leaves the tutorial as it is.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_GetGemstone) {
        if (GemstoneDialog* dialog = GemstoneDialog::Find()) dialog->ShowGemstonePage();
        TutorialController::CheckAndHide(TutorialID::Tutorial_GetGemstone, true, true);
    }
    GemstoneDataController* data = GemstoneDataController::Instance();
    const std::vector<RewardDataController::RewardData> drawn = data->GetGemstoneFromChest(chest->ID);
    // Drawn before it is paid: a chest that gives nothing costs nothing.
    if (drawn.empty()) {
        engine::Debug::LogWarning("GemstoneChest: " + chest->ID +
                                  " drew no gemstone; nothing is charged. Check its table.");
        return;
    }
    if (!isOpenFree) currency->UpdateCurrencyByCode(chest->PriceCurrencyCode, -chest->Price);
    const RewardDataController::RewardData first = drawn.front();
    data->AddGemstone(first.RewardID, first.Quantity);
    // A paid open with time left keeps the running countdown; the timer starts anew only once it
    // has run out.
    if (chest->TimeRemainingToFreeOpen <= 0) data->SetDateTimeToOpenGemstoneChestFree(chest->ID);
    OpenBoxPanel::Instance()->Show(chest->ID, chest->Name, [first] {
        DialogController::ShowCongratulationDialog(
            CongratulationDialogType::GotGemstone, std::vector<RewardDataController::RewardData>{first}, [] {
                if (OpenBoxPanel* open = OpenBoxPanel::Find()) open->Close();
                if (GetGemstonePanel* panel = GetGemstonePanel::Find()) panel->FirstSet();
                if (!TutorialDataController::Instance()->IsTutorialDone(
                        TutorialID::Tutorial_SelectGemstoneToSet))
                    TutorialController::Show(TutorialID::Tutorial_BackToGemstoneManagerFromGetGemstone, -1,
                                             -1);
            });
    });
    // Comes after the gemstone is added and the timer handled, so the alert is worked out from the
    // new state.
    if (GemstoneDialog* dialog = GemstoneDialog::Find()) dialog->CheckAlert();
}
