#pragma once

#include "core/framework/Item.h"
#include "platform/engine/Object.h"

// Whether a Gear shows one of its items.
struct ItemState {
    bool Show = true;
    engine::Ref<::Item> Item;
};
