#include "core/ui/UiBuild.h"

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

GameObject* UiBuild::Node(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
    GameObject* go = w.CreateGameObject(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
}

GameObject* UiBuild::Stretched(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent);
    go->AddComponent<ui::RectTransform>()->Stretch();
    return go;
}

ui::Text* UiBuild::Label(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos,
                         const std::string& text, int fontSize) {
    GameObject* go = Node(w, name, parent, size, pos);
    auto* t = go->AddComponent<ui::Text>();
    t->set_text(text);
    t->fontSize = fontSize;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->set_raycastTarget(false);
    return t;
}

GameObject* UiBuild::OverlayCanvas(World& w, const std::string& name, int sortingOrder) {
    GameObject* root = w.CreateGameObject(name);
    root->AddComponent<ui::RectTransform>();
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->set_renderMode(ui::RenderMode::ScreenSpaceOverlay);
    canvas->set_sortingOrder(sortingOrder);
    return root;
}
