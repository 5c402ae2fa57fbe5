#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "progression/CharacterDataController.h"
#include "progression/ItemDataController.h"

namespace itemrows {

// The item design rows with their Parameters[0]; the player's in-match record holds the item list itself,
// as the own fighter shares it.
inline void DesignItems(std::initializer_list<std::pair<const char*, float>> rows) {
    auto* items = ItemDataController::Instance();
    for (auto [id, value] : rows) {
        auto row = std::make_shared<ItemDataController::ItemBaseData>();
        row->ID = id;
        row->Parameters = std::make_shared<std::vector<float>>(std::vector<float>{value});
        items->baseData.listItem.push_back(row);
    }
    items->SetData();
    CharacterDataController::Instance()->currentCharacterDataInMatch->ItemsHaving = items->listItem;
}

}  // namespace itemrows
