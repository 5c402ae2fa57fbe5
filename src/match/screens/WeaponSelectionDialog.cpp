/*
 * Fills the picker's two lists from the weapon controllers and turns a tap on an owned cell into
 * the own fighter's new weapon. Show refills both lists through FillList before it opens a tab,
 * while a tap runs EquipWeapon on the cell itself, without the dialog. The equipped id is held by
 * the fighter, the in-match character data and the weapon controller, and a tap writes it to those
 * that exist. In the training, tapping a cell and closing the dialog also move the tutorial on.
 */
#include "match/screens/WeaponSelectionDialog.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/ui/ButtonController.h"
#include "match/controller/MatchController.h"
#include "match/training/TrainingController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "progression/TutorialController.h"

using engine::GameObject;
using TutorialID = TutorialDataController::TutorialID;
using WeaponTypes = GameContrants::WeaponTypes;

namespace {

constexpr const char* kShowHideSound = "snd_showHide";

// Only the text is lowered, so the word has to be passed in lower case: "Gun" as the word would
// match nothing.
bool ContainsWord(const std::string& text, const char* word) {
    return Extension::ToLower(text).find(word) != std::string::npos;
}

// The own fighter of the battle being played; in the training the scene's own fighter, also before the
// training's controller is there.
CharacterControllerInMatch* OwnFighter() {
    // The battle's answer comes first. A battle without an own fighter falls through to the
    // training search, and outside the training the result is then null, which callers must test
    // for.
    if (const Battle* battle = Battle::Current())
        if (CharacterControllerInMatch* own = battle->OwnFighter()) return own;
    if (*Master::currentGameMode == Master::GameMode::Training)
        for (CharacterControllerInMatch* fighter :
             engine::World::CurrentOrFail().FindObjectsOfType<CharacterControllerInMatch>())
            if (fighter->isMine) return fighter;
    return nullptr;
}

// Changes the alpha alone, so a tint set earlier stays.
void SetAlpha(ui::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->set_color(c);
}

// The owned weapons first, then the others locked, each in the controller's order.
template <class View>
void FillList(ui::GridLayoutGroup* grid, const engine::TemplatePtr& cellTemplate,
              const std::vector<std::shared_ptr<View>>& owned,
              const std::vector<std::shared_ptr<View>>& locked, const std::string& equippedID) {
    // Returns before the list is emptied, so cells already there stay.
    if (!grid || !cellTemplate) {
        engine::Debug::LogWarning(
            "WeaponSelectionDialog: the list or the cell template is missing; no "
            "weapons are listed");
        return;
    }
    // The lists are refilled each time the dialog opens; without this, a second opening would show
    // every weapon twice.
    Extension::ClearAllChilds(grid->gameObject());
    // The address of the vector tells the two passes apart, so owned and locked must be two
    // different objects. With A and B owned, C locked and B equipped, the cells come out as A
    // plain, B marked and C locked.
    for (const auto* views : {&owned, &locked}) {
        const bool isLocked = views == &locked;
        for (const auto& view : *views) {
            if (!view) continue;
            GameObject* go = Extension::AddChild(grid->gameObject(), cellTemplate);
            auto* cell = go ? go->GetComponent<WeaponItemInWeaponSelection>() : nullptr;
            if (cell) cell->Set(view->ID, view->ID == equippedID, isLocked);
        }
    }
}

}  // namespace

// The cell.

std::optional<WeaponTypes> WeaponItemInWeaponSelection::WeaponTypeOfID(const std::string& id) {
    // The words are searched anywhere in the id and "gun" goes first, so "axegun" would be a gun.
    if (ContainsWord(id, "gun")) return WeaponTypes::Gun;
    if (ContainsWord(id, "sword") || ContainsWord(id, "axe")) return WeaponTypes::SecondWeapon;
    return std::nullopt;
}

// Looked up on every call, so a cell holds no pointer to a fighter that may have gone.
CharacterControllerInMatch* WeaponItemInWeaponSelection::characterController() const {
    return OwnFighter();
}

// The order counts: SetEquip paints the background for an unlocked cell, so the locked colour has
// to be laid over it afterwards.
void WeaponItemInWeaponSelection::Set(const std::string& id, bool equiping, bool locked) {
    isLocked = locked;
    weaponID = id;
    // An id with none of the known words keeps the cell's earlier type, which is Gun on a new
    // cell.
    weaponType = WeaponTypeOfID(id).value_or(weaponType);
    // The icon is found by name: the id "gun1" loads "gun1_Icon".
    if (icon) icon->set_sprite(ui::Sprite::Load(world(), weaponID + "_Icon"));
    SetEquip(equiping);
    if (lockedIcon) lockedIcon->gameObject()->SetActive(isLocked);
    if (isLocked) {
        if (bg) bg->set_color(lockedColor);
        SetAlpha(icon.get(), kLockedIconAlpha);
    }
    // EquipWeapon does not look at isLocked, so the disabled button is what keeps a locked weapon
    // from being equipped by a tap.
    if (auto* button = gameObject()->GetComponent<ButtonController>()) button->Enable(!isLocked);
}

// Paints over the locked colour too. Callers either skip locked cells, as UnmarkOtherCells does,
// or repaint them, as Set does.
void WeaponItemInWeaponSelection::SetEquip(bool isEquip) {
    isEquiping = isEquip;
    if (bg) bg->set_color(isEquiping ? equipingColor : normalColor);
}

// The fighter and the in-match data may be missing, and each is then skipped. The controller's
// record is written in every case, so the next GetWeaponID or weapon change can start from the
// same choice once a fighter carries it.
void WeaponItemInWeaponSelection::WriteEquippedID() const {
    CharacterControllerInMatch* fighter = characterController();
    const auto& inMatch = CharacterDataController::Instance()->currentCharacterDataInMatch;
    if (weaponType == WeaponTypes::Gun) {
        if (fighter) fighter->data->EquippedGunID = weaponID;
        if (inMatch) inMatch->EquippedGunID = weaponID;
        GunDataController::Instance()->dataOnServer.EquippedGunID = weaponID;
    } else {
        if (fighter) fighter->data->EquippedSecondWeaponID = weaponID;
        if (inMatch) inMatch->EquippedSecondWeaponID = weaponID;
        SecondWeaponDataController::Instance()->dataOnServer.EquippedSecondWeaponID = weaponID;
    }
}

// The cells of one list are the children of its grid.
void WeaponItemInWeaponSelection::UnmarkOtherCells() {
    engine::Transform* grid = transform()->parent();
    if (!grid) return;
    for (engine::Transform* child : grid->children()) {
        GameObject* go = child->gameObject();
        // Cells removed by a refill can still be children of the grid until they are destroyed, so
        // they are passed over.
        if (go->IsPendingDestroy() || !go->activeInHierarchy()) continue;
        auto* cell = go->GetComponent<WeaponItemInWeaponSelection>();
        // The tapped cell is not left out and loses its mark here as well, which is why
        // EquipWeapon marks it again afterwards. Locked cells are skipped because SetEquip would
        // give them the normal colour.
        if (cell && !cell->isLocked && cell->weaponType == weaponType) cell->SetEquip(false);
    }
}

// The ids are written first because SetWeapon builds the weapon from them; called earlier, it
// would bring back the old one.
void WeaponItemInWeaponSelection::EquipWeapon() {
    WriteEquippedID();
    UnmarkOtherCells();
    Set(weaponID, true, false);
    // The weapon in hand is rebuilt from the equipped ids; a weapon of the other kind waits for the switch.
    if (CharacterControllerInMatch* fighter = characterController())
        fighter->SetWeapon(CharacterDataController::Instance()->dataOnServer.DefaultWeapon);
    else
        engine::Debug::LogWarning("WeaponSelectionDialog: no own fighter; " + weaponID +
                                  " is equipped for the next weapon change");
    // Moves the tutorial from choosing a weapon to confirming it; EndWeaponSelectionInTraining
    // hides the second step when the dialog closes.
    if (*Master::currentGameMode == Master::GameMode::Training) {
        TutorialController::Hide(TutorialID::Tutorial_SelectWeapon, true, false);
        TutorialController::Show(TutorialID::Tutorial_SelectWeapon_OK);
    }
}

// The dialog.

WeaponSelectionDialog* WeaponSelectionDialog::Find() {
    // Also gives null while there is no current world, so callers need just one test.
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<WeaponSelectionDialog>() : nullptr;
}

// Without a fighter both ids keep their last values, and the lists are marked by those.
void WeaponSelectionDialog::GetWeaponID() {
    CharacterControllerInMatch* fighter = OwnFighter();
    if (!fighter) return;
    equipedGunID = fighter->data->EquippedGunID;
    equipedSecondWeaponID = fighter->data->EquippedSecondWeaponID;
}

// Reads the equipped ids first, so the list can be refilled on its own with the right cell marked.
void WeaponSelectionDialog::SetGun() {
    GetWeaponID();
    GunDataController* guns = GunDataController::Instance();
    FillList(listGunGridGroup.get(), pf_weaponItem, guns->GetListGunDataBought(),
             guns->GetListGunDataNotBought(), equipedGunID);
}

void WeaponSelectionDialog::SetSecondWeapon() {
    GetWeaponID();
    SecondWeaponDataController* seconds = SecondWeaponDataController::Instance();
    FillList(listSecondWeaponGridGroup.get(), pf_weaponItem, seconds->GetListSecondWeaponBought(),
             seconds->GetListSecondWeaponNotBought(), equipedSecondWeaponID);
}

void WeaponSelectionDialog::Set() {
    SetGun();
    SetSecondWeapon();
}

// The lists are filled before "Main" is switched on, so the old cells are not shown first. A type
// other than Gun opens the second-weapon tab.
void WeaponSelectionDialog::Show(WeaponTypes weaponType) {
    Set();
    if (weaponType == WeaponTypes::Gun)
        ShowGun();
    else
        ShowSecondWeapon();
    if (GameObject* main = Extension::GetChildByName(gameObject(), "Main", true)) main->SetActive(true);
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Show");
    AudioController::Instance()->PlaySound(kShowHideSound, -1, true);
}

void WeaponSelectionDialog::ShowGunButtonOnClick() {
    ShowGun();
}

void WeaponSelectionDialog::ShowSecondWeaponOnClick() {
    ShowSecondWeapon();
}

void WeaponSelectionDialog::ShowGun() {
    ShowPage(true);
}

void WeaponSelectionDialog::ShowSecondWeapon() {
    ShowPage(false);
}

// One flag drives both pages and both buttons, so the two tabs cannot be open together. With gun
// true, the gun button gets alpha 1 and the other 0.3.
void WeaponSelectionDialog::ShowPage(bool gun) {
    if (listGunRoot) listGunRoot->SetActive(gun);
    if (listSecondWeaponRoot) listSecondWeaponRoot->SetActive(!gun);
    SetAlpha(bgGunButton.get(), gun ? kOpenTabAlpha : kOtherTabAlpha);
    SetAlpha(bgSecondWeaponButton.get(), gun ? kOtherTabAlpha : kOpenTabAlpha);
}

// Does not hide "Main" itself: the end of the animator's "Close" state does that. The training's
// step ends at once, without waiting for the animation.
void WeaponSelectionDialog::Close() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Close");
    AudioController::Instance()->PlaySound(kShowHideSound, -1, true);
    if (*Master::currentGameMode == Master::GameMode::Training) EndWeaponSelectionInTraining();
}

// Every close in the training ends its weapon step, whether or not a weapon was chosen.
void WeaponSelectionDialog::EndWeaponSelectionInTraining() {
    if (CharacterControllerInMatch* fighter = OwnFighter()) {
        // The fighter leaves the step with its gun in hand, even if a second weapon was tapped
        // last.
        fighter->SetWeapon(WeaponTypes::Gun);
        fighter->Idle(true);
    } else {
        engine::Debug::LogWarning(
            "WeaponSelectionDialog: no training fighter in the scene; none takes its gun");
    }
    TutorialController::Hide(TutorialID::Tutorial_SelectWeapon_OK, true, false);
    // If the dialog is destroyed during the delay, WhileAlive drops the callback and the training
    // is not told. The training controller is looked up when the delay ends, since it may have
    // appeared or gone by then.
    Extension::WaitAndDo(
        kTrainingStepDelaySeconds,
        engine::WhileAlive(this,
                           [](WeaponSelectionDialog*) {
                               engine::Debug::Log(
                                   "WeaponSelectionDialog: the training's weapon step is done");
                               if (TrainingController* training = TrainingController::Find())
                                   training->DoneWeaponSelection();
                           }),
        this, true);
}
