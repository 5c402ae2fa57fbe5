#include "core/ui/UiBuild.h"

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MethodCall.h"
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
    // A template's text is its own term, so that the shipped languages translate it.
    if (!text.empty()) go->AddComponent<localization::LocalizedText>()->set_literal(text);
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

ui::Image* UiBuild::Picture(World& w, const std::string& name, GameObject* parent, engine::Vector2 size,
                            engine::Vector2 pos, const std::string& sprite) {
    return Picture(Node(w, name, parent, size, pos), w, sprite);
}

ui::Image* UiBuild::Picture(GameObject* go, World& w, const std::string& sprite, engine::Color color) {
    auto* img = go->AddComponent<ui::Image>();
    img->set_sprite(ui::Sprite::Load(w, sprite));
    img->set_color(color);
    return img;
}

GameObject* UiBuild::MethodButton(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                                  const std::string& sprite, const std::string& label,
                                  engine::Component* target, const std::string& method, ui::Text** labelOut) {
    GameObject* go = Node(w, name, parent, {220, 80}, pos);
    ui::Image* img = Picture(go, w, sprite);
    auto* b = go->AddComponent<ui::Button>();
    b->targetGraphic = img;
    b->onClick.Add(ui::MethodCall(target, method));
    ui::Text* t = Label(w, "Text", go, {220, 80}, {}, label, 30);
    if (labelOut) *labelOut = t;
    return go;
}

GameObject* UiBuild::DialogFrameRoot(World& w, const std::string& name) {
    GameObject* root = w.CreateGameObject(name);
    root->AddComponent<ui::RectTransform>()->Stretch();
    auto* anim = root->AddComponent<engine::Animator>();
    for (const char* type : {"TopToCenter", "Scale"}) {
        anim->AddState(std::string("ShowDialog") + type, 0.4f).OnEnter([](engine::Animator& a) {
            if (GameObject* m = Extension::GetChildByName(a.gameObject(), "Main", true)) m->SetActive(true);
        });
        anim->AddState(std::string("CloseDialog") + type, 0.4f);
    }
    anim->SetDefaultState("");
    return root;
}

GameObject* UiBuild::DialogFrameBody(World& w, GameObject* root, Vector2 mainSize) {
    GameObject* panel = Stretched(w, "BlackPanel", root);
    Picture(panel, w, "", engine::Color{0, 0, 0, 0.75f});
    GameObject* main = Node(w, "Main", root, mainSize);
    Picture(main, w, "bg_dialog");
    return main;
}
