#include "core/framework/Gear.h"

void Gear::Awake() {
    _items.clear();
    for (const ItemState& state : _itemStates) {
        ::Item* item = state.Item.get();
        if (!item) continue;
        item->Show(state.Show);
        _items.push_back(item);
    }
}
