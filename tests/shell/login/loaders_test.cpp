// The login-time loads of notices and advert settings, and the reminders the road writes.
#include <gtest/gtest.h>

#include "LoginTest.h"
#include "core/framework/Save.h"
#include "core/services/AdsController.h"
#include "progression/GunDataController.h"
#include "shell/menu/LocalNotificationController.h"
#include "shell/menu/NoticeDataController.h"

namespace {

class LoadersTest : public logintest::LoginTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoginAsGuest()); }
    // A reference to the title data received at login. Changing it alters what the loaders read
    // without a new request, and it can be used only after the login has filled it.
    std::map<std::string, std::string>& TitleData() {
        return *BackendManager::Instance()->titleDataResult->data;
    }
};

TEST_F(LoadersTest, TheSampleNoticesAndAdvertSettingsLoad) {
    bool done = false;
    NoticeDataController::Instance()->GetBaseDataOnServer([&] { done = true; }, nullptr);
    // Checked without running a frame: the title data is already here, so the loader calls back
    // before it returns.
    EXPECT_TRUE(done);
    const auto& notices = NoticeDataController::Instance()->notices.listNotice;
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0].IsActive && notices[0].Region.empty());
    // The second notice is tied to a region, while the first has none.
    EXPECT_TRUE(notices[1].IsActive && notices[1].Region == "VN");

    done = false;
    AdsController::Instance()->GetBaseDataOnServer([&] { done = true; }, nullptr);
    EXPECT_TRUE(done);
    const AdsController::BaseData& ads = AdsController::Instance()->baseData;
    EXPECT_GE(ads.Frequency, 1);
    EXPECT_GE(ads.FrequencyShowAdsInMenu, 1);
    EXPECT_FALSE(ads.androidRewardedVideoID.empty());
}

TEST_F(LoadersTest, BadOrMissingTitleDataKeepsWhatWasLoadedWithAClearError) {
    // Loads good data first so that the failed loads below have something to keep. Both loaders
    // are called without callbacks here.
    NoticeDataController::Instance()->GetBaseDataOnServer(nullptr, nullptr);
    AdsController::Instance()->GetBaseDataOnServer(nullptr, nullptr);
    struct Case {
        const char* notices;  // none: both keys missing
        const char* ads;
    };
    // Three ways to fail: valid JSON with a null where a value belongs, text that breaks off, and
    // keys that are absent.
    const Case cases[] = {
        {R"({"listNotice":[{"Content":"x","IsActive":null}]})", R"({"Frequency":null})"},
        {"[1,", "{"},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notices ? c.notices : "(missing)");
        if (c.notices) {
            TitleData()["Notices"] = c.notices;
            TitleData()["AdsSetting"] = c.ads;
        } else {
            TitleData().erase("Notices");
            TitleData().erase("AdsSetting");
        }
        // Counters and not flags, so a callback reached twice would be caught as well.
        int completed = 0, failed = 0;
        // The notices never fail the road; the advert settings do.
        NoticeDataController::Instance()->GetBaseDataOnServer([&] { ++completed; }, [&] { ++failed; });
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(failed, 0);
        // The 2 sample notices are still there, so a bad text does not leave a half-read or empty
        // list.
        EXPECT_EQ(NoticeDataController::Instance()->notices.listNotice.size(), 2u);
        completed = failed = 0;
        AdsController::Instance()->GetBaseDataOnServer([&] { ++completed; }, [&] { ++failed; });
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(failed, 1);
        EXPECT_GE(AdsController::Instance()->baseData.Frequency, 1);
    }
    EXPECT_TRUE(log().Contains("NoticeDataController"));
    EXPECT_TRUE(log().Contains("AdsController: cannot read \"AdsSetting\""));
}

TEST_F(LoadersTest, EveryReminderKeepsAnIdRecordAndABoxWithoutAFreeOpenGetsNone) {
    bool loaded = false;
    // The reminders for the boxes are made from the list of this controller, so it has to be
    // loaded first.
    GunDataController::Instance()->GetAndSetData([&] { loaded = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return loaded; }, 300));
    auto& boxes = GunDataController::Instance()->listFragsBox;
    ASSERT_GE(boxes.size(), 2u);
    // One box without a free open and one that is free in 600 seconds, to see both outcomes in a
    // single pass.
    boxes[0]->TimeToFree = -1;
    boxes[1]->TimeToFree = 600;
    LocalNotificationController::Instance()->SetAllNotifications();
    // The fallback of -1 stands for "no record": this box got no reminder, while the next one
    // reads 0 because a record was written.
    EXPECT_EQ(Save::GetInt(boxes[0]->ID, -1), -1);
    EXPECT_EQ(Save::GetInt(boxes[1]->ID, -1), 0);
    EXPECT_EQ(Save::GetInt("OpenTreasureChest", -1), 0);
    EXPECT_EQ(Save::GetInt("GetDailyRewards", -1), 0);
    // The numbered daily reminders end at 19, so 20 still gives the fallback.
    EXPECT_EQ(Save::GetInt("GetDailyRewards_19", -1), 0);
    EXPECT_EQ(Save::GetInt("GetDailyRewards_20", -1), -1);
}

}  // namespace
