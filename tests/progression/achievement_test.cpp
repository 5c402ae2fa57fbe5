/*
 * Checks the achievement controller against the in-memory backend: new and incomplete records,
 * requirements and rewards per step, claims, ranks with their bonuses, and progress reported by
 * levels and currencies. Load logs in and waits for the controller's data; the tests that watch
 * the loading itself call Login and run it by hand. Progress, step and rank live in the server
 * record, while a row joins that record with the design's requirement and rewards. Tests therefore
 * change the record and then fetch the row again.
 */
#include <gtest/gtest.h>

#include "ProgressionTest.h"
#include "core/backend/BackendManager.h"
#include "progression/AchievementDataController.h"
#include "progression/CurrencyController.h"

namespace {

using Achievements = AchievementDataController;

class AchievementTest : public progressiontest::ProgressionTest {
protected:
    Achievements* achievements() { return Achievements::Instance(); }
    Achievements::DataOnServer& data() { return achievements()->dataOnServer; }

    void Load(const std::map<std::string, std::string>& stored = {}) {
        Login(stored);
        ASSERT_TRUE(Run([&](auto ok, auto fail) { achievements()->GetAndSetData(ok, fail); }).completed);
    }

    // A player without a record gives an empty object, so that the parse does not fail.
    nlohmann::json StoredJson() { return nlohmann::json::parse(Stored("AchievementData").value_or("{}")); }

    static Achievements::AchievementItemBaseData Design(int first, float increase) {
        Achievements::AchievementItemBaseData design;
        design.FirstRequirementValue = first;
        design.IncreaseValueAfterComplete = increase;
        return design;
    }
};

TEST_F(AchievementTest, FirstPlayStartsEveryAchievementAtStepOneAndSavesBeforeTheRows) {
    Login();
    // 99 is neither the empty nor the full count, so it shows when no save was seen.
    size_t rowsAtSave = 99;
    transport().intercept = [&](const backend::Request& r) -> std::optional<backend::Answer> {
        if (r.kind == "UpdateUserData") rowsAtSave = achievements()->listAchievementItemData.size();
        // An empty answer lets the request go on to the backend; the intercept only looks.
        return std::nullopt;
    };
    ASSERT_TRUE(Run([&](auto ok, auto fail) { achievements()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(rowsAtSave, 0u);
    EXPECT_EQ(achievements()->listAchievementItemData.size(), 19u);
    const auto stored = StoredJson();
    ASSERT_EQ(stored["ListAchievementItem"].size(), 19u);
    EXPECT_EQ(stored["ListAchievementItem"][0],
              nlohmann::json({{"ID", "Achievement_LevelUp"}, {"ProgressValue", 0}, {"Step", 1}}));
    EXPECT_EQ(stored["CurrentAchievementRank"], 1);
    EXPECT_EQ(stored["CurrentAchievementEXP"], 0);
    const auto& bonus = achievements()->baseData.BonusBaseData;
    for (float v : {bonus.Health.FinalValue, bonus.Armor.FinalValue, bonus.MoveSpeed.FinalValue,
                    bonus.Dodge.FinalValue})
        EXPECT_EQ(v, 0.0f);
    // Walks the enum by number up to and including its last value, so each id must have a design
    // entry.
    for (int i = 0; i <= static_cast<int>(Achievements::AchievementID::Achievement_PlayMiniGame); ++i)
        EXPECT_TRUE(achievements()->GetAchievementItemBaseData(
            Achievements::IDName(static_cast<Achievements::AchievementID>(i))));
}

TEST_F(AchievementTest, AnEmptyStoredListGetsItsEntriesAndAFailedSaveOfThemFailsTheLoad) {
    // Only the list is empty. Rank 3 and 90 EXP must survive the filling in of the entries.
    const std::string record =
        R"({"ListAchievementItem":[],"CurrentAchievementRank":3,"CurrentAchievementEXP":90})";
    Login({{"AchievementData", record}});
    // Only the first save fails, so the second load below can repair the same record.
    client().SetFault("UpdateUserData", backend::Client::Fault::Fail().Times(1));
    EXPECT_TRUE(Run([&](auto ok, auto fail) { achievements()->GetAndSetData(ok, fail); }).failed);
    // The failed save must leave the stored record exactly as it was.
    EXPECT_EQ(Stored("AchievementData"), record);
    EXPECT_TRUE(log().Contains("AchievementDataController: cannot save the new achievement entries"));

    ASSERT_TRUE(Run([&](auto ok, auto fail) { achievements()->GetAndSetData(ok, fail); }).completed);
    EXPECT_EQ(StoredJson()["ListAchievementItem"].size(), 19u);
    EXPECT_EQ(StoredJson()["CurrentAchievementRank"], 3);
    EXPECT_EQ(StoredJson()["CurrentAchievementEXP"], 90);
}

TEST_F(AchievementTest, RequirementsGrowLinearlyOrGeometricallyByHowTheIncreasePrints) {
    Load();
    struct Case {
        int first;
        float increase;
        std::vector<int> steps;  // the requirements of steps 1, 2, ...
    };
    // The geometric row adds 100 times the powers of 1.505 and drops the fraction only at the end:
    // 100, 250.5, 477.0, 817.9 and 1330.9 give 100, 250, 477, 817 and 1330.
    const Case cases[] = {
        {15, 10, {15, 25, 35, 45}},
        {15, 10.0f, {15, 25, 35, 45}},  // prints as "10": linear
        {100, 150.5f, {100, 250, 477, 817, 1330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.increase);
        for (size_t s = 0; s < c.steps.size(); ++s)
            EXPECT_EQ(Achievements::RequirementAtStep(Design(c.first, c.increase), static_cast<int>(s) + 1),
                      c.steps[s]);
    }
    // A culture with a decimal comma prints no "." and takes the linear rule.
    world().device().culture = "de-DE";
    // Linear for the same design: 100 + 2 * 150.5 = 401, where the geometric rule gives 477.
    EXPECT_EQ(Achievements::RequirementAtStep(Design(100, 150.5f), 3), 401);

    // Rewards grow by the percent, step by step.
    const int rewards[] = {100, 120, 144, 172, 207};
    // The fraction is carried from step to step: 172.8 shows as 172, yet the next value is 207.36,
    // not 172 * 1.2 = 206.4.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(Achievements::RewardQuantityAtStep(100, s, 20), rewards[s - 1]);
}

TEST_F(AchievementTest, ProgressOfSixtyAllowsFiveClaimsInARowOnTheLinearRule) {
    Load();
    const std::string id = "Achievement_KillEnemy";  // 15, then +10 per step
    achievements()->IncreaseProgressAchievement(id, 60);
    int claims = 0;
    while (true) {
        // Fetched anew each turn, because a claim raises the step and with it the requirement.
        // Claims do not use up progress: 60 covers 15, 25, 35, 45 and 55 and stops at 65.
        const auto row = achievements()->GetAchievementItemData(id);
        if (row->ProgressValue < row->RequirementValue) break;
        achievements()->GetAchievementItemDataOnServer(id)->Step += 1;  // the screen's claim
        achievements()->GotEXP(row->Point);
        achievements()->SetReward(false);
        achievements()->SetData();
        // Ends the loop if the requirement should ever stop growing.
        ASSERT_LT(++claims, 10);
    }
    EXPECT_EQ(claims, 5);
    const auto row = achievements()->GetAchievementItemData(id);
    EXPECT_EQ(row->Step, 6);
    EXPECT_EQ(row->RequirementValue, 65);
    EXPECT_EQ(row->ProgressValue, 60);
    // Its gold reward of 150 at 20 percent, grown to step 6.
    EXPECT_EQ(row->ListReward.at(0).Quantity, Achievements::RewardQuantityAtStep(150, 6, 20));
}

TEST_F(AchievementTest, CompletionSkipsIdsWithoutDesign) {
    Load();
    EXPECT_FALSE(achievements()->HaveAchievementCompleted());
    // 1000 would be plenty for a designed achievement; without a design there is no requirement to
    // meet and no row to show.
    achievements()->IncreaseProgressAchievement("Achievement_Unknown", 1000);
    EXPECT_FALSE(achievements()->HaveAchievementCompleted());
    EXPECT_FALSE(achievements()->GetAchievementItemData("Achievement_Unknown"));
    achievements()->IncreaseProgressAchievement("Achievement_EarnGem", 5);  // 5 needed
    EXPECT_TRUE(achievements()->HaveAchievementCompleted());
}

TEST_F(AchievementTest, TheRankRisesOnePerGainAndStopsAtTheLastRank) {
    Load();
    // Ranks need 0, 30, 80, 150, ... 1500 EXP.
    EXPECT_EQ(achievements()->GetMaxEXP(), 30);
    EXPECT_FALSE(achievements()->GotEXP(29));
    EXPECT_TRUE(achievements()->GotEXP(100));  // past two thresholds: one rank
    EXPECT_EQ(data().CurrentAchievementRank, 2);
    // EXP adds up and is not spent: 29 + 100 = 129 is past 80, the threshold of rank 3, but short
    // of the 150 for rank 4.
    EXPECT_TRUE(achievements()->GotEXP(0));  // the next gain, even of nothing, raises it again
    EXPECT_EQ(data().CurrentAchievementRank, 3);

    EXPECT_TRUE(achievements()->GotEXP(100000));
    // The gain above gives rank 4 and six more reach rank 10; the remaining calls show that the
    // rank stays there.
    for (int i = 0; i < 20; ++i) achievements()->GotEXP(0);
    EXPECT_EQ(data().CurrentAchievementRank, 10);  // the table's ten ranks
    // With no further rank to reach, this stays at the last threshold.
    EXPECT_EQ(achievements()->GetMaxEXP(), 1500);
    EXPECT_FALSE(achievements()->GotEXP(10));
    EXPECT_EQ(data().CurrentAchievementRank, 10);
    // The test never calls SetData, so the stored rank has to come from a save made on the GotEXP
    // path; this gives it time to arrive.
    RunFor(0.5f);
    EXPECT_EQ(StoredJson()["CurrentAchievementRank"], 10);
}

TEST_F(AchievementTest, RankBonusesStartAtRankTwo) {
    Load();
    auto& bonus = achievements()->baseData.BonusBaseData;
    bonus.Dodge.FirstValue = 2;
    bonus.Dodge.IncreaseValue = 0.5f;
    struct Case {
        int rank;
        float health;  // sample: 1, then +0.5
        float dodge;
    };
    // From rank 2 on the bonus is the first value plus (rank - 2) increases. Rank 5 gives health 1
    // + 3 * 0.5 = 2.5 and dodge 2 + 3 * 0.5 = 3.5; rank 1 gives nothing.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 2}, Case{5, 2.5f, 3.5f}, Case{6, 3, 4}}) {
        data().CurrentAchievementRank = c.rank;
        achievements()->SetBonusData();
        EXPECT_FLOAT_EQ(bonus.Health.FinalValue, c.health) << c.rank;
        EXPECT_FLOAT_EQ(bonus.Dodge.FinalValue, c.dodge) << c.rank;
    }
}

TEST_F(AchievementTest, TheLevelAchievementFollowsTheCharacterLevel) {
    Load();
    // The level itself becomes the progress, here 7.
    achievements()->SetLevelAchievement(7);
    EXPECT_EQ(achievements()->GetAchievementItemData("Achievement_LevelUp")->ProgressValue, 7);
    EXPECT_TRUE(achievements()->HaveAchievementCompleted());  // 5 needed
}

TEST_F(AchievementTest, EarningCountsOncePerConfirmedIncrease) {
    Load();
    // The balances must be loaded before they can be changed, and this load must not count as
    // earning.
    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { CurrencyController::Instance()->GetAndSetData(ok, fail); }).completed);
    auto* currency = CurrencyController::Instance();
    ASSERT_TRUE(
        Run([&](auto ok, auto fail) { currency->SetGold(currency->Gold() + 500, ok, fail); }).completed);
    ASSERT_TRUE(Run([&](auto ok, auto fail) { currency->SetGem(currency->Gem() + 3, ok, fail); }).completed);
    // Spending succeeds but is not earning, so the gem count stays at 1.
    ASSERT_TRUE(Run([&](auto ok, auto fail) { currency->SetGem(currency->Gem() - 1, ok, fail); }).completed);
    // Makes the next gold increase fail at the service; an increase that was not confirmed must
    // not count.
    client().SetFault("AddUserVirtualCurrency", backend::Client::Fault::Fail().Times(1));
    EXPECT_TRUE(Run([&](auto ok, auto fail) { currency->SetGold(currency->Gold() + 5, ok, fail); }).failed);
    // Counts increases, not amounts: 500 gold in one go is a progress of 1.
    EXPECT_EQ(achievements()->GetAchievementItemData("Achievement_EarnGold")->ProgressValue, 1);
    EXPECT_EQ(achievements()->GetAchievementItemData("Achievement_EarnGem")->ProgressValue, 1);
}

}  // namespace
