#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/Console.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "progression/CharacterDataController.h"
#include "progression/CurrencyController.h"
#include "progression/DataControllerPattern.h"
#include "progression/DataControllerSupport.h"
#include "progression/GemstoneDataController.h"
#include "progression/RewardDataController.h"
#include "progression/StatsDataController.h"

// What guns and second weapons share: the design rows and their growth, the player's entries, buying with
// frags, upgrading with gold, breaking through, equipping, ratings, the power-up copy and the frags boxes
// with their free-open countdown.
//
// Self names its own records and fields and gives the accessors the shared rules read them through:
//   using View, Rating, OldDataOnServer; KEYOLDDATAONSERVER;
//   static DesignList(BaseData&), Entries(DataOnServer& | OldDataOnServer&), EntryID(Entry& | old entry&),
//   EquippedID(DataOnServer& | OldDataOnServer&), SecondStat(View& | Rating&), RatingID(Rating&),
//   FillKind(View&);
//   Views(), Ratings(), LogUpgrade(id, price), RefreshScreens(), CheckFragsBoxAlerts().
// Kind gives the defaults of the design records: WeaponID, WeaponName, FragsBoxID, FragsBoxName.
template <class Self, class Kind>
class WeaponDataController : public DataControllerPattern<Self> {
public:
    using Action = std::function<void()>;

    // One stat of a weapon. The screens show Base + Breakthrough as the stat and Upgrade as its "+" part.
    struct ValueDetail {
        float Final = 0;
        float Base = 0;
        float Upgrade = 0;
        float Breakthrough = 0;
        JSON_RECORD(ValueDetail, JSON_FIELD(Final, ToFloat), JSON_FIELD(Base, ToFloat),
                    JSON_FIELD(Upgrade, ToFloat), JSON_FIELD(Breakthrough, ToFloat))
    };

    // Percent of a stat's base value per upgrade of that stat.
    struct PercentIncreasePerUpgrade {
        float Damage = 3;
        float FireRate = 0.5f;
        float Accuracy = 1;
        float Critical = 2;
        JSON_RECORD(PercentIncreasePerUpgrade, JSON_FIELD(Damage, ToFloat), JSON_FIELD(FireRate, ToFloat),
                    JSON_FIELD(Accuracy, ToFloat), JSON_FIELD(Critical, ToFloat))
    };

    // Percent of each stat's base value per breakthrough.
    struct PercentIncreasePerBreakthrough {
        float Damage = 4;
        float FireRate = 1;
        float Accuracy = 1;
        float Critical = 2;
        JSON_RECORD(PercentIncreasePerBreakthrough, JSON_FIELD(Damage, ToFloat),
                    JSON_FIELD(FireRate, ToFloat), JSON_FIELD(Accuracy, ToFloat),
                    JSON_FIELD(Critical, ToFloat))
    };

    // One weapon of the design table. For a second weapon FireRate is its attack speed.
    struct WeaponBaseData {
        std::string ID = Kind::WeaponID;
        std::string Name = Kind::WeaponName;
        float Damage = 30;
        float FireRate = 80;
        float Accuracy = 75;
        float Critical = 2;
        std::string Ability = "None";
        std::shared_ptr<std::vector<float>> OtherParameters;
        int LevelRequire = 0;
        int Price = 10;
        bool RequireFragsToUnlock = true;
        int FirstPriceUpgrade = 100;
        int FirstPriceBreakthrough = 5;
        int IncreasePricePerBreakthough = 1;  // the key is stored as spelled
        JSON_RECORD(WeaponBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Damage, ToFloat), JSON_FIELD(FireRate, ToFloat), JSON_FIELD(Accuracy, ToFloat),
                    JSON_FIELD(Critical, ToFloat), JSON_FIELD(Ability, ToString),
                    JSON_FIELD(OtherParameters, ToFloat), JSON_FIELD(LevelRequire, ToInt),
                    JSON_FIELD(Price, ToInt), JSON_FIELD(RequireFragsToUnlock, ToBool),
                    JSON_FIELD(FirstPriceUpgrade, ToInt), JSON_FIELD(FirstPriceBreakthrough, ToInt),
                    JSON_FIELD(IncreasePricePerBreakthough, ToInt))
    };

    // The frags boxes of the design table.
    struct FragsData {
        struct FragsBox {
            std::string ID = Kind::FragsBoxID;
            std::string Name = Kind::FragsBoxName;
            int Price = 50;
            std::string PriceCurrencyCode = "GE";
            int TimeToFree = 3600;  // seconds between two free opens; -1: never free
            RewardDataController::RandomRewardData RandomFragsData;
            JSON_RECORD(FragsBox, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                        JSON_FIELD(Price, ToInt), JSON_FIELD(PriceCurrencyCode, ToString),
                        JSON_FIELD(TimeToFree, ToInt), JSON_FIELD(RandomFragsData))
        };
        std::vector<std::shared_ptr<FragsBox>> ListFragsBox;
        JSON_RECORD(FragsData, JSON_FIELD(ListFragsBox))
    };

    // The moment from which a box opens free; a box without one opens free at once.
    struct DateTimeToOpenFragsBoxFree {
        std::string FragsBoxID;
        std::string DateTimeToOpenFree = "";
        JSON_RECORD(DateTimeToOpenFragsBoxFree, JSON_FIELD(FragsBoxID, ToString),
                    JSON_FIELD(DateTimeToOpenFree, ToString))
    };

    // A box with the seconds left until its free open; 0 or less: free now.
    struct FragsBoxData {
        std::string ID;
        std::string Name;
        int Price = 0;
        std::string PriceCurrencyCode;
        int TimeToFree = 0;
        int TimeRemainingToFreeOpen = 0;
        std::string DateTimeToOpenFree;
        std::shared_ptr<const RewardDataController::RandomRewardData> RandomFragsData;
    };

    // What the open weapon screen of this kind redraws for: frags added or taken, a box's free open come
    // due, a reward that granted frags, a frags box or a weapon of this kind.
    static inline engine::WorldLocal<engine::Signal<>> fragsChanged;
    static inline engine::WorldLocal<engine::Signal<>> fragsBoxReady;
    static inline engine::WorldLocal<engine::Signal<>> granted;

    static inline const std::string TICK = "TimeRemainingToOpenFragsBox";
    static constexpr int kStats = 4;  // Damage, fire rate or attack speed, Accuracy, Critical

    std::vector<std::shared_ptr<FragsBoxData>> listFragsBox;
    bool isSetData = false;

    // Design table, record, the move of the older record, then the views.
    void GetAndSetData(Action onComplete, Action onFail) {
        Me().GetBaseDataOnServer(
            engine::WhileAlive(&Me(),
                               [onComplete, onFail](Self* self) {
                                   self->GetDataOnServer(
                                       engine::WhileAlive(self,
                                                          [onComplete, onFail](Self* self) {
                                                              self->MoveOldData(
                                                                  engine::WhileAlive(
                                                                      self,
                                                                      [onComplete](Self* self) {
                                                                          self->SetData();
                                                                          DataControllerSupport::Call(
                                                                              onComplete);
                                                                      }),
                                                                  onFail);
                                                          }),
                                       onFail);
                               }),
            onFail);
    }

    // The older record, when there is one, replaces the list of weapons; it is removed once the new record
    // is saved. A failed save or removal ends the load: the move repeats at the next login.
    void MoveOldData(Action onComplete, Action onFail) {
        BackendManager::Instance()->GetPlayerData(
            Self::KEYOLDDATAONSERVER,
            engine::WhileAlive(&Me(),
                               [onComplete, onFail](Self* self, const std::string& text) {
                                   typename Self::OldDataOnServer old;
                                   if (!DataControllerSupport::ReadRecord(
                                           self->ClassName(), Self::KEYOLDDATAONSERVER, text, old)) {
                                       // Kept as it is, so nothing the player had is lost.
                                       DataControllerSupport::Call(onComplete);
                                       return;
                                   }
                                   self->TakeOldEntries(old);
                                   self->SaveDataOnServer(
                                       engine::WhileAlive(self,
                                                          [onComplete, onFail](Self* self) {
                                                              BackendManager::Instance()->RemovePlayerData(
                                                                  Self::KEYOLDDATAONSERVER, onComplete,
                                                                  [self, onFail] {
                                                                      if (self)
                                                                          self->LogMoveFailed("the removal");
                                                                      DataControllerSupport::Call(onFail);
                                                                  });
                                                          }),
                                       [self, onFail] {
                                           if (self) self->LogMoveFailed("the save");
                                           DataControllerSupport::Call(onFail);
                                       });
                               }),
            [onComplete](const std::string&) { DataControllerSupport::Call(onComplete); });
    }

    // Growth of one stat: linear in the counts, each part rounded to 1 decimal, the sum to 2.
    static ValueDetail GetValueDetailUpgraded(float baseValue, float percentIncrease, int upgradedTimes,
                                              float percentIncreaseBreakthrough, float breakthroughTimes) {
        ValueDetail detail;
        detail.Base = baseValue;
        detail.Upgrade = Round(percentIncrease / 100 * baseValue * static_cast<float>(upgradedTimes), 1);
        detail.Breakthrough = Round(percentIncreaseBreakthrough / 100 * baseValue * breakthroughTimes, 1);
        detail.Final = Round(detail.Upgrade + baseValue + detail.Breakthrough, 2);
        return detail;
    }

    void SetData() {
        auto& views = Me().Views();
        views.clear();
        const auto& design = Me().baseData;
        for (const auto& row : Self::DesignList(Me().baseData)) {
            if (!row) continue;
            const auto* entry = FindEntry(row->ID);
            std::vector<int> upgraded = entry ? entry->UpgradedTimes : std::vector<int>(kStats, 0);
            if (upgraded.size() < kStats) upgraded.resize(kStats, 0);
            const int breakthroughs = entry ? entry->BreakthroughTimes : 0;

            auto view = std::make_shared<typename Self::View>();
            view->ID = row->ID;
            view->Name = row->Name;
            Self::FillKind(*view);
            view->Ability = row->Ability;
            view->OtherParameters = row->OtherParameters;  // the same list object
            view->LevelRequire = row->LevelRequire;
            view->Price = row->Price;
            view->UpgradedTimes = upgraded;
            view->BreakthroughTimes = breakthroughs;
            for (int s = 0; s < kStats; ++s) {
                *Stat(*view, s) = GetValueDetailUpgraded(
                    StatOf(*row, s), StatOf(design.percentIncreasePerUpgrade, s), upgraded[s],
                    StatOf(design.percentIncreasePerBreakthrough, s), static_cast<float>(breakthroughs));
            }
            AddGemstoneBonuses(*view);
            for (int s = 0; s < kStats; ++s) {
                ValueDetail& detail = *Stat(*view, s);
                detail.Upgrade = Round(detail.Upgrade, 2);
                detail.Final = Round(detail.Final, 2);
                detail.Breakthrough = Round(detail.Breakthrough, 2);
            }
            view->Frags = entry ? entry->Frags : 0;
            view->RequireFragsToUnlock = row->RequireFragsToUnlock;
            view->FirstPriceUpgrade = row->FirstPriceUpgrade;
            view->FirstPriceBreakthrough = row->FirstPriceBreakthrough;
            view->IncreasePricePerBreakthough = row->IncreasePricePerBreakthough;
            view->IsUnlocked = entry ? entry->IsUnlocked : false;
            views.push_back(std::move(view));
        }
        // The ratings are over all views, so they are worked out once the list is whole.
        if (!views.empty()) RebuildRatings();
        SetFragsBoxes();
        isSetData = true;
    }

    // Lookups.
    auto GetBaseDataByID(const std::string& id, bool cloneToNewObject) {
        return DataControllerSupport::FindFirst(
            Self::DesignList(Me().baseData), [&](const WeaponBaseData& row) { return row.ID == id; },
            cloneToNewObject);
    }
    auto ViewByID(const std::string& id, bool cloneToNewObject) {
        return DataControllerSupport::FindFirst(
            Me().Views(), [&](const auto& view) { return view.ID == id; }, cloneToNewObject);
    }
    auto ViewsWhere(bool unlocked) {
        std::remove_reference_t<decltype(Me().Views())> list;
        for (const auto& view : Me().Views())
            if (view->IsUnlocked == unlocked) list.push_back(view);
        return list;
    }
    auto ViewsAvailableAtLevel(int level) {
        std::remove_reference_t<decltype(Me().Views())> list;
        for (const auto& view : Me().Views())
            if (view->LevelRequire <= level) list.push_back(view);
        return list;
    }
    int FragsOf(const std::string& id) {
        const auto* entry = FindEntry(id);
        return entry ? entry->Frags : 0;
    }

    // A stat of a view; none for a value outside the four stats.
    template <class View, class ValueType>
    static ValueDetail* GetValueDetail(ValueType valueType, View& view) {
        return Stat(view, static_cast<int>(valueType));
    }

    // Gold for the next upgrade of a stat: the first price grown by the percent per upgrade done. 0 for a
    // weapon without a view or a value outside the four stats.
    template <class ValueType>
    int GetPriceForNextUpgrade(const std::string& id, ValueType valueType) {
        const auto view = ViewByID(id, false);
        const int s = static_cast<int>(valueType);
        if (!view || !IsStat(s)) return 0;
        return UpgradePrice(*view, s);
    }

    // Frags for the next breakthrough; 0 for a weapon without a view.
    int GetPriceBreakthrough(const std::string& id) {
        const auto view = ViewByID(id, false);
        return view ? BreakthroughPrice(*view) : 0;
    }

    // The weapon's place among all weapons for the rating bars: its own Base against the bounds of every
    // weapon's Final, each bound widened by the stat's margin. Not clamped.
    void RebuildRatings() {
        static constexpr float kMargin[kStats] = {0.5f, 0.2f, 0.3f, 0.7f};
        auto& views = Me().Views();
        auto& ratings = Me().Ratings();
        ratings.clear();
        if (views.empty()) return;
        float lo[kStats];
        float hi[kStats];
        for (int s = 0; s < kStats; ++s) {
            float smallest = Stat(*views.front(), s)->Final;
            float largest = smallest;
            for (const auto& view : views) {
                smallest = std::min(smallest, Stat(*view, s)->Final);
                largest = std::max(largest, Stat(*view, s)->Final);
            }
            lo[s] = smallest - smallest * kMargin[s];
            hi[s] = largest + largest * kMargin[s];
        }
        for (const auto& view : views) {
            auto rating = std::make_shared<typename Self::Rating>();
            Self::RatingID(*rating) = view->ID;
            for (int s = 0; s < kStats; ++s) {
                // A stat that is 0 on every weapon has no range: rated 0, not NaN.
                const float range = hi[s] - lo[s];
                *Stat(*rating, s) = range > 0 ? (Stat(*view, s)->Base - lo[s]) / range : 0;
            }
            ratings.push_back(std::move(rating));
        }
    }
    auto RatingByID(const std::string& id) {
        return DataControllerSupport::FindFirst(
            Me().Ratings(), [&](const auto& r) { return Self::RatingID(r) == id; }, false);
    }
    template <class ValueType>
    float RatingOf(const std::string& id, ValueType valueType) {
        const auto rating = RatingByID(id);
        const int s = static_cast<int>(valueType);
        return rating && IsStat(s) ? *Stat(*rating, s) : 0;
    }

    // A copy with every Final raised by the percent (-1: the character's power-up percent); the second
    // stat stops at 100. Nothing is rounded.
    template <class View>
    std::shared_ptr<View> GetDataPowerUp(const std::shared_ptr<View>& currentData, float increasePercent) {
        if (!currentData) return nullptr;
        const float p = increasePercent == -1
                            ? CharacterDataController::Instance()->baseData.IncreasePercentPowerUp
                            : increasePercent;
        auto copy = std::make_shared<View>(Master::CloneObject(*currentData));
        for (int s = 0; s < kStats; ++s) {
            ValueDetail& detail = *Stat(*copy, s);
            detail.Final = detail.Final + p / 100 * detail.Final;
        }
        ValueDetail& speed = *Stat(*copy, 1);
        if (speed.Final > 100) speed.Final = 100;
        return copy;
    }

    // The highest number among owned weapons ("Gun_07" gives 7), 0 when none is owned.
    int MaxOwnIndex() {
        int highest = 0;
        for (const auto& view : Me().Views()) {
            if (!view->IsUnlocked) continue;
            if (const std::optional<int> number = NumberOf(view->ID)) highest = std::max(highest, *number);
        }
        return highest;
    }

    // Red-dot tests. A maximum of -1 means no limit.
    bool CanUnlockAny() {
        for (const auto& view : Me().Views())
            if (!view->IsUnlocked && view->Frags >= view->Price) return true;
        return false;
    }
    bool IsCanBreakthroughAny() {
        const int max = Me().baseData.MaxBreakthroughTimes;
        for (const auto& view : Me().Views()) {
            if (!view->IsUnlocked || view->Frags < BreakthroughPrice(*view)) continue;
            if (WithinMax(view->BreakthroughTimes, max)) return true;
        }
        return false;
    }
    bool IsCanUpgradeAny() {
        const int max = Me().baseData.MaxUpgradeTimes;
        const int gold = CurrencyController::Instance()->Gold();
        for (const auto& view : Me().Views()) {
            for (int s = 0; s < kStats; ++s) {
                if (gold >= UpgradePrice(*view, s) && WithinMax(view->UpgradedTimes[s], max)) return true;
            }
        }
        return false;
    }

    // Changes. A weapon or stat that the design table lacks changes nothing.
    template <class ValueType>
    void Upgrade(const std::string& id, ValueType valueType, Action onComplete, Action onFail) {
        const auto view = KnownView(id, "upgrade");
        const int s = static_cast<int>(valueType);
        if (!view) return;
        if (!IsStat(s)) {
            engine::Debug::LogWarning(std::string(Me().ClassName()) + ": \"" + id + "\" has no stat " +
                                      std::to_string(s) + " to upgrade");
            return;
        }
        const int price = UpgradePrice(*view, s);
        Me().LogUpgrade(id, price);
        CurrencyController* currency = CurrencyController::Instance();
        if (currency->Gold() < price) {
            DataControllerSupport::Call(onFail);
            return;
        }
        currency->set_Gold(currency->Gold() - price);
        auto& entry = EntryFor(id);
        if (entry.UpgradedTimes.size() < kStats) entry.UpgradedTimes.resize(kStats, 0);
        entry.UpgradedTimes[s] += 1;
        SetData();
        Me().SaveDataOnServer(nullptr, nullptr);
        DataControllerSupport::Call(onComplete);
    }

    void Breakthrough(const std::string& id, Action onComplete, Action onFail) {
        const auto view = KnownView(id, "break through");
        if (!view) return;
        const int price = BreakthroughPrice(*view);
        if (view->Frags < price) {
            DataControllerSupport::Call(onFail);
            return;
        }
        EntryFor(id).BreakthroughTimes += 1;
        SetData();
        SubtractFrags(id, price, true);
        Me().SaveDataOnServer(nullptr, nullptr);
        DataControllerSupport::Call(onComplete);
    }

    // Bought with the weapon's own frags: `pay`(price) unlocks it and takes its Price; short of frags,
    // onFail and nothing changes.
    template <class Pay>
    void Buy(const std::string& id, Action onComplete, Action onFail, Pay&& pay) {
        const auto view = KnownView(id, "buy");
        if (!view) return;
        if (view->Frags < view->Price) {
            DataControllerSupport::Call(onFail);
            return;
        }
        pay(view->Price);
        DataControllerSupport::Call(onComplete);
    }

    void Unlock(const std::string& id, bool saveOnServer) {
        EntryFor(id).IsUnlocked = true;
        SetData();
        if (saveOnServer) Me().SaveDataOnServer(nullptr, nullptr);
    }

    void AddFrags(const std::string& id, int amount, bool saveOnServer) {
        EntryFor(id).Frags += amount;
        FragsChanged(saveOnServer);
    }

    // No lower bound; without an entry nothing happens at all.
    void SubtractFrags(const std::string& id, int amount, bool saveOnServer) {
        auto* entry = FindEntry(id);
        if (!entry) return;
        entry->Frags -= amount;
        FragsChanged(saveOnServer);
    }

    void Equip(const std::string& id, Action onComplete, Action onFail) {
        Self::EquippedID(Me().dataOnServer) = id;
        Me().SaveDataOnServer(std::move(onComplete), std::move(onFail));
        CharacterDataController::Instance()->SetData(true);
    }

    // Frags boxes.

    // One countdown step: a count above 0 drops by one; one at exactly 0 becomes -1 and the dots are
    // checked again.
    void TimeRemainingToOpenFragsBox() {
        // The dot checks may rebuild the views; the step walks the boxes it started with.
        const std::vector<std::shared_ptr<FragsBoxData>> boxes = listFragsBox;
        for (const auto& box : boxes) {
            if (box->TimeRemainingToFreeOpen > 0) {
                box->TimeRemainingToFreeOpen -= 1;
            } else if (box->TimeRemainingToFreeOpen == 0) {
                box->TimeRemainingToFreeOpen = -1;
                if (box->TimeToFree != -1)
                    engine::Debug::Log(std::string(Me().ClassName()) + ": the frags box \"" + box->ID +
                                       "\" opens free");
                Me().CheckFragsBoxAlerts();
            }
        }
    }

    // After a box was opened while its free open was due: the next free moment is the server time plus the
    // box's waiting time. A box the design table lacks gets none.
    void SetDateTimeToOpenFragsBoxFree(const std::string& fragsBoxID) {
        StatsDataController::Instance()->GetDateTimeOnServer(
            engine::WhileAlive(&Me(), [fragsBoxID](Self* self, engine::DateTime) {
                const auto box = self->DesignBoxByID(fragsBoxID);
                if (!box) {
                    self->LogUnknown("time the free open of the box", fragsBoxID);
                    return;
                }
                const std::string deadline = DataControllerSupport::DeadlineText(box->TimeToFree);
                auto& entries = self->dataOnServer.ListDateTimeToOpenFragsBoxFree;
                auto it = std::find_if(
                    entries.begin(), entries.end(),
                    [&](const DateTimeToOpenFragsBoxFree& e) { return e.FragsBoxID == fragsBoxID; });
                if (it != entries.end()) {
                    it->DateTimeToOpenFree = deadline;
                } else {
                    entries.push_back(DateTimeToOpenFragsBoxFree{fragsBoxID, deadline});
                }
                self->SetData();
                self->SaveDataOnServer(nullptr, nullptr);
            }));
    }

    std::shared_ptr<FragsBoxData> GetFragsBoxDataByID(const std::string& id) {
        return DataControllerSupport::FindFirst(
            listFragsBox, [&](const FragsBoxData& box) { return box.ID == id; }, false);
    }

    // The reward ids a box can give, each once, in order of first appearance.
    std::vector<std::string> FragsInBox(const std::string& fragsBoxID) {
        std::vector<std::string> ids;
        const auto box = GetFragsBoxDataByID(fragsBoxID);
        if (!box || !box->RandomFragsData) return ids;
        for (const auto& detail : box->RandomFragsData->ListRewardDetail) {
            if (std::find(ids.begin(), ids.end(), detail.RewardID) == ids.end())
                ids.push_back(detail.RewardID);
        }
        return ids;
    }

    bool IsCanOpenAnyFragsBox() {
        for (const auto& box : listFragsBox)
            if (box->TimeToFree != -1 && box->TimeRemainingToFreeOpen <= 0) return true;
        return false;
    }

protected:
    // Placed in the menu scene: the views are built when the object first becomes active there.
    void Start() override {
        if (engine::World::CurrentOrFail().activeSceneName() != "Menu") return;
        SetData();
        RebuildRatings();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    // The view of a weapon an operation `what` is asked for; none, logged, for an id the design table lacks.
    auto KnownView(const std::string& id, std::string_view what) {
        auto view = ViewByID(id, false);
        if (!view) LogUnknown(what, id);
        return view;
    }

    static bool IsStat(int s) { return s >= 0 && s < kStats; }
    static bool WithinMax(int done, int max) { return max == -1 || done < max; }

    // Halves to even, on the double form.
    static float Round(float value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
    }

    // A stat of a view or a rating by its ValueType number; none outside the four.
    template <class T>
    static auto* Stat(T& values, int s) {
        decltype(&values.Damage) none = nullptr;
        switch (s) {
            case 0:
                return &values.Damage;
            case 1:
                return &Self::SecondStat(values);
            case 2:
                return &values.Accuracy;
            case 3:
                return &values.Critical;
            default:
                return none;
        }
    }

    // The four stats of a design row or a percent table, which all keep the gun names.
    template <class T>
    static float StatOf(const T& values, int s) {
        switch (s) {
            case 0:
                return values.Damage;
            case 1:
                return values.FireRate;
            case 2:
                return values.Accuracy;
            default:
                return values.Critical;
        }
    }

    template <class View>
    int UpgradePrice(const View& view, int s) {
        const int done = s < static_cast<int>(view.UpgradedTimes.size()) ? view.UpgradedTimes[s] : 0;
        return static_cast<int>(Master::IncreaseValues(static_cast<float>(view.FirstPriceUpgrade), done,
                                                       Me().baseData.percentPriceIncreasePerUpgrade, true));
    }
    template <class View>
    static int BreakthroughPrice(const View& view) {
        return view.FirstPriceBreakthrough + view.BreakthroughTimes * view.IncreasePricePerBreakthough;
    }

    template <class View>
    static void AddGemstoneBonuses(View& view) {
        // Without a gemstone controller nothing is slotted; asking for one here would build it in the middle
        // of these views.
        const GemstoneDataController* gemstones = GemstoneDataController::Find();
        if (!gemstones) return;
        const auto& totals = gemstones->totalValuesGet;
        const float bonus[kStats] = {Stat(view, 0)->Base * totals.Damage / 100,
                                     Stat(view, 1)->Base * totals.AttackSpeed / 100,
                                     Stat(view, 2)->Base * totals.Accuracy / 100, totals.Critical};
        for (int s = 0; s < kStats; ++s) {
            Stat(view, s)->Upgrade += bonus[s];
            Stat(view, s)->Final += bonus[s];
        }
    }

    auto* FindEntry(const std::string& id) {
        auto& entries = Self::Entries(Me().dataOnServer);
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const auto& e) { return Self::EntryID(e) == id; });
        return it == entries.end() ? nullptr : &*it;
    }
    // The player's entry of a weapon, made (locked, nothing held) when there is none.
    auto& EntryFor(const std::string& id) {
        if (auto* entry = FindEntry(id)) return *entry;
        auto& entries = Self::Entries(Me().dataOnServer);
        entries.emplace_back();
        Self::EntryID(entries.back()) = id;
        return entries.back();
    }

    template <class Old>
    void TakeOldEntries(Old& old) {
        auto& oldEntries = Self::Entries(old);
        if (oldEntries.empty()) return;
        auto& entries = Self::Entries(Me().dataOnServer);
        entries.clear();
        for (auto& oldEntry : oldEntries) {
            auto& entry = entries.emplace_back();
            Self::EntryID(entry) = Self::EntryID(oldEntry);
            entry.UpgradedTimes.assign(kStats, oldEntry.UpgradedTimes);
            entry.IsUnlocked = true;
        }
        Self::EquippedID(Me().dataOnServer) = Self::EquippedID(old);
    }

    void FragsChanged(bool saveOnServer) {
        SetData();
        if (saveOnServer) Me().SaveDataOnServer(nullptr, nullptr);
        Me().RefreshScreens();
    }

    std::shared_ptr<typename FragsData::FragsBox> DesignBoxByID(const std::string& id) {
        return DataControllerSupport::FindFirst(
            Me().baseData.fragsData.ListFragsBox,
            [&](const typename FragsData::FragsBox& box) { return box.ID == id; }, false);
    }

    // The box views from the design boxes and the stored free-open moments; then the countdown restarts.
    void SetFragsBoxes() {
        listFragsBox.clear();
        const auto& stored = Me().dataOnServer.ListDateTimeToOpenFragsBoxFree;
        for (const auto& design : Me().baseData.fragsData.ListFragsBox) {
            if (!design) continue;
            auto box = std::make_shared<FragsBoxData>();
            box->ID = design->ID;
            box->Name = design->Name;
            box->Price = design->Price;
            box->PriceCurrencyCode = design->PriceCurrencyCode;
            box->TimeToFree = design->TimeToFree;
            box->RandomFragsData = std::shared_ptr<const RewardDataController::RandomRewardData>(
                design, &design->RandomFragsData);  // the design table's own object
            auto it = std::find_if(stored.begin(), stored.end(), [&](const DateTimeToOpenFragsBoxFree& e) {
                return e.FragsBoxID == design->ID;
            });
            box->DateTimeToOpenFree = it != stored.end() ? it->DateTimeToOpenFree : "";
            box->TimeRemainingToFreeOpen = SecondsToFreeOpen(box->ID, box->DateTimeToOpenFree);
            listFragsBox.push_back(std::move(box));
        }
        this->RestartTimer(TICK);
    }

    // A moment that no culture reads counts as due, so the box is never locked out of its free open.
    int SecondsToFreeOpen(const std::string& boxID, const std::string& deadline) {
        if (deadline.empty()) return 0;
        if (const std::optional<int> seconds = DataControllerSupport::SecondsUntil(deadline)) return *seconds;
        engine::Debug::LogWarning(std::string(Me().ClassName()) + ": unreadable free-open time \"" +
                                  deadline + "\" of the box \"" + boxID + "\"; it opens free now");
        return 0;
    }

    static std::optional<int> NumberOf(const std::string& id) {
        const size_t first = id.find('_');
        if (first == std::string::npos) return std::nullopt;
        const size_t start = first + 1;
        const size_t end = std::min(id.find('_', start), id.size());
        int number = 0;
        const auto [ptr, ec] = std::from_chars(id.data() + start, id.data() + end, number);
        if (ec != std::errc() || ptr != id.data() + end) return std::nullopt;
        return number;
    }

    void LogUnknown(std::string_view what, const std::string& id) {
        engine::Debug::LogWarning(std::string(Me().ClassName()) + ": cannot " + std::string(what) + " \"" +
                                  id + "\": the design table has no such id");
    }
    void LogMoveFailed(std::string_view step) {
        engine::Debug::LogWarning(std::string(Me().ClassName()) + ": " + std::string(step) +
                                  " of the older \"" + Self::KEYOLDDATAONSERVER +
                                  "\" failed; the move repeats at the next login");
    }
};
