#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A piece of equipment on a character model that its Gear shows or hides.
class Item : public engine::Component {
    ENGINE_CLASS(Item, engine::Component)

    // The object whose transform the item is attached under when shown or hidden; none leaves it where it is.
    engine::Ref<engine::GameObject> _parentTransform;

    void Show(bool show);
    void Reparent();
};
