#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"
#include "progression/RewardDataController.h"

// The design values of player-against-player matches. There is no player record.
class MatchDataController : public DataControllerPattern<MatchDataController> {
    ENGINE_CLASS(MatchDataController, DataControllerPattern<MatchDataController>)

    struct MapBaseData {
        std::string ID = "";    // also the name of the map's scene
        std::string Name = "";  // shown as the term "Maps/" + Name
        JSON_RECORD(MapBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString))
    };

    struct GameModeBaseData {
        std::string ID = "";    // a name of MatchController::GameMode
        std::string Name = "";  // shown as the term "Gamemodes/" + Name
        JSON_RECORD(GameModeBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString))
    };

    // Title data "MatchBaseData_2.0"; AllowInitAIDruringMatch is stored as spelled.
    struct BaseData {
        std::vector<std::shared_ptr<MapBaseData>> listMap;
        std::vector<std::shared_ptr<GameModeBaseData>> listGameMode;
        int MaxTime = 30;
        int MaxPlayers = 10;
        std::vector<int> InitAIAmount{2, 5};
        bool AllowInitAIDruringMatch = true;
        int PlayerRespawnTime = 5;
        std::vector<int> ItemSpawnTime{10, 20};
        int EnergyRequire = 5;
        RewardDataController::BonusRewardsInMatchOver bonusRewardsInMatchOver;
        JSON_RECORD(BaseData, JSON_FIELD(listMap), JSON_FIELD(listGameMode), JSON_FIELD(MaxTime, ToInt),
                    JSON_FIELD(MaxPlayers, ToInt), JSON_FIELD(InitAIAmount, ToListInt),
                    JSON_FIELD(AllowInitAIDruringMatch, ToBool), JSON_FIELD(PlayerRespawnTime, ToInt),
                    JSON_FIELD(ItemSpawnTime, ToListInt), JSON_FIELD(EnergyRequire, ToInt),
                    JSON_FIELD(bonusRewardsInMatchOver))
    };

    static inline const std::string KEYBASEDATAONSERVER = "MatchBaseData_2.0";

    BaseData baseData;

    // The table only: no player data and no views.
    void GetAndSetData(Action onComplete, Action onFail);

    std::shared_ptr<MapBaseData> GetMapBaseDataByID(const std::string& id, bool cloneToNewObject);
    std::shared_ptr<GameModeBaseData> GetGameModeBaseDataByID(const std::string& id, bool cloneToNewObject);
};
