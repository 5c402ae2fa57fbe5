#pragma once

#include <vector>

#include "core/framework/Item.h"
#include "core/framework/ItemState.h"
#include "platform/engine/Component.h"

// The equipment toggle of a character model: when created it shows or hides each listed item.
class Gear : public engine::Component {
    ENGINE_CLASS(Gear, engine::Component)

    std::vector<ItemState> _itemStates;

    const std::vector<engine::Ref<Item>>& Items() const { return _items; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<Item>> _items;
};
