#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/Battle.h"
#include "core/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Sprite.h"
#include "zombie/ZombieMatchDataController.h"

class CharacterControllerInMatch;
class ZombieController;

// The zombie match of a zombie level scene, run on the device alone: the energy, the spawn points around
// "CenterPoint", the player's fighter and its bot teammates, the ready countdown, the clock, the waves, the
// item drops, the ranking by score and the match over with its reports. The waves are in
// ZombieMatchWaves.cpp. It is the zombie battle the fighters, bots and items ask (Battle).
class ZombieMatchController : public Singleton<ZombieMatchController>, public Battle {
    ENGINE_CLASS_METHODS(ZombieMatchController, Singleton<ZombieMatchController>, ENGINE_METHOD(TimeInterval),
                         ENGINE_METHOD(SpawnItem), ENGINE_METHOD(StartInitZombie),
                         ENGINE_METHOD(CheckNextWave), ENGINE_METHOD(MatchOver))

public:
    using DifficultMode = ZombieMatchDataController::DifficultMode;
    using LevelData = ZombieMatchDataController::BaseData::LevelData;
    using DetailData = LevelData::DetailData;
    using ZombieWave = DetailData::ZombieWave;

    // The player's choice, carried from the selection dialog into the level scene and to the replay.
    static engine::WorldLocal<std::string> levelID;
    static engine::WorldLocal<DifficultMode> difficultMode;
    static engine::WorldLocal<int> maxPlayer;

    // Path cost within which the spawn points lie around "CenterPoint", and the step between them.
    static constexpr int kSpawnPathCost = 130000;
    static constexpr int kSpawnNodeStep = 60;
    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kResultAlertSeconds = 1;
    // The wave machine's times, in seconds.
    static constexpr float kWaveAlertToSpawning = 3;
    static constexpr float kFirstCheckAfterFirstBatch = 5;
    static constexpr float kCheckPeriod = 3;
    static constexpr float kNextWaveDelay = 1;
    static constexpr float kMatchOverAfterLastWave = 3;
    static constexpr const char* kPlayerTemplate = "CharacterInZombieMatch";
    static constexpr const char* kBotTemplate = "CharacterAIInZombieMatch";
    static constexpr const char* kZombieBundle = "Zombie";

    std::vector<engine::Vector3> listSpawnPoint;
    std::shared_ptr<LevelData> levelData;
    std::vector<engine::Ref<ZombieController>> listZombieAlive;
    std::vector<engine::Ref<CharacterControllerInMatch>> listPlayer;
    engine::Ref<CharacterControllerInMatch> characterController;
    int currentWaveIndex = 0;
    int currentTime = 300;
    bool isCheckNextWave = false;
    bool isVictory = false;
    engine::Vector3 overHeadPosition;
    std::map<std::string, engine::TemplatePtr> listZombieTemplate;
    std::vector<ui::Sprite> rankSprites;
    bool isClearedAllZombies = false;

    // The roster.
    CharacterControllerInMatch* GetPlayerByID(const std::string& playerID) const;
    // listPlayer sorted by score, highest first; equal scores keep their order.
    void SortPlayerRank();
    // The 1-based place of the fighter after SortPlayerRank, 0 when none has that id.
    int GetPlayerRank(const std::string& playerID);

    // The chosen difficulty of the match's level; none when the level lacks it.
    const DetailData* CurrentDetail() const;
    const std::vector<ZombieWave>& Waves() const;

    // The set-up.
    void CreatePlayers();

    // The waves.
    void GetZombieTemplates();
    void AdjustZombieAmountByPlayers();
    void StartInitZombie();
    void InitZombie(const std::string& zombieID, int level, int amount);
    ZombieController* InitZombie(const std::string& zombieID, int level, engine::Vector3 position);
    void CheckNextWave();

    // The running match.
    void TimeInterval();
    void SpawnItem();
    void MatchOver();
    void GameCompleted();
    void GameOver();

    // The battle.
    Mode mode() const override { return Mode::Zombie; }
    std::string ModeName() const override { return "Zombie"; }
    // The zombies, the dead ones sinking into the ground among them.
    std::vector<FieldObject> FieldObjects() const override;
    CharacterControllerInMatch* OwnFighter() const override;
    std::vector<CharacterControllerInMatch*> Fighters() const override;
    CharacterControllerInMatch* FighterById(const std::string& characterID) const override {
        return GetPlayerByID(characterID);
    }
    bool KeepsScore() const override { return false; }
    const std::vector<engine::Vector3>* SpawnPoints() const override { return &listSpawnPoint; }
    std::optional<engine::Vector3> OverheadPoint() const override { return overHeadPosition; }
    std::optional<float> RespawnSeconds() const override;
    bool WeaponsKeepRigidbodies() const override { return true; }
    std::optional<PlayedLevel> Level() const override;
    std::optional<bool> Victory() const override { return isVictory; }
    int PlaceOf(const std::string& characterID) override { return GetPlayerRank(characterID); }

protected:
    void Awake() override;
    void Start() override;

private:
    void SpawnPointsFound(std::vector<engine::Vector3> points);
    void ReadyCountdownDone();
    void ScheduleItemDrop();
    void ReportMatch();
    engine::Vector3 RandomSpawnPoint();
    // A whole number of seconds from ItemSpawnTimes[0] up to ItemSpawnTimes[1] - 1.
    int ItemPause();
};
