/*
 * Shows the current settings and passes each button on to the controller that owns the matter. The
 * dialog keeps no copy of the settings: every Set method reads the controllers again, so a toggle
 * or a finished account link only has to call the matching one. Logout is the one action that runs
 * on after a wait.
 */
#include "shell/menu/SettingsDialog.h"

#include "core/backend/BackendManager.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/social/SocialNetwork.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void SettingsDialog::OnShowDialog() {
    Set();
}

void SettingsDialog::Set() {
    SetMusicSound();
    SetFacebook();
    SetLanguage();
}

void SettingsDialog::SetMusicSound() {
    assignObjects.Show();
}

void SettingsDialog::SetFacebook() {
    // One flag drives both buttons, so exactly one of the two is switched on.
    const bool linked = BackendManager::Instance()->isConnectedFacebook;
    SetShown(assignObjects.facebookConnectedButton, linked);
    SetShown(assignObjects.facebookNotConnectButton, !linked);
}

void SettingsDialog::SetLanguage() {
    if (ui::Text* t = assignObjects.currentLanguage.get())
        t->set_text(localization::LocalizationManager::Current().CurrentLanguage());
}

void SettingsDialog::ToggleMusic() {
    AudioController::Instance()->ToggleBackgroundMusic();
    SetMusicSound();
}

void SettingsDialog::ToggleSound() {
    AudioController::Instance()->ToggleSound();
    SetMusicSound();
}

void SettingsDialog::FacebookButton() {
    if (BackendManager::Instance()->isConnectedFacebook) return;
    // Linking finishes later, and the player may have closed the dialog by then; WhileAlive keeps
    // the refresh from running on a destroyed dialog.
    BackendManager::Instance()->LinkAccountToFacebook(
        engine::WhileAlive(this, [](SettingsDialog* self) { self->SetFacebook(); }), nullptr);
}

void SettingsDialog::LanguageSelect() {
    DialogController::Show("LanguageSelectionDialog");
}

void SettingsDialog::AboutButton() {
    world().OpenURL(Master::Instance()->gameInfo.linkWebsite);
}

void SettingsDialog::MoreGames() {
    Master::Instance()->GoToDeveloperStore();
}

void SettingsDialog::Rating() {
    Master::Instance()->GoToGameOnStore();
}

void SettingsDialog::Logout() {
    world().Module<social::SocialNetwork>().LogOut();
    DialogController::ShowLoadingAlertDialog("Loging out...", false);
    // The wait belongs to the utility object: the settings dialog goes with the menu.
    Extension::WaitAndDo(kLogoutSeconds, [] {
        // The lambda captures nothing and looks the world up anew, since the dialog that started
        // the wait may be gone.
        engine::World& world = engine::World::CurrentOrFail();
        // Cleared before the scene load, so code in the Login scene that reads the flag finds 0.
        world.prefs().SetInt("isLoggedInBefore", 0);
        DialogController::CloseLoadingAlertDialog();
        world.LoadScene("Login");
        if (Master* master = Master::Find()) world.Destroy(master->gameObject());
    });
}

void SettingsDialog::ExitGame() {
    world().Quit();
}
