/*
 * Drives the training level's screen: it passes its assigned scene objects to the shared
 * ScreenParts helpers and turns button presses into calls on the fighter, the weapon picker and
 * the training. Start fills the two item lists, while the minimap waits for OwnFighterStarted,
 * since its canvas needs a fighter to follow. The fighter, the picker and the training are looked
 * up again at each use, and a missing one is passed over.
 */
#include "match/training/UITrainingController.h"

#include <algorithm>

#include "combat/fighter/CharacterControllerInTraining.h"
#include "combat/input/ItemInMatchUI.h"
#include "core/framework/Extension.h"
#include "match/screens/ScreenParts.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "match/training/TrainingController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/minimap/MapMarker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/ItemDataController.h"

using engine::GameObject;

namespace {

// Null without a training in the scene, so both callers test the result before using it.
CharacterControllerInTraining* TrainingFighter() {
    TrainingController* training = TrainingController::Find();
    return training ? training->characterController() : nullptr;
}

}  // namespace

void UITrainingController::Awake() {
    Enter(*this);
}

void UITrainingController::Start() {
    SetListItems();
    SetListItemInMatch();
}

void UITrainingController::SetListItems() {
    ScreenParts::SetBuffIcons(assignObjects.listItemRoot.get(), "UITrainingController");
}

void UITrainingController::SetListItemInMatch() {
    ScreenParts::SetItemButtons(assignObjects.listItemInMatchRoot.get(), "UITrainingController");
}

void UITrainingController::SetMiniMap() {
    CharacterControllerInTraining* own = TrainingFighter();
    // Without an own fighter the canvas keeps its target, but the markers below are still
    // coloured.
    if (own)
        if (auto* canvas = world().FindObjectOfType<minimap::MapCanvas>(true))
            canvas->set_target(own->transform());
    // The team is read from the match data and not from the own fighter, which may be missing;
    // that data must be set before this runs.
    const int ownTeam = CharacterDataController::Instance()->currentCharacterDataInMatch->Team;
    // One pass over the fighters found now: one that joins later is not coloured until the next
    // call.
    for (CharacterControllerInTraining* fighter : world().FindObjectsOfType<CharacterControllerInTraining>())
        if (fighter->mapMarker)
            fighter->mapMarker->set_color(fighter->data->Team == ownTeam ? GameContrants::Colors::Green
                                                                         : GameContrants::Colors::Red);
}

GameObject* UITrainingController::AddUIGameplayElement(const engine::TemplatePtr& ui,
                                                       GameObject* /*objectToFollow*/) {
    // An unassigned root is passed on as null.
    GameObject* root = assignObjects.uiGameplayRoot ? assignObjects.uiGameplayRoot->gameObject() : nullptr;
    return ScreenParts::AddGameplayElement(root, listUIGameplayElement, ui);
}

void UITrainingController::ShowTextAlert(const std::string& text) {
    ScreenParts::ShowTextAlert(*this, assignObjects.textAlert, text);
}

// Buttons.

void UITrainingController::BackToMenu() {
    ScreenParts::BackToMenu(world());
}

void UITrainingController::ChangeDefaultWeaponButtonOnClick() {
    // The fighter changes weapon before the training hears of it, and the training is told even
    // when there is no fighter.
    if (CharacterControllerInTraining* own = TrainingFighter()) own->ChangeDefaultWeapon();
    if (auto* training = TrainingController::Find()) training->ChangedDefaultWeapon();
}

void UITrainingController::GunSelectionButtonOnClick() {
    OpenWeaponSelection(GameContrants::WeaponTypes::Gun);
}

void UITrainingController::SecondWeaponSelectionButtonOnClick() {
    OpenWeaponSelection(GameContrants::WeaponTypes::SecondWeapon);
}

void UITrainingController::OpenWeaponSelection(GameContrants::WeaponTypes tab) {
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find())
        picker->Show(tab);
    else
        world().console().Warning("UITrainingController: the scene has no weapon picker to open");
    // Told after the picker has been asked to open; the press counts even when there was no
    // picker.
    if (TrainingController* training = TrainingController::Find()) training->WeaponSelectionClicked();
}
