#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

// What the in-match screen and the training screen do alike: the row of buff-item icons, the text alert
// and how it is built.
struct ScreenParts {
    static constexpr float kTextAlertSeconds = 5;
    static constexpr float kBuffIconScale = 0.9f;

    // The icons "ItemIcon" under `root` for the buff items in use of the player's in-match record, in list
    // order; `screen` names the caller in the warning of a missing template.
    static void SetBuffIcons(engine::GameObject* root, const std::string& screen);
    // Shows `text` in the alert and hides it 5 s later in real time, as a routine of `owner`; each call has
    // its own timer, so an earlier call may hide a later text sooner.
    static void ShowTextAlert(engine::Component& owner, const engine::Ref<engine::GameObject>& alert,
                              const std::string& text);
    // "TextAlert" under `parent`, with its child "Text" and its animator, hidden.
    static engine::GameObject* BuildTextAlert(engine::World& w, engine::GameObject* parent);
};
