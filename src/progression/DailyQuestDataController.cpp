/*
 * Tracks daily quest progress in a stored record and builds display rows from that record and the
 * design table. Loading repairs the gift-pack claims, then starts a new day when the record is
 * empty or its saved day is not today. Progress and claims are written to the record, saved, and
 * then shown by rebuilding the rows. The design table has to be loaded before a day is started,
 * because the new quest list is copied from it.
 */
#include "progression/DailyQuestDataController.h"

#include <algorithm>

#include "platform/engine/Console.h"

namespace {
using Support = DataControllerSupport;
}  // namespace

// Wraps the caller's onComplete so that it runs after the record has been repaired and brought to
// the current day. A record without quests or without a day is filled first, which also stamps
// today's date for the day check that follows.
void DailyQuestDataController::GetDataOnServer(Action onComplete, Action onFail) {
    DataControllerPattern::GetDataOnServer(engine::WhileAlive(this,
                                                              [onComplete](DailyQuestDataController* self) {
                                                                  self->PadGiftPackClaims();
                                                                  if (self->dataOnServer.ListQuest.empty() ||
                                                                      self->dataOnServer.LastSavedDay.empty())
                                                                      self->SetDailyQuestDataOnServer(true);
                                                                  self->CheckNewDayAndSetDailyQuest();
                                                                  Support::Call(onComplete);
                                                              }),
                                           std::move(onFail));
}

// Stored claims {true, false} become {true, false, false, false}; a list of six keeps its first
// four. Later code can then count on one entry per pack.
void DailyQuestDataController::PadGiftPackClaims() {
    std::vector<bool>& claimed = dataOnServer.GiftPackRewardClaimed;
    if (claimed.size() == static_cast<size_t>(kGiftPacks)) return;
    engine::Debug::LogWarning("DailyQuestDataController: the stored gift-pack claims have " +
                              std::to_string(claimed.size()) + " entries instead of " +
                              std::to_string(kGiftPacks) + "; the missing ones count as not claimed");
    claimed.resize(kGiftPacks, false);
}

// The optional has three outcomes: empty for a date that cannot be read, false for another day and
// true for today. The first two start a new day, so a damaged date cannot freeze the quests.
void DailyQuestDataController::CheckNewDayAndSetDailyQuest() {
    const std::optional<bool> today = Support::IsToday(dataOnServer.LastSavedDay);
    if (!today) {
        engine::Debug::LogWarning("DailyQuestDataController: unreadable quest day \"" +
                                  dataOnServer.LastSavedDay + "\"; the quests start afresh");
    }
    // The empty case is tested first, as the optional may only be dereferenced when it holds a
    // value.
    if (!today || !*today) SetDailyQuestDataOnServer(true);
}

// Resets progress, points, gift claims and the day together, so that nothing earned on one day
// counts for the next. The save comes last and so carries the complete new state. The display rows
// are not rebuilt here.
void DailyQuestDataController::SetDailyQuestDataOnServer(bool saveDataOnServer) {
    dataOnServer.ListQuest.clear();
    for (const DailyQuestBaseData& quest : baseData.ListQuest)
        dataOnServer.ListQuest.push_back(DailyQuestDataOnServer{quest.ID, 0, false});
    dataOnServer.CurrentPoint = 0;
    dataOnServer.GiftPackRewardClaimed.assign(kGiftPacks, false);
    dataOnServer.LastSavedDay = Support::TodayText();
    if (saveDataOnServer) SaveDataOnServer(nullptr, nullptr);
}

// The design table decides which rows exist: a quest without a record entry shows progress 0 and
// unclaimed, and a record entry without a design quest gets no row.
void DailyQuestDataController::SetData() {
    listDailyQuestData.clear();
    for (const DailyQuestBaseData& quest : baseData.ListQuest) {
        auto row = std::make_shared<DailyQuestData>();
        row->ID = quest.ID;
        row->Name = quest.Name;
        row->Description = quest.Description;
        row->Point = quest.Point;
        row->RequirementValue = quest.RequirementValue;
        row->ListReward = Extension::CloneObject(quest.ListReward);
        if (const DailyQuestDataOnServer* entry = GetDailyQuestDataOnServer(quest.ID)) {
            row->ProgressValue = entry->ProgressValue;
            row->IsClaimedReward = entry->IsClaimedReward;
        }
        listDailyQuestData.push_back(std::move(row));
    }
}

// Adds val to the stored progress without a cap, so it can pass the requirement: 14 plus 3 is
// stored as 17. An id not yet in the record gets an entry that starts at val.
void DailyQuestDataController::IncreaseProgressDailyQuest(const std::string& dailyQuestID, int val) {
    if (DailyQuestDataOnServer* entry = GetDailyQuestDataOnServer(dailyQuestID)) {
        entry->ProgressValue += val;
    } else {
        dataOnServer.ListQuest.push_back(DailyQuestDataOnServer{dailyQuestID, val, false});
    }
    SaveDataOnServer(nullptr, nullptr);
    SetData();
}

// The pointer refers to an element of the record's vector, so it must not be kept across a call
// that adds to or clears that list. Null means the id has no entry.
DailyQuestDataController::DailyQuestDataOnServer* DailyQuestDataController::GetDailyQuestDataOnServer(
    const std::string& dailyQuestID) {
    auto& list = dataOnServer.ListQuest;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const DailyQuestDataOnServer& e) { return e.ID == dailyQuestID; });
    return it == list.end() ? nullptr : &*it;
}

std::shared_ptr<DailyQuestDataController::DailyQuestData> DailyQuestDataController::GetDailyQuestData(
    const std::string& dailyQuestID) {
    return Support::FindFirst(
        listDailyQuestData, [&](const DailyQuestData& row) { return row.ID == dailyQuestID; }, false);
}

const DailyQuestDataController::DailyQuestBaseData* DailyQuestDataController::GetDailyQuestBaseData(
    const std::string& dailyQuestID) const {
    const auto& list = baseData.ListQuest;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const DailyQuestBaseData& q) { return q.ID == dailyQuestID; });
    return it == list.end() ? nullptr : &*it;
}

// Sets the claimed mark and nothing more; CurrentPoint and the rewards are not touched here. An id
// without an entry is ignored, with no save.
void DailyQuestDataController::ClaimReward(const std::string& dailyQuestID) {
    DailyQuestDataOnServer* entry = GetDailyQuestDataOnServer(dailyQuestID);
    if (!entry) return;
    entry->IsClaimedReward = true;
    SaveDataOnServer(nullptr, nullptr);
    SetData();
}

// Reads the display rows and not the record, so it is as current as the last SetData. With a
// requirement of 15, progress 15 and no claim gives true; 14 does not.
bool DailyQuestDataController::HaveQuestCompleted() const {
    return std::any_of(listDailyQuestData.begin(), listDailyQuestData.end(), [](const auto& row) {
        return row->ProgressValue >= row->RequirementValue && !row->IsClaimedReward;
    });
}

// The macro turns each enumerator into a case returning its own spelling, so DailyQuest_KillEnemy
// gives "DailyQuest_KillEnemy". Renaming a member therefore changes the id text, which has to
// match the ids in the design table and in stored records.
std::string DailyQuestDataController::IDName(DailyQuestID id) {
    switch (id) {
#define ARENA_ID_CASE(name)  \
    case DailyQuestID::name: \
        return #name;
        ARENA_DAILY_QUEST_IDS(ARENA_ID_CASE)
#undef ARENA_ID_CASE
    }
    return "";
}
