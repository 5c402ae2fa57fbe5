#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

// What the in-match screen and the training screen do alike: the rows of buff-item icons and item buttons,
// the fighters' on-screen elements, the text alert and how it is built, and the way back to the menu.
struct ScreenParts {
    static constexpr float kTextAlertSeconds = 5;
    static constexpr float kBuffIconScale = 0.9f;

    // The icons "ItemIcon" under `root` for the buff items in use of the player's in-match record, in list
    // order; `screen` names the caller in the warning of a missing template.
    static void SetBuffIcons(engine::GameObject* root, const std::string& screen);
    // An item button (ItemInMatchUI::Set(id, false)) under `root` for each in-match item the player owns
    // whose id does not contain "energy", in list order.
    static void SetItemButtons(engine::GameObject* root, const std::string& screen);
    // `ui` made under `root` and kept in `elements`.
    static engine::GameObject* AddGameplayElement(engine::GameObject* root,
                                                  std::vector<engine::Ref<engine::GameObject>>& elements,
                                                  const engine::TemplatePtr& ui);
    // Leaves the realtime room without waiting for the answer and loads "Menu" at once.
    static void BackToMenu(engine::World& world);
    // Shows `text` in the alert and hides it 5 s later in real time, as a routine of `owner`; each call has
    // its own timer, so an earlier call may hide a later text sooner.
    static void ShowTextAlert(engine::Component& owner, const engine::Ref<engine::GameObject>& alert,
                              const std::string& text);
    // "TextAlert" under `parent`, with its child "Text" and its animator, hidden.
    static engine::GameObject* BuildTextAlert(engine::World& w, engine::GameObject* parent);
};
