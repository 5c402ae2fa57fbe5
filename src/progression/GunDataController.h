/*
 * Binds the shared weapon rules to guns: it defines the gun record layouts and offers the rules
 * under gun names, mostly as one-line forwards. The base template takes this class as its own
 * argument, so it can reach gun fields through the static accessors at the end without knowing
 * their names. Three kinds of data stay apart: the design table, the player's saved record, and
 * the views that combine both for display. Ratings are a further list beside the views.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "progression/WeaponDataController.h"

// The defaults of the gun design records.
struct GunRecordDefaults {
    static constexpr const char* WeaponID = "Gun_01";
    static constexpr const char* WeaponName = "Lase Gun";
    static constexpr const char* FragsBoxID = "GunFragsBoxID_01";
    static constexpr const char* FragsBoxName = "Gun Frags Box Normal";
};

// The player's guns: the design table, what the player owns and holds frags of, the views with every stat
// worked out, and the gun frags boxes.
class GunDataController : public WeaponDataController<GunDataController, GunRecordDefaults> {
    using Weapon = WeaponDataController<GunDataController, GunRecordDefaults>;
    ENGINE_CLASS_METHODS(GunDataController, Weapon, ENGINE_METHOD(TimeRemainingToOpenFragsBox))

    // What the badges (red dots) of these items show may have changed.
    static engine::WorldLocal<engine::Signal<>> badgesChanged;

    using GunBaseData = Weapon::WeaponBaseData;

    // The numbers are positions in UpgradedTimes, which is saved with the player's data, so
    // renumbering would attach stored counts to other stats. A list of {3, 0, 2, 0} means three
    // Damage upgrades and two Accuracy upgrades.
    enum class ValueType { Damage = 0, FireRate = 1, Accuracy = 2, Critical = 3 };

    // Title data "GunBaseData_2.0". The maxima are tested by the gun screens; -1: no limit.
    struct BaseData {
        using PercentIncreasePerUpgrade = Weapon::PercentIncreasePerUpgrade;
        using PercentIncreasePerBreakthrough = Weapon::PercentIncreasePerBreakthrough;
        using FragsData = Weapon::FragsData;

        std::vector<std::shared_ptr<GunBaseData>> listGun;
        int MaxUpgradeTimes = 30;
        int MaxBreakthroughTimes = 30;
        PercentIncreasePerUpgrade percentIncreasePerUpgrade;
        PercentIncreasePerBreakthrough percentIncreasePerBreakthrough;
        float percentPriceIncreasePerUpgrade = 30;
        FragsData fragsData;
        JSON_RECORD(BaseData, JSON_FIELD(listGun), JSON_FIELD(MaxUpgradeTimes, ToInt),
                    JSON_FIELD(MaxBreakthroughTimes, ToInt), JSON_FIELD(percentIncreasePerUpgrade),
                    JSON_FIELD(percentIncreasePerBreakthrough),
                    JSON_FIELD(percentPriceIncreasePerUpgrade, ToFloat), JSON_FIELD(fragsData))
    };

    // Having an entry is not the same as owning the gun: IsUnlocked is a field of its own and
    // starts false, so an entry can hold frags for a gun still locked. Code that adds an owned gun
    // must set the flag, as SetFirstPlayData does.
    struct GunDataOnServer {
        std::string GunID = "";
        std::vector<int> UpgradedTimes{0, 0, 0, 0};  // per ValueType
        int BreakthroughTimes = 0;
        int Frags = 0;
        bool IsUnlocked = false;
        JSON_RECORD(GunDataOnServer, JSON_FIELD(GunID, ToString), JSON_FIELD(UpgradedTimes, ToListInt),
                    JSON_FIELD(BreakthroughTimes, ToInt), JSON_FIELD(Frags, ToInt),
                    JSON_FIELD(IsUnlocked, ToBool))
    };

    // Player data "Guns_2.0".
    struct DataOnServer {
        // Names a gun by its GunID, not by its position in ListGun, so reordering the list does
        // not change which gun is carried. Empty until a first play or a load fills it.
        std::string EquippedGunID = "";
        std::vector<GunDataOnServer> ListGun;
        std::vector<DateTimeToOpenFragsBoxFree> ListDateTimeToOpenFragsBoxFree;
        JSON_RECORD(DataOnServer, JSON_FIELD(EquippedGunID, ToString), JSON_FIELD(ListGun),
                    JSON_FIELD(ListDateTimeToOpenFragsBoxFree))
    };

    // Player data "Guns", from before breakthroughs and frags: one upgrade count for all stats.
    struct OldGunDataOnServer {
        // Hides the outer GunData within this struct, so ListGun below holds these short entries
        // and not views. UpgradedTimes is a single number here, where the current entry has a list
        // of four.
        struct GunData {
            std::string GunID = "";
            int UpgradedTimes = 0;
            JSON_RECORD(GunData, JSON_FIELD(GunID, ToString), JSON_FIELD(UpgradedTimes, ToInt))
        };
        std::string EquippedGunID = "";
        std::vector<GunData> ListGun;
        JSON_RECORD(OldGunDataOnServer, JSON_FIELD(EquippedGunID, ToString), JSON_FIELD(ListGun))
    };

    // One design gun with the player's state of it; also the weapon record sent to the other players.
    struct GunData {
        using ValueDetail = Weapon::ValueDetail;
        std::string ID;
        std::string Name;
        ValueDetail Damage;
        ValueDetail FireRate;
        ValueDetail Accuracy;
        ValueDetail Critical;
        std::string Ability = "None";
        // A plain copy of a view copies only this pointer, so both copies then share one list and
        // a change through either shows in both. Null until something is assigned.
        std::shared_ptr<std::vector<float>> OtherParameters;
        int LevelRequire = 0;
        int Price = 0;
        // Four zeros, the same default as in the saved entry, so each ValueType is a valid index
        // even before the player's state is filled in.
        std::vector<int> UpgradedTimes{0, 0, 0, 0};
        int BreakthroughTimes = 0;
        int Frags = 0;
        bool RequireFragsToUnlock = true;
        int FirstPriceUpgrade = 100;
        int FirstPriceBreakthrough = 5;
        int IncreasePricePerBreakthough = 1;
        bool IsUnlocked = false;
        // This list decides what goes into the JSON form of a view. A new member has to be named
        // here as well, or the other players would not receive it.
        JSON_RECORD(GunData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString), JSON_FIELD(Damage),
                    JSON_FIELD(FireRate), JSON_FIELD(Accuracy), JSON_FIELD(Critical),
                    JSON_FIELD(Ability, ToString), JSON_FIELD(OtherParameters, ToFloat),
                    JSON_FIELD(LevelRequire, ToInt), JSON_FIELD(Price, ToInt),
                    JSON_FIELD(UpgradedTimes, ToListInt), JSON_FIELD(BreakthroughTimes, ToInt),
                    JSON_FIELD(Frags, ToInt), JSON_FIELD(RequireFragsToUnlock, ToBool),
                    JSON_FIELD(FirstPriceUpgrade, ToInt), JSON_FIELD(FirstPriceBreakthrough, ToInt),
                    JSON_FIELD(IncreasePricePerBreakthough, ToInt), JSON_FIELD(IsUnlocked, ToBool))
    };

    // A gun's place among all guns for the rating bars.
    struct RatingValuesOfGun {
        std::string GunID;
        float Damage = 0;
        float FireRate = 0;
        float Accuracy = 0;
        float Critical = 0;
        JSON_RECORD(RatingValuesOfGun, JSON_FIELD(GunID, ToString), JSON_FIELD(Damage, ToFloat),
                    JSON_FIELD(FireRate, ToFloat), JSON_FIELD(Accuracy, ToFloat),
                    JSON_FIELD(Critical, ToFloat))
    };

    using View = GunData;
    using Rating = RatingValuesOfGun;
    using OldDataOnServer = OldGunDataOnServer;

    static inline const std::string KEYBASEDATAONSERVER = "GunBaseData_2.0";
    static inline const std::string KEYDATAONSERVER = "Guns_2.0";
    // The old layout has a key of its own, so both records can exist side by side. It must be read
    // as OldGunDataOnServer, because DataOnServer expects a list where the old record has one
    // number.
    static inline const std::string KEYOLDDATAONSERVER = "Guns";

    DataOnServer dataOnServer;
    // Views hold their own copies of the player's counts and flags. A lasting change therefore has
    // to be made in dataOnServer; an edit to a view alone does not reach the saved record.
    std::vector<std::shared_ptr<GunData>> listGunData;
    std::vector<std::shared_ptr<RatingValuesOfGun>> ratingValuesOfGuns;
    BaseData baseData;

    // First play: "Gun_01" and "Gun_02" owned, "Gun_01" carried.
    void SetFirstPlayData();
    // Nothing is returned despite the name: the work goes to MoveOldData, along with both
    // callbacks.
    void GetOldGunData(Action onComplete, Action onFail) {
        MoveOldData(std::move(onComplete), std::move(onFail));
    }

    std::shared_ptr<GunData> GetGunDataByID(const std::string& id, bool cloneToNewObject);
    // This list and the next come from one filter with opposite flags. Each vector is the caller's
    // own to sort or trim, but the guns in it are shared pointers.
    std::vector<std::shared_ptr<GunData>> GetListGunDataBought() { return ViewsWhere(true); }
    std::vector<std::shared_ptr<GunData>> GetListGunDataNotBought() { return ViewsWhere(false); }
    std::vector<std::shared_ptr<GunData>> GetListGunAvaiableAtLevel(int level) {
        return ViewsAvailableAtLevel(level);
    }
    int GetGunFrags(const std::string& gunID) { return FragsOf(gunID); }
    // Returns nothing: the result is the rebuilt rating list, which is read through the two
    // getters below.
    void GetRatingOfValuesOfGuns() { RebuildRatings(); }
    std::shared_ptr<RatingValuesOfGun> GetRatingValuesOfGun(const std::string& gunID) {
        return RatingByID(gunID);
    }
    float GetRatingValueOfGun(const std::string& gunID, ValueType valueType) {
        return RatingOf(gunID, valueType);
    }
    int GetMaxOwnGunIndex() { return MaxOwnIndex(); }
    bool IsCanUnlockAnyGun();
    bool IsCanBreakthroughAnyGun() { return IsCanBreakthroughAny(); }
    bool IsCanUpgradeGun() { return IsCanUpgradeAny(); }

    void UpgradeGun(const std::string& gunID, ValueType valueType, Action onComplete, Action onFail) {
        Upgrade(gunID, valueType, std::move(onComplete), std::move(onFail));
    }
    // Takes no ValueType, unlike UpgradeGun, because BreakthroughTimes is one count for the whole
    // gun while upgrades are counted per stat.
    void BreakthroughGun(const std::string& gunID, Action onComplete, Action onFail) {
        Breakthrough(gunID, std::move(onComplete), std::move(onFail));
    }
    void BuyGun(const std::string& gunID, Action onComplete, Action onFail);
    void UnlockGun(const std::string& gunID, bool saveOnServer) { Unlock(gunID, saveOnServer); }
    void AddGunFrags(const std::string& gunID, int amount, bool saveOnServer) {
        AddFrags(gunID, amount, saveOnServer);
    }
    void SubtractGunFrags(const std::string& gunID, int amount, bool saveOnServer) {
        SubtractFrags(gunID, amount, saveOnServer);
    }
    void EquipGun(const std::string& gunID, Action onComplete, Action onFail) {
        Equip(gunID, std::move(onComplete), std::move(onFail));
    }

    void SetDateTimeToOpenGunFragsBoxFree(const std::string& gunFragsBoxID) {
        SetDateTimeToOpenFragsBoxFree(gunFragsBoxID);
    }
    std::vector<std::string> GetListFragsInGunFragsBox(const std::string& gunFragsBoxID) {
        return FragsInBox(gunFragsBoxID);
    }

    // What the shared rules read of the gun records.
    static auto& DesignList(auto& base) { return base.listGun; }
    // The parameter type is deduced, so this accessor fits both DataOnServer and
    // OldGunDataOnServer, and a const record gives a const list. That works only while both
    // layouts call the member ListGun; EntryID and EquippedID depend on matching names in the same
    // way.
    static auto& Entries(auto& data) { return data.ListGun; }
    static auto& EntryID(auto& entry) { return entry.GunID; }
    static auto& EquippedID(auto& data) { return data.EquippedGunID; }
    // Ratings and saved entries call their key GunID, whereas a view calls it ID.
    static auto& RatingID(auto& rating) { return rating.GunID; }
    // The second stat of a view or a rating.
    static auto& SecondStat(auto& values) { return values.FireRate; }
    // Guns have nothing of their own to add to a view, so this step leaves it unchanged.
    static void FillKind(GunData&) {}
    // Returned by reference, as Ratings is, so that what the shared rules write lands in this
    // object's own list and not in a copy.
    std::vector<std::shared_ptr<GunData>>& Views() { return listGunData; }
    std::vector<std::shared_ptr<RatingValuesOfGun>>& Ratings() { return ratingValuesOfGuns; }
    void LogUpgrade(const std::string& gunID, int price);
    void RefreshScreens();
    void CheckFragsBoxAlerts();
};
