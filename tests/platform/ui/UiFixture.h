#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

// A screen-space canvas over the default 1280 x 720 screen.
inline engine::GameObject* MakeCanvas(engine::World& w, const std::string& name, int sortingOrder = 0) {
    engine::GameObject* go = w.CreateGameObject(name);
    go->AddComponent<ui::RectTransform>();
    go->AddComponent<ui::Canvas>()->set_sortingOrder(sortingOrder);
    return go;
}

// A centred element of the given size at an anchored position, with an image that takes presses.
inline engine::GameObject* MakePanel(engine::World& w, const std::string& name, engine::GameObject* parent,
                                     engine::Vector2 size, engine::Vector2 pos = {}, bool image = true) {
    engine::GameObject* go = w.CreateGameObject(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    if (image) go->AddComponent<ui::Image>();
    return go;
}

// Screen point of an anchored position under a root canvas (the screen's centre is 640, 360).
inline engine::Vector2 Screen(engine::Vector2 anchored) {
    return {640 + anchored.x, 360 + anchored.y};
}

}  // namespace uitest
