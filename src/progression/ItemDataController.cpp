/*
 * Keeps the player's items and buff items, and sells them for gems. The saved record,
 * dataOnServer, is the source: a change is made there first, SetData then rebuilds the views from
 * it and the design rows, and the record is saved if the caller asked. Because the views are made
 * anew each time, a view kept from before a change no longer follows the player's data. Buying
 * adds the item in memory, then charges the gems, and saves the item only once the charge has
 * succeeded.
 */
#include "progression/ItemDataController.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "progression/CharacterDataController.h"
#include "progression/CurrencyController.h"

namespace {

using Support = DataControllerSupport;

// The result points into the vector, so it is good only until an entry is added or removed. Null
// means the player has no entry for the id.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.ID == id; });
    return it == list.end() ? nullptr : &*it;
}

// Removes the first match only, which is enough because AddQuantity raises an existing entry and
// never adds a second one for the same id.
template <class Entry>
void RemoveEntry(std::vector<Entry>& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.ID == id; });
    if (it != list.end()) list.erase(it);
}

// A new entry gets only its id and quantity; for a buff item, IsUsing keeps its default.
template <class Entry>
void AddQuantity(std::vector<Entry>& list, const std::string& id, int quantity) {
    if (Entry* entry = FindEntry(list, id)) {
        entry->Quantity += quantity;
    } else {
        list.push_back(Entry{id, quantity});
    }
}

// Takes `quantity` off the entry; one that falls below 0 goes. False when there is no entry.
template <class Entry>
bool TakeQuantity(std::vector<Entry>& list, const std::string& id, int quantity) {
    Entry* entry = FindEntry(list, id);
    if (!entry) return false;
    entry->Quantity -= quantity;
    // An entry at exactly 0 stays. Holding 2 and taking 2 leaves an entry with 0; taking 1 more
    // gives -1 and removes it. The entry pointer must not be used after the removal.
    if (entry->Quantity < 0) RemoveEntry(list, id);
    return true;
}

// Copies what both kinds of view have in common. The quantity is left at its default for SetData
// to fill from the player's entry.
template <class View>
std::shared_ptr<View> NewView(const ItemDataController::ItemBaseData& row) {
    auto view = std::make_shared<View>();
    view->ID = row.ID;
    view->Name = row.Name;
    view->Description = row.Description;
    view->Parameters = row.Parameters;  // the same list object
    view->Price = row.Price;
    return view;
}

}  // namespace

void ItemDataController::SetData() {
    // A fighter record without its item list (one made before the player's data was read) leaves none.
    if (!listItem) {
        engine::Debug::LogWarning(
            "ItemDataController: the item list was missing (a match began before the player's data was "
            "read); a new one is made");
        listItem = std::make_shared<ListItemData>();
    }
    // The lists are emptied in place and not replaced, so whoever shares the item list sees the
    // new contents too.
    listItem->clear();
    listBuffItem->clear();
    listBuffItemUsing->clear();
    // The design rows lead: each one gives a view, with the default quantity if the player has no
    // entry, and the order is that of the design table. An owned entry whose id has no row gets no
    // view but stays in the saved record.
    for (const auto& row : baseData.listItem) {
        if (!row) continue;
        auto view = NewView<ItemData>(*row);
        if (const ItemDataOnServer* held = FindEntry(dataOnServer.listItem, row->ID))
            view->Quantity = held->Quantity;
        listItem->push_back(std::move(view));
    }
    for (const auto& row : baseData.listBuffItem) {
        if (!row) continue;
        auto view = NewView<BuffItemData>(*row);
        if (const BuffItemDataOnServer* held = FindEntry(dataOnServer.listBuffItem, row->ID)) {
            view->Quantity = held->Quantity;
            view->IsUsing = held->IsUsing;
        }
        listBuffItem->push_back(view);
        // Both lists hold the same object, so a buff in use is not a second copy. This is also why
        // the view is copied, not moved, into the first list.
        if (view->IsUsing) listBuffItemUsing->push_back(view);
    }
}

std::shared_ptr<ItemDataController::ItemData> ItemDataController::GetItemDataByID(const std::string& id,
                                                                                  bool cloneToNewObject) {
    if (id.empty()) return nullptr;
    if (!listItem) {
        engine::Debug::LogError("ItemDataController: no item list to find \"" + id +
                                "\" in; the player's data was not read before the match (log in first)");
        return nullptr;
    }
    return Support::FindFirst(
        *listItem, [&](const ItemData& e) { return e.ID == id; }, cloneToNewObject);
}

std::shared_ptr<ItemDataController::BuffItemData> ItemDataController::GetBuffItemDataByID(
    const std::string& id, bool cloneToNewObject) {
    if (id.empty()) return nullptr;
    return Support::FindFirst(
        *listBuffItem, [&](const BuffItemData& e) { return e.ID == id; }, cloneToNewObject);
}

std::shared_ptr<ItemDataController::ItemBaseData> ItemDataController::GetItemBaseDataByID(
    const std::string& id, bool cloneToNewObject) {
    if (id.empty()) return nullptr;
    return Support::FindFirst(
        baseData.listItem, [&](const ItemBaseData& e) { return e.ID == id; }, cloneToNewObject);
}

void ItemDataController::BuyItem(const std::string& itemID, Action onComplete, Action onFail) {
    std::shared_ptr<ItemData> view = GetItemDataByID(itemID, false);
    if (!view) {
        engine::Debug::LogWarning("ItemDataController: no item \"" + itemID + "\" to buy");
        return;
    }
    // The member pointer tells Buy which list of the record to work on, and the entry type follows
    // from it.
    Buy(itemID, view->Price, &DataOnServer::listItem, std::move(onComplete), std::move(onFail));
}

void ItemDataController::BuyBuffItem(const std::string& itemID, Action onComplete, Action onFail) {
    std::shared_ptr<BuffItemData> view = GetBuffItemDataByID(itemID, false);
    if (!view) {
        engine::Debug::LogWarning("ItemDataController: no buff item \"" + itemID + "\" to buy");
        return;
    }
    Buy(itemID, view->Price, &DataOnServer::listBuffItem, std::move(onComplete), std::move(onFail));
}

template <class Entry>
void ItemDataController::Buy(const std::string& itemID, float price, std::vector<Entry> DataOnServer::*list,
                             Action onComplete, Action onFail) {
    CurrencyController* currency = CurrencyController::Instance();
    // Having exactly the price is enough: 100 gems buy an item at 100, while 99 end the purchase
    // here with nothing changed and neither callback run.
    if (price > static_cast<float>(currency->Gem())) return;

    // Has to be read before the item is added, since afterwards an entry exists in either case.
    // The refusal below needs it to undo exactly what this purchase did.
    const bool created = FindEntry(dataOnServer.*list, itemID) == nullptr;
    if constexpr (std::is_same_v<Entry, ItemDataOnServer>) {
        // Not saved yet: the views show the item at once, but the record is sent only after the
        // gems are paid.
        AddItem(itemID, 1, false, nullptr, nullptr);
    } else {
        AddBuffItem(itemID, 1, false, nullptr, nullptr);
    }

    // The callbacks may run after Buy has returned, so they capture the id, the list and the flag
    // by value.
    currency->SetGem(
        currency->Gem() - static_cast<int>(price),
        engine::WhileAlive(
            this,
            [onComplete, onFail](ItemDataController* self) { self->SaveDataOnServer(onComplete, onFail); }),
        engine::WhileAlive(this, [itemID, list, created, onFail](ItemDataController* self) {
            // The backend kept its gems: the item bought is taken back (the balances are read again by the
            // currency controller).
            if (Entry* entry = FindEntry(self->dataOnServer.*list, itemID)) {
                // The entry is looked up again because the list may have changed while the payment
                // was under way. An entry made by this purchase goes from 1 to 0 and is removed;
                // one that was already there with 0 returns to 0 and stays.
                entry->Quantity -= 1;
                if (created && entry->Quantity <= 0) RemoveEntry(self->dataOnServer.*list, itemID);
                self->SetData();
            }
            engine::Debug::LogWarning("ItemDataController: the payment for \"" + itemID + "\" was refused");
            Support::Call(onFail);
        }));
}

void ItemDataController::AddItem(const std::string& itemID, int quantity, bool saveOnServer,
                                 Action onComplete, Action onFail) {
    AddQuantity(dataOnServer.listItem, itemID, quantity);
    Changed(saveOnServer, std::move(onComplete), std::move(onFail));
}

void ItemDataController::AddBuffItem(const std::string& itemID, int quantity, bool saveOnServer,
                                     Action onComplete, Action onFail) {
    AddQuantity(dataOnServer.listBuffItem, itemID, quantity);
    Changed(saveOnServer, std::move(onComplete), std::move(onFail));
}

void ItemDataController::ConsumeItem(const std::string& itemID, int /*quantity*/, bool saveOnServer,
                                     Action onComplete, Action onFail) {
    // One item per use, whatever the quantity asked.
    if (!TakeQuantity(dataOnServer.listItem, itemID, 1)) {
        // Having no entry counts as done: onComplete runs, with no rebuild and no save.
        Support::Call(onComplete);
        return;
    }
    Changed(saveOnServer, std::move(onComplete), std::move(onFail));
}

void ItemDataController::ConsumeBuffItem(const std::string& itemID, int quantity, bool saveOnServer,
                                         Action onComplete, Action onFail) {
    // Takes the whole quantity asked, unlike ConsumeItem.
    if (!TakeQuantity(dataOnServer.listBuffItem, itemID, quantity)) {
        Support::Call(onComplete);
        return;
    }
    Changed(saveOnServer, std::move(onComplete), std::move(onFail));
}

// The views are rebuilt before any callback runs, so callers already see the new quantities there.
// Without a save there is nothing that can fail, and onComplete runs before this returns.
void ItemDataController::Changed(bool saveOnServer, Action onComplete, Action onFail) {
    SetData();
    if (saveOnServer) {
        SaveDataOnServer(std::move(onComplete), std::move(onFail));
    } else {
        Support::Call(onComplete);
    }
}

void ItemDataController::ConsumeBuffItemUsing(int quantity) {
    if (listBuffItemUsing->empty()) return;
    // The views are rebuilt by every consumption, so walk the ids taken beforehand.
    std::vector<std::string> ids;
    for (const auto& entry : *listBuffItemUsing) ids.push_back(entry->ID);
    // Each buff in use is consumed and saved on its own, so three of them cause three saves. No
    // callbacks are passed, so the caller gets no word of the outcome.
    for (const std::string& id : ids) ConsumeBuffItem(id, quantity, true, nullptr, nullptr);
}

void ItemDataController::UseItem(const std::string& itemID, Action onComplete, Action onFail) {
    SetUsing(itemID, true, std::move(onComplete), std::move(onFail));
}

void ItemDataController::UnUseItem(const std::string& itemID, Action onComplete, Action onFail) {
    SetUsing(itemID, false, std::move(onComplete), std::move(onFail));
}

void ItemDataController::SetUsing(const std::string& itemID, bool isUsing, Action onComplete, Action onFail) {
    BuffItemDataOnServer* entry = FindEntry(dataOnServer.listBuffItem, itemID);
    if (!entry) {
        engine::Debug::LogWarning("ItemDataController: the buff item \"" + itemID + "\" is not owned");
        return;
    }
    // The flag is set on the saved entry, not on the view, because the next SetData would
    // overwrite a flag set on the view.
    entry->IsUsing = isUsing;
    SetData();
    // Runs after this controller's own SetData, so the list of buffs in use is already current for
    // anything the character controller reads from it.
    CharacterDataController::Instance()->SetData(true);
    SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

// Empties the ordinary items only; buff items and their flags stay. The change is in memory, as no
// save is made here.
void ItemDataController::ResetItem() {
    dataOnServer.listItem.clear();
    SetData();
    CharacterDataController::Instance()->SetData(true);
}
