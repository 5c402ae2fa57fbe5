/*
 * Keeps the player's gemstones as stacks in the saved record and rebuilds from them the views, the
 * stat totals and the chest timers. A stack's id is built from its base id, level and slot, with
 * slot -1 for the bag, so moving or upgrading a gemstone means changing ids as well as counts.
 * Methods that alter the record end in Changed, which rebuilds all views through SetData and then
 * saves. A rebuild also refreshes the gun, second weapon and character controllers that are
 * already set up, because the totals have changed.
 */
#include "progression/GemstoneDataController.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "core/framework/Master.h"
#include "platform/engine/Console.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/DataControllerSupport.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "progression/StatsDataController.h"

// One signal per world: this one is raised by CheckAlerts, the other by GetTotalValues after the
// totals are summed.
engine::WorldLocal<engine::Signal<>> GemstoneDataController::badgesChanged;
engine::WorldLocal<engine::Signal<>> GemstoneDataController::totalsChanged;

namespace {

using Support = DataControllerSupport;

// The stats in the order the totals are kept; the first four are the attack stats.
constexpr std::string_view kStats[] = {"Damage", "AttackSpeed", "Accuracy",  "Critical",
                                       "Health", "Armor",       "MoveSpeed", "Dodge"};
// The order must match the values of GemstoneType, since TypeName indexes this array with the enum
// and ParseType casts the index back.
constexpr std::string_view kTypes[] = {"Main", "ExtraBase", "ExtraAttack"};

// Keeps empty parts: an empty id gives one empty part, and a trailing underscore adds an empty one
// at the end. A bag id such as "Gem_Main_Damage_3_-1" gives five parts, the last being "-1".
std::vector<std::string> Split(const std::string& id) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= id.size()) {
        const size_t end = std::min(id.find('_', start), id.size());
        parts.push_back(id.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The whole text must be a number that fits an int: "3" and "-1" are read, while "3x", an empty
// text or an overflowing number give none.
std::optional<int> ReadInt(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Base "Gem_Main_Damage" at level 3 gives "Gem_Main_Damage_3_-1" in the bag and
// "Gem_Main_Damage_3_2" in slot 2. Lookups compare the whole text, so it must be built the same
// way everywhere.
std::string StackID(const std::string& baseID, int level, int slot) {
    return baseID + "_" + std::to_string(level) + "_" + std::to_string(slot);
}

void Warn(const std::string& text) {
    engine::Debug::LogWarning("GemstoneDataController: " + text);
}

}  // namespace

std::string GemstoneDataController::TypeName(GemstoneType type) {
    return std::string(kTypes[static_cast<int>(type)]);
}

std::optional<GemstoneDataController::GemstoneType> GemstoneDataController::ParseType(
    const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (kTypes[i] == name) return static_cast<GemstoneType>(i);
    return std::nullopt;
}

// Level 1 is the base in the flat case: a Value of 10 with an IncreaseValue of 2 gives 10 at level
// 1 and 14 at level 3.
float GemstoneDataController::ValueAtLevel(const BaseData::Gemstone& kind, int level) {
    if (kind.IsPercentIncreaseValue)
        return Master::IncreaseValues(kind.Value, level, kind.IncreaseValue, true);
    return kind.Value + kind.IncreaseValue * static_cast<float>(level - 1);
}

// The price is a number of gemstones from the same stack, not a currency. With an increase of 2,
// level 1 costs 3 and level 3 costs 7.
int GemstoneDataController::PriceForUpgradeAtLevel(const BaseData::Gemstone& kind, int level) {
    return level * kind.IncreasePriceForUpgrade + 1;
}

// Builds the views from the values held at that point; GetAndSetData builds them again once the
// stored data is in.
void GemstoneDataController::Awake() {
    SetData();
}

// Nothing is saved here, so the backend gets a record only with the first change. onFail is never
// called.
void GemstoneDataController::SaveFirstPlayData(Action onComplete, Action /*onFail*/) {
    dataOnServer = DataOnServer{};
    Support::Call(onComplete);
}

// Covers the saves made by Changed too: they pass no callbacks, yet a failed one still shows the
// alert.
void GemstoneDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    Pattern::SaveDataOnServer(std::move(onComplete), Support::AlertThen(std::move(onFail)));
}

// Makes new view objects each time instead of updating the old ones. A view that someone still
// holds from before stays alive but no longer follows the record, so look it up again by id after
// a change.
void GemstoneDataController::SetData() {
    listGemstoneOwns.clear();
    listGemstoneSet.clear();
    listGemstoneNotSet.clear();
    listGemstoneChest.clear();
    for (const auto& stack : dataOnServer.ListGemstone) {
        const auto kind = GetGemstoneBaseData(stack.BaseID);
        if (!kind) {
            // Kept in the record, so nothing is lost once the design table has the kind again.
            Warn("the design table has no kind \"" + stack.BaseID + "\"; the stack \"" + stack.ID +
                 "\" is not shown");
            continue;
        }
        auto view = std::make_shared<GemstoneData>();
        view->ID = stack.ID;
        view->BaseID = stack.BaseID;
        // A type name that is not in kTypes is shown as Main instead of dropping the stack.
        view->Type = ParseType(kind->Type).value_or(GemstoneType::Main);
        view->Name = kind->Name;
        view->Description = kind->Description;
        view->IsPercentValue = kind->IsPercentValue;
        view->Value = ValueAtLevel(*kind, stack.Level);
        view->Level = stack.Level;
        view->Quantity = stack.Quantity;
        view->Slot = stack.Slot;
        view->PriceForNextUpgrade = PriceForUpgradeAtLevel(*kind, stack.Level);
        listGemstoneOwns.push_back(std::move(view));
    }
    const auto& stored = dataOnServer.ListDateTimeToOpenGemstoneChestFree;
    for (const auto& row : baseData.ListGemstoneChest) {
        if (!row) continue;
        auto chest = std::make_shared<GemstoneChestData>();
        chest->ID = row->ID;
        chest->Name = row->Name;
        chest->Description = row->Description;
        chest->GemstoneLevels = row->GemstoneLevels;
        chest->Price = row->Price;
        chest->PriceCurrencyCode = row->PriceCurrencyCode;
        chest->TimeToFree = row->TimeToFree;
        chest->RandomGemstoneData = row->RandomGemstoneData;
        const auto it = std::find_if(stored.begin(), stored.end(),
                                     [&](const auto& e) { return e.GemstoneChestID == row->ID; });
        chest->DateTimeToOpenFree = it != stored.end() ? it->DateTimeToOpenFree : "";
        if (!chest->DateTimeToOpenFree.empty()) {
            const std::optional<int> seconds = Support::SecondsUntil(chest->DateTimeToOpenFree);
            if (!seconds)
                Warn("unreadable free-open time \"" + chest->DateTimeToOpenFree + "\" of the chest \"" +
                     row->ID + "\"; it opens free now");
            // A deadline already past or unreadable becomes 0, not a negative number, because 0 is
            // the value on which the tick raises the badges.
            chest->TimeRemainingToFreeOpen = std::max(0, seconds.value_or(0));
        }
        listGemstoneChest.push_back(std::move(chest));
    }
    // The set list must be filled before GetTotalValues, which sums over it.
    GetListGemstoneSet();
    GetListGemstoneNotSet();
    GetTotalValues();
    // Each rebuild restarts the tick, so the next countdown step comes a full second after the
    // latest change.
    RestartTimer(TICK);
}

void GemstoneDataController::GetTotalValues() {
    totalValuesGet = TotalValuesGet{};
    // The pointers must stand in the order of kStats, since one index runs over both arrays. The
    // stat is found by its name inside the id, so "Gem_ExtraAttack_Critical_2_0" adds to Critical
    // alone.
    float* totals[] = {&totalValuesGet.Damage,    &totalValuesGet.AttackSpeed, &totalValuesGet.Accuracy,
                       &totalValuesGet.Critical,  &totalValuesGet.Health,      &totalValuesGet.Armor,
                       &totalValuesGet.MoveSpeed, &totalValuesGet.Dodge};
    for (const auto& view : listGemstoneSet)
        for (size_t s = 0; s < std::size(kStats); ++s)
            if (view->ID.find(kStats[s]) != std::string::npos) *totals[s] += view->Value;

    // Only what the login road has set up is rebuilt.
    if (GunDataController* guns = GunDataController::Find(); guns && guns->isSetData) guns->SetData();
    if (SecondWeaponDataController* weapons = SecondWeaponDataController::Find();
        weapons && weapons->isSetData)
        weapons->SetData();
    // Listeners hear of the new totals after the guns and second weapons are rebuilt, but before
    // the character is.
    totalsChanged->Raise();
    if (CharacterDataController* character = CharacterDataController::Find();
        character && character->isSetData)
        character->SetData(true);
}

void GemstoneDataController::TimeRemainingToOpenChestManager() {
    // The alert checks may rebuild the views; the step walks the chests it started with.
    const auto chests = listGemstoneChest;
    for (const auto& chest : chests) {
        if (chest->TimeRemainingToFreeOpen > 0) {
            chest->TimeRemainingToFreeOpen -= 1;
        } else if (chest->TimeRemainingToFreeOpen == 0) {
            // Moving on to -1 makes the badges rise once for this view rather than every second. A
            // chest at 1 drops to 0 on one tick and raises them on the next.
            chest->TimeRemainingToFreeOpen = -1;
            CheckAlerts();
        }
    }
}

void GemstoneDataController::CheckAlerts() {
    badgesChanged->Raise();
}

// Call this after the record is altered, never before: the views are built from the record, and
// the save writes it as it stands.
void GemstoneDataController::Changed() {
    SetData();
    SaveDataOnServer(nullptr, nullptr);
}

// Removes the first stack with this id and does nothing when there is none. Pointers got earlier
// from GetGemstoneDataOnServer must not be used afterwards.
void GemstoneDataController::RemoveStack(const std::string& id) {
    auto& stacks = dataOnServer.ListGemstone;
    const auto it = std::find_if(stacks.begin(), stacks.end(), [&](const auto& s) { return s.ID == id; });
    if (it != stacks.end()) stacks.erase(it);
}

void GemstoneDataController::AddGemstone(const std::string& gemstoneID, int quantity) {
    const std::vector<std::string> parts = Split(gemstoneID);
    // The fourth part is the level. The slot after it may be absent, as it is not used.
    const std::optional<int> level = parts.size() >= 4 ? ReadInt(parts[3]) : std::nullopt;
    if (!level) {
        Warn("\"" + gemstoneID + "\" is no gemstone id (type, stat and level); nothing is added");
        return;
    }
    // Whatever slot the id names, what is added goes to the bag, under the bag's id.
    const std::string baseID = parts[0] + "_" + parts[1] + "_" + parts[2];
    // "Gem_Main_Damage_3_2" is therefore added as "Gem_Main_Damage_3_-1", joining the bag's stack
    // if there is one.
    const std::string bagID = StackID(baseID, *level, -1);
    if (DataOnServer::Gemstone* stack = GetGemstoneDataOnServer(bagID)) {
        stack->Quantity += quantity;
    } else {
        dataOnServer.ListGemstone.push_back(DataOnServer::Gemstone{bagID, baseID, *level, quantity, -1});
    }
    Changed();
    CheckAlerts();
}

// Moves one gemstone out of a stack and gives it an entry of its own in the slot. Taking out what
// a slot already holds is the separate job of RemoveGemstoneFromSlot.
void GemstoneDataController::SetGemstoneToSlot(const GemstoneData& gemstoneData, int slot) {
    DataOnServer::Gemstone* stack = GetGemstoneDataOnServer(gemstoneData.ID);
    if (!stack) {
        Warn("there is no stack \"" + gemstoneData.ID + "\" to take a gemstone from");
        return;
    }
    // The count is taken from the view passed in, so that view must be current. The last gemstone
    // takes its stack with it, leaving no entry with a quantity of zero.
    if (gemstoneData.Quantity > 1) {
        stack->Quantity -= 1;
    } else {
        RemoveStack(gemstoneData.ID);
    }
    dataOnServer.ListGemstone.push_back(
        DataOnServer::Gemstone{StackID(gemstoneData.BaseID, gemstoneData.Level, slot), gemstoneData.BaseID,
                               gemstoneData.Level, 1, slot});
    // Comes last because it replaces the views, and gemstoneData may be one of them.
    Changed();
}

void GemstoneDataController::RemoveGemstoneFromSlot(const std::string& gemstoneID) {
    DataOnServer::Gemstone* slotted = GetGemstoneDataOnServer(gemstoneID);
    if (!slotted) {
        Warn("there is no gemstone \"" + gemstoneID + "\" to take out of its slot");
        return;
    }
    const std::string bagID = StackID(slotted->BaseID, slotted->Level, -1);
    if (DataOnServer::Gemstone* bag = GetGemstoneDataOnServer(bagID)) {
        // The quantity is read before RemoveStack, since erasing the entry ends the use of both
        // pointers.
        bag->Quantity += slotted->Quantity;
        RemoveStack(gemstoneID);
    } else {
        // With no bag stack to join, the entry itself becomes one. Slot and ID must change
        // together: the lists go by Slot, the lookups by ID.
        slotted->Slot = -1;
        slotted->ID = bagID;
    }
    Changed();
}

// Pays with gemstones of the stack for one gemstone a level higher, and returns the id of the
// higher stack, or an empty text if the stack is unknown or too small. A level 1 stack of 5 with a
// price of 3 keeps 2, and the level 2 bag stack grows by one.
std::string GemstoneDataController::UpgradeGemstone(const std::string& gemstoneID) {
    const auto view = GetGemstoneData(gemstoneID);
    if (!view || view->Quantity < view->PriceForNextUpgrade) return "";
    const std::string target = StackID(view->BaseID, view->Level + 1, -1);
    if (DataOnServer::Gemstone* next = GetGemstoneDataOnServer(target)) {
        next->Quantity += 1;
    } else {
        dataOnServer.ListGemstone.push_back(
            DataOnServer::Gemstone{target, view->BaseID, view->Level + 1, 1, -1});
    }
    const int left = view->Quantity - view->PriceForNextUpgrade;
    if (left <= 0) {
        RemoveStack(gemstoneID);
    } else if (DataOnServer::Gemstone* stack = GetGemstoneDataOnServer(gemstoneID)) {
        // The stack is looked up only now because the push_back above may have moved the entries.
        stack->Quantity = left;
    }
    Changed();
    return target;
}

// Only rolls and names the gemstone; the record is left as it is. The finished RewardID has the
// form AddGemstone reads, and an empty list means nothing was won.
std::vector<RewardDataController::RewardData> GemstoneDataController::GetGemstoneFromChest(
    const std::string& chestID) {
    const auto chest = GetGemstoneChestData(chestID);
    if (!chest) {
        Warn("there is no chest \"" + chestID + "\" to open");
        return {};
    }
    std::vector<RewardDataController::RewardData> rolls =
        RewardDataController::GetRandomRewards(chest->RandomGemstoneData, 0);
    if (rolls.empty()) {
        Warn("the chest \"" + chestID + "\" rolled nothing");
        return rolls;
    }
    const std::vector<std::string> parts = Split(rolls[0].RewardID);
    // The rolled id names the type in its second part, as in "Gem_ExtraBase"; stat, level and slot
    // are still to be added.
    const std::optional<GemstoneType> type = parts.size() >= 2 ? ParseType(parts[1]) : std::nullopt;
    if (!type || chest->GemstoneLevels.empty()) {
        Warn("the chest \"" + chestID + "\" rolled \"" + rolls[0].RewardID + "\", which makes no gemstone");
        return {};
    }
    // Main gemstones take any stat, the others one of their four.
    size_t first = 0, count = std::size(kStats);
    if (*type == GemstoneType::ExtraAttack) count = 4;
    if (*type == GemstoneType::ExtraBase) {
        // Skips the four attack stats, so the draw falls on indexes 4 to 7, Health to Dodge.
        first = 4;
        count = 4;
    }

    engine::Random& random = world().random();
    const auto& levels = chest->GemstoneLevels;
    // Both draws pass the count itself as the upper bound, relying on Range to leave that bound
    // out. The levels were checked above to be non-empty.
    const int level = levels[static_cast<size_t>(random.Range(0, static_cast<int>(levels.size())))];
    const std::string_view stat =
        kStats[first + static_cast<size_t>(random.Range(0, static_cast<int>(count)))];
    // "Gem_ExtraBase" with Armor at level 2 becomes "Gem_ExtraBase_Armor_2_-1", a bag id.
    rolls[0].RewardID = rolls[0].RewardID + "_" + std::string(stat) + "_" + std::to_string(level) + "_-1";
    engine::Debug::Log("New ID: " + rolls[0].RewardID);
    return rolls;
}

void GemstoneDataController::SetDateTimeToOpenGemstoneChestFree(const std::string& gemstoneChestID) {
    engine::Debug::Log("SetDateTimeToOpenGemstoneChestFree: " + gemstoneChestID);
    // The server time is fetched first so that the wait counts from now and not from an older
    // fetch. The chest is looked up inside the callback, in the design table as it is when the
    // answer arrives.
    StatsDataController::Instance()->GetDateTimeOnServer(
        engine::WhileAlive(this, [gemstoneChestID](GemstoneDataController* self, engine::DateTime) {
            const auto row = DataControllerSupport::FindFirst(
                self->baseData.ListGemstoneChest,
                [&](const BaseData::GemstoneChest& c) { return c.ID == gemstoneChestID; }, false);
            if (!row) {
                Warn("the design table has no chest \"" + gemstoneChestID + "\" to time");
                return;
            }
            const std::string moment = Support::DeadlineText(row->TimeToFree);
            const std::string line = "SetDateTimeToOpenGemstoneChestFree: " + gemstoneChestID + "-" + moment;
            engine::Debug::Log(line);
            auto& entries = self->dataOnServer.ListDateTimeToOpenGemstoneChestFree;
            const auto it = std::find_if(entries.begin(), entries.end(),
                                         [&](const auto& e) { return e.GemstoneChestID == gemstoneChestID; });
            // Keeps one entry per chest: SetData reads the first match, so a second one would be
            // ignored.
            if (it != entries.end()) {
                engine::Debug::Log("SetDateTimeToOpenGemstoneChestFree 2: " + gemstoneChestID + "-" + moment);
                it->DateTimeToOpenFree = moment;
            } else {
                entries.push_back(DataOnServer::DateTimeToOpenGemstoneChestFree{gemstoneChestID, moment});
            }
            self->Changed();
        }));
}

bool GemstoneDataController::IsCanOpenAnyGemstoneChest() {
    return std::any_of(listGemstoneChest.begin(), listGemstoneChest.end(), [](const auto& chest) {
        // A TimeToFree of -1 marks a chest that never opens free. For the others both 0 and -1
        // mean the wait is over, before and after the tick has raised the badges.
        return chest->TimeToFree != -1 && chest->TimeRemainingToFreeOpen <= 0;
    });
}

// Looks at the bag only; gemstones in slots are left out.
bool GemstoneDataController::IsCanUpgradeAnyGemstone() {
    return std::any_of(listGemstoneNotSet.begin(), listGemstoneNotSet.end(),
                       [](const auto& view) { return view->Quantity >= view->PriceForNextUpgrade; });
}

int GemstoneDataController::GetTotalScore() {
    int score = 0;
    // Gemstones of level 2 and 5 in slots score 7.
    for (const auto& view : listGemstoneSet) score += view->Level;
    return score;
}

GemstoneDataController::ListGemstoneData GemstoneDataController::GetListGemstoneSet() {
    // Cleared first, so repeated calls do not pile up duplicates. The caller gets its own list,
    // but the views in it are shared with the controller.
    listGemstoneSet.clear();
    for (const auto& view : listGemstoneOwns)
        if (view->Slot != -1) listGemstoneSet.push_back(view);
    return listGemstoneSet;
}

GemstoneDataController::ListGemstoneData GemstoneDataController::GetListGemstoneNotSet() {
    listGemstoneNotSet.clear();
    for (const auto& view : listGemstoneOwns)
        if (view->Slot == -1) listGemstoneNotSet.push_back(view);
    return listGemstoneNotSet;
}

GemstoneDataController::ListGemstoneData GemstoneDataController::GetListGemstoneNotSetByType(
    GemstoneType type) {
    const std::string name = TypeName(type);
    ListGemstoneData list;
    // Refills the bag list on the way, then picks by the type name inside the id.
    for (const auto& view : GetListGemstoneNotSet())
        if (view->ID.find(name) != std::string::npos) list.push_back(view);
    return list;
}

// Returns the design table's own entry, not a copy, so changing it changes the kind for all its
// stacks. Null when the id is unknown.
std::shared_ptr<GemstoneDataController::BaseData::Gemstone> GemstoneDataController::GetGemstoneBaseData(
    const std::string& id) {
    return Support::FindFirst(
        baseData.ListGemstone, [&](const BaseData::Gemstone& k) { return k.ID == id; }, false);
}

std::shared_ptr<GemstoneDataController::GemstoneData> GemstoneDataController::GetGemstoneData(
    const std::string& id) {
    return Support::FindFirst(
        listGemstoneOwns, [&](const GemstoneData& v) { return v.ID == id; }, false);
}

// Points into the record itself, so writes through it are what gets saved. Do not keep the pointer
// across adding or removing a stack.
GemstoneDataController::DataOnServer::Gemstone* GemstoneDataController::GetGemstoneDataOnServer(
    const std::string& id) {
    auto& stacks = dataOnServer.ListGemstone;
    const auto it = std::find_if(stacks.begin(), stacks.end(), [&](const auto& s) { return s.ID == id; });
    return it == stacks.end() ? nullptr : &*it;
}

std::shared_ptr<GemstoneDataController::GemstoneChestData> GemstoneDataController::GetGemstoneChestData(
    const std::string& chestID) {
    return Support::FindFirst(
        listGemstoneChest, [&](const GemstoneChestData& c) { return c.ID == chestID; }, false);
}

void GemstoneDataController::GetRemainTimeToOpenGemstoneChest(const std::string& /*gemstoneChestID*/) {
    listTimeRemaining.clear();
}
