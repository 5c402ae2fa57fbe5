#pragma once

#include "combat/Battle.h"
#include "core/ui/AudioSwitches.h"
#include "core/ui/DialogController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

// The settings panel of a running battle: what is being played, the music and sound switches, resume, and
// quit back to the menu.
class SettingsInMatchDialog : public DialogController {
    ENGINE_CLASS_METHODS(SettingsInMatchDialog, DialogController, ENGINE_METHOD(ToggleMusic),
                         ENGINE_METHOD(ToggleSound), ENGINE_METHOD(QuitMatch), ENGINE_METHOD(ResumeMatch))

public:
    // The wait after the menu has loaded, under the loading screen.
    static constexpr float kMenuBonusSeconds = 0.5f;

    struct AssignObjects : AudioSwitches {
        struct MatchInfo {
            engine::Ref<engine::GameObject> root;
            engine::Ref<ui::Text> matchID;
            engine::Ref<ui::Text> gameMode;
            engine::Ref<ui::Text> players;
        };
        struct ZombieMatchInfo {
            engine::Ref<engine::GameObject> root;
            engine::Ref<ui::Text> gameMode;
            engine::Ref<ui::Text> map;
            engine::Ref<ui::Text> players;
        };
        MatchInfo matchInfo;
        ZombieMatchInfo zombieMatchInfo;
    };

    AssignObjects assignObjects;

    void OnShowDialog() override;
    void Set();
    void SetMusicSound();
    void ToggleMusic();
    void ToggleSound();
    void QuitMatch();
    void ResumeMatch();

private:
    void SetMatchInfo();
    void SetLevelInfo(const Battle::PlayedLevel& level);
    static void LoadMenu();
};
