/*
 * Takes the player from a request for a match to the loading of its map scene. QuickMatch,
 * CreateMatch and JoinMatch ask RoomManager for a room, connecting or disconnecting first where
 * needed, and their success callbacks lead to StartMatch, which sets the match flags, looks up the
 * texts and calls LoadMatchScene. The steps are chained through callbacks, so a flow goes on in
 * the lambdas it hands over after the method itself has returned. Map and mode are read from
 * MatchController when a room is requested and again in StartMatch, not carried along.
 */
#include "match/realtime/MatchMatchingManager.h"

#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "core/ui/DialogController.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/realtime/Client.h"
#include "progression/MatchDataController.h"

using localization::LocalizationManager;

engine::WorldLocal<std::string> MatchMatchingManager::mapSelected{std::string("Random")};
engine::WorldLocal<MatchController::GameMode> MatchMatchingManager::gameModeSelected{
    MatchController::GameMode::Random};

namespace {
bool ClientConnected() {
    realtime::Client* client = RealtimeNetworkManager::Client();
    // No client at all counts as not connected.
    return client && client->connected();
}
}  // namespace

void MatchMatchingManager::DisconnectAndLeaveOffline() {
    realtime::Client* client = RealtimeNetworkManager::Client();
    // When nothing is connected this returns early and leaves the offline flag as it is.
    if (!client || !client->connected()) return;
    client->Disconnect();
    client->set_offlineMode(false);
}

// Quick match.

void MatchMatchingManager::QuickMatch(bool isShowLoadingAlert, bool isOffline) {
    if (isShowLoadingAlert)
        DialogController::ShowLoadingAlertDialog(LocalizationManager::GetTermTranslation("Finding Match"),
                                                 !isOffline, [] { DisconnectAndLeaveOffline(); });
    // The + 1 counts on Range leaving out its upper bound, so that kMaxWaitSeconds itself can come
    // up.
    const int seconds = world().random().Range(kMinWaitSeconds, kMaxWaitSeconds + 1);
    // The lambda runs only after the wait, so it copies isOffline and looks up the network, the
    // connection and the chosen map at that moment rather than now.
    Extension::WaitAndDo(
        static_cast<float>(seconds),
        [isOffline] {
            RealtimeNetworkManager* network = RealtimeNetworkManager::Instance();
            if (isOffline) {
                // PlayOffline switches the client to offline mode, so a live connection is closed
                // first and PlayOffline is passed on as the callback. With no connection there is
                // no disconnect to wait for, and it is called directly.
                if (ClientConnected())
                    network->Disconnect(PlayOffline);
                else
                    PlayOffline();
                return;
            }
            // If no room can be joined, the player still gets a match: the failure callback
            // disconnects and goes on to PlayOffline.
            RoomManager::Instance()->JoinRoom(
                *MatchController::currentMapID, *MatchController::currentGameMode, false,
                [] { StartMatch(false, true); },
                [] { RealtimeNetworkManager::Instance()->Disconnect(PlayOffline); });
        },
        this);
}

void MatchMatchingManager::PlayOffline() {
    // Offline mode has to be on before CreateRoom is called, as the room is meant for this device
    // alone.
    if (realtime::Client* client = RealtimeNetworkManager::Client()) client->set_offlineMode(true);
    RoomManager::Instance()->CreateRoom(
        *MatchController::currentMapID, *MatchController::currentGameMode, "", -1,
        MatchDataController::Instance()->baseData.MaxPlayers, true, [] { StartMatch(false, true); }, nullptr);
    // A handler left here would run again at the next disconnect, for example when this match is
    // left, so it is cleared.
    RealtimeNetworkManager::Instance()->onDisconnectedFromRealtime = nullptr;
}

// Create and join.

void MatchMatchingManager::CreateMatch(const std::string& password, int maxPlayers) {
    DialogController::ShowLoadingAlertDialog(LocalizationManager::GetTermTranslation("Creating Match"), false,
                                             nullptr);
    // Privacy follows from the password alone: an empty one makes a public match, in which
    // StartMatch may turn AI on.
    const bool isPrivate = !password.empty();
    // Kept as a lambda because it runs either at once or when Connect succeeds; it holds copies,
    // as the parameters are gone by then.
    auto create = [password, maxPlayers, isPrivate] {
        RoomManager::Instance()->CreateRoom(
            *MatchController::currentMapID, *MatchController::currentGameMode, password, maxPlayers, 0, true,
            [isPrivate] { StartMatch(isPrivate, false); }, nullptr);
    };
    if (ClientConnected())
        create();
    else
        RealtimeNetworkManager::Instance()->Connect(create, nullptr, false);
}

void MatchMatchingManager::JoinMatch(const std::string& matchID, const std::string& password) {
    DialogController::ShowLoadingAlertDialog(LocalizationManager::GetTermTranslation("Joining Match"), false,
                                             nullptr);
    if (ClientConnected()) {
        JoinByID(matchID, password, false);
        return;
    }
    RealtimeNetworkManager* network = RealtimeNetworkManager::Instance();
    // Without a connection the join waits for a room list, not just for the connection. The
    // handler is set before Connect, so a list can't arrive ahead of it. The true passed on marks
    // the connection as opened for this join.
    network->onReceivedRoomListUpdate = [matchID, password] { JoinByID(matchID, password, true); };
    network->Connect(nullptr, nullptr, false);
}

std::string MatchMatchingManager::JoinFailTerm(int code) {
    switch (static_cast<RoomManager::JoinCode>(code)) {
        case RoomManager::JoinCode::NotFound:
            return "AlertDialog/Can not find match ID";
        case RoomManager::JoinCode::WrongPassword:
            return "AlertDialog/Wrong password content";
        case RoomManager::JoinCode::Full:
            return "AlertDialog/Full players content";
        case RoomManager::JoinCode::Refused:
            // Refused shares the general text below with any code that has no case here.
            break;
    }
    return "AlertDialog/Can not join match content";
}

void MatchMatchingManager::JoinByID(const std::string& matchID, const std::string& password,
                                    bool disconnectOnFail) {
    RoomManager::Instance()->JoinRoomWithRoomName(
        matchID, password, [] { StartMatch(false, false); },
        [disconnectOnFail](int code) {
            DialogController::CloseLoadingAlertDialog();
            DialogController::ShowConfirmAlertDialog(
                LocalizationManager::GetTermTranslation("AlertDialog/Can not join match"),
                LocalizationManager::GetTermTranslation(JoinFailTerm(code)), true, false, nullptr, nullptr,
                "OK", "No");
            // Only a connection that JoinMatch opened for this attempt is closed again; one that
            // was already there stays up after a failed join.
            if (disconnectOnFail) DisconnectAndLeaveOffline();
        });
}

// Starting the match.

void MatchMatchingManager::StartMatch(bool isPrivateMatch, bool isCreateAIFromStartMatch) {
    realtime::Client* client = RealtimeNetworkManager::Client();
    // The AI is left to the master client, so the other devices in the room don't run it as well.
    // In a private match it is off for everyone who starts with that flag.
    MatchController::useAI = client && client->isMasterClient() && !isPrivateMatch;
    MatchController::isCreateAIFromStartMatch = isCreateAIFromStartMatch;
    Master::currentGameMode = Master::GameMode::Classic;

    MatchDataController* match = MatchDataController::Instance();
    const std::string mapID = *MatchController::currentMapID;
    std::string title;
    // A map unknown to the table costs only the title: a warning is logged and the scene is loaded
    // all the same.
    if (auto map = match->GetMapBaseDataByID(mapID, false)) {
        title = LocalizationManager::GetTermTranslation("Maps/" + map->Name);
        engine::Debug::Log("mapTitleName|" + title + "|");
        // An empty translation falls back to the name from the table. The log above comes first,
        // so it shows the translation as it was found.
        if (title.empty()) title = map->Name;
    } else {
        engine::Debug::LogWarning("StartMatch: the match table has no map \"" + mapID + "\"; no title");
    }
    std::string description;
    const std::string modeID(MatchController::GameModeName(*MatchController::currentGameMode));
    // Unlike the title, the description has no fallback to the table's name; an unknown mode
    // leaves it empty.
    if (auto mode = match->GetGameModeBaseDataByID(modeID, false))
        description = LocalizationManager::GetTermTranslation("Gamemodes/" + mode->Name);
    else
        engine::Debug::LogWarning("StartMatch: the match table has no game mode \"" + modeID + "\"");
    // The map id doubles as the scene name and as part of the background's name: a map with the id
    // "M1" loads the scene "M1" with "BG_M1".
    LoadMatchScene(mapID, title, description, "BG_" + mapID, nullptr, 2, true);
}

void MatchMatchingManager::LoadMatchScene(const std::string& sceneName, const std::string& sceneTitle,
                                          const std::string& sceneDescription, const std::string& bgName,
                                          std::function<void()> onLoadCompleted,
                                          float bonusTimeWhenLoadCompleted,
                                          bool turnOffSoundUntilLoadCompleted) {
    // Messages that arrive while the map scene loads wait for its match controller and feed.
    if (realtime::Client* client = RealtimeNetworkManager::Client()) client->PauseForSceneLoad();
    // Load has to follow the pause, or messages could still be handled in between. Nothing in this
    // method ends the pause.
    LoadScene::Load(sceneName, sceneTitle, sceneDescription, bgName, std::move(onLoadCompleted),
                    bonusTimeWhenLoadCompleted, turnOffSoundUntilLoadCompleted);
}
