/*
 * Fills the in-battle settings panel each time it is shown and handles its buttons. OnShowDialog
 * leads to Set, which picks one of two info blocks from the current battle and then shows the
 * audio switches. Quitting goes through a confirmation, leaves the realtime room if there is one,
 * and ends in LoadMenu.
 */
#include "match/screens/SettingsInMatchDialog.h"

#include "combat/Battle.h"
#include "core/framework/AudioController.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "match/controller/MatchController.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/realtime/Client.h"
#include "progression/MatchDataController.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void SettingsInMatchDialog::OnShowDialog() {
    Set();
}

void SettingsInMatchDialog::Set() {
    const Battle* battle = Battle::Current();
    // A battle that reports a level takes precedence over the global game mode. If there is no
    // level and the mode is not Classic, neither info block is touched and both stay as they were.
    if (std::optional<Battle::PlayedLevel> level = battle ? battle->Level() : std::nullopt)
        SetLevelInfo(*level);
    else if (*Master::currentGameMode == Master::GameMode::Classic)
        SetMatchInfo();
    SetMusicSound();
}

void SettingsInMatchDialog::SetLevelInfo(const Battle::PlayedLevel& level) {
    auto& info = assignObjects.zombieMatchInfo;
    // The two blocks exclude each other, so each filler hides the other one as well as showing its
    // own.
    SetShown(assignObjects.matchInfo.root, false);
    SetShown(info.root, true);
    if (info.map) info.map->set_text(level.levelName);
    if (info.players) info.players->set_text(std::to_string(level.teamSize));
}

void SettingsInMatchDialog::SetMatchInfo() {
    auto& info = assignObjects.matchInfo;
    SetShown(info.root, true);
    SetShown(assignObjects.zombieMatchInfo.root, false);
    const RoomManager::RoomProperties& room = RoomManager::Instance()->roomProperties;
    if (info.matchID) info.matchID->set_text(room.RoomName);
    if (info.gameMode) {
        // A known mode is translated by its name, so "Duel" looks up "Gamemodes/Duel"; an id
        // without data blanks the text.
        const auto mode = MatchDataController::Instance()->GetGameModeBaseDataByID(room.GameMode, false);
        info.gameMode->set_text(
            mode ? localization::LocalizationManager::GetTermTranslation("Gamemodes/" + mode->Name) : "");
    }
    const MatchController* match = MatchController::Instance();
    // Without a match controller the count is 0. Three fighters in a room for eight read "3/8".
    const size_t fighters = match ? match->ListPlayer.size() : 0;
    if (info.players)
        info.players->set_text(std::to_string(fighters) + "/" + std::to_string(room.MaxPlayers));
}

void SettingsInMatchDialog::SetMusicSound() {
    assignObjects.Show();
}

void SettingsInMatchDialog::ToggleMusic() {
    AudioController::Instance()->ToggleBackgroundMusic();
    // The switches are shown again after the change, so that they can reflect the new setting.
    SetMusicSound();
}

void SettingsInMatchDialog::ToggleSound() {
    AudioController::Instance()->ToggleSound();
    SetMusicSound();
}

void SettingsInMatchDialog::QuitMatch() {
    using localization::LocalizationManager;
    // Nothing is left or loaded until the player answers. The callback captures nothing, so it
    // does not depend on this dialog still existing by then.
    DialogController::ShowConfirmAlertDialog(
        LocalizationManager::GetTermTranslation("AlertDialog/Quit match"),
        LocalizationManager::GetTermTranslation("AlertDialog/Quit match content"), true, true,
        [] {
            // The room is checked when the answer comes, not when the question is asked. Inside a
            // room the menu load is handed to LeaveRoom as its callback; outside one there is no
            // leaving to wait for.
            realtime::Client* client = RealtimeNetworkManager::Client();
            if (client && client->inRoom())
                RealtimeNetworkManager::Instance()->LeaveRoom(&SettingsInMatchDialog::LoadMenu);
            else
                LoadMenu();
        },
        nullptr, "Yes", "No");
}

void SettingsInMatchDialog::ResumeMatch() {
    Close();
}

void SettingsInMatchDialog::LoadMenu() {
    // Static and without parameters, so that it can serve directly as the callback of LeaveRoom.
    LoadScene::Load("Menu", "", "", "", nullptr, kMenuBonusSeconds, true);
}
