/*
 * Runs rewarded adverts through two services and counts how often a show reports completion or
 * failure. AdsController passes its shows to MobileAdsController, which loads an advert ahead and
 * keeps the actions of the latest show, while VideoAdsController is called directly. The platform
 * modules are set to a chosen outcome before a show, and time is then run on so that late or
 * repeated answers would be counted too. The settings test covers the rules that decide whether an
 * advert is due, by country and by counters.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "core/services/AdsController.h"
#include "core/services/MobileAdsController.h"
#include "core/services/VideoAdsController.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/VideoAds.h"
#include "progression/StatsDataController.h"

namespace {

using Settings = ads::AdSettings;

// The answers of one show.
struct Answers {
    int completed = 0;
    int failed = 0;
};

// Gives the tests the simulated SDK, whose settings choose outcomes, and the wrapper around it,
// whose advert they watch.
class AdsTest : public menutest::MenuTest {
protected:
    ads::MobileAds& sdk() { return world().Module<ads::MobileAds>(); }
    MobileAdsController* wrapper() { return MobileAdsController::Instance(); }
    std::shared_ptr<Answers> Show() {
        // The counters are shared with the callbacks, which the controller may hold longer than
        // the test keeps its own pointer.
        auto answers = std::make_shared<Answers>();
        AdsController::Instance()->ShowRewardedVideo([answers] { ++answers->completed; },
                                                     [answers] { ++answers->failed; });
        return answers;
    }
    // Loads the first advert and waits for it.
    void Loaded() {
        // Callers need an advert that is ready, so that the following show tests its outcome and
        // not the wait for a load.
        wrapper()->CreateAndLoadRewardedAd();
        ASSERT_TRUE(RunUntil([&] { return wrapper()->rewardedAd->IsLoaded(); }, 300));
    }
};

TEST_F(AdsTest, AShowAnswersOnceByHowThePlayerLeavesIt) {
    struct Case {
        Settings::ShowOutcome outcome;
        int completed;
        int failed;
    };
    for (const Case c :
         {Case{Settings::ShowOutcome::Rewarded, 1, 0}, Case{Settings::ShowOutcome::ClosedEarly, 0, 1},
          Case{Settings::ShowOutcome::FailToShow, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Loaded();
        sdk().settings().show = c.outcome;
        // Counted after Loaded() has made its advert, so the difference of one is the advert made
        // after the show.
        const int made = sdk().adsCreated();
        std::shared_ptr<Answers> answers = Show();
        // Both counters are compared after five seconds, so a second answer to the same show would
        // be caught as well.
        RunFor(5.0f);
        EXPECT_EQ(answers->completed, c.completed);
        EXPECT_EQ(answers->failed, c.failed);
        // A closed advert makes way for the next one.
        if (c.outcome != Settings::ShowOutcome::FailToShow) {
            EXPECT_EQ(sdk().adsCreated(), made + 1);
        }
    }
}

TEST_F(AdsTest, AShowAskedWhileLoadingWaitsAndOnlyTheLatestShowIsAnswered) {
    wrapper()->CreateAndLoadRewardedAd();
    std::shared_ptr<Answers> first = Show();
    std::shared_ptr<Answers> second = Show();
    // Too short for the load and the advert to finish, so the second show is still waiting.
    RunFor(0.4f);
    EXPECT_EQ(second->completed, 0);
    RunFor(5.0f);
    // The second show replaced the actions of the first, whose caller hears neither success nor
    // failure.
    EXPECT_EQ(first->completed + first->failed, 0);
    EXPECT_EQ(second->completed, 1);
    EXPECT_EQ(second->failed, 0);
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainAtTheNextShowWhichFailsWhenItCannotLoad) {
    sdk().settings().load = Settings::LoadOutcome::NoFill;
    wrapper()->CreateAndLoadRewardedAd();
    RunFor(1.0f);
    EXPECT_FALSE(wrapper()->rewardedAd->IsLoaded());

    // With no advert loaded, the show starts a new load; that one finds nothing either, and the
    // show fails instead of waiting on.
    std::shared_ptr<Answers> noFill = Show();
    RunFor(1.0f);
    EXPECT_EQ(noFill->failed, 1);
    EXPECT_EQ(noFill->completed, 0);

    // The same path with a load that works: the show asked for before the advert is there plays
    // once it arrives.
    sdk().settings().load = Settings::LoadOutcome::Loaded;
    std::shared_ptr<Answers> filled = Show();
    RunFor(5.0f);
    EXPECT_EQ(filled->completed, 1);
    EXPECT_EQ(filled->failed, 0);
    // The next load failing does not answer the finished show again.
    sdk().settings().load = Settings::LoadOutcome::Fail;
    RunFor(1.0f);
    EXPECT_EQ(filled->failed, 0);
}

TEST_F(AdsTest, TheSettingsComeFromTitleDataAndTheirRulesHoldCountriesAndRhythms) {
    service().SetTitleData("AdsSetting", R"({"ShowAdsInMenu":true,"FrequencyShowAdsInMenu":2,)"
                                         R"("AvailableCountries":["VN"],"androidRewardedVideoID":"unit-1"})");
    // The title data is set before the login, so the settings are there when GetBaseDataOnServer
    // reads them.
    Login();
    ASSERT_TRUE(
        Run([](auto ok, auto fail) { AdsController::Instance()->GetBaseDataOnServer(ok, fail); }).completed);
    // Loading the settings hands the unit id to the wrapper and also creates the first advert with
    // it.
    EXPECT_EQ(wrapper()->androidRewardedVideoID, "unit-1");
    ASSERT_TRUE(wrapper()->rewardedAd);
    EXPECT_EQ(wrapper()->rewardedAd->unitId(), "unit-1");

    AdsController* adsController = AdsController::Instance();
    auto& character = CharacterDataController::Instance()->currentCharacterData;
    // With a frequency of 2, the fourth opening is due as 4 % 2 is 0, while 3 % 2 leaves 1 and the
    // third is not.
    StatsDataController::set_OpenMenuTimes(4);
    character.CountryCode = "VN";
    EXPECT_TRUE(adsController->CheckAndShowAdsInMenu());
    // Country codes are compared with their case, so "vn" does not match the listed "VN".
    character.CountryCode = "vn";
    EXPECT_FALSE(adsController->AvailableCountry());
    // An empty list admits every country, so from here on only the counters can hold an advert
    // back.
    adsController->baseData.AvailableCountries.clear();
    EXPECT_TRUE(adsController->AvailableCountry());
    StatsDataController::set_OpenMenuTimes(3);
    EXPECT_FALSE(adsController->CheckAndShowAdsInMenu());
    // A divisor of 0 never fires instead of dividing by it.
    adsController->baseData.FrequencyShowAdsInMenu = 0;
    // Four openings were due at a frequency of 2, so the refusal comes from the 0 alone.
    StatsDataController::set_OpenMenuTimes(4);
    EXPECT_FALSE(adsController->CheckAndShowAdsInMenu());
    adsController->baseData.ShowAdsAfterCompleteMatch = true;
    adsController->baseData.Frequency = 0;
    StatsDataController::set_PlayedMatchTimes(6);
    EXPECT_FALSE(adsController->CheckAndShowAdsAfterMatchCompleted());
}

TEST_F(AdsTest, TheSecondVideoServiceAnswersEachShowOnceAndANotReadyShowFailsAtOnce) {
    struct Case {
        bool hasAds;
        ads::ShowResult result;
        int completed;
        int failed;
    };
    VideoAdsController* video = VideoAdsController::Instance();
    Step();
    RunFor(0.5f);
    ads::VideoAds& service = world().Module<ads::VideoAds>();
    EXPECT_EQ(service.gameId(), video->androidGameID);
    // In the last case Finished is never reached, because the service has no advert to play.
    for (const Case c :
         {Case{true, ads::ShowResult::Finished, 1, 0}, Case{true, ads::ShowResult::Skipped, 0, 1},
          Case{true, ads::ShowResult::Failed, 0, 1}, Case{false, ads::ShowResult::Finished, 0, 1}}) {
        SCOPED_TRACE(std::string(ads::NameOf(c.result)) + (c.hasAds ? "" : " not ready"));
        service.settings().hasAds = c.hasAds;
        service.settings().result = c.result;
        auto answers = std::make_shared<Answers>();
        video->ShowAd([answers] { ++answers->completed; }, [answers] { ++answers->failed; });
        // Tested before any frame runs: the failure is given inside ShowAd. The checks after three
        // seconds then show that it is not given twice.
        if (!c.hasAds) {
            EXPECT_EQ(answers->failed, 1);
        }
        RunFor(3.0f);
        EXPECT_EQ(answers->completed, c.completed);
        EXPECT_EQ(answers->failed, c.failed);
    }
    // A show without actions keeps the ones given before: here the completion of a show that was not ready.
    auto kept = std::make_shared<Answers>();
    service.settings().hasAds = false;
    video->ShowAd([kept] { ++kept->completed; }, [kept] { ++kept->failed; });
    EXPECT_EQ(kept->failed, 1);
    service.settings().hasAds = true;
    service.settings().result = ads::ShowResult::Finished;
    // Null actions do not clear the stored ones, so this completion goes to the counters of the
    // failed show above.
    video->ShowAd(nullptr, nullptr);
    RunFor(3.0f);
    EXPECT_EQ(kept->completed, 1);
}

}  // namespace
