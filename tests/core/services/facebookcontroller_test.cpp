/*
 * Drives FacebookController against a simulated social SDK whose outcomes each test sets before it
 * makes a call. The controller starts the SDK when it is first accessed, and login, sharing and
 * queries pass through it and answer through a success or a failure action, often some frames
 * later. Tests therefore wait with RunFor or RunUntil, then compare the actions that ran, what the
 * SDK received and what was logged. Link and banner come from Master's game info, so they are set
 * there before anything is shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/Master.h"
#include "core/services/FacebookController.h"
#include "platform/social/SocialNetwork.h"
#include "support/WorldTest.h"

namespace {

using Outcome = social::SocialSettings::Outcome;

class FacebookControllerTest : public testsupport::WorldTest {
protected:
    social::SocialNetwork& sdk() { return world().Module<social::SocialNetwork>(); }
    FacebookController& facebook() { return *FacebookController::Instance(); }

    // Accessing Instance is what starts the SDK. Other tests build on this, since the calls they
    // make need an initialized SDK.
    void Ready() {
        FacebookController::Instance();
        ASSERT_TRUE(RunUntil([&] { return sdk().IsInitialized(); }, 100));
    }
    // Returns once the success action has run, so the outcome set for login must still be a
    // success when this is called.
    void LoggedIn() {
        Ready();
        bool done = false;
        facebook().Login([&](const social::LoginResult&) { done = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return done; }, 100));
    }
    // Gives an action that records its name in calls. The name is captured by value, as the action
    // may run many frames after this returns.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(FacebookControllerTest, MakingItStartsTheSdkWhichThenCountsTheActivation) {
    Ready();
    EXPECT_EQ(sdk().activations(), 1);

    // The SDK covers the game: the game pauses until it is shown again.
    sdk().SimulateCover(true);
    Step(2);
    // The pause works through the time scale, so game time stands still until the cover is lifted.
    EXPECT_EQ(world().time().timeScale, 0.0f);
    sdk().SimulateCover(false);
    Step(2);
    EXPECT_EQ(world().time().timeScale, 1.0f);
}

TEST_F(FacebookControllerTest, AFailedInitialisationIsLogged) {
    // Set before the first access, because creating the controller already starts the
    // initialization.
    sdk().settings().initSucceeds = false;
    FacebookController::Instance();
    ASSERT_TRUE(RunUntil([&] { return log().Contains("Failed to Initialize the Facebook SDK"); }, 100));
    EXPECT_EQ(sdk().activations(), 0);
}

TEST_F(FacebookControllerTest, LoginRunsOneOfItsActionsOnce) {
    Ready();
    sdk().settings().login.outcome = Outcome::Cancel;
    facebook().Login([&](const social::LoginResult&) { calls.push_back("ok"); }, Note("fail"));
    RunFor(2);
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_TRUE(log().Contains("Facebook: User login fail!"));
    // The failure action is dropped once used, so a later login cannot run it again.
    EXPECT_FALSE(facebook().onLoginFail);

    calls.clear();
    sdk().settings().login.outcome = Outcome::Succeed;
    std::string token;
    facebook().Login([&](const social::LoginResult& r) { token = r.accessToken->tokenString; }, Note("fail"));
    RunFor(2);
    // Only the success action ran; had the failure action run as well, calls would hold an entry.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(token, sdk().TokenFor(sdk().settings().userId));
    EXPECT_TRUE(facebook().IsLoggedIn());
    EXPECT_TRUE(log().Contains("Facebook: User login successfull!"));
}

TEST_F(FacebookControllerTest, FeedShareAndAppRequestPostWhatTheGameGivesThem) {
    LoggedIn();
    Master::Instance()->gameInfo.deepLink = "https://arena.example.org/play";
    Master::Instance()->gameInfo.bannerImageLink = "https://arena.example.org/banner.png";
    // This text becomes the message of the app request. The feed post does not use it and carries
    // its fixed caption as its description too.
    facebook().descriptionShareLink = "Come and fight";

    facebook().FeedShare(Note("shared"), Note("share failed"));
    facebook().AppRequest(Note("requested"), Note("request failed"));
    RunFor(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"shared", "requested"}));
    ASSERT_EQ(sdk().feedPosts().size(), 1u);
    const social::FeedContent& post = sdk().feedPosts()[0];
    EXPECT_EQ(post.link, "https://arena.example.org/play");
    EXPECT_EQ(post.linkName, world().device().productName);
    EXPECT_EQ(post.linkCaption, "Enjoy Exciting Online Battles!");
    EXPECT_EQ(post.linkDescription, "Enjoy Exciting Online Battles!");
    EXPECT_EQ(post.picture, "https://arena.example.org/banner.png");
    EXPECT_EQ(post.mediaSource, post.picture);
    ASSERT_EQ(sdk().appRequests().size(), 1u);
    EXPECT_EQ(sdk().appRequests()[0].message, "Come and fight");
    // The game names no recipients in the request.
    EXPECT_TRUE(sdk().appRequests()[0].to.empty());

    // Cancelled: the failure action, never the completion; without actions nothing at all.
    calls.clear();
    sdk().settings().feedShare.outcome = Outcome::Cancel;
    sdk().settings().appRequest.outcome = Outcome::Fail;
    facebook().FeedShare(Note("shared"), Note("share failed"));
    facebook().AppRequest(Note("requested"), Note("request failed"));
    RunFor(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"share failed", "request failed"}));
    // Both outcomes are still failures, so this also shows that a missing failure action is passed
    // over; the count stays at 2.
    facebook().FeedShare(nullptr, nullptr);
    RunFor(2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FacebookControllerTest, ShareLinkFillsItsDefaultsAndKeepsItsActions) {
    LoggedIn();
    Master::Instance()->gameInfo.deepLink = "https://arena.example.org/play";
    facebook().titleShareLink = "Arena";
    // The empty title and link are filled from titleShareLink and the game info's deep link, while
    // the given description stays as it is.
    facebook().ShareLink("", "", "Join me", "", Note("ok"), Note("fail"));
    EXPECT_TRUE(
        log().Contains("ShareFacebook: Title: Arena| Des: Join me | Link: https://arena.example.org/play | "
                       "AppID: " +
                       sdk().AppId()));
    RunFor(2);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(log().Contains("ShareLink success with postID!"));
    // The share action is kept after it has run, unlike the login failure action, which is
    // cleared.
    EXPECT_TRUE(facebook().onShareLinkComplete);
    ASSERT_EQ(sdk().linkPosts().size(), 1u);
    EXPECT_EQ(sdk().linkPosts()[0].contentTitle, "Arena");
}

TEST_F(FacebookControllerTest, AScreenshotIsUploadedOnlyForALoggedInUser) {
    // Initialized but not logged in: the capture still finishes and is logged, but nothing is
    // uploaded and neither action runs.
    Ready();
    facebook().ShareScreenShot("caption", Note("ok"), Note("fail"));
    RunFor(2);
    EXPECT_TRUE(log().Contains("Finish Capture and upload screenshoot"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sdk().graphCalls().empty());

    LoggedIn();
    facebook().ShareScreenShot("caption", Note("ok"), Note("fail"));
    RunFor(2);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    ASSERT_EQ(sdk().graphCalls().size(), 1u);
    const auto& call = sdk().graphCalls()[0];
    EXPECT_EQ(call.query, "me/photos");
    EXPECT_EQ(call.form.fields.at("name"), "caption");
    const auto& image = call.form.binaries.at("image");
    EXPECT_EQ(image.fileName, "InteractiveConsole.png");
    ASSERT_GT(image.data.size(), 8u);
    // A PNG file opens with an eight-byte signature whose second byte is the letter P, so this
    // shows that encoded image data was sent.
    EXPECT_EQ(image.data[1], 'P');
}

TEST_F(FacebookControllerTest, ARefusedOrCancelledScreenshotUploadRunsOnlyTheFailAction) {
    LoggedIn();
    // The same error text is set for both cases, but only a refusal reports it; a cancelled upload
    // logs the bare prefix.
    sdk().settings().graphWrite.error = "Photo upload refused";
    const std::pair<Outcome, const char*> cases[] = {
        {Outcome::Fail, "Share screenshot Error: Photo upload refused"},
        {Outcome::Cancel, "Share screenshot Error: "},
    };
    for (const auto& [outcome, logged] : cases) {
        SCOPED_TRACE(logged);
        sdk().settings().graphWrite.outcome = outcome;
        calls.clear();
        // The cancel case's text is a prefix of the refusal's, so without this the first case's
        // line would satisfy the second.
        log().Clear();
        facebook().ShareScreenShot("caption", Note("ok"), Note("fail"));
        RunFor(2);
        EXPECT_EQ(calls, std::vector<std::string>{"fail"});
        EXPECT_TRUE(log().Contains(logged));
        EXPECT_FALSE(log().Contains("Share screenshot success!"));
    }
}

TEST_F(FacebookControllerTest, TheQueriesNothingUsesAnswerAsDesigned) {
    LoggedIn();
    int invites = 0;
    facebook().AppInvite([&] { ++invites; }, nullptr);
    // The completion runs before AppInvite returns, with no frame stepped.
    EXPECT_EQ(invites, 1);

    sdk().settings().graph["me/likes/page-1"] = R"({"data":[{"id":"page-1"}]})";
    facebook().fanpageID = "page-1";
    // Optional, so that an answer of false can be told from no answer yet.
    std::optional<bool> liked;
    facebook().CheckUserLikeFanpage([&](bool value) { liked = value; });
    ASSERT_TRUE(RunUntil([&] { return liked.has_value(); }, 100));
    EXPECT_FALSE(*liked);
    EXPECT_FALSE(facebook().likedFanpage);

    facebook().GetUserInfo(Note("info"), Note("no info"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"info"});
    // The user's details must already be stored when the success action runs.
    EXPECT_EQ(facebook().userInfo.Name, sdk().settings().userName);

    calls.clear();
    // No answer is set up for this path, so the query ends in the failure action and the result
    // callback stays unused.
    facebook().CallAPI(
        "/nowhere", [&](const social::GraphResult&) { calls.push_back("answer"); }, Note("failed"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
}

}  // namespace
