/*
 * Fills the dialog at its start with a row for each listed item id, leaving out the ids that
 * contain "Energy".
 */
#include "live/ItemsDialog_1.h"

#include "core/framework/Extension.h"
#include "live/ItemItem.h"
#include "live/ShopRow.h"
#include "progression/ItemDataController.h"

void ItemsDialog_1::OnStart() {
    engine::GameObject* root = listItemRoot.get();
    if (!root) return;
    for (const std::string& id : ShopRow::IDsOf(ItemDataController::Instance()->listItem, "ItemsDialog_1")) {
        // Compared with case here, unlike the shop's tab.
        if (id.find("Energy") != std::string::npos) continue;
        // Each row is added under the root first, then filled through its ItemItem.
        engine::GameObject* row = Extension::AddChild(root, pf_item);
        if (auto* cell = row ? row->GetComponent<ItemItem>() : nullptr) cell->Set(id);
    }
}
