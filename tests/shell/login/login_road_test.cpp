// The login road from launch: the consent, the chosen and the remembered login, the checks, the loading
// chain under its bar, and where it leads for a new and a returning player.
#include <gtest/gtest.h>

#include "LoginTest.h"
#include "core/framework/Master.h"
#include "core/framework/Save.h"
#include "core/services/AdsController.h"
#include "live/VIPDataController.h"
#include "platform/backend/Fault.h"
#include "platform/social/SocialNetwork.h"
#include "progression/MatchDataController.h"
#include "progression/TutorialDataController.h"
#include "shell/login/UILoginController.h"
#include "shell/menu/NoticeDataController.h"
#include "shell/menu/UIMenuController.h"

namespace {

using logintest::LoginTest;

class LoginRoadTest : public LoginTest {
protected:
    // A first launch up to the first-name scene: consent, then the guest button.
    void FirstLaunchToFirstName() {
        Launch();
        Tap("AgreeButton");
        Tap("GuestButton");
        ASSERT_TRUE(ReachScene("FirstSetCharacterInfo"));
    }

    // The app started again on this device, as a re-login does: its controller starts over.
    void Relaunch() {
        Master::Instance()->ReLogin(false);
        Step(2);
    }

    size_t Logged(const std::string& line) {
        size_t n = 0;
        for (const auto& l : log().lines())
            if (l.text == line) ++n;
        return n;
    }
};

TEST_F(LoginRoadTest, AFirstLaunchAsksForConsentThenLogsInAsGuestAndLoadsEverythingUpToTheFirstName) {
    Launch();
    // Nothing happens but the consent until the player agrees.
    EXPECT_TRUE(Shows("PRIVACY POLICY"));
    RunFor(3);
    EXPECT_EQ(RequestCount("LoginWithCustomID"), 0u);
    EXPECT_FALSE(*UIMenuController::checkNotice);
    Tap("AgreeButton");
    EXPECT_EQ(Save::GetInt("AgreedPrivacyPolicy", 0), 1);
    EXPECT_TRUE(*UIMenuController::checkNotice);
    EXPECT_FALSE(Shows("PRIVACY POLICY"));
    EXPECT_TRUE(Shows("GuestButton"));
    RunFor(2);
    EXPECT_EQ(RequestCount("LoginWithCustomID"), 0u);

    Tap("GuestButton");
    EXPECT_TRUE(Shows("Logging in as guest..."));
    ASSERT_TRUE(ReachScene("FirstSetCharacterInfo"));

    EXPECT_EQ(Save::GetInt("isLoggedInBefore", 0), 1);
    EXPECT_EQ(Save::GetString("loggedInType", ""), "CustomID");
    EXPECT_EQ(Stored("TutorialData"), R"({"ListTutorialDone":[]})");
    EXPECT_EQ(NoticeDataController::Instance()->notices.listNotice.size(), 2u);
    EXPECT_GE(AdsController::Instance()->baseData.Frequency, 1);
    EXPECT_EQ(Logged("LoadData"), 1u);
    EXPECT_EQ(Logged("GetPlayerProfile"), 1u);
    EXPECT_EQ(Logged("GetUserAccountInfo"), 1u);
    // The public details wait for the name; no reminder is set before.
    EXPECT_EQ(RequestCount("UpdateUserPublisherData"), 0u);
    EXPECT_EQ(Save::GetInt("OpenTreasureChest", -1), -1);
}

TEST_F(LoginRoadTest, AReturningPlayerLogsInByItselfAndReachesTheMenuOrTheTrainingLevel) {
    FirstLaunchToFirstName();
    bool named = false;
    BackendManager::Instance()->UpdateDisplayName(
        "tom", [&] { named = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return named; }));

    // The tutorial not done: the training level, in training mode, with the reminders set.
    *Master::currentGameMode = Master::GameMode::Classic;
    Relaunch();
    EXPECT_FALSE(Shows("PRIVACY POLICY"));
    engine::Ref<UILoginController> login = UILoginController::Find();
    ASSERT_TRUE(login);
    float target = 0, fill = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (login) {
            target = login->loadingAmount;
            fill = login->loadingForceground->fillAmount();
        }
        return Scene() == "Map_Training";
    }));
    // The bar's target is 30 of 32 steps once the character is loaded; the fill follows behind it.
    EXPECT_FLOAT_EQ(target, 30.0f / 32);
    EXPECT_GT(fill, 0.0f);
    EXPECT_LE(fill, target);
    EXPECT_EQ(*Master::currentGameMode, Master::GameMode::Training);
    EXPECT_EQ(RequestCount("UpdateUserPublisherData"), 1u);
    EXPECT_EQ(Logged("Load scene: Map_Training"), 1u);
    EXPECT_EQ(Save::GetInt("OpenTreasureChest", -1), 0);
    EXPECT_EQ(Save::GetInt("GetDailyRewards", -1), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Save::GetInt("GetDailyRewards_" + std::to_string(i), -1), 0) << i;

    // Done: the menu. The VIP benefits reach the match table loaded in the parallel group.
    Store("TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})");
    Store("VIPData", R"({"CurrentVIP":1,"ClaimedRewardDay":""})");
    Relaunch();
    ASSERT_TRUE(ReachScene("Menu"));
    EXPECT_EQ(Logged("Load scene: Menu"), 1u);
    EXPECT_EQ(RequestCount("LoginWithCustomID"), 3u);
    const auto level = VIPDataController::Instance()->GetVIPBaseDataOfLevel(1);
    ASSERT_TRUE(level && level->ListBenefit.size() > 2);
    EXPECT_EQ(MatchDataController::Instance()->baseData.PlayerRespawnTime,
              static_cast<int>(level->ListBenefit[2].Value));
}

TEST_F(LoginRoadTest, ALateStepOfTheParallelGroupHoldsTheRoadInTheCompletionTestEachSecond) {
    FirstLaunchToFirstName();
    bool named = false;
    BackendManager::Instance()->UpdateDisplayName(
        "tom", [&] { named = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return named; }));
    Store("TutorialData", R"({"ListTutorialDone":["Tutorial_Training"]})");
    // The currency balances answer three seconds late.
    client().SetFault("GetUserInventory", backend::Fault::Late(3).Times(1));
    Relaunch();
    engine::Ref<UILoginController> login = UILoginController::Find();
    ASSERT_TRUE(RunUntil([&] { return login && login->IsInvoking("Go"); }, 300));
    const auto start = world().time().frameCount;
    ASSERT_TRUE(ReachScene("Menu"));
    // Three seconds for the answer, and up to one more for the test that sees it.
    const float waited = static_cast<float>(world().time().frameCount - start) / 30.0f;
    EXPECT_GE(waited, 2.5f);
    EXPECT_LE(waited, 4.5f);
}

TEST_F(LoginRoadTest, TheRememberedLoginTypeChoosesTheLogin) {
    Save::SetInt("AgreedPrivacyPolicy", 1);
    Save::SetInt("isLoggedInBefore", 1);
    // Any text but "Facebook" logs in as guest.
    for (const char* type : {"", "facebook", "CustomID"}) {
        SCOPED_TRACE(type);
        Save::SetString("loggedInType", type);
        const size_t before = RequestCount("LoginWithCustomID");
        Launch();
        ASSERT_TRUE(RunUntil([&] { return RequestCount("LoginWithCustomID") > before; }, 300));
        ASSERT_TRUE(ReachScene("FirstSetCharacterInfo"));
    }
    // A remembered social login waits, trying each second, until the network's SDK is ready.
    world().Module<social::SocialNetwork>().settings().initDelaySeconds = 2.5f;
    Save::SetString("loggedInType", "Facebook");
    Launch();
    RunFor(2);
    EXPECT_EQ(RequestCount("LoginWithFacebook"), 0u);
    ASSERT_TRUE(RunUntil([&] { return RequestCount("LoginWithFacebook") == 1; }, 120));
    ASSERT_TRUE(ReachScene("FirstSetCharacterInfo"));
    EXPECT_EQ(Save::GetString("loggedInType", ""), "Facebook");
}

TEST_F(LoginRoadTest, ANewerVersionStopsTheRoadAtItsAlertBeforeAnyPlayerDataIsLoaded) {
    Save::SetInt("AgreedPrivacyPolicy", 1);
    service().SetTitleData("Version", R"({"CurrentVersion":"1.10.0"})");
    world().device().appVersion = "1.9.0";
    Launch();
    Tap("GuestButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("NEW VERSION"); }));
    RunFor(5);
    EXPECT_EQ(Scene(), "Login");
    EXPECT_EQ(Stored("Items"), std::nullopt);
    EXPECT_EQ(RequestCount("GetPlayerProfile"), 0u);
    Tap("YesButton");
    ASSERT_FALSE(world().openedUrls().empty());
    EXPECT_EQ(world().openedUrls().back(), Master::Instance()->gameInfo.linkGooglePlay);
}

TEST_F(LoginRoadTest, AFailedStepShowsTheConnectionAlertWhoseYesLogsInAgain) {
    Save::SetInt("AgreedPrivacyPolicy", 1);
    Launch();
    client().SetFault("GetPlayerProfile", backend::Fault::Fail().Times(1));
    Tap("GuestButton");
    ASSERT_TRUE(RunUntil([&] { return Shows("CONNECTION FAILED"); }));
    EXPECT_EQ(Scene(), "Login");
    Tap("YesButton");
    // The remembered guest login starts the road again, which now gets through.
    ASSERT_TRUE(ReachScene("FirstSetCharacterInfo"));
    EXPECT_EQ(RequestCount("LoginWithCustomID"), 2u);
}

TEST_F(LoginRoadTest, ARefusedSocialLoginClosesTheAlertAndKeepsTheButtons) {
    Save::SetInt("AgreedPrivacyPolicy", 1);
    Launch();
    world().Module<social::SocialNetwork>().settings().login.outcome =
        social::SocialSettings::Outcome::Cancel;
    Tap("FacebookButton");
    RunFor(3);
    EXPECT_FALSE(Shows("Logging in with Facebook..."));
    EXPECT_TRUE(Shows("GuestButton"));
    EXPECT_EQ(Save::GetInt("isLoggedInBefore", 0), 0);
}

TEST_F(LoginRoadTest, TheReLoginFlagReachesTheLoginScreen) {
    Launch();
    Master::Instance()->ReLogin(true);
    EXPECT_TRUE(*UILoginController::isReconnect);
    Step(2);
    EXPECT_EQ(Scene(), "Login");
    Master::Instance()->ReLogin(false);
    EXPECT_FALSE(*UILoginController::isReconnect);
}

}  // namespace
