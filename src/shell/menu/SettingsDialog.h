#pragma once

#include "core/ui/AudioSwitches.h"
#include "core/ui/DialogController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

// The menu's settings: music and sound switches, the social-network link of the account, the language,
// the about page, the developer's other games, the store page for rating, logout and exit.
class SettingsDialog : public DialogController {
    ENGINE_CLASS_METHODS(SettingsDialog, DialogController, ENGINE_METHOD(ToggleMusic),
                         ENGINE_METHOD(ToggleSound), ENGINE_METHOD(FacebookButton),
                         ENGINE_METHOD(LanguageSelect), ENGINE_METHOD(AboutButton), ENGINE_METHOD(MoreGames),
                         ENGINE_METHOD(Rating), ENGINE_METHOD(Logout), ENGINE_METHOD(ExitGame))

    struct AssignObjects : AudioSwitches {
        engine::Ref<engine::GameObject> facebookConnectedButton;
        engine::Ref<engine::GameObject> facebookNotConnectButton;
        engine::Ref<ui::Text> currentLanguage;
    };

    // The wait of the logout under its loading alert.
    static constexpr float kLogoutSeconds = 1.0f;

    AssignObjects assignObjects;

    void OnShowDialog() override;
    void Set();
    void SetMusicSound();
    void SetFacebook();
    void SetLanguage();
    void ToggleMusic();
    void ToggleSound();
    void FacebookButton();
    void LanguageSelect();
    void AboutButton();
    void MoreGames();
    void Rating();
    void Logout();
    void ExitGame();
};
