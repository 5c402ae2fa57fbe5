/*
 * Draws one gemstone cell and passes its clicks on. SetInfo resets the cell to the empty look of a
 * type, and Set builds on it, so a filled cell starts from that same blank state. A click moves
 * the highlight to this cell, steps the tutorial on and then runs the callback the owner gave.
 * RemoveGemstone takes the gemstone out of its slot in GemstoneDataController and returns the cell
 * to the empty look.
 */
#include "arsenal/GemstoneController.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

namespace {

void Show(ui::Graphic* graphic, bool visible) {
    if (graphic) graphic->gameObject()->SetActive(visible);
}

// What differs between the types: the scale of imageRoot and the names of the two background
// sprites.
struct TypeLook {
    float scale;
    const char* background;
    const char* selected;
};

}  // namespace

// Hides the icon, texts and alert first, so a cell that held a gemstone before shows nothing of
// it. gemstoneData and isSet are left to the callers.
void GemstoneController::SetInfo(GemstoneType type, bool interactive, ClickAction click) {
    gemstoneType = type;
    enableInteractive = interactive;
    onClick = std::move(click);
    if (engine::GameObject* root = assignObjects.levelRoot.get()) root->SetActive(false);
    Show(assignObjects.bgSelected.get(), false);
    Show(assignObjects.mainIcon.get(), false);
    Show(assignObjects.levelGemstoneMain.get(), false);
    Show(assignObjects.levelGemstoneExtraAttack.get(), false);
    Show(assignObjects.levelGemstoneExtraBase.get(), false);
    Show(assignObjects.quantity.get(), false);
    if (engine::GameObject* alert = assignObjects.upgradeableAlert.get()) alert->SetActive(false);

    const TypeLook* look = nullptr;
    static constexpr TypeLook kMain{1.1f, "Gemstone_Main_BG", "Gemstone_Main_BG_Selected"};
    static constexpr TypeLook kAttack{1, "Gemstone_ExtraAttack_BG", "Gemstone_ExtraAttack_BG_Selected"};
    static constexpr TypeLook kBase{1, "Gemstone_ExtraBase_BG", "Gemstone_ExtraBase_BG_Selected"};
    switch (type) {
        case GemstoneType::Main:
            look = &kMain;
            // Set writes the level into levelTextUsing, so it has to point at the text of this
            // type before Set goes on.
            assignObjects.levelTextUsing = assignObjects.levelGemstoneMain;
            break;
        case GemstoneType::ExtraAttack:
            look = &kAttack;
            assignObjects.levelTextUsing = assignObjects.levelGemstoneExtraAttack;
            break;
        case GemstoneType::ExtraBase:
            look = &kBase;
            assignObjects.levelTextUsing = assignObjects.levelGemstoneExtraBase;
            break;
    }
    if (look) {
        if (engine::GameObject* root = assignObjects.imageRoot.get())
            root->transform()->set_localScale({look->scale, look->scale, look->scale});
        if (ui::Image* bg = assignObjects.bg.get()) bg->set_sprite(ui::Sprite::Load(look->background));
        if (ui::Image* selected = assignObjects.bgSelected.get())
            selected->set_sprite(ui::Sprite::Load(look->selected));
        Show(assignObjects.levelTextUsing.get(), true);
    }
    if (auto* button = gameObject()->GetComponent<ui::Button>()) button->set_interactable(enableInteractive);
}

void GemstoneController::Set(const std::shared_ptr<GemstoneData>& gemstone, bool interactive,
                             bool showQuantity, bool showAlertIfCanUpgrade, ClickAction click) {
    if (!gemstone) return;
    isSet = true;
    gemstoneData = gemstone;
    // SetInfo comes before the lines below because it hides the icon, quantity and alert they turn
    // on and picks the level text they fill.
    SetInfo(gemstone->Type, interactive, std::move(click));
    if (ui::Image* icon = assignObjects.mainIcon.get()) {
        icon->set_sprite(ui::Sprite::Load(gemstone->BaseID));
        Show(icon, true);
    }
    Show(assignObjects.bgSelected.get(), false);
    if (ui::Text* level = assignObjects.levelTextUsing.get())
        level->set_text(std::to_string(gemstone->Level));
    if (engine::GameObject* root = assignObjects.levelRoot.get()) root->SetActive(true);
    if (ui::Text* quantity = assignObjects.quantity.get()) {
        Show(quantity, showQuantity);
        quantity->set_text("x" + std::to_string(gemstone->Quantity));
    }
    // A cell that can't be clicked, such as the one inside a detail card, shows no background.
    Show(assignObjects.bg.get(), enableInteractive);
    // With a price of 5, a quantity of 5 lights the alert and 4 does not; showAlertIfCanUpgrade
    // false keeps it dark either way.
    if (engine::GameObject* alert = assignObjects.upgradeableAlert.get())
        alert->SetActive(showAlertIfCanUpgrade && gemstone->Quantity >= gemstone->PriceForNextUpgrade);
}

void GemstoneController::OnClick() {
    if (!enableInteractive) return;
    using TutorialID = TutorialDataController::TutorialID;
    for (TutorialID slotStep : {TutorialID::Tutorial_SelectGemstoneSlotToSet_Main,
                                TutorialID::Tutorial_SelectGemstoneSlotToSet_ExtraAttack,
                                TutorialID::Tutorial_SelectGemstoneSlotToSet_ExtraBase})
        TutorialController::CheckAndHide(slotStep, true, false);
    TutorialController::CheckAndShowTutorial(TutorialID::Tutorial_SelectGemstoneToSet);
    Selected();
    if (onClick) onClick(this);
}

void GemstoneController::Selected() {
    // The search covers this cell too, so its own highlight goes on only after the loop. Slot and
    // bag cells share one highlight this way.
    for (GemstoneController* cell : world().FindObjectsOfType<GemstoneController>()) cell->Deselected();
    Show(assignObjects.bgSelected.get(), true);
}

void GemstoneController::Deselected() {
    Show(assignObjects.bgSelected.get(), false);
}

void GemstoneController::RemoveGemstone() {
    if (!isSet) return;
    // The data controller is told first, while the ID is still at hand; clearing gemstoneData
    // earlier would lose it.
    if (gemstoneData) GemstoneDataController::Instance()->RemoveGemstoneFromSlot(gemstoneData->ID);
    gemstoneData = nullptr;
    isSet = false;
    // SetInfo takes the callback by value, so passing the member hands over a copy and the emptied
    // slot keeps its click action.
    SetInfo(gemstoneType, true, onClick);
}
