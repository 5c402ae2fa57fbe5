/*
 * Shows one game mode and passes its ID to the battle dialog when clicked. The click does not
 * touch the highlight here; that changes when SetSelected is called.
 */
#include "match/setup/ListGameModeItem.h"

#include "match/setup/GoToBattleDialog.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

// data must not be null: its Name is read as soon as there is a label.
void ListGameModeItem::Set(std::shared_ptr<MatchDataController::GameModeBaseData> data) {
    gameModeData = std::move(data);
    if (ui::Text* t = gameModeName.get())
        t->set_text(localization::LocalizationManager::GetTermTranslation("Gamemodes/" + gameModeData->Name));
}

void ListGameModeItem::SetSelected(bool isSelected) {
    if (engine::GameObject* on = activeIcon.get()) on->SetActive(isSelected);
    if (engine::GameObject* off = inActiveIcon.get()) off->SetActive(!isSelected);
}

void ListGameModeItem::OnClick() {
    if (!gameModeData) return;
    if (auto* dialog = world().FindObjectOfType<GoToBattleDialog>())
        dialog->SetSelectedGameMode(gameModeData->ID);
}
