/*
 * Runs the gemstone screen by switching a left side (slot page or bag) and a right side (totals,
 * gemstones to place, or detail). Start builds the slot cells and later refreshes fill those same
 * cells, while the bag and the placing list are rebuilt whenever they are shown. gemstoneSelected
 * ties the sides together: a click on the left stores the cell there, and the right side acts on
 * it until DeselectAllGemstones clears it. Changes to gemstones go through GemstoneDataController,
 * and the views are then drawn again from its lists.
 */
#include "arsenal/GemstoneDialog.h"

#include <vector>

#include "arsenal/ArsenalMenu.h"
#include "arsenal/ArsenalParts.h"
#include "arsenal/GetGemstonePanel.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "core/ui/DynamicGridLayoutSize.h"
#include "platform/engine/World.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"

namespace {

using TutorialID = TutorialDataController::TutorialID;

// count is the number of cells really made, not the length of the source list. A grid without the
// size component is left alone.
void SizeGrid(engine::GameObject* grid, int count) {
    if (auto* size = grid ? grid->GetComponent<DynamicGridLayoutSize>() : nullptr) size->Set(count);
}

engine::GameObject* AddCell(engine::GameObject* parent, const char* templateName, float scale) {
    return Extension::AddChild(parent, engine::World::CurrentOrFail().LoadTemplate(templateName), scale);
}

}  // namespace

GemstoneDialog* GemstoneDialog::Find() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<GemstoneDialog>() : nullptr;
}

void GemstoneDialog::Awake() {
    // Keeps both alerts current when the badges change, not only when Show runs.
    GemstoneDataController::badgesChanged->Connect(this, [](GemstoneDialog* d) { d->CheckAlert(); });
}

void GemstoneDialog::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    Set();
}

void GemstoneDialog::Set() {
    // The cells have to exist before ShowGemstonePage, which looks them up by slot number.
    SetFirstGemstonesAtSlot();
    ShowGemstonePage();
    ShowTotalValues();
}

void GemstoneDialog::SetFirstGemstonesAtSlot() {
    gemstonesAtSlot.clear();
    // The callbacks hold the dialog through a Ref and test it at each click instead of keeping a
    // bare pointer.
    engine::Ref<GemstoneDialog> self = this;
    auto click = [self](GemstoneController* cell) {
        if (GemstoneDialog* d = self.get()) d->OnGemstoneClick(cell);
    };
    const std::pair<engine::GameObject*, GemstoneType> roots[] = {
        {assignObjects.gemstonesPage.gemstonesMainRoot.get(), GemstoneType::Main},
        {assignObjects.gemstonesPage.gemstonesExtraAttackRoot.get(), GemstoneType::ExtraAttack},
        {assignObjects.gemstonesPage.gemstonesExtraBaseRoot.get(), GemstoneType::ExtraBase}};
    // Numbers run on across the roots: with 2 holders under the Main root, those are 0 and 1, and
    // the first ExtraAttack holder is 2. ShowGemstonePage matches the Slot of a gemstone with
    // these numbers, so the order of roots and holders matters.
    int slot = 0;
    for (const auto& [root, type] : roots) {
        if (!root) continue;
        for (engine::Transform* child : root->transform()->children()) {
            engine::GameObject* holder = child->gameObject();
            // Empties the holder first, so calling this again does not stack a second cell in it.
            Extension::RemoveAllChild(holder);
            engine::GameObject* go = AddCell(holder, "Gemstone", -1);
            if (auto* cell = go ? go->GetComponent<GemstoneController>() : nullptr) {
                go->set_name("GemstoneSlot" + std::to_string(slot));
                cell->SetInfo(type, true, click);
                gemstonesAtSlot[slot] = cell;
            }
            // Counted even when no cell could be made, so the numbers after it still fit their
            // holders.
            ++slot;
        }
    }
}

void GemstoneDialog::SetTitle(const engine::Ref<ui::Text>& title, const std::string& term) {
    if (ui::Text* t = title.get()) t->set_text(ArsenalParts::Term(term));
}

void GemstoneDialog::ShowGemstonePage() {
    AssignObjects& a = assignObjects;
    SetTitle(a.leftTitle, "Gemstone Page");
    ArsenalParts::SetActive(a.showGemstoneBagButton, true);
    ArsenalParts::SetActive(a.showGemstonePageButton, false);
    ArsenalParts::SetActive(a.gemstoneInBag.root, false);
    ArsenalParts::SetActive(a.gemstonesPage.root, true);
    GemstoneDataController* data = GemstoneDataController::Instance();
    if (data->listGemstoneOwns.empty()) return;
    engine::Ref<GemstoneDialog> self = this;
    // Only taken slots are filled here. A slot that lost its gemstone was already blanked by
    // RemoveGemstone on its cell.
    for (const auto& gemstone : data->listGemstoneSet) {
        auto it = gemstonesAtSlot.find(gemstone->Slot);
        // A slot number without a cell is skipped, which also covers a call made before Start has
        // built the map.
        if (it == gemstonesAtSlot.end() || !it->second) continue;
        it->second->Set(gemstone, true, false, false, [self](GemstoneController* cell) {
            if (GemstoneDialog* d = self.get()) d->OnGemstoneClick(cell);
        });
    }
}

void GemstoneDialog::ShowListGemstoneInBag() {
    AssignObjects& a = assignObjects;
    SetTitle(a.leftTitle, "Gemstone Bag");
    ArsenalParts::SetActive(a.showGemstoneBagButton, false);
    ArsenalParts::SetActive(a.showGemstonePageButton, true);
    // Clears the selection before the grid below is emptied, since gemstoneSelected may be one of
    // the bag cells about to go. It also brings the totals back on the right.
    DeselectAllGemstones();
    ArsenalParts::SetActive(a.gemstoneInBag.root, true);
    ArsenalParts::SetActive(a.gemstonesPage.root, false);
    engine::GameObject* grid = a.gemstoneInBag.listGemstoneRoot.get();
    if (!grid) return;
    Extension::RemoveAllChild(grid);
    engine::Ref<GemstoneDialog> self = this;
    int count = 0;
    for (const auto& gemstone : GemstoneDataController::Instance()->listGemstoneNotSet) {
        engine::GameObject* go = AddCell(grid, "Gemstone", kBagCellScale);
        auto* cell = go ? go->GetComponent<GemstoneController>() : nullptr;
        if (!cell) continue;
        go->set_name(gemstone->ID);
        cell->Set(gemstone, true, true, true, [self](GemstoneController* clicked) {
            if (GemstoneDialog* d = self.get()) {
                // A bag cell does not go through OnGemstoneClick: Set marks it isSet as well, so
                // that path would treat it as placed and offer Replace and Remove.
                d->gemstoneSelected = clicked;
                d->ShowGemstoneDetail(false);
            }
        });
        ++count;
    }
    SizeGrid(grid, count);
}

// Exactly the root equal to shown stays on; a null shown matches none, so the right side goes
// blank.
void GemstoneDialog::ShowRight(engine::GameObject* shown) {
    AssignObjects& a = assignObjects;
    for (engine::GameObject* root :
         {a.totalValues.root.get(), a.listGemstoneToSet.root.get(), a.gemstoneDetail.root.get()})
        if (root) root->SetActive(root == shown);
}

void GemstoneDialog::ShowTotalValues() {
    AssignObjects& a = assignObjects;
    ArsenalParts::SetActive(a.backButton, false);
    SetTitle(a.rightTitle, "Total Values");
    ShowRight(a.totalValues.root.get());
    GemstoneDataController* data = GemstoneDataController::Instance();
    auto& t = a.totalValues;
    if (ui::Text* text = t.totalScore.get()) text->set_text(std::to_string(data->GetTotalScore()));
    const auto& v = data->totalValuesGet;
    // Pairs each text with its total so that one loop formats them. The values get their percent
    // sign as they stand, with no factor applied.
    const std::pair<ui::Text*, float> totals[] = {
        {t.damage.get(), v.Damage},       {t.attackSpeed.get(), v.AttackSpeed},
        {t.accuracy.get(), v.Accuracy},   {t.critical.get(), v.Critical},
        {t.health.get(), v.Health},       {t.armor.get(), v.Armor},
        {t.moveSpeed.get(), v.MoveSpeed}, {t.dodge.get(), v.Dodge}};
    for (const auto& [text, value] : totals)
        if (text) text->set_text("+" + ArsenalParts::Shortest(value) + "%");
}

void GemstoneDialog::ShowListGemstoneToSet() {
    AssignObjects& a = assignObjects;
    ArsenalParts::SetActive(a.backButton, true);
    SetTitle(a.rightTitle, "Gemstones Can Set");
    ShowRight(a.listGemstoneToSet.root.get());
    engine::GameObject* grid = a.listGemstoneToSet.listGemstoneRoot.get();
    if (!grid) return;
    Extension::RemoveAllChild(grid);
    // The type of the selected cell decides what is listed, whether its slot is empty or its
    // gemstone is being replaced. With no selection it falls back to Main.
    const GemstoneType type = gemstoneSelected ? gemstoneSelected->gemstoneType : GemstoneType::Main;
    const auto fitting = GemstoneDataController::Instance()->GetListGemstoneNotSetByType(type);
    ArsenalParts::SetActive(a.listGemstoneToSet.noGemstoneToSetAlert, fitting.empty());
    engine::Ref<GemstoneDialog> self = this;
    int count = 0;
    for (const auto& gemstone : fitting) {
        engine::GameObject* go = AddCell(grid, "GemstoneInDetail", -1);
        auto* card = go ? go->GetComponent<GemstoneInDetailController>() : nullptr;
        if (!card) continue;
        go->set_name("Set_" + gemstone->ID);
        card->Set(gemstone, true, [self](GemstoneInDetailController* clicked) {
            if (GemstoneDialog* d = self.get()) d->OnGemstoneToSetClick(clicked);
        });
        ++count;
    }
    SizeGrid(grid, count);
}

// isInGemstoneSet tells a placed gemstone from one in the bag. A placed one gets Replace and
// Remove and no upgrade button; one in the bag gets exactly one button of the upgrade pair.
void GemstoneDialog::ShowGemstoneDetail(bool isInGemstoneSet) {
    AssignObjects& a = assignObjects;
    ArsenalParts::SetActive(a.backButton, true);
    SetTitle(a.rightTitle, "Gemstone Detail");
    ShowRight(a.gemstoneDetail.root.get());
    auto& d = a.gemstoneDetail;
    const auto gemstone = gemstoneSelected ? gemstoneSelected->gemstoneData : nullptr;
    if (GemstoneInDetailController* card = d.gemstone.get()) card->Set(gemstone, false, nullptr);
    ArsenalParts::SetActive(d.replaceButton, isInGemstoneSet);
    ArsenalParts::SetActive(d.removeButton, isInGemstoneSet);
    if (!gemstone) return;
    // A quantity of 3 at a price of 5 reads (3/5) with the 3 in red and shows canNotUpgradeButton;
    // 5 at a price of 5 turns green and shows upgardeButton.
    const bool enough = gemstone->Quantity >= gemstone->PriceForNextUpgrade;
    const std::string text =
        "(<color=" + (enough ? GameContrants::Colors::Green_Hex : GameContrants::Colors::Red_Hex) + ">" +
        std::to_string(gemstone->Quantity) + "</color>/" + std::to_string(gemstone->PriceForNextUpgrade) +
        ")";
    if (ui::Text* t = d.upgradeCurrentRequireValue.get()) t->set_text(text);
    if (ui::Text* t = d.canNotUpgradeCurrentRequireValue.get()) t->set_text(text);
    ArsenalParts::SetActive(d.upgardeButton, !isInGemstoneSet && enough);
    ArsenalParts::SetActive(d.canNotUpgradeButton, !isInGemstoneSet && !enough);
}

// The click action of slot cells. The cell is stored before the right side changes, because both
// views read gemstoneSelected.
void GemstoneDialog::OnGemstoneClick(GemstoneController* cell) {
    gemstoneSelected = cell;
    if (cell && cell->isSet)
        ShowGemstoneDetail(true);
    else
        ShowListGemstoneToSet();
}

void GemstoneDialog::OnGemstoneToSetClick(GemstoneInDetailController* card) {
    GemstoneController* slot = gemstoneSelected.get();
    if (!slot || !card || !card->gemstoneData) return;
    // When replacing, the old gemstone leaves the slot before the new one goes in.
    if (slot->isSet) slot->RemoveGemstone();
    GemstoneDataController* data = GemstoneDataController::Instance();
    // Looked up again by ID after the removal; if nothing is found, no gemstone is placed and the
    // slot stays empty.
    if (const auto gemstone = data->GetGemstoneData(card->gemstoneData->ID))
        data->SetGemstoneToSlot(*gemstone, GetSlotOfGemstone(slot));
    // This draws the new gemstone into its cell, since SetGemstoneToSlot is given only the slot
    // number. The selection is dropped afterwards.
    ShowGemstonePage();
    DeselectAllGemstones();
    ShowTotalValues();
    ArsenalParts::PlaySound("snd_getReward_2");
}

// Searches the map by cell, because a cell does not store its slot number. A cell outside the map
// yields 0, which is also the number of a real slot, so pass only cells from gemstonesAtSlot.
int GemstoneDialog::GetSlotOfGemstone(GemstoneController* cell) {
    for (const auto& [slot, holder] : gemstonesAtSlot)
        if (holder.get() == cell) return slot;
    return 0;
}

// Takes the highlight off the slot cells and ends the selection, then returns the right side to
// the totals. Bag cells are not in this map.
void GemstoneDialog::DeselectAllGemstones() {
    for (auto& [_, cell] : gemstonesAtSlot)
        if (cell) cell->Deselected();
    gemstoneSelected = nullptr;
    ShowTotalValues();
}

void GemstoneDialog::BackToTotalValues() {
    DeselectAllGemstones();
    ShowTotalValues();
}

void GemstoneDialog::ReplaceButtonOnClick() {
    ShowListGemstoneToSet();
}

void GemstoneDialog::RemoveGemstoneButtonOnClick() {
    GemstoneController* cell = gemstoneSelected.get();
    if (!cell || !cell->isSet) return;
    // The cell updates the data controller and blanks itself, so only the totals need drawing
    // again.
    cell->RemoveGemstone();
    ShowTotalValues();
}

void GemstoneDialog::UpgradeGemstoneButtonOnClick() {
    GemstoneController* cell = gemstoneSelected.get();
    // Bag cells pass the isSet test too, because GemstoneController::Set marks any cell it fills.
    if (!cell || !cell->isSet || !cell->gemstoneData) return;
    // The returned string goes into the reward as its ID. An empty one skips the congratulation,
    // but the bag is rebuilt in both cases.
    const std::string upgraded = GemstoneDataController::Instance()->UpgradeGemstone(cell->gemstoneData->ID);
    if (!upgraded.empty())
        DialogController::ShowCongratulationDialog(
            CongratulationDialogType::GotGemstone,
            std::vector<RewardDataController::RewardData>{{upgraded, 1}});
    // Rebuilding removes the old bag cells, so cell must not be used past this point.
    ShowListGemstoneInBag();
    DeselectAllGemstones();
}

void GemstoneDialog::ShowGetGemstonePanel() {
    if (GetGemstonePanel* panel = GetGemstonePanel::Find()) panel->Show();
}

void GemstoneDialog::CheckAlert() {
    GemstoneDataController* data = GemstoneDataController::Instance();
    ArsenalParts::SetActive(assignObjects.alerts.getGemstone, data->IsCanOpenAnyGemstoneChest());
    ArsenalParts::SetActive(assignObjects.alerts.upgradeGemstone, data->IsCanUpgradeAnyGemstone());
}

void GemstoneDialog::Show() {
    CheckAlert();
    TutorialController::HideCurrentTutorial(true, false);
    // CheckTutorial runs after the wait, so it judges the bag and the tutorial progress as they
    // are then, not as they were when Show was called.
    Extension::WaitAndDo(
        kTutorialDelay, [this] { CheckTutorial(); }, this);
    ShowGemstonePage();
    if (engine::Animator* a = animator.get()) a->Play("Show");
}

void GemstoneDialog::Close() {
    if (engine::Animator* a = animator.get()) a->Play("Close");
    TutorialController::HideCurrentTutorial(true, false);
    Extension::WaitAndDo(
        kMenuTutorialDelay,
        [] {
            // The menu is looked up when the wait ends, not when Close is called, and a missing
            // one is skipped.
            if (ArsenalMenu* menu = ArsenalMenu::Current()) menu->CheckMenuTutorial(true);
        },
        this);
}

// Shows at most one hint. Getting a gemstone comes first; after that, hints go on until
// Tutorial_SelectGemstoneToSet is done.
void GemstoneDialog::CheckTutorial() {
    auto done = [](TutorialID id) { return TutorialDataController::Instance()->IsTutorialDone(id); };
    if (!done(TutorialID::Tutorial_GetGemstone)) {
        TutorialController::Show(TutorialID::Tutorial_ShowGetGemstonePanel, -1, -1);
        return;
    }
    if (done(TutorialID::Tutorial_SelectGemstoneToSet)) return;
    const auto& bag = GemstoneDataController::Instance()->listGemstoneNotSet;
    // Placing needs a gemstone in the bag, so an empty bag leads back to the hint for getting one.
    if (bag.empty()) {
        TutorialController::Show(TutorialID::Tutorial_ShowGetGemstonePanel, -1, -1);
        return;
    }
    // The first bag gemstone decides which slot type is pointed at: with an ExtraBase in front,
    // the ExtraBase slot step is shown. GemstoneController::OnClick carries on from there to
    // Tutorial_SelectGemstoneToSet.
    switch (bag.front()->Type) {
        case GemstoneType::Main:
            TutorialController::Show(TutorialID::Tutorial_SelectGemstoneSlotToSet_Main, -1, -1);
            break;
        case GemstoneType::ExtraAttack:
            TutorialController::Show(TutorialID::Tutorial_SelectGemstoneSlotToSet_ExtraAttack, -1, -1);
            break;
        case GemstoneType::ExtraBase:
            TutorialController::Show(TutorialID::Tutorial_SelectGemstoneSlotToSet_ExtraBase, -1, -1);
            break;
    }
}
