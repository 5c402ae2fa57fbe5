// The first-name scene: what a typed name is checked against, what is sent, and where the road goes on.
#include <gtest/gtest.h>

#include "LoginTest.h"
#include "platform/backend/Fault.h"
#include "platform/ui/InputField.h"
#include "shell/login/UIFirstSetCharacterInfoController.h"

namespace {

class FirstNameTest : public logintest::LoginTest {
protected:
    // Opens the scene directly instead of walking the login road. The guest login comes first
    // because sending a name needs a session.
    void SetUp() override {
        ASSERT_TRUE(LoginAsGuest());
        world().LoadScene("FirstSetCharacterInfo");
        Step(2);
    }
    UIFirstSetCharacterInfoController* screen() { return UIFirstSetCharacterInfoController::Find(); }
    std::string Alert() { return screen()->txt_alert->text(); }
    // Types into the field but presses the button through the screen, so the press and its release
    // take a frame each.
    void Submit(const std::string& name) {
        screen()->if_nickName->Type(name);
        Tap("GoButton");
    }
    std::string SentName() { return LastBody("UpdateUserTitleDisplayName").value("DisplayName", ""); }
};

TEST_F(FirstNameTest, NamesTheFieldRefusesAreNotSent) {
    struct Case {
        std::string typed;
        std::string alert;
    };
    // Surrounding spaces count towards the length: 1 + 14 + 1 = 16, one more than the longest name
    // accepted. A name of spaces alone is treated as empty.
    const Case cases[] = {
        {"", "Enter your nick name"},
        {"   ", "Enter your nick name"},
        {"abcdefghijklmnop", "Your nick name is too long"},  // 16
        {" abcdefghijklmn ", "Your nick name is too long"},  // 14 letters and two spaces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        Submit(c.typed);
        EXPECT_EQ(Alert(), c.alert);
    }
    // Leaves time for a request that would be sent late, so the count of zero means something.
    RunFor(1);
    EXPECT_EQ(RequestCount("UpdateUserTitleDisplayName"), 0u);
    EXPECT_EQ(Scene(), "FirstSetCharacterInfo");
}

TEST_F(FirstNameTest, AFifteenCharacterNameWithItsSpacesIsSentAsTypedAndLeadsToTheTrainingLevel) {
    EXPECT_EQ(Alert(), "");
    // 13 letters and two spaces make 15, the longest length accepted. The spaces are neither
    // trimmed from the request nor from the stored profile.
    Submit(" abcdefghijklm ");
    EXPECT_TRUE(Shows("Loading..."));
    ASSERT_TRUE(ReachScene("Map_Training"));
    EXPECT_EQ(SentName(), " abcdefghijklm ");
    EXPECT_EQ(BackendManager::Instance()->playerProfile->displayName, " abcdefghijklm ");
    // The public details are written once on the way to the training level; the last test shows
    // what happens when that write fails.
    EXPECT_EQ(RequestCount("UpdateUserPublisherData"), 1u);
    EXPECT_TRUE(log().Contains("UpdateDisplayName Succesfull!"));
}

TEST_F(FirstNameTest, ARefusedNameKeepsThePlayerInTheSceneWithTheReason) {
    struct Case {
        std::string error;
        std::string alert;
    };
    const Case cases[] = {
        {"NameNotAvailable", "This nick name is already taken"},
        {"InvalidParams", "Only lowercase letters (a-z) and numbers are allowed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Fails a single request, so the next name sent is judged by the service itself.
        client().SetFault("UpdateUserTitleDisplayName", backend::Fault::Fail(c.error).Times(1));
        Submit("tom");
        // In the second round an earlier reason was on screen before the submit; the check below
        // holds only if that submit has cleared or replaced it.
        ASSERT_TRUE(RunUntil([&] { return !Alert().empty(); }, 300));
        EXPECT_EQ(Alert(), c.alert);
        EXPECT_EQ(Scene(), "FirstSetCharacterInfo");
        RunFor(1);
        EXPECT_FALSE(Shows("Loading..."));  // the closing dialogs leave the screen
    }
    // Edited and sent again, it goes through.
    Submit("tom2");
    ASSERT_TRUE(ReachScene("Map_Training"));
}

TEST_F(FirstNameTest, AFailedWriteOfThePublicDetailsClosesTheLoadingAlertAndShowsTheConnectionAlert) {
    // The name itself is accepted; it is the following write that fails, and it keeps failing
    // until the faults are cleared.
    client().SetFault("UpdateUserPublisherData", backend::Fault::Fail());
    Submit("tom");
    ASSERT_TRUE(RunUntil([&] { return Shows("CONNECTION FAILED"); }, 300));
    EXPECT_FALSE(Shows("Loading..."));
    EXPECT_EQ(Scene(), "FirstSetCharacterInfo");
    // Confirming the alert leads back to the login scene, which talks to the service again, so the
    // faults go first.
    client().ClearFaults();
    Tap("YesButton");
    Step(2);
    EXPECT_EQ(Scene(), "Login");
}

}  // namespace
