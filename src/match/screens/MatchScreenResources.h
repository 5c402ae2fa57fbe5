#pragma once

namespace engine {
class Resources;
}

// Registers the templates of the match screens' rows, pop-ups, countdowns and card bonus
// ("ListPlayerInGameMatchItem", "ListPlayerInMatchOverItem", "KilledEnemyAlert", "WereKilledEnemyAlert",
// "ReadyDialog", "ReadyAlert", "PickRandomBonusRewardDialog", "RandomBonusRewardItem",
// "RandomBonusRewardItemZombieMatch"), the heads-up screen "UIMatchController" with its buff icon "ItemIcon"
// and power-up button, the minimap overlay "MiniMap" and the dialog "SettingsInMatchDialog" in the
// process-wide resources, or in the given ones (a world's own).
// Safe to call more than once; the card's reward cell needs RegisterUiResources.
void RegisterMatchScreenResources();
void RegisterMatchScreenResources(engine::Resources& into);
