#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"
#include "match/controller/MatchController.h"
#include "platform/engine/WorldLocal.h"

// The three ways into a PvP match (quick match with its offline fallback, create, join by match id) and the
// start of the match once this device is in a room.
class MatchMatchingManager : public Singleton<MatchMatchingManager> {
    ENGINE_CLASS(MatchMatchingManager, Singleton<MatchMatchingManager>)

    static engine::WorldLocal<std::string> mapSelected;
    static engine::WorldLocal<MatchController::GameMode> gameModeSelected;
    int waitingTime = 0;
    bool isStartedWaiting = false;

    // The whole seconds a quick match waits before its search, drawn from this range.
    static constexpr int kMinWaitSeconds = 1;
    static constexpr int kMaxWaitSeconds = 3;

    void QuickMatch(bool isShowLoadingAlert, bool isOffline);
    static void CreateMatch(const std::string& password, int maxPlayers);
    static void JoinMatch(const std::string& matchID, const std::string& password);
    static void StartMatch(bool isPrivateMatch, bool isCreateAIFromStartMatch);
    static void LoadMatchScene(const std::string& sceneName, const std::string& sceneTitle,
                               const std::string& sceneDescription, const std::string& bgName,
                               std::function<void()> onLoadCompleted, float bonusTimeWhenLoadCompleted,
                               bool turnOffSoundUntilLoadCompleted);

    // The alert text of a failed join by match id.
    static std::string JoinFailTerm(int code);

private:
    static void PlayOffline();
    static void JoinByID(const std::string& matchID, const std::string& password, bool disconnectOnFail);
    static void DisconnectAndLeaveOffline();
};
