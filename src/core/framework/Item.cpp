#include "core/framework/Item.h"

void Item::Show(bool show) {
    gameObject()->SetActive(show);
    Reparent();
}

void Item::Reparent() {
    if (engine::GameObject* parent = _parentTransform.get()) transform()->SetParent(parent->transform());
}
