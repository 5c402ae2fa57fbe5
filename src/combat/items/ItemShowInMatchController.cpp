/*
 * Puts pickups into the arena and gives their content to the first fighter that touches them.
 * SpawnItem creates one and sets its itemID; the trigger and collision callbacks, 2D and 3D, all
 * lead to HitCollider, which chooses GiveItem or GiveEnergy by that id, tells the battle and
 * destroys the pickup. Gains go into the touching fighter's own data, while the player's stored
 * items, the buttons and the alert are touched only for the local fighter.
 */
#include "combat/items/ItemShowInMatchController.h"

#include "core/framework/Extension.h"

#include <algorithm>
#include <cctype>

#include "combat/Battle.h"
#include "combat/BattleScreen.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/input/PowerUpButtonController.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"
#include "progression/ItemDataController.h"

using engine::GameObject;

namespace {

// The text alert of the battle's screen.
void ShowTextAlert(const std::string& text) {
    // With no battle screen the text is dropped.
    if (BattleScreen* screen = BattleScreen::Current()) screen->ShowTextAlert(text);
}

}  // namespace

ItemShowInMatchController* ItemShowInMatchController::SpawnItem(const std::string& itemID,
                                                                engine::Vector3 position) {
    engine::World& world = engine::World::CurrentOrFail();
    AudioController::Instance()->PlaySound("snd_itemShowUp");
    GameObject* go = world.Instantiate(itemID + kTemplateSuffix);
    ItemShowInMatchController* pickup = go ? go->GetComponent<ItemShowInMatchController>() : nullptr;
    if (!pickup) {
        world.console().Error("ItemShowInMatchController: no pickup template " + itemID + kTemplateSuffix);
        // The template exists but has no pickup component, so its object could not be collected
        // and is removed.
        if (go) world.Destroy(go);
        return nullptr;
    }
    go->transform()->set_position(position);
    pickup->itemID = itemID;
    EffectController::CreateEffect("Eff_ItemShowUp", position, nullptr, 1, 1);
    return pickup;
}

void ItemShowInMatchController::HitCollider(GameObject* obj) {
    CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj);
    // Two colliders of one fighter, or two fighters, may enter in one step: the first takes it.
    if (!fighter || taken_) return;
    taken_ = true;
    EffectController::CreateEffect("Eff_Congratulation", transform()->position() + engine::Vector3{0, 1, 0},
                                   nullptr, 1, 1);
    AudioController::Instance()->PlaySound("snd_pickItem_1");
    // The id is lowered first, so "BigEnergy" counts as energy just as "bigenergy" does. A fighter
    // already using a power-up gains no energy, yet the pickup is still used up.
    if (Extension::ToLower(itemID).find(kEnergyWord) == std::string::npos)
        GiveItem(*fighter);
    else if (!fighter->status.UsingPowerUp)
        GiveEnergy(*fighter);
    // Reported for a pickup that gave nothing as well, since it leaves the arena either way.
    if (Battle* battle = Battle::Current(world())) battle->ItemPicked();
    world().Destroy(gameObject());
}

void ItemShowInMatchController::GiveItem(CharacterControllerInMatch& fighter) {
    auto& having = fighter.data->ItemsHaving;
    // The list may not exist yet, so it is made on the first pickup; the search below also steps
    // over null entries.
    if (!having) having = std::make_shared<ItemDataController::ListItemData>();
    auto entry = std::find_if(having->begin(), having->end(),
                              [&](const auto& item) { return item && item->ID == itemID; });
    // One entry per id: a second pickup of the same item raises Quantity from 1 to 2 and adds no
    // new entry.
    if (entry != having->end()) {
        ++(*entry)->Quantity;
    } else {
        auto item = std::make_shared<ItemDataController::ItemData>();
        item->ID = itemID;
        item->Quantity = 1;
        having->push_back(item);
    }
    // For other fighters the gain ends with the match list above; the local one's also goes to
    // ItemDataController and the item buttons.
    if (!fighter.isMine) return;
    ItemDataController::Instance()->AddItem(itemID, 1, false, nullptr, nullptr);
    ItemInMatchUI::RefreshButtons(itemID);
}

void ItemShowInMatchController::GiveEnergy(CharacterControllerInMatch& fighter) {
    auto& data = *fighter.data;
    // Checked before the record is looked up, so a full fighter gets the alert and no warning
    // about a missing value.
    if (data.CurrentEnergy >= data.MaxEnergyToPowerUp) {
        if (fighter.isMine) ShowTextAlert("Energy Full!");
        return;
    }
    auto record = ItemDataController::Instance()->GetItemDataByID(itemID, false);
    if (!record || !record->Parameters || record->Parameters->empty()) {
        world().console().Warning("ItemShowInMatchController: " + itemID +
                                  " has no energy value in Parameters[0]; the pickup gives none");
        return;
    }
    // The value loses its fraction and the sum is capped: 80 energy plus 30.7 with a maximum of
    // 100 gives 80 + 30 = 110, stored as 100.
    data.CurrentEnergy =
        std::min(data.CurrentEnergy + static_cast<int>((*record->Parameters)[0]), data.MaxEnergyToPowerUp);
    if (fighter.isMine)
        if (auto* button = world().FindObjectOfType<PowerUpButtonController>()) button->EnergyIncreased();
}

void ItemShowInMatchController::OnTriggerEnter(engine::Collider* other) {
    if (other) HitCollider(other->gameObject());
}

void ItemShowInMatchController::OnCollisionEnter(engine::Collision& collision) {
    HitCollider(collision.gameObject);
}

void ItemShowInMatchController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) HitCollider(other->gameObject());
}

void ItemShowInMatchController::OnCollisionEnter2D(engine::Collision2D& collision) {
    HitCollider(collision.gameObject);
}
