/*
 * Shows one level in the zombie selection dialog and opens its details on a click. Set fills the
 * button from its level record, Select keeps the highlight on a single button, and OnClick passes
 * the level id on to the dialog.
 */
#include "zombie/ZombieLevelSelectionButton.h"

#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Sprite.h"
#include "progression/TutorialController.h"
#include "zombie/ZombieMatchSelectionDialog.h"

using TutorialID = TutorialDataController::TutorialID;

void ZombieLevelSelectionButton::Set(std::shared_ptr<ZombieMatchDataController::BaseData::LevelData> level) {
    levelData = std::move(level);
    if (!levelData) return;
    // Text and picture are found by names derived from the id: "Zombie_Level_Desert" gives
    // "Zombie_Level_Desert_Name" and "Zombie_Level_Desert_SelectionButton".
    if (assignObjects.levelName)
        assignObjects.levelName->set_text(
            localization::LocalizationManager::GetTermTranslation(levelData->LevelID + "_Name"));
    if (assignObjects.bg)
        assignObjects.bg->set_sprite(ui::Sprite::Load(world(), levelData->LevelID + "_SelectionButton"));
    Deselect();
}

void ZombieLevelSelectionButton::Select() {
    // Clears the other buttons first, then marks this one, which the loop may have cleared too.
    for (ZombieLevelSelectionButton* button : world().FindObjectsOfType<ZombieLevelSelectionButton>())
        button->Deselect();
    if (assignObjects.borderSelected) assignObjects.borderSelected->SetActive(true);
}

void ZombieLevelSelectionButton::Deselect() {
    if (assignObjects.borderSelected) assignObjects.borderSelected->SetActive(false);
}

void ZombieLevelSelectionButton::OnClick() {
    TutorialController::HideCurrentTutorial(true, false);
    TutorialController::CheckAndShowTutorial(TutorialID::Tutorial_FindTeamInZombieMatch);
    auto* dialog = world().FindObjectOfType<ZombieMatchSelectionDialog>(true);
    if (!dialog || !levelData) return;
    // Set before SetLevelDetail, so a newly picked level opens on Easy.
    dialog->currentDifficultMode = ZombieMatchDataController::DifficultMode::Easy;
    dialog->SetLevelDetail(levelData->LevelID);
}
