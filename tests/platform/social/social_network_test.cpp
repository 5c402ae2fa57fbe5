// The social-network SDK stand-in: initialisation, login, sharing, requests, graph queries, cover events.
#include "platform/social/SocialNetwork.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/Settings.h"
#include "platform/engine/World.h"
#include "support/WorldTest.h"

using social::SocialNetwork;
using social::SocialSettings;
using Outcome = social::SocialSettings::Outcome;

namespace {

// The SDK answers through callbacks in later frames, so the helpers here start a call and then run
// the world until its callback has fired. A test that checks a result straight after the call
// would see nothing yet.
class SocialTest : public testsupport::WorldTest {
protected:
    // The SDK is a module of the fixture's world, so settings changed through one call of this are
    // seen by the next. Tests that build further worlds must fetch the SDK from those instead.
    SocialNetwork& sdk() { return world().Module<SocialNetwork>(); }

    // Brings the SDK up with whatever settings the test has made so far, so changes to the delay
    // or to initSucceeds belong before this call. ASSERT macros return from the function they
    // stand in, which is why this helper has to be void.
    void InitNow() {
        bool done = false;
        sdk().Init([&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 300));
        ASSERT_TRUE(sdk().IsInitialized());
    }

    // Logs in with the outcome given and answers the result.
    social::LoginResult LogIn(Outcome outcome) {
        // The outcome stays in the settings after the helper returns, so a later login made
        // without LogIn still follows it.
        sdk().settings().login.outcome = outcome;
        // An empty optional means that no answer has come. A flag inside the result could not tell
        // that apart from an answer whose fields are all at their defaults.
        std::optional<social::LoginResult> result;
        sdk().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                       [&](const social::LoginResult& r) { result = r; });
        EXPECT_FALSE(result) << "answered inside the call";
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 300));
        // If the wait gave up, the failed EXPECT is recorded and the caller gets a default result,
        // where dereferencing the empty optional would be undefined behaviour.
        return result.value_or(social::LoginResult{});
    }
};

TEST_F(SocialTest, InitialisesAfterItsDelayInRealTimeThenCountsActivation) {
    sdk().settings().initDelaySeconds = 1.0f;
    world().time().timeScale = 0;  // the SDK does not pause with the game
    int calls = 0;
    sdk().Init([&] { ++calls; });
    // Activation before the SDK is up is dropped, not queued: the counter is still 0 here, and it
    // reads 1, not 2, after the second call further down.
    sdk().ActivateApp();
    EXPECT_EQ(sdk().activations(), 0);
    EXPECT_TRUE(log().Contains("app-activation event needs an initialised SDK"));
    // The two steps close in on the delay: no answer by frame 29 and one by frame 31. For a delay
    // of 1.0 s that fits frames of about a thirtieth of a second, with one frame left over for
    // rounding.
    Step(29);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sdk().IsInitialized());
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sdk().IsInitialized());
    sdk().ActivateApp();
    EXPECT_EQ(sdk().activations(), 1);

    // Asking again once initialised answers in the next frame.
    sdk().Init([&] { ++calls; });
    // Both callbacks raise the same counter, so a 1 here shows that the second Init did not answer
    // inside the call. The 2 after a single Step shows that it did not wait out the one-second
    // delay again.
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
}

// The init callback carries no result, so it means that initialisation has ended, not that it
// worked. Code that waits on it has to ask IsInitialized afterwards.
TEST_F(SocialTest, FailedInitialisationStillCallsBack) {
    sdk().settings().initSucceeds = false;
    bool called = false;
    sdk().Init([&] { called = true; });
    ASSERT_TRUE(RunUntil([&] { return called; }, 300));
    EXPECT_FALSE(sdk().IsInitialized());
}

// The order of the logins matters. Cancel and Fail come first, while nobody is logged in, to show
// that neither creates a session; the later Cancel shows that it does not end one either.
TEST_F(SocialTest, LoginOutcomes) {
    InitNow();
    // The error text is set once and stays set for all the logins below. Only the failed one may
    // carry it, which is why the successful login is checked for an empty error.
    sdk().settings().login.error = "Network unreachable";

    auto cancelled = LogIn(Outcome::Cancel);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.accessToken);
    EXPECT_FALSE(sdk().IsLoggedIn());

    auto failed = LogIn(Outcome::Fail);
    EXPECT_EQ(failed.error, "Network unreachable");
    EXPECT_FALSE(failed.cancelled);
    EXPECT_FALSE(sdk().IsLoggedIn());

    // The user id has to be in place before the login, because the token is issued for it. The id
    // is then followed from the settings to the token, and on to what the backend reads out of the
    // token text.
    sdk().settings().userId = "4242";
    auto ok = LogIn(Outcome::Succeed);
    ASSERT_TRUE(ok.accessToken);
    EXPECT_TRUE(ok.error.empty());
    EXPECT_TRUE(sdk().IsLoggedIn());
    const auto& token = *sdk().CurrentAccessToken();
    EXPECT_EQ(token.userId, "4242");
    // The token handed to the callback and the one the SDK keeps must be the same, or a game that
    // sends one of them to its backend would disagree with the SDK's own state.
    EXPECT_EQ(token.tokenString, ok.accessToken->tokenString);
    EXPECT_EQ(token.permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    // The game backend, with its default settings, takes the token as the social identity; a token that
    // the network issues to another app it refuses.
    const backend::Settings backendDefaults;
    // Neither side is configured here, so this holds only while the default app settings of the
    // backend and of the SDK agree. Changing one default without the other breaks this line.
    auto verified = backendDefaults.VerifyFacebookToken(token.tokenString);
    EXPECT_TRUE(verified.ok) << verified.error;
    EXPECT_EQ(verified.id, "4242");
    // TokenFor issues under the app id of the moment, so the id is swapped just for that one
    // token. The user is 4242 both times, which leaves the app as the only reason for the refusal.
    const std::string ourApp = sdk().settings().appId;
    sdk().settings().appId = "another-app";
    EXPECT_FALSE(backendDefaults.VerifyFacebookToken(sdk().TokenFor("4242")).ok);
    sdk().settings().appId = ourApp;

    // A cancelled login later leaves the logged-in user as they were.
    LogIn(Outcome::Cancel);
    EXPECT_TRUE(sdk().IsLoggedIn());
    sdk().LogOut();
    EXPECT_FALSE(sdk().IsLoggedIn());
    EXPECT_FALSE(sdk().CurrentAccessToken());
}

TEST_F(SocialTest, LoginBeforeInitialisationEndsFails) {
    // No frame runs between this call and the login, so the login is asked for while
    // initialisation is still under way. The empty callback shows that Init can be called without
    // one.
    sdk().Init({});
    auto r = LogIn(Outcome::Succeed);
    EXPECT_FALSE(r.accessToken);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(sdk().IsLoggedIn());
}

TEST_F(SocialTest, TheLoginIsKeptAcrossRunsOnTheSameDevice) {
    InitNow();
    LogIn(Outcome::Succeed);
    std::string tokenText = sdk().CurrentAccessToken()->tokenString;

    // A new world on the same data folder plays the part of the next start of the game: memory is
    // fresh and only the files carry over. The fixture's own world stays alive meanwhile, so its
    // SDK can still log out between runs.
    auto nextRun = [&] {
        engine::WorldSettings s;
        s.dataDir = world().dataDir();
        return std::make_unique<testsupport::TestWorld>(s);
    };
    // The pointer returned points into the world passed in, so that world has to outlive its use.
    // The blocks below keep the world in a local for this reason.
    auto initIn = [](testsupport::TestWorld& w) {
        auto& sdk = w->Module<SocialNetwork>();
        bool done = false;
        sdk.Init([&] { done = true; });
        EXPECT_TRUE(w.RunUntil([&] { return done; }, 300));
        return &sdk;
    };
    {
        auto again = nextRun();
        SocialNetwork* s = initIn(*again);
        ASSERT_TRUE(s->IsLoggedIn());
        EXPECT_EQ(s->CurrentAccessToken()->tokenString, tokenText);
    }
    // Logging out has to remove what was saved as well as the state in memory, since the next run
    // sees only the folder.
    sdk().LogOut();
    {
        auto again = nextRun();
        EXPECT_FALSE(initIn(*again)->IsLoggedIn());
    }
    // The text is wrong in several ways: a number as the user id, null as the token and no closing
    // brace. The temporary stream closes at the end of the statement, so the whole text is on disk
    // before the next run reads it.
    std::ofstream(world().dataDir() / "social-session.json") << "{\"userId\": 5, \"tokenString\": null";
    {
        auto again = nextRun();
        EXPECT_FALSE(initIn(*again)->IsLoggedIn());
        EXPECT_TRUE(again->log().Contains("saved session is unreadable"));
    }
    // A session of this app whose token the network no longer takes (its secret changed).
    std::ofstream(world().dataDir() / "social-session.json") << nlohmann::json{
        {"userId", "4242"},
        {"tokenString", "fb-token:4242"},
        {"appId", sdk().settings().appId},
        {"permissions", nlohmann::json::array()}}.dump();
    {
        // This file parses and names the right app, so it gets past the checks that stopped the
        // previous one and fails on the token itself. The separate log text tells the two cases
        // apart.
        auto again = nextRun();
        EXPECT_FALSE(initIn(*again)->IsLoggedIn());
        EXPECT_TRUE(again->log().Contains("token is no longer valid"));
    }
}

TEST_F(SocialTest, SharesAndRequestsFollowTheirSettings) {
    InitNow();
    // The call counter catches a callback that runs twice, which the last seen cancelled and error
    // values alone would hide.
    struct Seen {
        int calls = 0;
        bool cancelled = false;
        std::string error;
    };
    for (Outcome outcome : {Outcome::Succeed, Outcome::Cancel, Outcome::Fail}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        sdk().settings().feedShare.outcome = outcome;
        sdk().settings().shareLink.outcome = outcome;
        sdk().settings().appRequest.outcome = outcome;
        // Delivered items pile up over the three rounds, so each round compares with the counts
        // from its own start. With Succeed first, the lists go from 0 to 1 and then stay at 1.
        size_t feedBefore = sdk().feedPosts().size(), linkBefore = sdk().linkPosts().size(),
               requestsBefore = sdk().appRequests().size();
        Seen feed, link, request;
        // The parameter is generic because shares and requests answer with different result types
        // that both have cancelled and error. The callback holds a reference to its Seen, which
        // therefore has to live until the answer is in.
        auto note = [](Seen& s) {
            return [&s](const auto& r) {
                ++s.calls;
                s.cancelled = r.cancelled;
                s.error = r.error;
            };
        };
        sdk().FeedShare({"", "https://arena.example/deep", "Arena"}, note(feed));
        sdk().ShareLink({"https://arena.example/deep", "Title"}, note(link));
        sdk().AppRequest({"Come and play"}, note(request));
        EXPECT_EQ(feed.calls + link.calls + request.calls, 0);
        ASSERT_TRUE(RunUntil([&] { return feed.calls && link.calls && request.calls; }, 300));
        // The wait ends as soon as each callback has run once. The extra frames give a repeated
        // answer time to show up before the count is compared with 1.
        Step(30);
        for (Seen* s : {&feed, &link, &request}) {
            EXPECT_EQ(s->calls, 1);
            // A cancel and a failure stay distinct: Succeed gives false and no error, Cancel gives
            // true and no error, Fail gives false and an error text.
            EXPECT_EQ(s->cancelled, outcome == Outcome::Cancel);
            EXPECT_EQ(s->error.empty(), outcome != Outcome::Fail);
        }
        size_t delivered = outcome == Outcome::Succeed ? 1 : 0;
        EXPECT_EQ(sdk().feedPosts().size(), feedBefore + delivered);
        EXPECT_EQ(sdk().linkPosts().size(), linkBefore + delivered);
        EXPECT_EQ(sdk().appRequests().size(), requestsBefore + delivered);
    }
    EXPECT_EQ(sdk().feedPosts()[0].link, "https://arena.example/deep");
    EXPECT_EQ(sdk().appRequests()[0].message, "Come and play");
}

TEST_F(SocialTest, ShareAnswersAndRequestRecipients) {
    InitNow();
    std::vector<social::ShareResult> shares;
    auto keep = [&](const social::ShareResult& r) { shares.push_back(r); };
    sdk().ShareLink({}, keep);
    // The first share is still unanswered when this changes, yet its answer has a post id. The
    // setting is therefore taken when the share is asked for, not when it is answered.
    sdk().settings().sharesCarryPostId = false;
    sdk().ShareLink({}, keep);
    ASSERT_TRUE(RunUntil([&] { return shares.size() == 2; }, 300));
    EXPECT_FALSE(shares[0].postId.empty());
    EXPECT_TRUE(shares[1].postId.empty());

    sdk().settings().appRequestFriends = {"a", "b", "c", "d"};
    social::AppRequestContent content{"hi"};
    content.excludeIds = {"b"};
    content.maxRecipients = 2;
    std::optional<social::AppRequestResult> request;
    sdk().AppRequest(content, [&](const social::AppRequestResult& r) { request = r; });
    ASSERT_TRUE(RunUntil([&] { return request.has_value(); }, 300));
    // Exclusion comes before the limit: a, b, c, d without b leaves a, c, d, and the first two of
    // those are a and c. Cutting to two first would leave a alone.
    EXPECT_EQ(request->to, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(request->requestId.empty());
}

TEST_F(SocialTest, SharesBeforeInitialisationFail) {
    std::string error;
    sdk().FeedShare({}, [&](const social::ShareResult& r) { error = r.error; });
    EXPECT_TRUE(error.empty());
    Step();
    // A single frame is enough for this refusal, and it comes through the callback like any other
    // answer, so callers need no second path for an SDK that is not ready.
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(sdk().feedPosts().empty());
}

TEST_F(SocialTest, GraphQueriesAreAnsweredFromSettings) {
    InitNow();
    auto ask = [&](const std::string& query,
                   SocialNetwork::HttpMethod method = SocialNetwork::HttpMethod::GET) {
        std::optional<social::GraphResult> result;
        sdk().API(query, method, [&](const social::GraphResult& r) { result = r; });
        EXPECT_FALSE(result);
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 300));
        return result.value_or(social::GraphResult{});
    };

    EXPECT_NE(ask("/me").error, "") << "needs a logged-in user";
    LogIn(Outcome::Succeed);

    // The keys are written with and without a leading slash on purpose, and the queries below use
    // the other form. The last two entries are bad answers: JSON cut short, and an array where an
    // object is needed.
    sdk().settings().graph = {{"/me/likes/777", R"({"data":[{"id":"777"}]})"},
                              {"me?fields=id,name,email,location", R"({"id":"1","name":"Full"})"},
                              {"broken", "{\"id\":"},
                              {"list", "[1,2]"}};
    // The query has a trailing slash and no leading one, the key the reverse, so slashes at the
    // ends do not count in the lookup.
    EXPECT_EQ(ask("me/likes/777/").resultDictionary["data"][0]["id"], "777");
    EXPECT_EQ(ask("/me?fields=id,name,email,location").resultDictionary["name"], "Full");
    // No exact match: the path without its query answers; "me" has its own default.
    EXPECT_EQ(ask("/me/likes/777?limit=1").resultDictionary["data"][0]["id"], "777");
    // Neither this query nor plain "me" is listed, so the answer is built from the user settings.
    // It has the name although only the id was asked for: the field list does not filter the
    // default.
    auto me = ask("/me?fields=id");
    EXPECT_EQ(me.resultDictionary["id"], sdk().settings().userId);
    EXPECT_EQ(me.resultDictionary["name"], sdk().settings().userName);

    // Three ways to fail: a path that is not listed, even though a longer one beginning with it
    // is, then the broken text and the array. Each must give an error and an empty dictionary.
    for (std::string bad : {"/me/likes/", "broken", "list"}) {
        auto r = ask(bad);
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_TRUE(r.resultDictionary.empty()) << bad;
    }

    social::GraphForm form;
    form.AddBinaryData("image", {1, 2, 3}, "InteractiveConsole.png");
    form.AddField("name", "caption");
    std::optional<social::GraphResult> posted;
    sdk().API(
        "me/photos", SocialNetwork::HttpMethod::POST, [&](const social::GraphResult& r) { posted = r; },
        form);
    ASSERT_TRUE(RunUntil([&] { return posted.has_value(); }, 300));
    EXPECT_TRUE(posted->error.empty());
    EXPECT_TRUE(posted->resultDictionary.contains("id"));
    // Calls are recorded with their form, so a test can check what was uploaded. The latest is at
    // the back, behind the reads made above.
    const auto& call = sdk().graphCalls().back();
    EXPECT_EQ(call.query, "me/photos");
    EXPECT_EQ(call.form.binaries.at("image").data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(call.form.fields.at("name"), "caption");
}

// Writes (POST, DELETE) answer as their setting says, whether or not the path is listed; reads do not
// follow it.
TEST_F(SocialTest, GraphWritesFollowTheirSetting) {
    InitNow();
    LogIn(Outcome::Succeed);
    // One listed and one unlisted path go through each write, so a write that looked in the table
    // would show up as a difference between them.
    sdk().settings().graph["me/listed"] = R"({"id":"listed-1"})";
    sdk().settings().graphWrite.error = "Upload refused";
    auto ask = [&](const std::string& query, SocialNetwork::HttpMethod method) {
        std::optional<social::GraphResult> result;
        sdk().API(query, method, [&](const social::GraphResult& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 300));
        return result.value_or(social::GraphResult{});
    };
    using Method = SocialNetwork::HttpMethod;
    for (Outcome outcome : {Outcome::Succeed, Outcome::Cancel, Outcome::Fail}) {
        sdk().settings().graphWrite.outcome = outcome;
        for (Method method : {Method::POST, Method::DELETE}) {
            for (const char* path : {"me/photos", "me/listed"}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(outcome)) + " " + path);
                const auto r = ask(path, method);
                EXPECT_EQ(r.cancelled, outcome == Outcome::Cancel);
                EXPECT_EQ(r.error, outcome == Outcome::Fail ? "Upload refused" : "");
                EXPECT_EQ(r.resultDictionary.empty(), outcome != Outcome::Succeed);
            }
        }
        // The write setting is still at Cancel or Fail in the later rounds, and the read has to
        // succeed all the same.
        EXPECT_EQ(ask("me", Method::GET).resultDictionary["id"], sdk().settings().userId);
    }
}

TEST_F(SocialTest, CoverEventsComeInALaterFrame) {
    std::vector<std::string> events;
    // The second callback says whether the game is shown, the opposite sense of SimulateCover:
    // covering with true arrives as false and is noted as "hidden".
    sdk().Init([&] { events.push_back("init"); },
               [&](bool shown) { events.push_back(shown ? "shown" : "hidden"); });
    ASSERT_TRUE(RunUntil([&] { return sdk().IsInitialized(); }, 300));

    sdk().SimulateCover(true);
    // The state changes together with the event in the next frame, so code that asks right after
    // the call still sees the game uncovered.
    EXPECT_FALSE(sdk().gameCovered());
    Step();
    EXPECT_TRUE(sdk().gameCovered());
    sdk().SimulateCover(false);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"init", "hidden", "shown"}));

    // Dialogs that cover the game hide it while open and show it again before their answer.
    events.clear();
    sdk().settings().dialogsCoverGame = true;
    sdk().LogInWithReadPermissions({}, [&](const social::LoginResult&) {
        // The callback notes the cover state at the moment it runs. A plain "login" in the list
        // below therefore proves that the cover was gone before the answer came.
        events.push_back(sdk().gameCovered() ? "login while covered" : "login");
    });
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
    ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }, 300));
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "shown", "login"}));
}

}  // namespace
