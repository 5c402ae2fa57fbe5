/*
 * Builds the chest's scene objects and stores references to them in the given
 * TreasureChestOpening. It sets no starting state, so TreasureChestOpening::Create has to follow
 * before the chest is shown.
 */
#include "live/TreasureChestTemplate.h"

#include "live/LiveBuild.h"
#include "platform/ui/MethodCall.h"

void TreasureChestTemplate::Build(engine::World& w, engine::GameObject* parent, engine::Component* owner,
                                  TreasureChestOpening& chest) {
    engine::GameObject* icon = UiBuild::Node(w, "TreasureChest", parent, {260, 260}, {0, 60});
    chest.treasureChestIcon = UiBuild::Picture(icon, w, "TreasureChest_Icon");
    auto* anim = icon->AddComponent<engine::Animator>();
    anim->AddState("Shake", 0.5f, true);
    // As the default state, Shake needs no separate play call: Sequence just enables the animator.
    anim->SetDefaultState("Shake");
    chest.treasureChestAnimation = anim;
    chest.openedEffect = UiBuild::Node(w, "OpenedEffect", parent, {400, 400}, {0, 60});
    ui::Text* label = nullptr;
    ButtonController* open =
        LiveBuild::BareButton(w, "OpenChestButton", parent, {0, -150}, {220, 70}, "", &label);
    // Bound by name, so the owner must expose a method called Open.
    open->onClick.Add(ui::MethodCall(owner, "Open"));
    chest.openButton = open;
    chest.textOpenButton = label;
    chest.blockTouch = UiBuild::Node(w, "BlockTouch", parent, {1280, 720});
}
