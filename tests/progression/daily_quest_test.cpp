/*
 * Tests the daily quests: a stored record with progress, claims, points and the day it was saved,
 * and the rows built from it for the quests of the design data. Loading compares the stored day
 * with the server's and either keeps the record or starts a fresh one, which is saved before the
 * rows are built. Progress and claims then change the record and the rows together and are saved a
 * little later, so the tests let the world run before they read the stored text.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "progression/DailyQuestDataController.h"

namespace {

class DailyQuestTest : public progressiontest::ProgressionTest {
protected:
    DailyQuestDataController* quests() { return DailyQuestDataController::Instance(); }
    DailyQuestDataController::DataOnServer& data() { return quests()->dataOnServer; }

    void Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        ASSERT_TRUE(Run([&](auto ok, auto fail) { quests()->GetAndSetData(ok, fail); }).completed);
    }

    // The record keeps its day as text, in the short date form of the device's culture. The tests
    // must build it the same way and from the server's clock, or a record of today would look like
    // one of another day.
    std::string Day(int daysFromNow) {
        return ServerNow()
            .AddDays(daysFromNow)
            .ToShortDateString(*engine::Culture::Get(world().device().culture));
    }

    // A record of an earlier run: kills at 7 and claimed, two gift packs claimed, 25 points.
    std::string Played(const std::string& day) {
        // The record lists a single quest on purpose: a kept record still has 1 entry, a fresh one
        // has 13.
        return R"({"ListQuest":[{"ID":"DailyQuest_KillEnemy","ProgressValue":7,"IsClaimedReward":true}],)"
               R"("GiftPackRewardClaimed":[true,true,false,false],"CurrentPoint":25,"LastSavedDay":")" +
               day + R"("})";
    }

    // A record that was never saved reads as an empty object, so a check fails on its value and
    // not in the parser.
    nlohmann::json StoredJson() { return nlohmann::json::parse(Stored("DailyQuestData").value_or("{}")); }
};

TEST_F(DailyQuestTest, FirstPlayOffersEveryQuestOfTheDayAndSavesBeforeTheRows) {
    Login();
    // Differs from the expected 0, so the check also proves that the save took place.
    size_t rowsAtSave = 99;
    transport().intercept = [&](const backend::Request& r) -> std::optional<backend::Answer> {
        if (r.kind == "UpdateUserData") rowsAtSave = quests()->listDailyQuestData.size();
        // Returning no answer lets the request go its usual way; the intercept merely looks at the
        // rows at that moment.
        return std::nullopt;
    };
    ASSERT_TRUE(Run([&](auto ok, auto fail) { quests()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(rowsAtSave, 0u);
    ASSERT_EQ(quests()->listDailyQuestData.size(), 13u);
    EXPECT_EQ(quests()->listDailyQuestData[11]->ID, "DailyQuest_OpenTreasurechest");
    const auto stored = StoredJson();
    ASSERT_EQ(stored["ListQuest"].size(), 13u);
    EXPECT_EQ(stored["ListQuest"][0]["ProgressValue"], 0);
    EXPECT_EQ(stored["GiftPackRewardClaimed"], nlohmann::json({false, false, false, false}));
    EXPECT_EQ(stored["CurrentPoint"], 0);
    EXPECT_EQ(stored["LastSavedDay"], Day(0));
    EXPECT_FALSE(quests()->HaveQuestCompleted());
}

TEST_F(DailyQuestTest, TheDayDecidesWhetherTheRecordIsKeptOrStartsAfresh) {
    struct Case {
        const char* what;
        int day;  // of the stored record, from today
        bool undated;
        bool fresh;
    };
    const Case cases[] = {
        {"same day", 0, false, false},
        {"yesterday", -1, false, true},
        {"undated", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string record = Played(c.undated ? "" : Day(c.day));
        // Each case logs in again with its own record, so nothing is carried over from the case
        // before.
        Load({{"DailyQuestData", record}});
        RunFor(0.5f);
        const auto kills = quests()->GetDailyQuestData("DailyQuest_KillEnemy");
        ASSERT_TRUE(kills);
        EXPECT_EQ(kills->ProgressValue, c.fresh ? 0 : 7);
        EXPECT_EQ(kills->IsClaimedReward, !c.fresh);
        EXPECT_EQ(data().CurrentPoint, c.fresh ? 0 : 25);
        EXPECT_EQ(data().GiftPackRewardClaimed[0], !c.fresh);
        // The fresh record takes in all the quests of the day; the kept one is not filled up with
        // those it lacks.
        EXPECT_EQ(data().ListQuest.size(), c.fresh ? 13u : 1u);
        EXPECT_EQ(StoredJson()["LastSavedDay"], c.fresh ? Day(0) : Day(c.day));
        EXPECT_EQ(StoredJson()["CurrentPoint"], c.fresh ? 0 : 25);
    }
}

TEST_F(DailyQuestTest, AShortStoredGiftPackListIsPaddedToFour) {
    // The quest entry leaves out IsClaimedReward as well, and the record still loads.
    Load({{"DailyQuestData", R"({"ListQuest":[{"ID":"DailyQuest_KillEnemy","ProgressValue":3}],)"
                             R"("GiftPackRewardClaimed":[true],"CurrentPoint":20,"LastSavedDay":")" +
                                 Day(0) + R"("})"}});
    // The stored claim keeps its place at the front, and the places added count as unclaimed.
    EXPECT_EQ(data().GiftPackRewardClaimed, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(data().CurrentPoint, 20);
    EXPECT_TRUE(log().Contains("the stored gift-pack claims have 1 entries instead of 4"));
}

TEST_F(DailyQuestTest, ProgressCountsPastTheRequirementAndAfterAClaim) {
    Load();
    const size_t saves = Saves();
    // Progress of 0 changes no value but is still saved.
    quests()->IncreaseProgressDailyQuest("DailyQuest_KillEnemy", 0);  // a match with no kills
    RunFor(0.5f);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_FALSE(quests()->HaveQuestCompleted());

    quests()->IncreaseProgressDailyQuest("DailyQuest_KillEnemy", 23);
    EXPECT_EQ(quests()->GetDailyQuestData("DailyQuest_KillEnemy")->ProgressValue, 23);  // against 15
    // Completed means that the requirement is reached and the reward not yet claimed, so the claim
    // below turns this off again.
    EXPECT_TRUE(quests()->HaveQuestCompleted());

    quests()->ClaimReward("DailyQuest_KillEnemy");
    EXPECT_FALSE(quests()->HaveQuestCompleted());
    EXPECT_EQ(data().CurrentPoint, 0);  // the screen adds the points, not this call
    quests()->IncreaseProgressDailyQuest("DailyQuest_KillEnemy", 1);
    EXPECT_EQ(quests()->GetDailyQuestData("DailyQuest_KillEnemy")->ProgressValue, 24);
    // Further progress must not open the claim again, or the reward could be taken twice on one
    // day.
    EXPECT_TRUE(quests()->GetDailyQuestData("DailyQuest_KillEnemy")->IsClaimedReward);

    // An id no design quest has is kept but makes no row.
    quests()->IncreaseProgressDailyQuest("DailyQuest_Unknown", 99);
    EXPECT_TRUE(quests()->GetDailyQuestDataOnServer("DailyQuest_Unknown"));
    EXPECT_FALSE(quests()->GetDailyQuestData("DailyQuest_Unknown"));
    // 99 progress without a design quest has no requirement to meet, so it does not count as
    // completed.
    EXPECT_FALSE(quests()->HaveQuestCompleted());
    RunFor(0.5f);
    // New ids go to the end of the stored list, which is why the last entry is read.
    EXPECT_EQ(StoredJson()["ListQuest"].back()["ProgressValue"], 99);
}

TEST_F(DailyQuestTest, TheIdNamesAreTheDesignIds) {
    Load();
    using ID = DailyQuestDataController::DailyQuestID;
    EXPECT_EQ(DailyQuestDataController::IDName(ID::DailyQuest_KillEnemy), "DailyQuest_KillEnemy");
    EXPECT_EQ(DailyQuestDataController::IDName(ID::DailyQuest_PlayMiniGame), "DailyQuest_PlayMiniGame");
    // Walks the ids by number from 0 up to DailyQuest_PlayMiniGame, so the values must follow one
    // another without gaps, and an id declared after that one would not be checked. Each name has
    // to find its design quest.
    for (int i = 0; i <= static_cast<int>(ID::DailyQuest_PlayMiniGame); ++i)
        EXPECT_TRUE(quests()->GetDailyQuestBaseData(DailyQuestDataController::IDName(static_cast<ID>(i))));
}

}  // namespace
