/*
 * Binds the shared rules of WeaponDataController to the records of swords and axes. The class
 * passes itself to the template, which reaches the differently named fields through the small
 * static accessors near the end. Design data in baseData and the player's record in dataOnServer
 * come together in the views of listSecondWeaponData. The public methods mostly give the shared
 * operations their second-weapon names, so a change of a rule belongs in the template, and a
 * change of a record must keep the accessors in step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "progression/WeaponDataController.h"

// The defaults of the second-weapon design records.
struct SecondWeaponRecordDefaults {
    // The struct is handed to the template as a type, without an object, so its values have to be
    // static constants.
    static constexpr const char* WeaponID = "Sword_01";
    static constexpr const char* WeaponName = "Lase Sword";
    // The id contains "SecondWeaponFragsBox", the word by which the reward code recognises a box
    // of this family.
    static constexpr const char* FragsBoxID = "SecondWeaponFragsBoxID_01";
    static constexpr const char* FragsBoxName = "SecondWeapon Frags Box Normal";
};

// The player's second weapons, swords and axes: the twin of the guns, with an attack speed in place of the
// fire rate, a kind per weapon, and an alert when a save fails.
class SecondWeaponDataController
    : public WeaponDataController<SecondWeaponDataController, SecondWeaponRecordDefaults> {
    using Weapon = WeaponDataController<SecondWeaponDataController, SecondWeaponRecordDefaults>;
    ENGINE_CLASS_METHODS(SecondWeaponDataController, Weapon, ENGINE_METHOD(TimeRemainingToOpenFragsBox))

    // What the badges (red dots) of these items show may have changed.
    static engine::WorldLocal<engine::Signal<>> badgesChanged;

    using SecondWeaponBaseData = Weapon::WeaponBaseData;

    // Not stored in the player's record: FillKind derives it from the id.
    enum class Types { Sword = 0, Axe = 1 };
    // The numbers are positions in UpgradedTimes, so {2, 0, 1, 0} means two damage upgrades and
    // one for accuracy. Saved lists rely on this order; a new stat belongs at the end.
    enum class ValueType { Damage = 0, AttackSpeed = 1, Accuracy = 2, Critical = 3 };

    // Title data "SecondWeaponBaseData_2.0". The design records keep the gun names of the stats.
    struct BaseData {
        using PercentIncreasePerUpgrade = Weapon::PercentIncreasePerUpgrade;
        using PercentIncreasePerBreakthrough = Weapon::PercentIncreasePerBreakthrough;
        using FragsData = Weapon::FragsData;

        // The design rows, which the shared rules reach through DesignList.
        std::vector<std::shared_ptr<SecondWeaponBaseData>> listSecondWeapon;
        int MaxUpgradeTimes = 30;
        int MaxBreakthroughTimes = 30;
        PercentIncreasePerUpgrade percentIncreasePerUpgrade;
        PercentIncreasePerBreakthrough percentIncreasePerBreakthrough;
        float percentPriceIncreasePerUpgrade = 30;
        FragsData fragsData;
        JSON_RECORD(BaseData, JSON_FIELD(listSecondWeapon), JSON_FIELD(MaxUpgradeTimes, ToInt),
                    JSON_FIELD(MaxBreakthroughTimes, ToInt), JSON_FIELD(percentIncreasePerUpgrade),
                    JSON_FIELD(percentIncreasePerBreakthrough),
                    JSON_FIELD(percentPriceIncreasePerUpgrade, ToFloat), JSON_FIELD(fragsData))
    };

    // Holds just the player's progress with one weapon, tied to its design row by the id. Names,
    // prices and base stats stay in the design data and are not saved per player.
    struct SecondWeaponDataOnServer {
        std::string SecondWeaponID = "";
        // Four zeros, one for each stat; its length has to match ValueType.
        std::vector<int> UpgradedTimes{0, 0, 0, 0};  // per ValueType
        int BreakthroughTimes = 0;
        int Frags = 0;
        bool IsUnlocked = false;
        JSON_RECORD(SecondWeaponDataOnServer, JSON_FIELD(SecondWeaponID, ToString),
                    JSON_FIELD(UpgradedTimes, ToListInt), JSON_FIELD(BreakthroughTimes, ToInt),
                    JSON_FIELD(Frags, ToInt), JSON_FIELD(IsUnlocked, ToBool))
    };

    // Player data "SecondWeapons_2.0".
    struct DataOnServer {
        // Refers to a weapon by id, so it should name an entry of the list below.
        std::string EquippedSecondWeaponID = "Sword_01";
        std::vector<SecondWeaponDataOnServer> ListSecondWeapon;
        std::vector<DateTimeToOpenFragsBoxFree> ListDateTimeToOpenFragsBoxFree;
        JSON_RECORD(DataOnServer, JSON_FIELD(EquippedSecondWeaponID, ToString), JSON_FIELD(ListSecondWeapon),
                    JSON_FIELD(ListDateTimeToOpenFragsBoxFree))
    };

    // Player data "SecondWeapons", from before breakthroughs and frags: one upgrade count for all stats.
    struct OldSecondWeaponDataOnServer {
        // Inside the old record this name hides the outer SecondWeaponData, so the list below
        // holds these small entries and not views.
        struct SecondWeaponData {
            std::string SecondWeaponID = "";
            // A single number where the current record has a list of four, which is why the old
            // data needs a record type of its own.
            int UpgradedTimes = 0;
            JSON_RECORD(SecondWeaponData, JSON_FIELD(SecondWeaponID, ToString),
                        JSON_FIELD(UpgradedTimes, ToInt))
        };
        std::string EquippedSecondWeaponID = "Sword_01";
        std::vector<SecondWeaponData> ListSecondWeapon;
        JSON_RECORD(OldSecondWeaponDataOnServer, JSON_FIELD(EquippedSecondWeaponID, ToString),
                    JSON_FIELD(ListSecondWeapon))
    };

    // One design weapon with the player's state of it; also the weapon record sent to the other players.
    struct SecondWeaponData {
        using ValueDetail = Weapon::ValueDetail;
        std::string ID;
        std::string Name;
        // A start value until FillKind sets the kind from the id.
        Types Type = Types::Sword;
        ValueDetail Damage;
        ValueDetail AttackSpeed;
        ValueDetail Accuracy;
        ValueDetail Critical;
        std::string Ability = "None";
        // Null until set. Copying the struct copies the pointer, so both copies then share one
        // list and a change through one shows in the other.
        std::shared_ptr<std::vector<float>> OtherParameters;
        int LevelRequire = 0;
        int Price = 0;
        // This count, the breakthroughs, the frags and the unlocked flag mirror the player's
        // entry; the other fields describe the design.
        std::vector<int> UpgradedTimes{0, 0, 0, 0};
        int BreakthroughTimes = 0;
        int Frags = 0;
        bool RequireFragsToUnlock = true;
        int FirstPriceUpgrade = 100;
        int FirstPriceBreakthrough = 5;
        int IncreasePricePerBreakthough = 1;
        bool IsUnlocked = false;
        JSON_RECORD(SecondWeaponData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString), JSON_FIELD(Type),
                    JSON_FIELD(Damage), JSON_FIELD(AttackSpeed), JSON_FIELD(Accuracy), JSON_FIELD(Critical),
                    JSON_FIELD(Ability, ToString), JSON_FIELD(OtherParameters, ToFloat),
                    JSON_FIELD(LevelRequire, ToInt), JSON_FIELD(Price, ToInt),
                    JSON_FIELD(UpgradedTimes, ToListInt), JSON_FIELD(BreakthroughTimes, ToInt),
                    JSON_FIELD(Frags, ToInt), JSON_FIELD(RequireFragsToUnlock, ToBool),
                    JSON_FIELD(FirstPriceUpgrade, ToInt), JSON_FIELD(FirstPriceBreakthrough, ToInt),
                    JSON_FIELD(IncreasePricePerBreakthough, ToInt), JSON_FIELD(IsUnlocked, ToBool))
    };

    // One number per stat of ValueType, kept apart from the view so that ratings can be rebuilt
    // without touching it.
    struct RatingValuesOfSecondWeapon {
        std::string SecondWeaponID;
        float Damage = 0;
        float AttackSpeed = 0;
        float Accuracy = 0;
        float Critical = 0;
        JSON_RECORD(RatingValuesOfSecondWeapon, JSON_FIELD(SecondWeaponID, ToString),
                    JSON_FIELD(Damage, ToFloat), JSON_FIELD(AttackSpeed, ToFloat),
                    JSON_FIELD(Accuracy, ToFloat), JSON_FIELD(Critical, ToFloat))
    };

    using View = SecondWeaponData;
    using Rating = RatingValuesOfSecondWeapon;
    using OldDataOnServer = OldSecondWeaponDataOnServer;

    static inline const std::string KEYBASEDATAONSERVER = "SecondWeaponBaseData_2.0";
    static inline const std::string KEYDATAONSERVER = "SecondWeapons_2.0";
    // Differs from the current key, so an old record and a new one can exist side by side for the
    // same player.
    static inline const std::string KEYOLDDATAONSERVER = "SecondWeapons";

    // The record that belongs to the player. The two lists of ratings and views are not among its
    // JSON fields, so a change made just in those is not part of the saved data.
    DataOnServer dataOnServer;
    std::vector<std::shared_ptr<RatingValuesOfSecondWeapon>> ratingValuesOfSecondWeapons;
    BaseData baseData;
    std::vector<std::shared_ptr<SecondWeaponData>> listSecondWeaponData;

    // First play: "Sword_01" and "Axe_01" owned, "Sword_01" carried.
    void SetFirstPlayData();
    // Every failed save, also one without callbacks, tells the player before onFail.
    void SaveDataOnServer(Action onComplete, Action onFail);
    // Brings the player's progress over from the old record; the work is in the shared
    // MoveOldData.
    void GetOldSecondWeaponData(Action onComplete, Action onFail) {
        MoveOldData(std::move(onComplete), std::move(onFail));
    }

    // No separate test of the empty id: no view has it.
    std::shared_ptr<SecondWeaponData> GetSecondWeaponDataByID(const std::string& id, bool cloneToNewObject) {
        return ViewByID(id, cloneToNewObject);
    }
    // One filter serves both lists: true selects the weapons bought, false the others.
    std::vector<std::shared_ptr<SecondWeaponData>> GetListSecondWeaponBought() { return ViewsWhere(true); }
    std::vector<std::shared_ptr<SecondWeaponData>> GetListSecondWeaponNotBought() {
        return ViewsWhere(false);
    }
    std::vector<std::shared_ptr<SecondWeaponData>> GetListSecondWeaponAvaiableAtLevel(int level) {
        return ViewsAvailableAtLevel(level);
    }
    int GetSecondWeaponFrags(const std::string& id) { return FragsOf(id); }
    // Returns nothing in spite of its name: it has the ratings rebuilt, and the methods below hand
    // them out by id.
    void GetRatingOfValuesOfSecondWeapons() { RebuildRatings(); }
    std::shared_ptr<RatingValuesOfSecondWeapon> GetRatingValuesOfSecondWeapon(const std::string& id) {
        return RatingByID(id);
    }
    float GetRatingValueOfSecondWeapon(const std::string& id, ValueType valueType) {
        return RatingOf(id, valueType);
    }
    // The number after the underscore, swords and axes alike.
    int GetMaxOwnSecondWeaponIndex() { return MaxOwnIndex(); }
    bool IsCanUnlockAnySecondWeapon() { return CanUnlockAny(); }
    bool IsCanBreakthroughAnySecondWeapon() { return IsCanBreakthroughAny(); }
    bool IsCanUpgradeSecondWeapon() { return IsCanUpgradeAny(); }

    // Raises one stat of one weapon, while a breakthrough below concerns the weapon as a whole and
    // takes no stat.
    void UpgradeSecondWeapon(const std::string& id, ValueType valueType, Action onComplete, Action onFail) {
        Upgrade(id, valueType, std::move(onComplete), std::move(onFail));
    }
    void BreakthroughSecondWeapon(const std::string& id, Action onComplete, Action onFail) {
        Breakthrough(id, std::move(onComplete), std::move(onFail));
    }
    void BuySecondWeapon(const std::string& id, Action onComplete, Action onFail);
    // With saveOnServer false a caller can join several changes before one is saved, as
    // BuySecondWeapon does by unlocking first and saving with the frags.
    void UnlockSecondWeapon(const std::string& id, bool saveOnServer) { Unlock(id, saveOnServer); }
    // Takes the weapon id, such as "Sword_01", and not the frags id; the reward code cuts it out
    // with WeaponIDOfFrags first.
    void AddSecondWeaponFrags(const std::string& id, int amount, bool saveOnServer) {
        AddFrags(id, amount, saveOnServer);
    }
    void SubtractSecondWeaponFrags(const std::string& id, int amount, bool saveOnServer) {
        SubtractFrags(id, amount, saveOnServer);
    }
    void EquipSecondWeapon(const std::string& id, Action onComplete, Action onFail) {
        Equip(id, std::move(onComplete), std::move(onFail));
    }

    void SetDateTimeToOpenSecondWeaponFragsBoxFree(const std::string& secondWeaponBoxID) {
        SetDateTimeToOpenFragsBoxFree(secondWeaponBoxID);
    }
    std::vector<std::string> GetListFragsInSecondWeaponFragsBox(const std::string& secondWeaponFragsBoxID) {
        return FragsInBox(secondWeaponFragsBoxID);
    }

    // What the shared rules read of the second-weapon records.
    static auto& DesignList(auto& base) { return base.listSecondWeapon; }
    // The auto parameter lets one accessor serve the current and the old player record, const or
    // not, because both name the list alike. Renaming it in one record would break the accessor
    // for that record.
    static auto& Entries(auto& data) { return data.ListSecondWeapon; }
    // Works for current and old entries in the same way, since both have SecondWeaponID.
    static auto& EntryID(auto& entry) { return entry.SecondWeaponID; }
    static auto& EquippedID(auto& data) { return data.EquippedSecondWeaponID; }
    static auto& RatingID(auto& rating) { return rating.SecondWeaponID; }
    // The second stat of a view or a rating.
    static auto& SecondStat(auto& values) { return values.AttackSpeed; }
    // A sword when the id's part before the first underscore is exactly "Sword"; any other is an axe.
    static void FillKind(SecondWeaponData& view);
    // By reference, so the shared rules work on the controller's own list and not on a copy.
    std::vector<std::shared_ptr<SecondWeaponData>>& Views() { return listSecondWeaponData; }
    std::vector<std::shared_ptr<RatingValuesOfSecondWeapon>>& Ratings() {
        return ratingValuesOfSecondWeapons;
    }
    // Logs the price alone; the id is not used.
    void LogUpgrade(const std::string& id, int price);
    // Announces changed frags, then the badges, which may depend on them.
    void RefreshScreens();
    // Announces a frags box that is ready, then the badges, and leaves the frags signal alone.
    void CheckFragsBoxAlerts();
};
