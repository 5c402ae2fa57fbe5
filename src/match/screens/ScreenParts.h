#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CharacterControllerInMatch;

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
    // The respawn panel: its root (with the states "ShowRespawning" and "CloseRespawning"), its bar and its
    // countdown text.
    struct RespawnPanel {
        const engine::Ref<engine::GameObject>& root;
        const engine::Ref<ui::Image>& bar;
        const engine::Ref<ui::Text>& countdown;
    };
    static constexpr float kRespawnStepSeconds = 1;
    // Opens the panel (bar empty, `seconds` shown and counted down each second by the owner's
    // "IntervalRespawning") or closes it ("0" shown).
    static void ShowRespawning(engine::Component& owner, const RespawnPanel& panel, bool isShow, int seconds,
                               int& currentRespawningTime);
    // The bar fills by `dt` of `seconds`; answers whether it is full (at once for 0 seconds or less).
    static bool FillRespawnBar(const engine::Ref<ui::Image>& bar, int seconds, float dt);
    static void CountRespawnDown(const engine::Ref<ui::Text>& countdown, int& currentRespawningTime);
    // Each fighter's minimap marker green on the team `ownTeam`, else red.
    static void ColorMarkers(const std::vector<CharacterControllerInMatch*>& fighters, int ownTeam);
    // The scene's ready dialog set and shown, `onComplete` running when it closes; without the dialog the
    // match goes on at once (else it would never start), with a warning naming `screen`.
    static void ShowReadyDialog(engine::World& world, std::function<void()> onComplete,
                                const std::string& screen);
    // "TextAlert" under `parent`, with its child "Text" and its animator, hidden.
    static engine::GameObject* BuildTextAlert(engine::World& w, engine::GameObject* parent);
};
