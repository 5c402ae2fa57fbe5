#pragma once

namespace engine {
class Resources;
}

// The menu scene "Menu" (its canvas with the header, the buttons and the battle entries, the three shows,
// the camera and the arsenal panels' places) and the templates the menu opens: "SettingsDialog",
// "LanguageSelectionDialog" with its row "LanguageItem", "RateGameDialog", "NoticeDialog", the menu
// character "CharacterInMenu" and the tutorial overlays. Safe to call more than once.
class MenuScene {
public:
    static void Register(engine::Resources& resources);
};
