/*
 * Grows achievement requirements and rewards step by step and turns achievement EXP into ranks and
 * stat bonuses. The design in baseData and the player's record in dataOnServer are joined by ID
 * into listAchievementItemData, which SetData rebuilds from scratch. Loading creates entries for
 * an empty record, then applies the character's level and the bonuses before onComplete runs.
 * Later progress, step and EXP changes go into the record first and are then saved without
 * callbacks.
 */
#include "progression/AchievementDataController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Console.h"
#include "progression/CharacterDataController.h"

namespace {

using Support = DataControllerSupport;

// Cuts toward zero and clamps, because casting a float outside the int range is undefined.
// Positive infinity gives the largest int; NaN and negative infinity give 0.
int TruncateToInt(float value) {
    if (!std::isfinite(value)) return value > 0 ? std::numeric_limits<int>::max() : 0;
    const float cut = std::trunc(value);
    // The largest int rounds up to 2147483648 as a float, which no longer fits an int, hence >=
    // and not >.
    if (cut >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (cut <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

// The first match wins, and null means none. The pointer aims into the vector, so a later
// push_back or reassignment of the list can leave it dangling.
template <class List, class Entry = typename List::value_type>
auto FindByID(List& list, const std::string& id) -> decltype(&*list.begin()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.ID == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void AchievementDataController::GetDataOnServer(Action onComplete, Action onFail) {
    auto goOn = engine::WhileAlive(this, [onComplete](AchievementDataController* self) {
        // The character loads later in the login road and applies its level again then.
        self->SetLevelAchievement(CharacterDataController::Instance()->dataOnServer.Level);
        self->SetBonusData();
        Support::Call(onComplete);
    });
    DataControllerPattern::GetDataOnServer(
        engine::WhileAlive(this,
                           [goOn, onFail](AchievementDataController* self) {
                               // Only a wholly empty record is filled here. A design achievement
                               // absent from a non-empty record stays without an entry and counts
                               // as step 1 until progress or a step is added to it.
                               if (!self->dataOnServer.ListAchievementItem.empty()) {
                                   goOn();
                                   return;
                               }
                               self->AddEntriesForDesign();
                               self->SaveDataOnServer(goOn, [onFail] {
                                   engine::Debug::LogError(
                                       "AchievementDataController: cannot save the new achievement entries");
                                   Support::Call(onFail);
                               });
                           }),
        onFail);
}

void AchievementDataController::SetFirstPlayData() {
    dataOnServer = DataOnServer{};
    AddEntriesForDesign();
}

// Appends without checking for existing IDs, so the list must be empty beforehand; both callers
// see to that.
void AchievementDataController::AddEntriesForDesign() {
    for (const AchievementItemBaseData& design : baseData.ListAchievementItem)
        dataOnServer.ListAchievementItem.push_back(AchievementItemDataOnServer{design.ID, 0, 1});
}

void AchievementDataController::SetLevelAchievement(int level) {
    AchievementItemDataOnServer* entry =
        GetAchievementItemDataOnServer(IDName(AchievementID::Achievement_LevelUp));
    if (!entry) return;
    // Assigned, not added: the level is already a total, so applying it again at a later point of
    // the login does no harm.
    entry->ProgressValue = level;
    SetData();
}

std::string AchievementDataController::IDName(AchievementID id) {
    switch (id) {
// The id text is the enumerator's own spelling, so renaming a member also changes the ID that is
// looked up in the design and in saved records.
#define ARENA_ID_CASE(name)   \
    case AchievementID::name: \
        return #name;
        ARENA_ACHIEVEMENT_IDS(ARENA_ID_CASE)
#undef ARENA_ID_CASE
    }
    return "";
}

// A whole increase is linear: first 15, increase 10, step 3 gives 15 + 2 * 10 = 35. A fractional
// one is a percentage of the previous rise: first 100, increase 12.5 gives 112.5 at step 2 and
// 112.5 + 0.125 * 12.5 = 114.0625 at step 3, returned as 112 and 114. Step 1 or lower gives the
// first requirement.
int AchievementDataController::RequirementAtStep(const AchievementItemBaseData& design, int step) {
    const int first = design.FirstRequirementValue;
    const float v = design.IncreaseValueAfterComplete;
    const int n = std::max(0, step - 1);
    // The design writes a growing requirement as a number with a fraction; the text decides, as the
    // device prints the number.
    const bool growing = Support::DeviceCulture().FormatFloat(v, 7).find('.') != std::string::npos;
    if (!growing) return TruncateToInt(static_cast<float>(first) + static_cast<float>(n) * v);
    const float p = v / 100.0f;
    float r = static_cast<float>(first);
    // Starting from 0 makes the first rise a percentage of the whole first requirement.
    float prev = 0;
    // Stops once r overflows to infinity, which becomes the largest int. Going on would compute
    // infinity minus infinity, and the resulting NaN would turn into 0.
    for (int i = 0; i < n && std::isfinite(r); ++i) {
        const float next = r + p * (r - prev);
        prev = r;
        r = next;
    }
    return TruncateToInt(r);
}

int AchievementDataController::RewardQuantityAtStep(int quantity, int step, float percent) {
    return TruncateToInt(
        Extension::IncreaseValues(static_cast<float>(quantity), std::max(0, step - 1), percent, true));
}

int AchievementDataController::GetRequirementValueAchievementItem(const std::string& achievementItemID) {
    const AchievementItemBaseData* design = GetAchievementItemBaseData(achievementItemID);
    if (!design) return 0;
    const AchievementItemDataOnServer* entry = GetAchievementItemDataOnServer(achievementItemID);
    return RequirementAtStep(*design, entry ? entry->Step : 1);
}

// Rows are new objects in design order, an order SetReward relies on. A row obtained earlier keeps
// its old values.
void AchievementDataController::SetData() {
    listAchievementItemData.clear();
    for (const AchievementItemBaseData& design : baseData.ListAchievementItem) {
        auto row = std::make_shared<AchievementItemData>();
        row->ID = design.ID;
        row->Name = design.Name;
        row->Description = design.Description;
        row->Point = design.Point;
        row->FirstRequirementValue = design.FirstRequirementValue;
        row->IncreaseValueAfterComplete = design.IncreaseValueAfterComplete;
        row->IncreaseRewardQuantityAfterComplete = design.IncreaseRewardQuantityAfterComplete;
        // The loop below overwrites the row's quantities, while the design has to keep its step 1
        // amounts as the base for every later rebuild.
        row->ListReward = Extension::CloneObject(design.ListReward);
        if (const AchievementItemDataOnServer* entry = GetAchievementItemDataOnServer(design.ID)) {
            row->ProgressValue = entry->ProgressValue;
            row->Step = entry->Step;
            row->RequirementValue = RequirementAtStep(design, entry->Step);
        } else {
            row->RequirementValue = design.FirstRequirementValue;
        }
        for (RewardDataController::RewardData& reward : row->ListReward)
            reward.Quantity =
                RewardQuantityAtStep(reward.Quantity, row->Step, design.IncreaseRewardQuantityAfterComplete);
        listAchievementItemData.push_back(std::move(row));
    }
}

// Starts from the design quantities, not the row's, so repeated calls don't compound the growth.
// Rows and design are paired by index, and the smaller size bounds both loops.
void AchievementDataController::SetReward(bool /*isFirstSet*/) {
    const size_t count = std::min(listAchievementItemData.size(), baseData.ListAchievementItem.size());
    for (size_t i = 0; i < count; ++i) {
        const AchievementItemBaseData& design = baseData.ListAchievementItem[i];
        AchievementItemData& row = *listAchievementItemData[i];
        const AchievementItemDataOnServer* entry = GetAchievementItemDataOnServer(design.ID);
        const int step = entry ? entry->Step : 1;
        const size_t rewards = std::min(row.ListReward.size(), design.ListReward.size());
        for (size_t k = 0; k < rewards; ++k)
            row.ListReward[k].Quantity = RewardQuantityAtStep(design.ListReward[k].Quantity, step,
                                                              design.IncreaseRewardQuantityAfterComplete);
    }
}

int AchievementDataController::GetMaxEXP() const {
    const auto& ranks = baseData.RankBaseData;
    if (ranks.empty()) return 0;
    const int rank = std::max(1, dataOnServer.CurrentAchievementRank);
    // Entry k describes rank k + 1, so index `rank` is the next rank's entry. With 5 ranks, rank 1
    // reads entry 1, and rank 5 is held at entry 4.
    const size_t next = std::min(static_cast<size_t>(rank), ranks.size() - 1);
    return ranks[next].PointRequire;
}

// Returns true only when the rank rises, by one at most per call. EXP is not spent on a rank, so
// PointRequire is measured against the running total.
bool AchievementDataController::GotEXP(int exp) {
    dataOnServer.CurrentAchievementEXP += exp;
    // At the last rank GetMaxEXP repeats that rank's own requirement; without this test, EXP that
    // already meets it would push the rank past the table. An empty table also counts as the last
    // rank.
    const bool atLastRank =
        static_cast<size_t>(std::max(0, dataOnServer.CurrentAchievementRank)) >= baseData.RankBaseData.size();
    if (atLastRank || dataOnServer.CurrentAchievementEXP < GetMaxEXP()) {
        SaveDataOnServer(nullptr, nullptr);
        SetData();
        return false;
    }
    dataOnServer.CurrentAchievementRank += 1;
    // Comes before the character data is set, so that anything reading FinalValue from there on
    // gets the new rank's bonus.
    SetBonusData();
    CharacterDataController::Instance()->SetData(true);
    SaveDataOnServer(nullptr, nullptr);
    CharacterDataController::Instance()->SetPublisherData(nullptr, nullptr);
    return true;
}

// Rank 2 gives FirstValue and each further rank adds IncreaseValue: with 1 and 1, rank 4 gives 1 +
// 1 * 2 = 3 percent.
void AchievementDataController::SetBonusData() {
    const int rank = dataOnServer.CurrentAchievementRank;
    for (BonusBaseData::BonusData* bonus :
         {&baseData.BonusBaseData.Health, &baseData.BonusBaseData.Armor, &baseData.BonusBaseData.MoveSpeed,
          &baseData.BonusBaseData.Dodge}) {
        bonus->FinalValue =
            rank < 2 ? 0.0f : bonus->FirstValue + bonus->IncreaseValue * static_cast<float>(rank - 2);
    }
}

void AchievementDataController::IncreaseProgressAchievement(const std::string& achievementID, int val) {
    if (AchievementItemDataOnServer* entry = GetAchievementItemDataOnServer(achievementID)) {
        entry->ProgressValue += val;
    } else {
        // The ID is not checked against the design; an entry without a design is kept in the
        // record but gets no row.
        dataOnServer.ListAchievementItem.push_back(AchievementItemDataOnServer{achievementID, val, 1});
    }
    SaveDataOnServer(nullptr, nullptr);
    SetData();
}

void AchievementDataController::IncreaseStepAchievement(const std::string& achievementID, int val) {
    if (AchievementItemDataOnServer* entry = GetAchievementItemDataOnServer(achievementID)) {
        // ProgressValue stays as it is, since requirements of later steps are compared with the
        // lifetime count.
        entry->Step += val;
    } else {
        // A missing entry counts as step 1, so a val of 1 stores step 2.
        dataOnServer.ListAchievementItem.push_back(AchievementItemDataOnServer{achievementID, 0, 1 + val});
    }
    SaveDataOnServer(nullptr, nullptr);
    SetData();
}

// Reads the record rather than the rows, so the answer doesn't depend on SetData having run.
// Entries without a design are skipped.
bool AchievementDataController::HaveAchievementCompleted() {
    for (const AchievementItemDataOnServer& entry : dataOnServer.ListAchievementItem) {
        const AchievementItemBaseData* design = GetAchievementItemBaseData(entry.ID);
        if (design && entry.ProgressValue >= RequirementAtStep(*design, entry.Step)) return true;
    }
    return false;
}

std::shared_ptr<AchievementDataController::AchievementItemData>
AchievementDataController::GetAchievementItemData(const std::string& id) {
    return Support::FindFirst(
        listAchievementItemData, [&](const AchievementItemData& row) { return row.ID == id; }, false);
}

const AchievementDataController::AchievementItemBaseData*
AchievementDataController::GetAchievementItemBaseData(const std::string& id) const {
    return FindByID(baseData.ListAchievementItem, id);
}

AchievementDataController::AchievementItemDataOnServer*
AchievementDataController::GetAchievementItemDataOnServer(const std::string& id) {
    return FindByID(dataOnServer.ListAchievementItem, id);
}

const AchievementDataController::AchievementItemDataOnServer*
AchievementDataController::GetAchievementItemDataOnServer(const std::string& id) const {
    return FindByID(dataOnServer.ListAchievementItem, id);
}
