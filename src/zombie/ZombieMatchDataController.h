#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"
#include "progression/RewardDataController.h"

// clang-format off
#define ZOMBIE_DIFFICULT_MODES(X) \
    X(Easy, 0)                    \
    X(Normal, 1)                  \
    X(Hard, 2)
// clang-format on

// The zombie mode's level table: the text "ZombieMatchBaseData" of the downloaded asset bundle "JSON",
// loaded once at login and never written.
class ZombieMatchDataController : public Singleton<ZombieMatchDataController> {
    ENGINE_CLASS(ZombieMatchDataController, Singleton<ZombieMatchDataController>)

    using Action = std::function<void()>;

    // The index into a level's per-difficulty entries; by its name the term of the difficulty.
#define ZOMBIE_DIFFICULT_MODE_VALUE(name, value) name = value,
    enum class DifficultMode { ZOMBIE_DIFFICULT_MODES(ZOMBIE_DIFFICULT_MODE_VALUE) };
#undef ZOMBIE_DIFFICULT_MODE_VALUE
    // "Easy", "Normal" or "Hard".
    static std::string_view DifficultModeName(DifficultMode mode);

    struct BaseData {
        struct LevelData {
            struct DetailData {
                struct ZombieWave {
                    struct Sequence {
                        float Time = 0;
                        std::string ZombieID = "";
                        int ZombieLevel = 1;
                        int Amount = 0;  // for one fighter; a team match raises it
                        JSON_RECORD(Sequence, JSON_FIELD(Time, ToFloat), JSON_FIELD(ZombieID, ToString),
                                    JSON_FIELD(ZombieLevel, ToInt), JSON_FIELD(Amount, ToInt))
                    };
                    std::vector<Sequence> ListSequence;
                    JSON_RECORD(ZombieWave, JSON_FIELD(ListSequence))
                };

                int UnlockAtLevel = 1;
                int LimitTime = 300;
                int EnergyRequireForSOLO = 10;
                int EnergyRequireForTeam = 15;
                std::vector<ZombieWave> ListZombieWave;
                RewardDataController::BonusRewardsInMatchOver bonusRewardsWhenComplete;
                JSON_RECORD(DetailData, JSON_FIELD(UnlockAtLevel, ToInt), JSON_FIELD(LimitTime, ToInt),
                            JSON_FIELD(EnergyRequireForSOLO, ToInt), JSON_FIELD(EnergyRequireForTeam, ToInt),
                            JSON_FIELD(ListZombieWave), JSON_FIELD(bonusRewardsWhenComplete))
            };

            std::string LevelID = "Zombie_Level_Forest";
            std::string LevelName = "The Demon Forest";
            std::string MapID = "";                  // the scene of the level's map
            std::vector<DetailData> ListDetailData;  // by DifficultMode
            JSON_RECORD(LevelData, JSON_FIELD(LevelID, ToString), JSON_FIELD(LevelName, ToString),
                        JSON_FIELD(MapID, ToString), JSON_FIELD(ListDetailData))
        };

        int PlayerRespawnTime = 10;
        std::vector<int> ItemSpawnTimes{5, 10};  // seconds between item drops: [first, second)
        int MaxPlayersInTeam = 5;
        std::vector<std::shared_ptr<LevelData>> ListLevelData;
        JSON_RECORD(BaseData, JSON_FIELD(PlayerRespawnTime, ToInt), JSON_FIELD(ItemSpawnTimes, ToListInt),
                    JSON_FIELD(MaxPlayersInTeam, ToInt), JSON_FIELD(ListLevelData))
    };

    // The name of the text asset in the bundle "JSON".
    static inline const std::string KEYBASEDATAONSERVER = "ZombieMatchBaseData";
    static inline const std::string ASSETBUNDLENAME = "JSON";

    // Null until loaded.
    std::shared_ptr<BaseData> baseData;

    // A bundle without the text, or a text that is not the table, ends the load with onFail.
    void GetAndSetData(Action onComplete, Action onFail);
    void GetBaseDataOnServer(Action onComplete, Action onFail);

    std::shared_ptr<BaseData::LevelData> GetLevelDataByLevelID(const std::string& levelID) const;
    // The distinct zombie ids of the level at the difficulty, in order of first use; none for a level or
    // difficulty the table lacks.
    std::vector<std::string> GetZombieIDAtLevel(const std::string& levelID,
                                                DifficultMode difficultMode) const;

protected:
    void Awake() override;
};
