// The gift center's tabs, the treasure chest's timer and opening, and the lucky wheel.
#include <gtest/gtest.h>

#include <set>

#include "LiveScreenTest.h"
#include "core/framework/Master.h"
#include "core/services/FacebookController.h"
#include "core/ui/TouchController.h"
#include "live/DailyLoginGiftPanel.h"
#include "live/DailyOnlineGiftContainerItem.h"
#include "live/DailyOnlineGiftPanel.h"
#include "live/FacebookGiftPanel.h"
#include "live/GiftCenterDialog.h"
#include "live/LuckyWheelController.h"
#include "live/MiniGamePanel.h"
#include "live/OpenGiftPackDialog.h"
#include "live/OpenTreasureChestDialog.h"
#include "live/OpenTreasureChestPanel.h"
#include "live/SocialGiftPanel.h"
#include "live/TreasureChestController.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Input.h"
#include "platform/social/SocialNetwork.h"
#include "platform/ui/RectTransform.h"
#include "progression/StatsDataController.h"

namespace {

// Drives the gift center, the treasure chest and the lucky wheel as a player would see them. Each
// test calls Live() and then opens a dialog or the menu, puts its own values into the controllers'
// design data or records, and acts by a button press, a touch or a direct call on the panel.
// Frames are then run, because animations, timers and grants take time. Results are read from the
// widgets, from the dataOnServer records and from the currency balance.
class GiftScreensTest : public livetest::LiveScreenTest {
protected:
    GiftCenterDataController* gifts() { return GiftCenterDataController::Instance(); }
    // Built on the server time that the game itself holds, so it follows the game's view of the
    // day and not the device's date.
    std::string Day(int fromToday) {
        return StatsDataController::Instance()->serverTime.AddDays(fromToday).ToString(
            GiftCenterDataController::DAYFORMAT, engine::Culture::Invariant());
    }
    // Closes whatever dialog is showing except the gift center, whose panels the tests go on
    // using.
    void CloseDialogs() {
        for (auto* c : world().FindObjectsOfType<DialogController>())
            if (c->isShowing && !dynamic_cast<GiftCenterDialog*>(c)) c->CloseImmediately();
        Step(2);
    }
};

TEST_F(GiftScreensTest, TheOnlineGiftOpensAtItsMinuteAndIsClaimedOnce) {
    Live();
    // A single gift replaces the configured list, so the row found below can only be this one.
    gifts()->baseData.dailyOnline.listGift = {{"DailyGift_01", 15, {{"Gold", 100}}}};
    auto* stats = StatsDataController::Instance();
    // 899 seconds, one short of the 900 that the gift needs, so the two halves of the test sit on
    // either side of the limit.
    stats->onlineTime.DailyOnlineTime = 15 * 60 - 1;
    auto* d = Open<GiftCenterDialog>("GiftCenterDialog");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->assignObjects.title->text(), "DAILY ONLINE");
    auto* row = world().FindObjectOfType<DailyOnlineGiftContainerItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->assignObjects.onlineTimeRequire->text(), "15m");
    EXPECT_TRUE(Shown(row->assignObjects.notReachButton)) << "14:59";
    EXPECT_FALSE(gifts()->IsCanGetDailyOnlineGift());

    // The row redraws when the online time is saved, every 30 seconds.
    stats->onlineTime.DailyOnlineTime = 15 * 60;
    // Raised by hand, so the test need not run until a real save.
    StatsDataController::onlineTimeSaved->Raise();
    EXPECT_TRUE(Shown(row->assignObjects.claimButton)) << "15:00";
    const int gold = Balance("GO");
    Press(row, "ClaimGiftButton");
    RunFor(1);
    EXPECT_EQ(Balance("GO"), gold + 100);
    EXPECT_TRUE(Shown(row->assignObjects.claimedButton));
    // A second press must change nothing: the list still holds the ID once.
    Press(row, "ClaimGiftButton");
    EXPECT_EQ(gifts()->dataOnServer.listDailyOnlineGiftClaimedID, (std::vector<std::string>{"DailyGift_01"}));
}

TEST_F(GiftScreensTest, ACheckInRunCountsItsDaysAndAMissedDayStartsItAgain) {
    Live();
    // The amounts differ, so the quantity alone tells which day of the run is next. The list's
    // length is also the length of a run: three days.
    gifts()->baseData.dailyLogin.listReward = {{"Gold", 10}, {"Gold", 20}, {"Gold", 30}};
    const struct {
        std::string first, last;
        int claimedDays;  // cells shown as claimed
        bool checkIn;
        int reward;  // of the next check-in
    } cases[] = {
        {"", "", 0, true, 10},
        {Day(-1), Day(0), 2, false, 30},  // yesterday and today: day 3 is next, checked in
        {Day(-2), Day(-2), 0, true, 10},  // a missed day clears the run
        {Day(-3), Day(-1), 0, true, 10},  // three days done: the run starts over at day 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " " + c.last);
        gifts()->dataOnServer.firstDayCheckIn = c.first;
        gifts()->dataOnServer.lastDayCheckIn = c.last;
        // The argument includes inactive objects. The dialog opens on the online gifts, so the
        // login panel exists but is hidden.
        auto* panel = world().FindObjectOfType<DailyLoginGiftPanel>(true);
        // Only the first pass opens the dialog; later passes find the same panel again.
        if (!panel) {
            Open<GiftCenterDialog>("GiftCenterDialog");
            panel = world().FindObjectOfType<DailyLoginGiftPanel>(true);
        }
        ASSERT_TRUE(panel);
        // Works out the run from the record just written, so it must come before the checks. It
        // can also write: when a day was missed it empties both dates, as checked below.
        panel->Set();
        EXPECT_EQ(panel->isCanClaimToday, c.checkIn);
        EXPECT_EQ(panel->assignObjects.checkInButton->activeSelf(), c.checkIn);
        EXPECT_EQ(panel->assignObjects.checkedInButton->activeSelf(), !c.checkIn);
        // The reward is that of the next check-in even when today's is done: the second case shows
        // 30 although nothing can be claimed until tomorrow.
        EXPECT_EQ(panel->rewardToday.Quantity, c.reward);
        if (c.first == Day(-2)) {
            EXPECT_EQ(gifts()->dataOnServer.firstDayCheckIn, "");
            EXPECT_EQ(gifts()->dataOnServer.lastDayCheckIn, "");
        }
        // The three cases that go on all begin a run, so each pays day 1's 10 and leaves both
        // dates at today, whatever they held before.
        if (!c.checkIn) continue;
        const int gold = Balance("GO");
        panel->CheckIn();
        RunFor(3);
        // Clears what the check-in has put on the screen before the next case uses the panel.
        CloseDialogs();
        EXPECT_EQ(Balance("GO"), gold + c.reward);
        EXPECT_EQ(gifts()->dataOnServer.lastDayCheckIn, Day(0));
        EXPECT_EQ(gifts()->dataOnServer.firstDayCheckIn, Day(0)) << "a new run begins today";
        EXPECT_FALSE(panel->isCanClaimToday);
    }
}

TEST_F(GiftScreensTest, AShareGiftDatesByTheDevicesLocalDayOnlyOnSuccess) {
    // At UTC-5 the device's day is still the server's yesterday for the first hours of a UTC day.
    world().device().utcOffsetMinutes = -5 * 60;
    // Comes after the offset is set, so the whole session runs in that time zone.
    Live();
    Open<GiftCenterDialog>("GiftCenterDialog");
    auto* panel = world().FindObjectOfType<FacebookGiftPanel>(true);
    ASSERT_TRUE(panel);
    auto& network = world().Module<social::SocialNetwork>();
    RunFor(1);
    using Outcome = social::SocialSettings::Outcome;
    // Cancel and failure go first, while the date is still empty; after a success an empty date
    // could no longer show that nothing was granted.
    for (Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
        network.settings().feedShare.outcome = outcome;
        panel->Share();
        RunFor(2);
        EXPECT_TRUE(gifts()->dataOnServer.lastDayShareFacebook.empty());
        EXPECT_FALSE(world().FindObjectOfType<OpenGiftPackDialog>());
    }
    network.settings().feedShare.outcome = Outcome::Succeed;
    panel->Share();
    RunFor(2);
    const std::string device = FacebookGiftPanel::DeviceDayText();
    EXPECT_EQ(gifts()->dataOnServer.lastDayShareFacebook, device);
    EXPECT_TRUE(world().FindObjectOfType<OpenGiftPackDialog>());
    const std::string server = Day(0);
    // Stops the test if the days agree, since the last check would then prove nothing. At 03:00
    // UTC the device shows 22:00 of the day before; from 05:00 UTC on both have the same date.
    ASSERT_NE(device, server) << "the device's local day is the server's yesterday here";
    // The stored device day is compared with the server's day as it stands: earnable again.
    EXPECT_TRUE(gifts()->IsCanGetShareFacebookGift());
}

TEST_F(GiftScreensTest, AnInviteGiftComesOnlyWithASentInvitation) {
    Live();
    Open<GiftCenterDialog>("GiftCenterDialog");
    auto* panel = world().FindObjectOfType<FacebookGiftPanel>(true);
    ASSERT_TRUE(panel);
    auto& network = world().Module<social::SocialNetwork>();
    RunFor(1);
    // The cancelled request runs first, so the empty date below can only mean that no gift was
    // recorded.
    network.settings().appRequest.outcome = social::SocialSettings::Outcome::Cancel;
    panel->InviteFriends();
    RunFor(2);
    EXPECT_TRUE(gifts()->dataOnServer.lastDayInviteFriend.empty());
    network.settings().appRequest.outcome = social::SocialSettings::Outcome::Succeed;
    panel->InviteFriends();
    RunFor(2);
    // As with the share, the day written is the device's and not the server's.
    EXPECT_EQ(gifts()->dataOnServer.lastDayInviteFriend, FacebookGiftPanel::DeviceDayText());
    EXPECT_TRUE(gifts()->dataOnServer.lastDayShareFacebook.empty()) << "the share is its own gift";
    EXPECT_TRUE(world().FindObjectOfType<OpenGiftPackDialog>());
}

TEST_F(GiftScreensTest, TheLikeGiftComesOnTheReturnToTheAppAndOnlyOnce) {
    Live();
    Open<GiftCenterDialog>("GiftCenterDialog");
    auto* d = Showing<GiftCenterDialog>();
    // The social tab must be in front before the search below, which finds active objects only.
    d->GoToPanel(d->assignObjects.panels.socialPanel.get());
    EXPECT_EQ(d->assignObjects.title->text(), "SOCIAL");
    auto* panel = world().FindObjectOfType<SocialGiftPanel>();
    ASSERT_TRUE(panel);
    Press(panel, "LikeButton");
    EXPECT_EQ(world().openedUrls().back(), Master::Instance()->gameInfo.facebookFanpage);
    // Leaving the app grants nothing. The gift hangs on the focus coming back after the press, and
    // the test gives no other sign of a like.
    world().RaiseApplicationFocus(false);
    EXPECT_FALSE(gifts()->dataOnServer.likedUseOnFacebook);
    world().RaiseApplicationFocus(true);
    Step(2);
    EXPECT_TRUE(gifts()->dataOnServer.likedUseOnFacebook);
    EXPECT_TRUE(world().FindObjectOfType<OpenGiftPackDialog>());
    RunFor(4);
    // The gift dialog has to be gone before the button beneath it is pressed again.
    CloseDialogs();
    Press(panel, "LikeButton");
    // A press that counted would leave the panel waiting for the next return to the app, which
    // would then pay a second time.
    EXPECT_FALSE(panel->waitingLike()) << "granted for good";
    d->GoToPanel(d->assignObjects.panels.facebookPanel.get());
    EXPECT_EQ(d->assignObjects.title->text(), "FACEBOOK");
}

TEST_F(GiftScreensTest, TheChestCountsDownWithoutDaysAndOpensOnItsTimeline) {
    Live();
    // 1500 minutes are 25 hours, more than a day, which brings out how the countdown treats whole
    // days.
    gifts()->baseData.treasureChest.MinutesToGet = 1500;
    OpenMenu();
    auto* chest = TreasureChestController::Find();
    ASSERT_TRUE(chest);
    // The timer ticks once a second; the extra 0.05 s carries the run past the tick.
    RunFor(1.05f);
    EXPECT_EQ(chest->timeRemaining, -1) << "no stored moment: ready after the first second";
    RunFor(1.6f);
    EXPECT_TRUE(alerts()->alertButtons.treasureChest->activeSelf()) << "the menu's red dot";
    auto* panel = world().FindObjectOfType<OpenTreasureChestPanel>();
    ASSERT_TRUE(panel);
    panel->Show();
    RunFor(1.05f);
    EXPECT_TRUE(panel->chest.openButton->enabled());

    Press(panel, "OpenChestButton");
    // The rewarded video first; the opening starts when it has been watched.
    ASSERT_TRUE(RunUntil([&] { return panel->chest.textOpenButton->text() == "Opening..."; }, 600));
    EXPECT_TRUE(Shown(panel->chest.blockTouch));
    // The button is hidden while the chest opens, so a second opening cannot be started from it.
    EXPECT_FALSE(panel->chest.openButton->gameObject()->activeSelf());
    // Times count from "Opening...". At 1.6 s nothing is stored; at 1.75 s the moment is stored
    // and the opened icon shows; at 2.1 s the closed icon is back, touches are free and the
    // rewards are up. The runs add up, so changing one shifts every check after it.
    RunFor(1.6f);
    EXPECT_TRUE(gifts()->dataOnServer.timeToGetTreasureChest.empty()) << "not before 1.7 s";
    RunFor(0.15f);
    EXPECT_FALSE(gifts()->dataOnServer.timeToGetTreasureChest.empty());
    EXPECT_EQ(panel->chest.treasureChestIcon->sprite().name(), "TreasureChest_Opened_Icon");
    RunFor(0.35f);
    EXPECT_EQ(panel->chest.treasureChestIcon->sprite().name(), "TreasureChest_Icon");
    EXPECT_FALSE(Shown(panel->chest.blockTouch));
    auto* shown = Showing<CongratulationDialog>();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->listReward);
    EXPECT_FALSE(shown->listReward->empty());
    RunFor(1.0f);
    // The new wait is 1 day 01:00:00. One tick leaves 1 day 00:59:59, of which only hours, minutes
    // and seconds are printed.
    EXPECT_EQ(chest->txtTimeRemaining->text(), "00:59:59") << "1500 minutes on the first tick, days dropped";
    EXPECT_TRUE(panel->chest.openButton->gameObject()->activeSelf());
    EXPECT_EQ(AchievementDataController::Instance()
                  ->GetAchievementItemData("Achievement_OpenTreasureChest")
                  ->ProgressValue,
              1);
}

TEST_F(GiftScreensTest, ASpinCostsATicketTurnsTheBodyAndPaysTheCellAtTheArrow) {
    // One ticket allows one spin, and the empty reward list makes the game generate a layout.
    Live({{"MiniGamesData", R"({"MiniGameTickets":1,"currentLuckyWheelRewards":[]})"}});
    OpenMenu();
    auto* panel = world().FindObjectOfType<MiniGamePanel>();
    ASSERT_TRUE(panel);
    panel->Show();
    Step(2);
    auto* wheel = world().FindObjectOfType<LuckyWheelController>();
    ASSERT_TRUE(wheel);
    auto* data = MiniGameDataController::Instance();
    ASSERT_EQ(data->dataOnServer.currentLuckyWheelRewards.size(), 10u)
        << "a first layout, generated and saved";
    EXPECT_EQ(wheel->listRewardItem.size(), 10u);
    EXPECT_TRUE(wheel->assignObjects.spinButton->enabled());
    EXPECT_EQ(panel->assignObjects.ticketHave->text(), "1");

    // The prize is a ticket wherever the wheel stops.
    for (auto& reward : data->dataOnServer.currentLuckyWheelRewards) reward = {"MiniGameTicket", 1};
    // The wheel was set up from the first layout, so it has to take over the rewritten rewards
    // before it spins.
    wheel->Set();
    Press(wheel->assignObjects.spinButton.get()->gameObject(), "SpinButton");
    // The ticket is spent when the wheel starts, not when it stops, so the 1 counted at the end is
    // the prize and not the old ticket.
    EXPECT_EQ(data->dataOnServer.MiniGameTickets, 0);
    EXPECT_FALSE(wheel->assignObjects.spinButton->enabled());
    EXPECT_GE(wheel->rotationForce, 500);
    EXPECT_LT(wheel->rotationForce, 800);
    EXPECT_EQ(panel->assignObjects.ticketHave->text(), "0");
    RunFor(0.5f);
    EXPECT_EQ(wheel->status, LuckyWheelController::Status::Spining);
    // A z other than zero in the rotation shows that the body has turned in the plane of the
    // screen.
    EXPECT_NE(wheel->assignObjects.rotationPart->transform()->localRotation().z, 0.0f);
    // The force is random and so is the length of the spin; the test waits for Idle, up to a
    // limit, and not for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return wheel->status == LuckyWheelController::Status::Idle; }, 3000));
    EXPECT_EQ(data->dataOnServer.MiniGameTickets, 1) << "a ticket won";
    EXPECT_TRUE(wheel->assignObjects.spinButton->enabled()) << "usable again";
    EXPECT_EQ(wheel->assignObjects.rotationPart->transform()->localRotation().z, 0.0f)
        << "a new layout at zero";
    EXPECT_NE(data->dataOnServer.currentLuckyWheelRewards[0].RewardID, "");
}

TEST_F(GiftScreensTest, TheTorqueIsDrawnFromTheRangeWithItsTopLeftOut) {
    // Twenty spins follow, so there must be tickets enough for all of them.
    Live({{"MiniGamesData", R"({"MiniGameTickets":50,"currentLuckyWheelRewards":[]})"}});
    OpenMenu();
    world().FindObjectOfType<MiniGamePanel>()->Show();
    Step(2);
    auto* wheel = world().FindObjectOfType<LuckyWheelController>();
    ASSERT_TRUE(wheel);
    // The draw is of whole numbers with the upper end left out: 500 to 502 can give only 500 and
    // 501.
    MiniGameDataController::Instance()->baseData.luckyWheelBaseData.MinMaxWheelForce = {500, 502};
    // Comparing the whole set demands that both values turn up and no other. If they are equally
    // likely, twenty draws miss one of them about once in 500,000 runs.
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        // Put back by hand, so the next spin can start without running the last one to its stop.
        wheel->status = LuckyWheelController::Status::Idle;
        wheel->Spin();
        seen.insert(static_cast<int>(wheel->rotationForce));
    }
    EXPECT_EQ(seen, (std::set<int>{500, 501}));
}

}  // namespace

namespace {

TEST_F(GiftScreensTest, AFingerClaimsTheOnlineGift) {
    Live();
    // With 0 minutes required the gift can be claimed as soon as the dialog is up.
    gifts()->baseData.dailyOnline.listGift = {{"DailyGift_01", 0, {{"Gold", 100}}}};
    auto* d = Open<GiftCenterDialog>("GiftCenterDialog");
    ASSERT_TRUE(d);
    RunFor(1);  // the dialog has slid in
    auto* row = world().FindObjectOfType<DailyOnlineGiftContainerItem>();
    ASSERT_TRUE(row);
    // Goes through the input system at the button's place on the screen, so it also shows that
    // nothing lying over the button catches the touch.
    engine::Input::Of(world()).Press(
        ui::RectTransform::Of(row->assignObjects.claimButton.get())->screenRect().center());
    // A frame between press and release, so that the touch is seen going down before it comes up.
    Step();
    engine::Input::Of(world()).Release();
    Step(2);
    EXPECT_TRUE(Shown(row->assignObjects.claimedButton));
}

TEST_F(GiftScreensTest, TheChestDialogOpensByNameAndOpensTheChestToo) {
    Live();
    auto* d = Open<OpenTreasureChestDialog>("OpenTreasureChestDialog");
    ASSERT_TRUE(d);
    RunFor(1.1f);
    EXPECT_EQ(d->chest.textOpenButton->text(), "Open") << "written as it stands";
    // The dialog has a chest of its own, so the opening must work here without the menu's panel.
    d->Open();
    ASSERT_TRUE(RunUntil([&] { return Shown(d->chest.blockTouch); }, 600));
    // The same timeline as on the panel: 2.1 s take in the storing at about 1.7 s and the rewards
    // that follow.
    RunFor(2.1f);
    EXPECT_FALSE(gifts()->dataOnServer.timeToGetTreasureChest.empty());
    EXPECT_TRUE(Showing<CongratulationDialog>());
}

TEST_F(GiftScreensTest, ASpinThatWinsNoTicketLeavesTheButtonOff) {
    Live({{"MiniGamesData", R"({"MiniGameTickets":1,"currentLuckyWheelRewards":[]})"}});
    OpenMenu();
    world().FindObjectOfType<MiniGamePanel>()->Show();
    Step(2);
    auto* wheel = world().FindObjectOfType<LuckyWheelController>();
    ASSERT_TRUE(wheel);
    auto* data = MiniGameDataController::Instance();
    // Every cell pays the same 10 gold, so the result does not depend on where the wheel stops.
    for (auto& reward : data->dataOnServer.currentLuckyWheelRewards) reward = {"Gold", 10};
    wheel->Set();
    const int gold = Balance("GO");
    wheel->Spin();
    ASSERT_TRUE(RunUntil([&] { return wheel->status == LuckyWheelController::Status::Idle; }, 3000));
    // Leaves time for the prize to reach the balance after the wheel has come to rest.
    RunFor(1);
    EXPECT_EQ(Balance("GO"), gold + 10);
    EXPECT_EQ(data->dataOnServer.MiniGameTickets, 0);
    // The one ticket is spent and none came back, so the button stays off even though the wheel is
    // idle.
    EXPECT_FALSE(wheel->assignObjects.spinButton->enabled());
}

}  // namespace
