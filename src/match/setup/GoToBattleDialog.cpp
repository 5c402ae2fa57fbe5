/*
 * Lists the match table's modes and maps, keeps the player's choice and leads into a match.
 * OnShowDialog builds the rows first and then selects the first of each, since selecting works on
 * the built rows. A selection is also written to MatchController and MatchMatchingManager, where
 * the following dialogs and matchmaking can read it. Selecting a map only sets a target for the
 * strip of cards, and OnUpdate slides it there. A quick match passes through the shop, whose Go
 * button leads back to GoToMatch.
 */
#include "match/setup/GoToBattleDialog.h"

#include "core/framework/Extension.h"
#include "live/ShopDialog.h"
#include "match/realtime/MatchMatchingManager.h"
#include "match/setup/ListGameModeItem.h"
#include "match/setup/ListMapItem.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "progression/MatchDataController.h"
#include "progression/TutorialController.h"

using engine::GameObject;
using TutorialID = TutorialDataController::TutorialID;

namespace {

// The map entry the find-match tutorial plays on: the first behind "Random".
constexpr size_t kTutorialMapIndex = 1;

MatchDataController::BaseData& Table() {
    return MatchDataController::Instance()->baseData;
}

// One row per table entry, in table order, under a root emptied first.
template <class Item, class Entry>
void BuildRows(GameObject* root, const engine::TemplatePtr& row,
               const std::vector<std::shared_ptr<Entry>>& entries, std::vector<engine::Ref<Item>>& rows) {
    // The references go before the objects, so none is left pointing at a removed row.
    rows.clear();
    Extension::ClearAllChilds(root);
    for (const auto& entry : entries) {
        // Skipped entries leave no gap: a table of A, null, B gives rows 0 and 1, so a row's index
        // can differ from its table index.
        if (!entry) continue;
        GameObject* go = Extension::AddChild(root, row);
        auto* item = go ? go->GetComponent<Item>() : nullptr;
        if (!item) continue;
        item->Set(entry);
        rows.emplace_back(item);
    }
}

}  // namespace

void GoToBattleDialog::OnStart() {
    DialogController::OnStart();
    if (ui::Text* t = txtEnergyRequire.get()) t->set_text(std::to_string(Table().EnergyRequire));
}

void GoToBattleDialog::OnShowDialog() {
    // BuildRows makes the rows from these templates, so they are loaded before either list is set.
    pf_listMapItem = world().LoadTemplate("ListMapItem");
    pf_listGameModeItem = world().LoadTemplate("ListGameModeItem");
    // Only the start and the target are reset here. If the strip was left further along, it slides
    // back from there, because SetSelectedMap(0) starts the movement.
    firstListMapGridPositionX = kFirstListMapGridPositionX;
    newListMapGridPositionX = kFirstListMapGridPositionX;
    SetListGameMode();
    if (!listGameModeItem.empty() && listGameModeItem.front())
        SetSelectedGameMode(listGameModeItem.front()->gameModeData->ID);
    else
        engine::Debug::LogWarning("GoToBattleDialog: the match table lists no game mode; none is selected");
    SetListMap();
    SetSelectedMap(0);
}

void GoToBattleDialog::OnUpdate() {
    DialogController::OnUpdate();
    // Set by each map selection and cleared on arrival, so a resting strip costs nothing more.
    if (!selectChanged) return;
    ui::RectTransform* strip = listMapRoot ? ui::RectTransform::Of(listMapRoot.get()) : nullptr;
    if (!strip) return;
    engine::Vector2 at = strip->anchoredPosition();
    // Scaled by the frame time, so the strip moves at the same speed at any frame rate.
    const float step = kStripSpeed * world().time().deltaTime;
    if (newListMapGridPositionX < at.x) {
        at.x -= step;
        // A step that reaches or passes the target is cut back to it. From 100 towards 95 with a
        // step of 8, x becomes 92, is set to 95, and the movement ends. Without this the strip
        // would swing around the target.
        if (newListMapGridPositionX >= at.x) {
            at.x = newListMapGridPositionX;
            selectChanged = false;
        }
    } else if (newListMapGridPositionX > at.x) {
        at.x += step;
        if (newListMapGridPositionX <= at.x) {
            at.x = newListMapGridPositionX;
            selectChanged = false;
        }
    } else {
        return;
    }
    strip->set_anchoredPosition(at);
}

// Lists.

void GoToBattleDialog::SetListGameMode() {
    BuildRows(listGameModeRoot.get(), pf_listGameModeItem, Table().listGameMode, listGameModeItem);
}

void GoToBattleDialog::SetListMap() {
    BuildRows(listMapRoot.get(), pf_listMapItem, Table().listMap, listMapItems);
}

// Selection.

void GoToBattleDialog::SetSelectedGameMode(const std::string& gameModeID) {
    // Every row is cleared first, so at most one stays marked afterwards.
    for (auto& row : listGameModeItem)
        if (row) row->SetSelected(false);
    for (auto& row : listGameModeItem) {
        if (row && row->gameModeData->ID == gameModeID) {
            row->SetSelected(true);
            break;
        }
    }
    // The table holds the mode as text, so an id that names no mode must be caught before the
    // three records below are changed.
    std::optional<MatchController::GameMode> mode = MatchController::ParseGameMode(gameModeID);
    if (!mode) {
        engine::Debug::LogWarning("GoToBattleDialog: \"" + gameModeID +
                                  "\" is no game mode; the match table's mode ids must name one. The mode "
                                  "stays as it was");
        return;
    }
    // The dialog, the match and matchmaking each hold the mode, so the three are set together.
    currentGameMode = *mode;
    MatchController::currentGameMode = *mode;
    MatchMatchingManager::gameModeSelected = *mode;
}

// Checks the index and passes the card's id on to the other overload, which does the selecting. A
// bad index leaves the earlier selection as it is.
void GoToBattleDialog::SetSelectedMap(int mapIndex) {
    if (mapIndex < 0 || mapIndex >= static_cast<int>(listMapItems.size()) || !listMapItems[mapIndex]) {
        engine::Debug::LogWarning("GoToBattleDialog: no map card at " + std::to_string(mapIndex) +
                                  "; the match table must list at least one map");
        return;
    }
    SetSelectedMap(listMapItems[mapIndex]->mapData->ID);
}

void GoToBattleDialog::SetSelectedMap(const std::string& mapID) {
    for (auto& card : listMapItems)
        if (card) card->SetSelected(false);
    // An id without a card leaves currentSelectedMapItem null, while the index falls back to 0, so
    // test the pointer before using it.
    ListMapItem* card = GetMapItemByID(mapID);
    if (card) card->SetSelected(true);
    currentSelectedMapItem = card;
    currentSelectedMapItemIndex = GetMapItemIndex(mapID);
    // Sets only the target; the strip itself is moved by OnUpdate once selectChanged is true.
    newListMapGridPositionX = MapGridPositionX(firstListMapGridPositionX, currentSelectedMapItemIndex);
    currentMapID = mapID;
    MatchController::currentMapID = mapID;
    MatchMatchingManager::mapSelected = mapID;
    selectChanged = true;
}

ListMapItem* GoToBattleDialog::GetMapItemByID(const std::string& mapID) const {
    for (const auto& card : listMapItems)
        if (card && card->mapData->ID == mapID) return card.get();
    return nullptr;
}

// Gives the first match, and 0 also for an unknown id, so the result alone does not show that the
// map was found.
int GoToBattleDialog::GetMapItemIndex(const std::string& mapID) const {
    for (size_t i = 0; i < listMapItems.size(); ++i)
        if (listMapItems[i] && listMapItems[i]->mapData->ID == mapID) return static_cast<int>(i);
    return 0;
}

// Cards 0 and 1 share the starting position, and each later card moves the strip one more step to
// the left. For index 3 and a step s this gives firstX - (3s - s) = firstX - 2s.
float GoToBattleDialog::MapGridPositionX(float firstX, int mapIndex) {
    if (mapIndex <= 1) return firstX;
    return firstX - (kMapCardStep * static_cast<float>(mapIndex) - kMapCardStep);
}

void GoToBattleDialog::NextMap() {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and nothing is
    // selected. With three cards the last index is 2, and 2 < 2 stops there without wrapping
    // round.
    if (currentSelectedMapItemIndex < static_cast<int>(listMapItems.size()) - 1)
        SetSelectedMap(++currentSelectedMapItemIndex);
}

// Stops at the first card. The lowered index is passed on, and SetSelectedMap works it out again
// from the card's id.
void GoToBattleDialog::PrevMap() {
    if (currentSelectedMapItemIndex > 0) SetSelectedMap(--currentSelectedMapItemIndex);
}

// The ways in.

void GoToBattleDialog::QuickMatchButtonOnClick() {
    GameObject* go = DialogController::Show("ShopDialog", std::vector<std::string>{ShopDialog::BuffItems});
    // The match starts only when Go is pressed in the shop. WhileAlive makes that press do nothing
    // if this dialog has been destroyed meanwhile.
    if (auto* shop = go ? go->GetComponent<ShopDialog>() : nullptr)
        shop->ShowGoButton(true, engine::WhileAlive(this, [](GoToBattleDialog* d) { d->GoToMatch(); }));
    // The shop shows the Go overlay once open because this step stays current.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_FindMatch)
        TutorialController::HideCurrentTutorial(false, false);
}

void GoToBattleDialog::GoToMatch() {
    // What follows uses only statics and locals, not the dialog's members, so it can run after the
    // dialog has closed.
    CloseImmediately();
    bool offline = false;
    // In this tutorial step the match is played offline on a set map and mode, whatever the player
    // selected.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_GoToMatch) {
        TutorialController::HideCurrentTutorial(true, false);
        TutorialController::DoneTutorial(TutorialID::Tutorial_FindMatch);
        const auto& maps = Table().listMap;
        // The size is tested before the entry is read, since the table may hold fewer than two
        // maps.
        if (maps.size() > kTutorialMapIndex && maps[kTutorialMapIndex])
            MatchController::currentMapID = maps[kTutorialMapIndex]->ID;
        else
            engine::Debug::LogWarning(
                "GoToBattleDialog: the find-match tutorial plays on the match table's second map, which it "
                "lacks; it plays on the map selected");
        MatchController::currentGameMode = MatchController::GameMode::FreeKilling;
        offline = true;
    }
    // offline is true only when the tutorial branch above was taken.
    MatchMatchingManager::Instance()->QuickMatch(true, offline);
}

// Passes no arguments: the new dialog reads the map and the mode that the selection stored in
// MatchController.
void GoToBattleDialog::CreateMatch() {
    DialogController::Show("CreateMatchDialog");
}

void GoToBattleDialog::JoinMatch() {
    DialogController::Show("JoinMatchDialog");
}
