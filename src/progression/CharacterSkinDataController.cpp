/*
 * Joins the design table with the player's owned skins into view rows, and handles unlocking,
 * buying and wearing a skin. The stored record is the source for ownership: methods change it
 * first, then rebuild the rows with SetData, and save when asked or when a payment has gone
 * through. Buying relies on CurrencyController to report whether the gems were taken. Wearing a
 * skin swaps the model under a character's root and then refreshes the pointers that the character
 * holds into that model.
 */
#include "progression/CharacterSkinDataController.h"

#include <algorithm>
#include <utility>

#include "arsenal/CharacterControllerInMenu.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/CurrencyController.h"
#include "progression/DataControllerSupport.h"

// Replaces the whole record, so earlier ownership does not survive. The view rows are not rebuilt
// here and nothing is saved.
void CharacterSkinDataController::SetFirstPlayData() {
    dataOnServer = DataOnServer{};
    dataOnServer.UsedCharacterSkinID = "CharacterSkin_01";
    dataOnServer.ListCharacterSkin.push_back(CharacterSkinDataOnServer{"CharacterSkin_01"});
}

// Rebuilds the rows in design order, skipping null entries. Each row is a new object, so a row
// taken from the list before a rebuild keeps its old IsBought. An owned id without a design row
// stays in the record but gets no view.
void CharacterSkinDataController::SetData() {
    listCharacterSkinData.clear();
    const auto& owned = dataOnServer.ListCharacterSkin;
    for (const auto& row : baseData.listCharacterSkin) {
        if (!row) continue;
        auto view = std::make_shared<CharacterSkinData>();
        // Copies just the design part of the view; IsBought belongs to the derived type and is
        // worked out next from the owned list.
        static_cast<CharacterSkinBaseData&>(*view) = *row;
        view->IsBought = std::any_of(owned.begin(), owned.end(), [&](const CharacterSkinDataOnServer& entry) {
            return entry.CharacterSkinID == row->ID;
        });
        listCharacterSkinData.push_back(std::move(view));
    }
}

std::shared_ptr<CharacterSkinDataController::CharacterSkinData> CharacterSkinDataController::GetDataByID(
    const std::string& id, bool cloneToNewObject) {
    return DataControllerSupport::FindFirst(
        listCharacterSkinData, [&](const CharacterSkinData& view) { return view.ID == id; },
        cloneToNewObject);
}

// Appends without looking for an existing entry. SetData asks only whether some entry matches, so
// a second one does not change IsBought.
void CharacterSkinDataController::UnlockCharacterSkin(const std::string& characterSkinID, bool saveOnServer) {
    dataOnServer.ListCharacterSkin.push_back(CharacterSkinDataOnServer{characterSkinID});
    SetData();
    if (saveOnServer) SaveDataOnServer(nullptr, nullptr);
}

// The skin is granted in memory first and the payment sent second; the record is saved from the
// success callback, so a refused payment never reaches the save. The comparison is strict: at a
// price of 100, a balance of 100 stops here, while 101 goes on and leaves 1.
void CharacterSkinDataController::BuyCharacterSkin(const std::string& characterSkinID) {
    const auto view = GetDataByID(characterSkinID, false);
    if (!view) {
        engine::Debug::LogWarning("CharacterSkinDataController: there is no skin \"" + characterSkinID +
                                  "\" to buy");
        return;
    }
    CurrencyController* currency = CurrencyController::Instance();
    if (currency->Gem() <= view->Price) return;
    // This call clears and refills the view list. The shared pointer in view keeps the old row
    // alive, so its Price can still be read below.
    UnlockCharacterSkin(characterSkinID, false);
    currency->SetGem(
        currency->Gem() - view->Price,
        engine::WhileAlive(
            this, [](CharacterSkinDataController* self) { self->SaveDataOnServer(nullptr, nullptr); }),
        engine::WhileAlive(this, [characterSkinID](CharacterSkinDataController* self) {
            // The backend kept its gems, so the skin goes again (the currency controller reads the balances
            // again). The entry added last is the one this purchase added.
            auto& owned = self->dataOnServer.ListCharacterSkin;
            auto it = std::find_if(owned.rbegin(), owned.rend(), [&](const CharacterSkinDataOnServer& entry) {
                return entry.CharacterSkinID == characterSkinID;
            });
            // A reverse iterator's base() lies one element after the one it refers to, and erase
            // needs a forward iterator. With three entries and the match at index 2, it.base() is
            // index 3 and std::next(it).base() is index 2.
            if (it != owned.rend()) owned.erase(std::next(it).base());
            self->SetData();
            engine::Debug::LogWarning("CharacterSkinDataController: the payment for \"" + characterSkinID +
                                      "\" was refused");
        }));
}

void CharacterSkinDataController::SetCharacterSkin(engine::GameObject* character, std::string skinID,
                                                   bool isSaveDataOnServer, bool /*isHighQuality*/) {
    // Resolved before anything else, so that the model path and the id written to the record are
    // the same skin.
    if (skinID.empty()) skinID = dataOnServer.UsedCharacterSkinID;
    if (auto* fighter = character ? character->GetComponent<CharacterControllerInMatch>() : nullptr) {
        const PlacedModel placed = PlaceModel(fighter->modelRoot.get(), skinID, true);
        // A null model means nothing new was placed, so the fighter's model and animator fields
        // are left alone.
        if (placed.model) {
            fighter->model = placed.model;
            fighter->animator = placed.animator;
        }
    }
    if (auto* menuCharacter = character ? character->GetComponent<CharacterControllerInMenu>() : nullptr) {
        if (!menuCharacter->modelRoot) return;
        const PlacedModel placed = PlaceModel(menuCharacter->modelRoot.get(), skinID, false);
        if (placed.model) {
            menuCharacter->model = placed.model;
            menuCharacter->animator = placed.animator;
        }
        if (engine::GameObject* roots = placed.weaponRoot) {
            menuCharacter->weaponRoot.Gun = Extension::GetChildByName(roots, "GunRoot", true);
            menuCharacter->weaponRoot.Sword = Extension::GetChildByName(roots, "SwordRoot", true);
            menuCharacter->weaponRoot.Axe = Extension::GetChildByName(roots, "AxeRoot", true);
        }
        // Comes after the three mounts are assigned, so that the weapon is set with the new
        // model's mounts in place and not those of the model just replaced.
        menuCharacter->SetWeapon(menuCharacter->data.DefaultWeapon);
    }
    if (!isSaveDataOnServer) return;
    dataOnServer.UsedCharacterSkinID = skinID;
    SetData();
    SaveDataOnServer(nullptr, nullptr);
}

// The result can be partial: without a "RightHand" the model and animator are still returned, with
// a null weaponRoot, so callers test each pointer by itself.
CharacterSkinDataController::PlacedModel CharacterSkinDataController::PlaceModel(
    engine::GameObject* modelRoot, const std::string& skinID, bool clearRightHand) {
    PlacedModel placed;
    if (!modelRoot) return placed;
    engine::World& world = engine::World::CurrentOrFail();
    const engine::TemplatePtr model = world.LoadTemplate(MODELFOLDER + skinID);
    if (!model) {
        engine::Debug::LogWarning("CharacterSkinDataController: the skin \"" + skinID +
                                  "\" has no model; the character keeps the one it has");
        return placed;
    }
    // Clearing waits until the template is known to exist; done earlier, a skin without a model
    // would leave the character with none.
    Extension::ClearAllChilds(modelRoot);
    placed.model = world.Instantiate(model, modelRoot);
    if (!placed.model) return placed;
    placed.animator = placed.model->GetComponentInChildren<engine::Animator>(true);

    engine::GameObject* hand = Extension::GetChildByName(placed.model, "RightHand", true);
    if (!hand) {
        engine::Debug::LogWarning("CharacterSkinDataController: the model of \"" + skinID +
                                  "\" has no \"RightHand\"; no weapon can be held");
        return placed;
    }
    // Must come before the roots are mounted, or it would remove them as well.
    if (clearRightHand) Extension::ClearAllChilds(hand);
    placed.weaponRoot = world.Instantiate(MODELFOLDER + "WeaponRoot", hand);
    if (placed.weaponRoot) placed.weaponRoot->set_name("WeaponRoot");
    if (engine::GameObject* itemRoot = world.Instantiate(MODELFOLDER + "ItemRoot", hand))
        itemRoot->set_name("ItemRoot");
    return placed;
}
