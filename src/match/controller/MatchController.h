#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/Battle.h"
#include "platform/engine/Color.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WorldLocal.h"
#include "platform/realtime/Callbacks.h"
#include "platform/realtime/Value.h"

class CharacterControllerInMatch;
namespace engine {
class GameObject;
}
namespace realtime {
class Client;
class View;
}  // namespace realtime
namespace pathgraph {
class ConstantPath;
}

#define MATCH_GAME_MODES(X) X(Random, 0) X(FreeKilling, 1) X(TeamDeathmatch, 2)
// clang-format off
#define MATCH_PLAYER_ROLES(X) \
    X(Me, 0)                  \
    X(Teammate, 1)            \
    X(Enemy, 2)
// clang-format on

// The match controller of a PvP map scene: its set-up (energy, clock, spawn points, opening bots, the ready
// phase, the own fighter), the roster the fighters, bots and screens ask about, and the running match (the
// master's clock mirrored to the others, bots added during play, item spawns, focus loss and the master
// hand-over, leavers and the match over). The set-up and roster are in MatchController.cpp, the running
// match in MatchControllerRunning.cpp. Its view has the fixed id 123 and takes the match's remote calls.
// It is the PvP battle the fighters, bots and items ask (Battle).
class MatchController : public realtime::Callbacks, public Battle {
    ENGINE_CLASS_METHODS(MatchController, realtime::Callbacks, ENGINE_METHOD(SetRemainingTime),
                         ENGINE_METHOD(PlayerLeftMatch))

#define MATCH_ENUM_VALUE(name, value) name = value,
    enum class GameMode { MATCH_GAME_MODES(MATCH_ENUM_VALUE) };
    enum class PlayerRole { MATCH_PLAYER_ROLES(MATCH_ENUM_VALUE) };
#undef MATCH_ENUM_VALUE

    // Carried from matchmaking into the map scene (the status is the battle's).
    static engine::WorldLocal<std::string> currentMapID;
    static engine::WorldLocal<GameMode> currentGameMode;
    static engine::WorldLocal<bool> useAI;
    static engine::WorldLocal<bool> isPrivateMatch;
    static engine::WorldLocal<bool> isCreateAIFromStartMatch;

    static const std::array<engine::Color, 3> PlayerRoleColors;
    // The modes' display texts.
    static inline const std::array<std::pair<GameMode, const char*>, 2> GameModes = {
        {{GameMode::FreeKilling, "Free Killing"}, {GameMode::TeamDeathmatch, "Team Deathmatch"}}};

    // The clock of a created or joined room, in seconds.
    static constexpr int kClockOfCreatedRoom = 1500;
    // Path cost within which the spawn points lie around "CenterPoint", and the step between them.
    static constexpr int kSpawnPathCost = 130000;
    static constexpr int kSpawnNodeStep = 60;
    static constexpr float kReadyWaitSeconds = 2.5f;
    // Seconds between the bot checks during play: a whole number from the low up to the high - 1.
    static constexpr int kBotCheckLowSeconds = 20;
    static constexpr int kBotCheckHighSeconds = 60;
    static constexpr float kLeftRefreshSeconds = 0.5f;
    static constexpr float kDefaultDeflection = 3.5f;
    static constexpr float kOtherMusicVolume = 0.7f;

    engine::Ref<engine::GameObject> environmentRoot;
    std::vector<engine::Vector3> listSpawnPoint;
    int32_t remainingTimeOfThisMatch = 0;
    std::vector<engine::Ref<CharacterControllerInMatch>> ListPlayer;
    engine::Ref<realtime::View> realtimeView;
    engine::Ref<CharacterControllerInMatch> characterController;
    bool isAutoNavigateToLogin = false;
    std::function<void()> onGetSpawnPointCompleted;
    std::string matchID;
    engine::Vector3 overHeadPosition;
    std::shared_ptr<pathgraph::ConstantPath> lastPath;
    engine::Vector3 pathOffset;
    int totalKillsLeft = 0;
    int totalKillsRight = 0;
    engine::DateTime timeBeforeLostFocus;
    bool canSetToOtherPlayerWhenLostForcus = false;

    // The match controller of the loaded map scene, found by type and kept until it is gone; none outside
    // PvP map scenes.
    static MatchController* Instance();

    // The roster.
    // Every fighter of the loaded scenes, most kills first; equal kills keep the scene's order.
    void GetListPlayer();
    // The first fighter of ListPlayer with that record id, or none.
    CharacterControllerInMatch* GetPlayerById(const std::string& characterID) const;
    std::vector<CharacterControllerInMatch*> GetListPlayerByTeam(int team) const;
    int GetTeam();
    int GetPlayerRank(const std::string& playerID, bool onlyInRankCondition) const;
    void GetKills();

    // The set-up road.
    void CreatePlayer();
    CharacterControllerInMatch* CreateAIPlayer(bool isOnline);
    engine::Routine getSpawnPoint(engine::Vector3 startPoint);
    void PlayerJoinedMatch(const std::string& playerID);

    // The running match.
    void SetRemainingTime();
    void GetRemainingTime(int32_t time);
    void SendCurrentRemainingTime(int32_t newNemainingTime);
    void CheckAndCreateAI();
    void StartSpawnItem(float time);
    void SpawnItem(const std::string& itemID, engine::Vector3 position);
    void CheckFocusGame(bool isFocus);
    void OnRealtimePlayerDisconnected(const realtime::Player& otherPlayer);
    void PlayerLeftMatch();
    void DestroyPlayer(const std::string& id);
    void MatchOver();

    void OnPlayerLeftRoom(const realtime::Player& player) override {
        OnRealtimePlayerDisconnected(player);
    }
    // The room service is lost mid-match: the match ends here with its results so far.
    void OnDisconnected(realtime::DisconnectCause cause) override;

    // The battle.
    Mode mode() const override {
        return Mode::Classic;
    }
    std::string ModeName() const override {
        return std::string(GameModeName(*currentGameMode));
    }
    CharacterControllerInMatch* OwnFighter() const override;
    std::vector<CharacterControllerInMatch*> Fighters() const override;
    CharacterControllerInMatch* FighterById(const std::string& characterID) const override {
        return GetPlayerById(characterID);
    }
    void RosterChanged() override {
        GetListPlayer();
    }
    const std::vector<engine::Vector3>* SpawnPoints() const override {
        return &listSpawnPoint;
    }
    std::optional<engine::Vector3> OverheadPoint() const override {
        return overHeadPosition;
    }
    std::optional<float> RespawnSeconds() const override;
    void EnemyKilled(const std::string& killerID, const std::string& victimID) override;
    void AnnounceFighterJoined(const std::string& characterID) override;
    void AnnounceEnemyKilled(const std::string& killerID, const std::string& victimID) override;

    static std::string_view GameModeName(GameMode mode);
    // A mode from its name, or from its number when the text is one; none for anything else.
    static std::optional<GameMode> ParseGameMode(std::string_view text);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override {
        CheckFocusGame(focused);
    }
    void OnApplicationPause(bool paused) override {
        CheckFocusGame(!paused);
    }

private:
    // The world's realtime client; none in a world without one.
    realtime::Client* Client() const;
    // Connected, in the service's offline mode, master: as the device sees itself.
    bool IsConnected() const;
    bool IsOffline() const;
    bool IsMaster() const;
    bool IsOnlineMaster() const {
        return IsConnected() && !IsOffline() && IsMaster();
    }
    void SendToOthers(const std::string& method, realtime::Args args);
    void ListenToCalls();
    void PlayMusic();
    void ReadyPhase();
    void OwnFighterEntersMatch();
    engine::Vector3 RandomSpawnPoint();
    void SetPlayerStatus(const std::string& playerStatus);
    // Quests, achievements and the statistics chain of the match over.
    void ReportMatch(int kills);
};
