// The daily quests with their point bar and Go table, the achievements with their rank header, and the
// rankings with their pages, brackets and claims.
#include <gtest/gtest.h>

#include "LiveScreenTest.h"
#include "live/AchievementDialog.h"
#include "live/AchievementItemItem.h"
#include "live/DailyQuestDialog.h"
#include "live/DailyQuestItem.h"
#include "live/RankingDialog.h"
#include "live/RankingPlayerItem.h"
#include "platform/engine/Animator.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

using Destination = DailyQuestItem::Destination;

// Tests set the tables and progress on the controllers first and open the dialog afterwards, so
// that its rows are filled from those values. Rows are then found by id with RowOf() and pressed.
class QuestScreensTest : public livetest::LiveScreenTest {
protected:
    // Returns the first live row with this id, or null. Rows waiting to be destroyed are skipped:
    // they can still be children of the list and would show old values. RowId() is chosen by the
    // row's type, so a new kind of row needs its own overload.
    template <class Row>
    Row* RowOf(engine::GameObject* root, const std::string& id) {
        for (engine::Transform* t : root->transform()->children()) {
            auto* row = t->gameObject()->GetComponent<Row>();
            if (row && !t->gameObject()->IsPendingDestroy() && RowId(row) == id) return row;
        }
        return nullptr;
    }
    static std::string RowId(DailyQuestItem* r) { return r->dailyQuestID; }
    static std::string RowId(AchievementItemItem* r) { return r->achievementItemID; }

    void Progress(const std::string& quest, int value) {
        DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(quest, value);
        DailyQuestDataController::Instance()->SetData();
    }
    // Closes all congratulations at once, whatever their type, and steps twice so that they are
    // out of the way before the next press.
    void CloseCongratulations() {
        for (auto* c : world().FindObjectsOfType<CongratulationDialog>()) c->CloseImmediately();
        Step(2);
    }
};

TEST_F(QuestScreensTest, AQuestGoesFromGoToClaimToDoneAndItsPointsOpenTheGiftPacks) {
    Live();
    auto* data = DailyQuestDataController::Instance();
    // The thresholds are fixed so the numbers can be followed. The 35 points set further down are
    // past 10, 20 and 30, and the quest has to add at least 5 for the pack at 40 to open as well.
    data->baseData.GiftAtPoint = {10, 20, 30, 40};
    data->baseData.MaxPoint = 40;
    const auto quest = data->listDailyQuestData.front();
    const std::string id = quest->ID;
    // Progress goes 5 past the requirement. The text shows the excess while the bar stops at full:
    // a requirement of 10 would read "15/10" with a fill of 1.
    Progress(id, quest->RequirementValue + 5);

    auto* d = Open<DailyQuestDialog>("DailyQuestsDialog");
    ASSERT_TRUE(d);
    DailyQuestItem* row = RowOf<DailyQuestItem>(d->listDailyQuestRoot.get(), id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->progressValue->text(),
              std::to_string(quest->RequirementValue + 5) + "/" + std::to_string(quest->RequirementValue));
    EXPECT_FLOAT_EQ(row->progressBar->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(row->claimButton));
    EXPECT_FALSE(Shown(row->goButton));
    EXPECT_EQ(row->icon->sprite().name(), DailyQuestItem::IconOf(id));

    // A claim worth two thresholds makes both packs claimable, and the points pass the bar's end.
    data->dataOnServer.CurrentPoint = 35;
    const int gold = Balance("GO");
    Press(row, "ClaimQuestButton");
    EXPECT_TRUE(Shown(row->completeButton));
    EXPECT_EQ(data->dataOnServer.CurrentPoint, 35 + quest->Point);
    EXPECT_FLOAT_EQ(d->progressPointBar->fillAmount(), 1.0f) << "not capped, the bar stays full";
    for (size_t i = 0; i < 4; ++i) {
        // The icon is a child of the pack's control. The button and the animator sit on that
        // parent.
        auto* control = d->giftPackIcons[i]->transform()->parent()->gameObject();
        EXPECT_TRUE(control->GetComponent<ButtonController>()->enabled()) << i;
        EXPECT_EQ(control->GetComponent<engine::Animator>()->currentStateName(), "AlertLoop");
    }
    // Claiming the quest also moves this achievement, which has counted nothing before in this
    // test.
    EXPECT_EQ(AchievementDataController::Instance()
                  ->GetAchievementItemData("Achievement_CompleteDailyQuest")
                  ->ProgressValue,
              1);
    RunFor(1);
    EXPECT_GT(Balance("GO") + Balance("GE"), gold);
    CloseCongratulations();

    // An opened pack shows its opened icon and cannot be pressed.
    auto* pack = d->giftPackIcons[1]->transform()->parent()->gameObject();
    Press(pack, pack->name());
    EXPECT_TRUE(data->dataOnServer.GiftPackRewardClaimed[1]);
    // Pack names count from 1 with two digits, so the pack at index 1 is GiftPack_02.
    EXPECT_EQ(d->giftPackIcons[1]->sprite().name(), "GiftPack_02_Opened_Icon");
    EXPECT_FALSE(pack->GetComponent<ButtonController>()->enabled());
    EXPECT_EQ(pack->GetComponent<engine::Animator>()->currentStateName(), "No-Animation");
}

TEST_F(QuestScreensTest, GoLeadsWhereTheQuestIsDoneTestedInLowerCaseFromTheTop) {
    // The ending of a zombie quest's id names its level: "...CompleteZombieLevelCity" is expected
    // to give "Zombie_Level_City". The same kind of id written all in lower case gives no
    // destination, so the capitals in these ids matter.
    const struct {
        std::string id;
        Destination where;
        std::string level;
    } cases[] = {
        {"DailyQuest_KillEnemy", Destination::MatchSettings, ""},
        {"DailyQuest_UsingItem_Rocket", Destination::MatchSettings, ""},
        {"DailyQuest_OpenTreasurechest", Destination::TreasureChest, ""},
        {"DailyQuest_PlayMiniGame", Destination::MiniGame, ""},
        {"DailyQuest_CompleteZombieLevelCity", Destination::ZombieLevel, "Zombie_Level_City"},
        {"DailyQuest_CompleteZombieLevelDesert", Destination::ZombieLevel, "Zombie_Level_Desert"},
        {"dailyquest_completezombielevelforest", Destination::None, ""},
        {"DailyQuest_Unknown", Destination::None, ""},
    };
    for (const auto& c : cases) {
        // A new string is used for every case. Where no level is expected it must still be empty
        // after the call, and a level left from the case before would hide a mistake.
        std::string level;
        EXPECT_EQ(DailyQuestItem::DestinationOf(c.id, level), c.where) << c.id;
        EXPECT_EQ(level, c.level) << c.id;
    }
}

TEST_F(QuestScreensTest, AZombieQuestsGoClosesTheDialogAndAsksForItsLevel) {
    Live();
    auto* d = Open<DailyQuestDialog>("DailyQuestsDialog");
    DailyQuestItem* row =
        RowOf<DailyQuestItem>(d->listDailyQuestRoot.get(), "DailyQuest_CompleteZombieLevelForest");
    ASSERT_TRUE(row);
    // No progress was made in this test, so the row offers Go and not Claim.
    ASSERT_TRUE(Shown(row->goButton));
    Press(row, "GoButton");
    EXPECT_FALSE(d->isShowing);
    // The request shows in the log alone: no dialog of that name is found, and the failed lookup
    // writes this text.
    EXPECT_TRUE(log().Contains("Can not find dialog <ZombieMatchSelectionDialog>!"))
        << "the zombie selection comes with its own issue";
}

TEST_F(QuestScreensTest, AnAchievementAheadOfItsStepsIsClaimedTwiceThenWaits) {
    Live();
    auto* a = AchievementDataController::Instance();
    const std::string id = "Achievement_KillEnemy";
    auto* design =
        const_cast<AchievementDataController::AchievementItemBaseData*>(a->GetAchievementItemBaseData(id));
    ASSERT_TRUE(design);
    // Progress of 35 covers more than one step of the achievement, so the row can be claimed again
    // right after a claim.
    a->IncreaseProgressAchievement(id, 35);
    auto* d = Open<AchievementDialog>("AchievementDialog");
    AchievementItemItem* row = RowOf<AchievementItemItem>(d->listAchievementItemRoot.get(), id);
    ASSERT_TRUE(row);
    int claims = 0;
    // The row is updated in place, so the same pointer is read after every claim. The limit of 10
    // ends the loop if a claim never brings the row to a step it has not reached.
    while (row->isCompleted && claims < 10) {
        Press(row, "ClaimAchievementButton");
        CloseCongratulations();
        ++claims;
    }
    // Read after the claims, this is the requirement of the step now waiting. It must lie above
    // 35, or the loop would have gone on.
    const int requirement = a->GetRequirementValueAchievementItem(id);
    EXPECT_GE(claims, 1);
    EXPECT_GT(requirement, 35);
    EXPECT_EQ(row->progressValue->text(), "35/" + std::to_string(requirement));
    EXPECT_EQ(row->bg->color(), (engine::Color{1, 1, 1, 0.6f}));
    EXPECT_FALSE(row->button->enabled());
    // Steps count from 1 and a claim moves on by one: two claims lead to step 3.
    EXPECT_EQ(a->GetAchievementItemDataOnServer(id)->Step, 1 + claims);
}

// Achievement names show in capitals in every language: accented letters too ("Médecin" reads "MÉDECIN").
TEST_F(QuestScreensTest, AchievementNamesAreInCapitalsWithTheirAccents) {
    Live();
    // The language is set before the dialog opens, so the rows are filled in it. The name is split
    // in two because a hex escape takes in all hex digits that follow, and the "a" of "ais" is
    // one.
    ASSERT_TRUE(
        localization::LocalizationManager::Of(world()).SetLanguage("Fran\xC3\xA7"
                                                                   "ais"));
    auto* d = Open<AchievementDialog>("AchievementDialog");
    // The names are UTF-8 bytes. The first is split before "DECIN", since D would be read as part
    // of the hex escape.
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"Achievement_UsingItem_Health",
                  "M\xC3\x89"
                  "DECIN"},
                 {"Achievement_KillEnemy", "CHASSEUR"}};
    for (const auto& c : cases) {
        AchievementItemItem* row = RowOf<AchievementItemItem>(d->listAchievementItemRoot.get(), c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->name->text(), c.name);
    }
}

TEST_F(QuestScreensTest, TheRankHeaderReadsTheNextRanksThreshold) {
    Live();
    auto* a = AchievementDataController::Instance();
    // The lines below write entry 1 and read entry 0, so the table needs two ranks.
    ASSERT_GE(a->baseData.RankBaseData.size(), 2u);
    // Ranks count from 1 and the table from 0. Rank 1 takes its name from entry 0 and its goal
    // from entry 1, the next rank, so 120 points read "120/300".
    a->baseData.RankBaseData[1].PointRequire = 300;
    a->dataOnServer.CurrentAchievementRank = 1;
    a->dataOnServer.CurrentAchievementEXP = 120;
    auto* d = Open<AchievementDialog>("AchievementDialog");
    EXPECT_EQ(d->expAchievementValue->text(), "120/300");
    EXPECT_EQ(d->achievementRankName->text(), a->baseData.RankBaseData[0].RankName);
    EXPECT_EQ(d->currentRankIcon->sprite().name(), "achievement_rank_1_icon");
    EXPECT_EQ(d->nextRankIcon->sprite().name(), "achievement_rank_2_icon");
    EXPECT_EQ(d->healthBonus->text(), "+0%");
}

TEST_F(QuestScreensTest, TheLastMatchingBracketWinsAndAClaimIsOncePerServerDay) {
    Live();
    auto* ranking = RankingDataController::Instance();
    // The two brackets overlap from 5 to 10. Place 7 lies in both 1-10 and 5-20, and the later one
    // is used: the reward is 7 gems and not 100 gold.
    ranking->baseData.ListRewardPVP = {{{1, 10}, {{"Gold", 100}}}, {{5, 20}, {{"Gem", 7}}}};
    ranking->myRankingDataPVP.RankPosition = 7;
    ranking->myRankingDataPVP.Kills = 3;
    auto* d = Open<RankingDialog>("RankingDialog");
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->currentReward);
    EXPECT_EQ(d->currentReward->Positions, (std::vector<int>{5, 20}));
    EXPECT_EQ(d->assignObjects.position->text(), "(5-20)");
    EXPECT_TRUE(Shown(d->assignObjects.claimButton));
    const int gems = Balance("GE");
    Press(d, "ClaimRankingButton");
    RunFor(1);
    EXPECT_EQ(Balance("GE"), gems + 7);
    EXPECT_TRUE(Shown(d->assignObjects.claimedButton));
    // The two tabs keep separate claim days, so a PvP claim leaves the zombie reward open.
    EXPECT_FALSE(ranking->dataOnServer.DayClaimedRewardPVP.empty());
    EXPECT_TRUE(ranking->dataOnServer.DayClaimedRewardZombie.empty());

    // A place in no bracket on the other tab.
    ranking->myRankingDataZombie.RankPosition = 50;
    // Place 50 is outside the one bracket, 1-10. The values are set while the dialog is open and
    // are read when the tab is shown.
    ranking->myRankingDataZombie.Scores = 9;
    ranking->baseData.ListRewardZombie = {{{1, 10}, {{"Gold", 100}}}};
    d->ShowZombieRanking();
    EXPECT_FALSE(d->currentReward);
    EXPECT_TRUE(Shown(d->assignObjects.notRankingAlert));
    EXPECT_FALSE(Shown(d->assignObjects.rewardRoot));
}

TEST_F(QuestScreensTest, RowsOfNoValueShowNAAndALateAnswerForAnotherTabIsDropped) {
    Live();
    // The ranking type decides which number counts. With 0 kills a row in the kills ranking has no
    // value, even with a score of 5; with 3 kills its place, 4, reads "#4".
    const struct {
        int kills, scores;
        RankingDataController::RankingType type;
        std::string shown;
    } cases[] = {{0, 5, RankingDataController::RankingType::TotalKills, "N/A"},
                 {3, 0, RankingDataController::RankingType::TotalKills, "#4"},
                 {3, 0, RankingDataController::RankingType::TotalScores, "N/A"}};
    // One object takes all three rows in turn, so Set() must replace whatever the row before left
    // in it.
    engine::GameObject* go = world().Instantiate("RankingPlayerItem");
    auto* item = go->GetComponent<RankingPlayerItem>();
    for (const auto& c : cases) {
        RankingDataController::PublisherData row;
        row.RankPosition = 4;
        row.Kills = c.kills;
        row.Scores = c.scores;
        row.CountryCode = "FR";
        item->Set(row, c.type);
        EXPECT_EQ(item->assignObjects.rankIndex->text(), c.shown);
        // Flag sprites are named in lower case, so the code "FR" has to be lowered first.
        EXPECT_EQ(item->assignObjects.country->sprite().name(), "fr");
    }

    auto* d = Open<RankingDialog>("RankingDialog");
    ASSERT_TRUE(RunUntil([&] { return d->isOpenCompleted; }));
    // The PvP page is asked for; the tab changes before it answers.
    d->ShowZombieRanking();
    // Once nothing is being fetched, the zombie type and the first range must stand. An answer for
    // the PvP page taken late would have shown in this tab.
    ASSERT_TRUE(RunUntil([&] { return !d->isGetting; }, 600));
    EXPECT_EQ(d->currentRankingType, RankingDataController::RankingType::TotalScores);
    EXPECT_EQ(d->assignObjects.currentSelectPositions->text(), "0-50");
    d->PrevPositions();
    EXPECT_EQ(d->currentPositionIndex, 0) << "no page before the first";
    // The index goes from 0 to 1 and a page is asked for. The second call comes while that is open
    // and does nothing, so the index is 1 and not 2.
    d->NextPositions();
    EXPECT_TRUE(d->isGetting);
    d->NextPositions();
    EXPECT_EQ(d->currentPositionIndex, 1) << "ignored while a page is asked for";
    ASSERT_TRUE(RunUntil([&] { return !d->isGetting; }, 600));
    EXPECT_TRUE(Shown(d->assignObjects.emptyPlayersAlert)) << "a page past the end";

    // An answer that comes after the dialog has closed is dropped.
    d->NextPositions();
    // A page must be on its way here, or the last check would prove nothing. An answer that was
    // handled would set isGetting to false, as the waits above rely on.
    ASSERT_TRUE(d->isGetting);
    d->CloseImmediately();
    RunFor(3);
    EXPECT_TRUE(d->isGetting) << "the late answer changed nothing";
}

}  // namespace

namespace {

// Whether a press at the row's middle reaches the row (or something on it).
bool PressReaches(engine::World& world, engine::GameObject* row) {
    const ui::Rect r = ui::RectTransform::Of(row)->screenRect();
    // All hits at the middle are looked through, not the topmost alone. The parents of each are
    // climbed, because a press on a row often meets its text or button first.
    for (const ui::RaycastResult& hit : ui::EventSystem::RaycastAll(world, r.center()))
        for (engine::GameObject* o = hit.gameObject.get(); o; o = o->parent())
            if (o == row) return true;
    return false;
}

// The nineteen achievements do not fit the dialog: the rows past the list's view are neither drawn nor
// pressed, and dragging the list brings the last one into the view, no further.
TEST_F(QuestScreensTest, TheAchievementListScrollsInItsViewAndRowsOutsideItAreNotPressed) {
    Live();
    auto* d = Open<AchievementDialog>("AchievementDialog");
    ASSERT_TRUE(d);
    // The steps let the list lay out its rows before any rectangle is read. Positions taken
    // earlier could be those from before the layout.
    Step(2);
    engine::GameObject* list = d->listAchievementItemRoot.get();
    engine::GameObject* viewObject = list->parent();
    // The list's parent is the window onto it: its Mask cuts off what lies outside and its
    // ScrollRect moves the list.
    ASSERT_TRUE(viewObject && viewObject->GetComponent<ui::Mask>());
    auto* scroll = viewObject->GetComponent<ui::ScrollRect>();
    ASSERT_TRUE(scroll);
    const ui::Rect view = ui::RectTransform::Of(viewObject)->screenRect();
    std::vector<engine::GameObject*> rows;
    for (engine::Transform* t : list->transform()->children())
        if (!t->gameObject()->IsPendingDestroy()) rows.push_back(t->gameObject());
    ASSERT_GT(rows.size(), 5u);
    // Compares heights only, as the list moves up and down. Half a unit is allowed for rounding.
    const auto inside = [&](engine::GameObject* row) {
        const ui::Rect r = ui::RectTransform::Of(row)->screenRect();
        return r.yMin() >= view.yMin() - 0.5f && r.yMax() <= view.yMax() + 0.5f;
    };
    EXPECT_TRUE(inside(rows.front()));
    EXPECT_TRUE(PressReaches(world(), rows.front()));
    EXPECT_FALSE(inside(rows.back()));
    EXPECT_FALSE(PressReaches(world(), rows.back())) << "a row out of the view takes no press";

    ui::PointerEventData drag;
    // The drag begins in the middle of the view and goes up, y growing upwards here, which pulls
    // the later rows in from below. Begin, drag and end follow in the order a real pointer gives
    // them.
    drag.position = view.center();
    scroll->OnBeginDrag(drag);
    drag.position.y += 100000;  // far past the end
    scroll->OnDrag(drag);
    scroll->OnEndDrag(drag);
    Step(2);
    EXPECT_TRUE(inside(rows.back()));
    EXPECT_TRUE(PressReaches(world(), rows.back()));
    EXPECT_NEAR(ui::RectTransform::Of(rows.back())->screenRect().yMin(), view.yMin(), 1.0f)
        << "the list stops at its last row";
    EXPECT_FALSE(PressReaches(world(), rows.front()));

    // The terminal's tap brings a row into the view first, as a finger drags it there.
    EXPECT_TRUE(ui::ScrollRect::ScrollIntoView(rows[1]));
    EXPECT_TRUE(inside(rows[1]));
    // After the drag the second row lies above the view, so it comes in at the top edge and its
    // yMax meets that of the view. The first row stays hidden above it.
    EXPECT_NEAR(ui::RectTransform::Of(rows[1])->screenRect().yMax(), view.yMax(), 1.0f)
        << "no further than needed";
    EXPECT_TRUE(PressReaches(world(), rows[1]));
    // The result tells whether the list was moved, so a second call for the same row is false.
    EXPECT_FALSE(ui::ScrollRect::ScrollIntoView(rows[1])) << "a row in the view moves nothing";
}

}  // namespace
