#include "match/training/UITrainingController.h"

#include <algorithm>
#include <cctype>

#include "combat/fighter/CharacterControllerInTraining.h"
#include "combat/input/ItemInMatchUI.h"
#include "core/framework/Extension.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/screens/ScreenParts.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "match/training/TrainingController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/minimap/MapMarker.h"
#include "platform/realtime/Client.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/ItemDataController.h"

using engine::GameObject;

namespace {

bool ContainsEnergy(std::string id) {
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find("energy") != std::string::npos;
}

CharacterControllerInTraining* TrainingFighter() {
    TrainingController* training = TrainingController::Find();
    return training ? training->characterController() : nullptr;
}

}  // namespace

void UITrainingController::Start() {
    SetListItems();
    SetListItemInMatch();
}

void UITrainingController::SetListItems() {
    ScreenParts::SetBuffIcons(assignObjects.listItemRoot.get(), "UITrainingController");
}

void UITrainingController::SetListItemInMatch() {
    GameObject* root = assignObjects.listItemInMatchRoot.get();
    if (!root) return;
    Extension::ClearAllChilds(root);
    const auto& items = ItemDataController::Instance()->listItem;
    if (!items) return;
    const engine::TemplatePtr button = world().LoadTemplate(ItemInMatchUI::kTemplate);
    for (const auto& item : *items) {
        if (!item || ContainsEnergy(item->ID)) continue;
        GameObject* go = button ? Extension::AddChild(root, button) : nullptr;
        auto* itemButton = go ? go->GetComponent<ItemInMatchUI>() : nullptr;
        if (!itemButton) {
            engine::Debug::LogWarning("UITrainingController: no item button template \"" +
                                      std::string(ItemInMatchUI::kTemplate) + "\"; no button for " +
                                      item->ID);
            continue;
        }
        itemButton->Set(item->ID, false);
    }
}

void UITrainingController::SetMiniMap() {
    CharacterControllerInTraining* own = TrainingFighter();
    if (own)
        if (auto* canvas = world().FindObjectOfType<minimap::MapCanvas>(true))
            canvas->set_target(own->transform());
    const int ownTeam = CharacterDataController::Instance()->currentCharacterDataInMatch->Team;
    for (CharacterControllerInTraining* fighter : world().FindObjectsOfType<CharacterControllerInTraining>())
        if (fighter->mapMarker)
            fighter->mapMarker->set_color(fighter->data->Team == ownTeam ? GameContrants::Colors::Green
                                                                         : GameContrants::Colors::Red);
}

GameObject* UITrainingController::AddUIGameplayElement(const engine::TemplatePtr& ui,
                                                       GameObject* /*objectToFollow*/) {
    GameObject* parent = assignObjects.uiGameplayRoot ? assignObjects.uiGameplayRoot->gameObject() : nullptr;
    GameObject* element = ui ? Extension::AddChild(parent, ui) : nullptr;
    if (element) listUIGameplayElement.emplace_back(element);
    return element;
}

void UITrainingController::ShowTextAlert(const std::string& text) {
    ScreenParts::ShowTextAlert(*this, assignObjects.textAlert, text);
}

// Buttons.

void UITrainingController::BackToMenu() {
    if (realtime::Client* client = RealtimeNetworkManager::Client()) client->LeaveRoom(true);
    world().LoadScene("Menu");
}

void UITrainingController::ChangeDefaultWeaponButtonOnClick() {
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
    if (TrainingController* training = TrainingController::Find()) training->WeaponSelectionClicked();
}
