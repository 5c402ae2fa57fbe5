#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"

// The zombie design table of title data "ZombieBaseData": every kind's values at level 1, their growth
// per level, and the scaling of a match by its number of players. Read-only.
class ZombieDataController : public Singleton<ZombieDataController> {
    ENGINE_CLASS(ZombieDataController, Singleton<ZombieDataController>)

    using Action = std::function<void()>;

    // Percent of the level-1 value added for every level above 1.
    struct IncreaseValueEachLevel {
        float MaxHealth = 1;
        float Damage = 1;
        float AttackSpeed = 1;
        float MoveSpeed = 1;
        float Armor = 1;
        float Dodge = 1;
        float EXP = 1;
        float Gold = 100;  // grows every non-zero GoldDrop entry
        JSON_RECORD(IncreaseValueEachLevel, JSON_FIELD(MaxHealth, ToFloat), JSON_FIELD(Damage, ToFloat),
                    JSON_FIELD(AttackSpeed, ToFloat), JSON_FIELD(MoveSpeed, ToFloat),
                    JSON_FIELD(Armor, ToFloat), JSON_FIELD(Dodge, ToFloat), JSON_FIELD(EXP, ToFloat),
                    JSON_FIELD(Gold, ToFloat))
    };

    struct ZombieData {
        std::string ID = "Zombie_01";
        std::string Name = "Zombie Common";
        std::string Ability = "None";
        float MaxHealth = 100;
        float CurrentHealth = 100;
        float Damage = 10;
        float AttackSpeed = 70;
        float MoveSpeed = 7;
        float Armor = 100;
        float Dodge = 2;
        float MaxAttackRange = 3;
        float EXP = 1;
        std::vector<int> GoldDrop{0, 1};
        JSON_RECORD(ZombieData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Ability, ToString), JSON_FIELD(MaxHealth, ToFloat),
                    JSON_FIELD(CurrentHealth, ToFloat), JSON_FIELD(Damage, ToFloat),
                    JSON_FIELD(AttackSpeed, ToFloat), JSON_FIELD(MoveSpeed, ToFloat),
                    JSON_FIELD(Armor, ToFloat), JSON_FIELD(Dodge, ToFloat),
                    JSON_FIELD(MaxAttackRange, ToFloat), JSON_FIELD(EXP, ToFloat),
                    JSON_FIELD(GoldDrop, ToListInt))
    };

    struct BaseData {
        ::ZombieDataController::IncreaseValueEachLevel IncreaseValueEachLevel;
        float PercentHealthAdjustByPlayerAmount = 60;
        float PercentAmountByPlayerAmount = 50;
        std::vector<std::shared_ptr<ZombieData>> ListZombieData;
        JSON_RECORD(BaseData, JSON_FIELD(IncreaseValueEachLevel),
                    JSON_FIELD(PercentHealthAdjustByPlayerAmount, ToFloat),
                    JSON_FIELD(PercentAmountByPlayerAmount, ToFloat), JSON_FIELD(ListZombieData))
    };

    static inline const std::string KEYBASEDATAONSERVER = "ZombieBaseData";

    BaseData baseData;

    // A missing key or a text that is not the table ends with onFail; the table keeps what it held.
    void GetAndSetData(Action onComplete, Action onFail);
    void GetBaseDataOnServer(Action onComplete, Action onFail);

    // The first kind with that id (exact); with cloneToNewObject a deep copy. None for "" or an unknown id.
    std::shared_ptr<ZombieData> GetZombieDataByID(const std::string& zombieID, bool cloneToNewObject);
    // A new record of the kind grown to `level`; none for an unknown id.
    std::shared_ptr<ZombieData> GetZombieDataWithLevel(const std::string& zombieID, int level);

protected:
    void Awake() override;
};
