// The version check: which published versions are newer than the app's, and what a bad record does.
#include <gtest/gtest.h>

#include "LoginTest.h"
#include "shell/login/VersionController.h"

namespace {

// The rule by itself, with no login or world: IsNewer is static and takes both texts.
TEST(VersionRuleTest, PartsCompareAsNumbersMostSignificantFirst) {
    struct Case {
        const char* published;
        const char* own;
        bool newer;
    };
    const Case cases[] = {
        {"1.4.2", "1.4.2", false},
        {"1.5.0", "1.4.9", true},
        {"2.0.0", "1.9.9", true},
        {"1.3.9", "1.4.0", false},
        {"1.10.0", "1.9.0", true},
        {"1.4.3.0", "1.4.2.9", true},
        {"1.4.2.9", "1.4.2", false},
        // A text that is not three numbers is never newer, whichever side it is on.
        {"1.x.0", "1.0.0", false},
        {"2.0", "1.0.0", false},
        {"", "1.0.0", false},
        {"9.0.0", "1.0", false},
        {"1..0", "0.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionController::IsNewer(c.published, c.own), c.newer) << c.published << " vs " << c.own;
}

class VersionCheckTest : public logintest::LoginTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoginAsGuest()); }
    // The check's answer: none when it failed.
    std::optional<bool> Check() {
        // The callbacks write to locals by reference, so the answer has to arrive before
        // CheckVersion returns. The comparison below holds only if exactly one of the two
        // callbacks ran.
        std::optional<bool> answer;
        bool failed = false;
        VersionController::Instance()->CheckVersion([&](bool newer) { answer = newer; },
                                                    [&] { failed = true; });
        EXPECT_NE(answer.has_value(), failed);
        return answer;
    }
    // Gives a reference into the title data the login fetched, so a test changes what the next
    // check reads without another request.
    std::string& TitleData(const std::string& key) {
        return (*BackendManager::Instance()->titleDataResult->data)[key];
    }
};

TEST_F(VersionCheckTest, TheSampleVersionIsNotNewerAndANewerOneShowsTheStoreAlert) {
    EXPECT_EQ(Check(), false);
    // The alert needs frames to appear, so the absence is tested after the same wait as the
    // presence below.
    Step(2);
    EXPECT_FALSE(Shows("NEW VERSION"));
    TitleData("Version") = R"({"CurrentVersion":"99.0.0"})";
    EXPECT_EQ(Check(), true);
    Step(2);
    EXPECT_TRUE(Shows("NEW VERSION"));
    EXPECT_TRUE(Shows("\"OK\""));
    EXPECT_FALSE(Shows("NoButton"));
}

TEST_F(VersionCheckTest, AMissingOrUnreadableRecordFailsWithHasNewVersionFalse) {
    // A good record first sets hasNewVersion to true; otherwise the false expected after the null
    // version would prove nothing.
    TitleData("Version") = R"({"CurrentVersion":"99.0.0"})";
    EXPECT_EQ(Check(), true);
    TitleData("Version") = R"({"CurrentVersion":null})";
    EXPECT_EQ(Check(), std::nullopt);
    EXPECT_FALSE(VersionController::Instance()->hasNewVersion);
    TitleData("Version") = R"(not json)";
    EXPECT_EQ(Check(), std::nullopt);
    BackendManager::Instance()->titleDataResult->data->erase("Version");
    EXPECT_EQ(Check(), std::nullopt);
    EXPECT_TRUE(log().Contains("VersionController"));
}

}  // namespace
