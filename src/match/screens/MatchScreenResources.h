#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Component;
class GameObject;
class Resources;
class World;
}  // namespace engine

// Registers the templates of the match screens' rows, pop-ups, countdowns and card bonus
// ("ListPlayerInGameMatchItem", "ListPlayerInMatchOverItem", "KilledEnemyAlert", "WereKilledEnemyAlert",
// "ReadyDialog", "ReadyAlert", "PickRandomBonusRewardDialog", "RandomBonusRewardItem",
// "RandomBonusRewardItemZombieMatch"), the heads-up screen "UIMatchController" with its buff icon "ItemIcon"
// and power-up button, the minimap overlay "MiniMap" and the dialog "SettingsInMatchDialog" in the
// process-wide resources, or in the given ones (a world's own).
// Safe to call more than once; the card's reward cell needs RegisterUiResources.
void RegisterMatchScreenResources();
void RegisterMatchScreenResources(engine::Resources& into);

// The pieces every in-battle screen template has, for the zombie screen to build the same way.
struct BattleScreenPieces {
    struct Respawn {
        engine::Ref<engine::GameObject> root;
        engine::Ref<ui::Image> bar;
        engine::Ref<ui::Text> remainingTime;
    };
    // The respawn panel (states "ShowRespawning" and "CloseRespawning") under the screen, closed.
    static Respawn BuildRespawnPanel(engine::World& w, engine::GameObject* screen);
    // The setting, weapon switch and weapon picker buttons bound by name to `screen`, and the power-up
    // button.
    static void BuildButtons(engine::World& w, engine::GameObject* root, engine::Component* screen);
    // A dark backdrop over the whole window as the first child of a dialog's content (presses pass), so that
    // the match under it does not show through.
    static void Backdrop(engine::World& w, engine::GameObject* content);
    // A button made by UiBuild::MethodButton, and its label, at another size.
    static void Resize(engine::GameObject* button, engine::Vector2 size);
    // The buff icons in a row from the left, the item buttons in a row about the centre.
    static void LayOutItemLists(engine::GameObject* buffs, engine::GameObject* items);
};
