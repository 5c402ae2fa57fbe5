/*
 * Assembles the widgets of the arsenal screens under a parent the caller gives: buttons, pictures,
 * alert marks, animated panels and cell layouts. The builders get their nodes from UiBuild, add
 * components to them and hand back the piece a caller goes on working with. Nothing is stored
 * between calls; a panel's show and hide callbacks carry their own reference to its body.
 * UiBuild::Node takes the size before the position, while the button builders take the position
 * first, so the two swap places on the way.
 */
#include "arsenal/ArsenalBuild.h"

#include "core/ui/ButtonController.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

ButtonController* ArsenalBuild::Button(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                                       Vector2 size, const std::string& label, engine::Component* target,
                                       const std::string& method) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    UiBuild::Picture(go, w, "btn_menu");
    auto* button = go->AddComponent<ButtonController>();
    // Without a target no click call is added here, and the button comes back with its label and
    // picture only.
    if (target) button->onClick.Add(ui::MethodCall(target, method));
    if (!label.empty()) UiBuild::Label(w, "Text", go, size, {}, label, 26);
    return button;
}

GameObject* ArsenalBuild::ButtonObject(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                                       Vector2 size, const std::string& label, engine::Component* target,
                                       const std::string& method) {
    return Button(w, name, parent, pos, size, label, target, method)->gameObject();
}

ui::Image* ArsenalBuild::Image(World& w, const std::string& name, GameObject* parent, Vector2 size,
                               Vector2 pos, const std::string& sprite) {
    ui::Image* image = UiBuild::Picture(UiBuild::Node(w, name, parent, size, pos), w, sprite);
    // A picture is decoration: left as a raycast target, it could take the presses meant for a
    // button beneath it.
    image->set_raycastTarget(false);
    return image;
}

GameObject* ArsenalBuild::Dot(World& w, GameObject* button) {
    GameObject* dot = UiBuild::Label(w, "Alert", button, {30, 30}, {70, 25}, "(!)", 20)->gameObject();
    dot->SetActive(false);
    return dot;
}

// The animator sits on the panel and only the body is switched, so hiding the body doesn't turn
// off the animator that must show it again. `main` is overwritten with the new body.
GameObject* ArsenalBuild::Panel(World& w, const std::string& name, GameObject* parent,
                                const std::string& showState, const std::string& hideState,
                                GameObject*& main) {
    GameObject* panel = UiBuild::Stretched(w, name, parent);
    main = UiBuild::Stretched(w, "Main", panel);
    main->SetActive(false);
    auto* anim = panel->AddComponent<engine::Animator>();
    // The callbacks outlive this call, so they copy a Ref and test it before use; capturing the
    // reference parameter `main` would leave them with a dangling one.
    engine::Ref<GameObject> body = main;
    anim->AddState(showState, kPanelSeconds).OnEnter([body](engine::Animator&) {
        if (body) body->SetActive(true);
    });
    // Hiding acts at the end of the state, so the body stays up for its 0.3 seconds; acting on
    // entry would cut it off at once.
    anim->AddState(hideState, kPanelSeconds).OnEnd([body](engine::Animator&) {
        if (body) body->SetActive(false);
    });
    anim->SetDefaultState("");
    return panel;
}

namespace {

// `count` means rows or columns depending on `constraint`: Row passes 1 as a row count, Grid
// passes its column count.
GameObject* Layout(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos,
                   Vector2 cell, Vector2 spacing, ui::GridLayoutGroup::Constraint constraint, int count) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    auto* grid = go->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = constraint;
    grid->constraintCount = count;
    return go;
}

}  // namespace

GameObject* ArsenalBuild::Row(World& w, const std::string& name, GameObject* parent, Vector2 size,
                              Vector2 pos, Vector2 cell, float spacing) {
    return Layout(w, name, parent, size, pos, cell, {spacing, 0},
                  ui::GridLayoutGroup::Constraint::FixedRowCount, 1);
}

GameObject* ArsenalBuild::Grid(World& w, const std::string& name, GameObject* parent, Vector2 size,
                               Vector2 pos, Vector2 cell, int columns) {
    return Layout(w, name, parent, size, pos, cell, {10, 10},
                  ui::GridLayoutGroup::Constraint::FixedColumnCount, columns);
}
