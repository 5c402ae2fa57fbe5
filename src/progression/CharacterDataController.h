#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/backend/GameContrants.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "progression/DataControllerPattern.h"
#include "progression/ItemDataController.h"
#include "progression/StatsDataController.h"

// The player's character: the design table, the stored record (level, EXP, points and their spending, the
// default weapon) and the two computed records the game reads, the character as it plays and the record
// its own fighter carries in a match. Also EXP and levels, upgrade points, bot records and the public
// details.
class CharacterDataController : public DataControllerPattern<CharacterDataController> {
    ENGINE_CLASS(CharacterDataController, DataControllerPattern<CharacterDataController>)

    // The character's base info (level, experience) changed; the menu shows it.
    static engine::WorldLocal<engine::Signal<>> baseInfoChanged;

    using Pattern = DataControllerPattern<CharacterDataController>;
    using WeaponTypes = GameContrants::WeaponTypes;

    // Which stat a point goes to.
    enum class UpgradeableTypes { Health = 0, MoveSpeed = 1, Armor = 2, Dodge = 3 };

    // A bot's aim error while the player's level lies within `Level` (both ends included).
    struct AIRatingForEachLevelData {
        std::vector<int> Level{1, 5};
        float DeflectionValue = 3.5f;
        JSON_RECORD(AIRatingForEachLevelData, JSON_FIELD(Level, ToListInt),
                    JSON_FIELD(DeflectionValue, ToFloat))
    };

    // Bot tuning.
    struct AIBaseData {
        std::vector<int> LevelDiff{-5, 10};         // level difference drawn from [0] up to [1] - 1
        float PercentIncreasePerLevelDiff = 0.05f;  // a fraction of the player's stats per level
        std::vector<int> GunIndex{-2, 4};           // offset from the best owned gun, width of the range
        std::vector<int> SecondWeaponIndex{-1, 2};
        std::vector<AIRatingForEachLevelData> RatingForEachLevel;
        JSON_RECORD(AIBaseData, JSON_FIELD(LevelDiff, ToListInt),
                    JSON_FIELD(PercentIncreasePerLevelDiff, ToFloat), JSON_FIELD(GunIndex, ToListInt),
                    JSON_FIELD(SecondWeaponIndex, ToListInt), JSON_FIELD(RatingForEachLevel))
    };

    // Title data "CharacterBaseData".
    struct BaseData {
        int MaxLevel = 30;
        float Health = 100;
        float MoveSpeed = 7;
        float Armor = 100;
        float Dodge = 2;
        int FirstMaxEXP = 100;
        int PowerUpTime = 5;
        int MaxEnergyToPowerUpInMatch = 100;
        float IncreasePercentPowerUp = 40;
        float IncreasePercentEXPPerLevel = 20;
        float IncreasePercentHealthPerUpgrade = 3;
        float IncreaseMoveSpeedPerUpgrade = 1;
        float IncreasePercentArmorPerUpgrade = 3;
        float IncreaseDodgePerUpgrade = 1;
        CharacterDataController::AIBaseData AIBaseData;
        JSON_RECORD(BaseData, JSON_FIELD(MaxLevel, ToInt), JSON_FIELD(Health, ToFloat),
                    JSON_FIELD(MoveSpeed, ToFloat), JSON_FIELD(Armor, ToFloat), JSON_FIELD(Dodge, ToFloat),
                    JSON_FIELD(FirstMaxEXP, ToInt), JSON_FIELD(PowerUpTime, ToInt),
                    JSON_FIELD(MaxEnergyToPowerUpInMatch, ToInt), JSON_FIELD(IncreasePercentPowerUp, ToFloat),
                    JSON_FIELD(IncreasePercentEXPPerLevel, ToFloat),
                    JSON_FIELD(IncreasePercentHealthPerUpgrade, ToFloat),
                    JSON_FIELD(IncreaseMoveSpeedPerUpgrade, ToFloat),
                    JSON_FIELD(IncreasePercentArmorPerUpgrade, ToFloat),
                    JSON_FIELD(IncreaseDodgePerUpgrade, ToFloat), JSON_FIELD(AIBaseData))
    };

    // Player data "Character".
    struct DataOnServer {
        int Level = 1;
        int EXP = 0;
        int Points = 0;
        int UpgradedHealth = 0;
        int UpgradedMoveSpeed = 0;
        int UpgradedArmor = 0;
        int UpgradedDodge = 0;
        WeaponTypes DefaultWeapon = WeaponTypes::Gun;
        JSON_RECORD(DataOnServer, JSON_FIELD(Level, ToInt), JSON_FIELD(EXP, ToInt), JSON_FIELD(Points, ToInt),
                    JSON_FIELD(UpgradedHealth, ToInt), JSON_FIELD(UpgradedMoveSpeed, ToInt),
                    JSON_FIELD(UpgradedArmor, ToInt), JSON_FIELD(UpgradedDodge, ToInt),
                    JSON_FIELD(DefaultWeapon, ToInt))
    };

    // The character as it plays, every bonus applied; never stored.
    struct CharacterData {
        std::string ID = "Player_01";
        std::string Name = "Player 01";
        int Level = 1;
        int CurrentEXP = 0;
        int MaxEXP = 100;
        int CurrentEnergy = 0;
        int MaxEnergyToPowerUp = 100;
        float MaxHealth = 200;
        float CurrentHealth = 200;
        float MoveSpeed = 7;
        float Armor = 100;
        float Dodge = 10;
        int AchievementRank = 1;
        std::string CharacterSkinID = "CharacterSkin_01";
        std::string EquippedGunID = "Gun_01";
        std::string EquippedSecondWeaponID = "Sword_01";
        WeaponTypes DefaultWeapon = WeaponTypes::Gun;
        std::string CountryCode = "";
        JSON_RECORD(CharacterData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Level, ToInt), JSON_FIELD(CurrentEXP, ToInt), JSON_FIELD(MaxEXP, ToInt),
                    JSON_FIELD(CurrentEnergy, ToInt), JSON_FIELD(MaxEnergyToPowerUp, ToInt),
                    JSON_FIELD(MaxHealth, ToFloat), JSON_FIELD(CurrentHealth, ToFloat),
                    JSON_FIELD(MoveSpeed, ToFloat), JSON_FIELD(Armor, ToFloat), JSON_FIELD(Dodge, ToFloat),
                    JSON_FIELD(AchievementRank, ToInt), JSON_FIELD(CharacterSkinID, ToString),
                    JSON_FIELD(EquippedGunID, ToString), JSON_FIELD(EquippedSecondWeaponID, ToString),
                    JSON_FIELD(DefaultWeapon, ToInt), JSON_FIELD(CountryCode, ToString))
    };

    // A fighter's record in a match, player or bot; it travels to the other players whole. The lists and
    // the counts are shared objects where the player's record takes them from the item and statistics
    // controllers; a null list stays null.
    struct CharacterDataInMatch : CharacterData {
        int Team = 1;
        int RankPosition = 0;
        std::shared_ptr<ItemDataController::ListBuffItemData> BuffItemsUsing;
        std::shared_ptr<ItemDataController::ListItemData> ItemsHaving;
        std::shared_ptr<StatsDataController::StatsInMatch> Stats =
            std::make_shared<StatsDataController::StatsInMatch>();
        JSON_RECORD_DERIVED(CharacterDataInMatch, CharacterData, JSON_FIELD(Team, ToInt),
                            JSON_FIELD(RankPosition, ToInt), JSON_FIELD(BuffItemsUsing),
                            JSON_FIELD(ItemsHaving), JSON_FIELD(Stats))
    };

    // One player's public details as the rankings show them.
    struct PublisherData {
        int RankPosition = 0;
        std::string PlayerID = "";
        std::string DisplayName = "";
        std::string CountryCode = "";
        int Level = 0;
        int AchievementRank = 0;
        int Kills = 0;
        int Dead = 0;
        int Wins = 0;
        int Losses = 0;
        int Scores = 0;
        JSON_RECORD(PublisherData, JSON_FIELD(RankPosition, ToInt), JSON_FIELD(PlayerID, ToString),
                    JSON_FIELD(DisplayName, ToString), JSON_FIELD(CountryCode, ToString),
                    JSON_FIELD(Level, ToInt), JSON_FIELD(AchievementRank, ToInt), JSON_FIELD(Kills, ToInt),
                    JSON_FIELD(Dead, ToInt), JSON_FIELD(Wins, ToInt), JSON_FIELD(Losses, ToInt),
                    JSON_FIELD(Scores, ToInt))
    };

    static inline const std::string KEYBASEDATAONSERVER = "CharacterBaseData";
    static inline const std::string KEYDATAONSERVER = "Character";
    static inline const std::string NAMESRESOURCE = "Names";

    DataOnServer dataOnServer;
    BaseData baseData;
    CharacterData currentCharacterData;
    // The own fighter's record is this very object while a match runs.
    std::shared_ptr<CharacterDataInMatch> currentCharacterDataInMatch =
        std::make_shared<CharacterDataInMatch>();
    bool isSetData = false;

    // A stored level of 0 is read as 1.
    void GetDataOnServer(Action onComplete, Action onFail);
    // A failed save shows the "ActionFailed" alert before onFail.
    void SaveDataOnServer(Action onComplete, Action onFail);

    // Rebuilds both computed records; only the in-match weapon switch passes false.
    void SetData(bool isFromBegining = true);
    void SetBonusByGun();
    void SetBonusBySecondWeapon();
    void SetBonusByGemstone();
    void SetCharacterDataInMatchByItem(bool isFromBegining);

    void ChangeDefaultWeaponTo(WeaponTypes weaponType, bool isSaveOnServer, bool isFromBregining);
    WeaponTypes ChangeDefaultWeapon(bool isSaveOnServer, bool isFromBregining);
    // A powered-up deep copy; -1 takes the design percent. `currentData` is not changed.
    std::shared_ptr<CharacterDataInMatch> GetDataPowerUp(const CharacterDataInMatch& currentData,
                                                         float increasePercent);

    // Levels and points.
    int GetMaxEXPAtLevel(int level);
    // {levels gained, EXP left}; -1 for the current level.
    std::vector<int> GotEXP(int exp, int currentLevel, bool isShowLevelUpDialog);
    // The caller checks that a point is left.
    void UpgradeValue(UpgradeableTypes type, Action onComplete, Action onFail);

    // A new record for a bot, scaled from the player's fighter record.
    std::shared_ptr<CharacterDataInMatch> GetCharacterDataForAI();

    void SetPublisherData(Action onComplete, Action onFail);

private:
    // Raises the four stats by the percents of the ability's comma parts that name them.
    void AddAbilityBonuses(const std::string& ability, const std::shared_ptr<std::vector<float>>& parameters);
    std::string BotGunID(int playerLevel);
    std::string BotSecondWeaponID();
};
