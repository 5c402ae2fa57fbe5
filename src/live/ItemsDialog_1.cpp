#include "live/ItemsDialog_1.h"

#include "core/framework/Extension.h"
#include "live/ItemItem.h"
#include "progression/ItemDataController.h"

void ItemsDialog_1::OnStart() {
    engine::GameObject* root = listItemRoot.get();
    if (!root) return;
    for (const auto& item : *ItemDataController::Instance()->listItem) {
        // Compared with case here, unlike the shop's tab.
        if (item->ID.find("Energy") != std::string::npos) continue;
        engine::GameObject* row = Extension::AddChild(root, pf_item);
        if (auto* cell = row ? row->GetComponent<ItemItem>() : nullptr) cell->Set(item->ID);
    }
}
