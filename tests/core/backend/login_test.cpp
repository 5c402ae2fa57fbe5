/*
 * Drives the backend manager's login and account linking, and checks which callbacks run, which
 * requests go out and what is shown after a failure. Tests record callbacks by name in one list
 * through Note, step the world until the list fills, and compare the whole list so that extra or
 * misordered calls show up too. The social tests start the SDK first and steer its outcome through
 * its settings. The last test plays twice on one database file and device folder to show that the
 * account carries over.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/backend/BackendManager.h"
#include "core/backend/BackendSetup.h"
#include "core/framework/Master.h"
#include "core/services/FacebookController.h"
#include "core/ui/ConfirmAlertDialog.h"
#include "platform/backend/HttpTransport.h"
#include "platform/social/SocialNetwork.h"
#include "support/BackendFixture.h"

namespace {

using backend::Client;
using testsupport::BackendFixture;

class LoginTest : public BackendFixture {
protected:
    BackendManager& manager() { return *BackendManager::Instance(); }
    social::SocialNetwork& sdk() { return world().Module<social::SocialNetwork>(); }

    // Callbacks that write what ran into `calls`.
    BackendManager::Action Note(const std::string& name) {
        // The name is copied into the callback, but the list is reached through the fixture, so
        // the callback must not run after the fixture is gone.
        return [this, name] { calls.push_back(name); };
    }

    ConfirmAlertDialog* OpenAlert() {
        // An alert object can exist without being shown, so finding one is not enough. A null
        // result means that no alert is showing.
        for (ConfirmAlertDialog* alert : world().FindObjectsOfType<ConfirmAlertDialog>())
            if (alert->isShowing) return alert;
        return nullptr;
    }

    // Starts the social SDK through the game's wrapper and waits for it.
    void StartSdk() {
        FacebookController::Instance();
        ASSERT_TRUE(RunUntil([&] { return sdk().IsInitialized(); }, 100));
    }

    // Holds names in the order the callbacks ran. Tests clear it before a new attempt, because
    // most waits end as soon as it is not empty.
    std::vector<std::string> calls;
};

TEST_F(LoginTest, AGuestLoginSendsTheDeviceIdWithoutLoggingIt) {
    manager().Login(Note("ok"), Note("fail"), BackendManager::LoginType::CustomID);
    EXPECT_TRUE(log().Contains("Backend: Logining with Custom ID: "));
    // The login must not answer inside the call; its callbacks run in a later step.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 10));

    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(log().Contains("Backend: Login Success!"));
    EXPECT_TRUE(manager().isLoggedIn);
    EXPECT_TRUE(manager().isNewPlayer);
    EXPECT_EQ(manager().backendID, client().playerId());
    const std::string deviceId = world().device().deviceUniqueIdentifier;
    EXPECT_EQ(LastBody("LoginWithCustomID")["CustomId"], deviceId);
    EXPECT_EQ(LastBody("LoginWithCustomID")["CreateAccount"], true);
    EXPECT_EQ(LastBody("LoginWithCustomID")["TitleId"], "arena");
    // The log announces the login but must not show the id that the request carried, so each line
    // is searched for it.
    for (const auto& line : log().lines())
        EXPECT_EQ(line.text.find(deviceId), std::string::npos) << line.text;
}

TEST_F(LoginTest, CustomIdPlusTakesThePlaceOfTheDeviceId) {
    manager().customeIDPlus = "tester-7";
    ASSERT_TRUE(LoginAsGuest(false));
    EXPECT_EQ(LastBody("LoginWithCustomID")["CustomId"], "tester-7");
}

TEST_F(LoginTest, AnUnknownLoginTypeSendsNothing) {
    // A value outside the handled types runs neither callback, so a caller that waits for one
    // would wait without end.
    manager().Login(Note("ok"), Note("fail"), static_cast<BackendManager::LoginType>(5));
    Step(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(requests().empty());
}

TEST_F(LoginTest, EachOutcomeRunsOnlyWhatItsAttemptRegistered) {
    BackendManager::AddEventWhenLoginSuccess(Note("first"));
    BackendManager::AddEventWhenLoginSuccess(Note("second"));
    manager().LoginWithCustomID(Note("login-1"), Note("fail-1"));
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }, 10));
    // Events added beforehand run first, in the order they were added, and the attempt's own
    // callback comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "login-1"}));

    // A failed attempt leaves nothing behind for a later one.
    calls.clear();
    client().SetFault("LoginWithCustomID", Client::Fault::Fail("ServiceUnavailable").Times(1));
    manager().LoginWithCustomID(Note("login-2"), Note("fail-2"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 10));
    EXPECT_EQ(calls, std::vector<std::string>{"fail-2"});
    EXPECT_FALSE(manager().isLoggedIn);

    calls.clear();
    manager().LoginWithCustomID(Note("login-3"), Note("fail-3"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 10));
    // A few more steps give a stray callback the chance to show up before the list is compared.
    Step(5);
    // Only the third attempt's callback runs: "first" and "second" were used up by the first
    // success, and "login-2" was dropped when its attempt failed.
    EXPECT_EQ(calls, std::vector<std::string>{"login-3"});
    EXPECT_TRUE(manager().eventsWhenLogInSuccess.empty());
    EXPECT_TRUE(manager().eventsWhenLogInFail.empty());
}

TEST_F(LoginTest, AFailedLoginShowsTheConnectAlertWhoseYesReturnsToLogin) {
    int loginScenes = 0;
    world().resources().RegisterScene("Login", [&](engine::World&) { ++loginScenes; });
    // This reference turns false once the object is destroyed, which is how the test later sees
    // that Master did not survive the return to the login scene.
    engine::Ref<Master> master = Master::Instance();
    // With no Times limit the fault stays in force, so a repeated attempt would fail as well.
    client().SetFault("LoginWithCustomID", Client::Fault::Fail("ServiceUnavailable", "no route"));
    manager().Login(Note("ok"), Note("fail"), BackendManager::LoginType::CustomID);
    ASSERT_TRUE(RunUntil([&] { return OpenAlert() != nullptr; }, 30));

    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_FALSE(manager().isLoggedIn);
    EXPECT_TRUE(log().Contains("Backend: Login fail: ServiceUnavailable: no route"));
    ConfirmAlertDialog* alert = OpenAlert();
    EXPECT_TRUE(alert->assignObjects.yesButton->activeSelf());
    // There is nothing to decline here, so the dialog offers only Yes.
    EXPECT_FALSE(alert->assignObjects.noButton->activeSelf());
    EXPECT_EQ(alert->assignObjects.yesButtonText->text(), "Yes");

    alert->YesButtonOnClick();
    Step();
    EXPECT_EQ(loginScenes, 1);
    EXPECT_EQ(world().activeSceneName(), "Login");
    EXPECT_FALSE(master);
    // The backend client and its lists live on.
    EXPECT_TRUE(BackendManager::Find());
}

// A loopback port that nothing listens on: bound for a moment, then let go.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed struct leaves the port at 0, which asks the system to pick a free one.
    // getsockname then writes the chosen port into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    // The port is stored in network byte order. Port 8080 is 0x1F90, and without the conversion a
    // little-endian machine would read it as 0x901F, which is 36895.
    return ntohs(address.sin_port);
}

TEST_F(LoginTest, ABackendServerThatIsDownShowsTheConnectAlertAtLogin) {
    backend::HttpTransport down("http://127.0.0.1:" + std::to_string(ClosedPort()));
    UseBackend(world(), down);
    manager().Login(Note("ok"), Note("fail"), BackendManager::LoginType::CustomID);
    // Refused on loopback at once; the deadline only bounds a machine under load.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!OpenAlert() && std::chrono::steady_clock::now() < deadline) Step();
    // Checked apart from the loop, which also ends when the deadline passes without an alert.
    ASSERT_NE(OpenAlert(), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_TRUE(log().Contains(
        "Backend: Login fail: ServiceUnavailable: cannot reach the backend at http://127.0.0.1:"));
    // Puts the fixture's transport back while the local one still exists, since that one dies with
    // the test body, before the fixture is torn down.
    UseBackend(world(), transport());
}

TEST_F(LoginTest, ASocialLoginWithALoggedInSdkGoesStraightToTheBackend) {
    StartSdk();
    bool sdkLogin = false;
    sdk().LogInWithReadPermissions({"public_profile"}, [&](const social::LoginResult&) { sdkLogin = true; });
    ASSERT_TRUE(RunUntil([&] { return sdkLogin; }, 100));
    // The SDK login above may have logged its own lines. With them gone, a "Facebook: User login"
    // line could come only from the manager starting a second SDK login.
    log().Clear();

    manager().Login(Note("ok"), Note("fail"), BackendManager::LoginType::Facebook);
    EXPECT_TRUE(log().Contains("Backend: Logining Facebook..."));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 10));
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(log().Contains("Facebook: User login"));
    // The token belongs to the user set in the SDK's settings, so the backend gets the identity
    // that the SDK logged in.
    EXPECT_EQ(LastBody("LoginWithFacebook")["AccessToken"], sdk().TokenFor(sdk().settings().userId));
}

TEST_F(LoginTest, ASocialLoginShowsTheSdkLoginFirstAndARefusalCallsOnlyOnFail) {
    StartSdk();
    manager().LoginWithFacebook(Note("ok"), Note("fail"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(log().Contains("Facebook: User login successfull!"));
    EXPECT_EQ(RequestCount("LoginWithFacebook"), 1u);

    // Without this the SDK would still be logged in, the manager would go straight to the backend,
    // and the Cancel outcome would not be used.
    sdk().LogOut();
    sdk().settings().login.outcome = social::SocialSettings::Outcome::Cancel;
    calls.clear();
    manager().LoginWithFacebook(Note("ok-2"), Note("fail-2"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    Step(5);
    EXPECT_EQ(calls, std::vector<std::string>{"fail-2"});
    // The count is still 1 from the first login, so the refused attempt did not reach the backend.
    // It shows no alert either, unlike a login that the backend fails.
    EXPECT_EQ(RequestCount("LoginWithFacebook"), 1u);
    EXPECT_EQ(OpenAlert(), nullptr);
    EXPECT_TRUE(manager().eventsWhenLogInSuccess.empty());

    // The refused attempt's onComplete does not run on the next success.
    calls.clear();
    ASSERT_TRUE(LoginAsGuest(false));
    EXPECT_TRUE(calls.empty());
}

TEST_F(LoginTest, LinkingMovesTheSocialIdentityToTheGuestAccount) {
    StartSdk();
    // Another device first logs in with the same social identity.
    auto other = NewDevice();
    {
        // Makes the other device's world the current one until the block ends. After that, calls
        // reach the fixture's own world again.
        engine::WorldScope scope(other->world());
        bool done = false;
        backend::Client::Of(other->world())
            ->LoginWithFacebook(
                sdk().TokenFor(sdk().settings().userId), true, [&](const auto&) { done = true; }, nullptr);
        ASSERT_TRUE(other->RunUntil([&] { return done; }, 10));
    }
    ASSERT_TRUE(LoginAsGuest(false));
    manager().isConnectedFacebook = true;
    manager().LinkAccountToFacebook(Note("linked"), Note("fail"));
    EXPECT_TRUE(log().Contains("Backend: Linking account to Facebook..."));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"linked"});
    EXPECT_TRUE(manager().isConnectedFacebook);
    // The social identity already belongs to the other device's account, so the link request has
    // to ask for it to be taken over.
    EXPECT_EQ(LastBody("LinkFacebookAccount")["ForceLink"], true);

    // The social login now reaches the guest account.
    calls.clear();
    // Reset by hand so that the failed link below can show that it does not set the flag.
    manager().isConnectedFacebook = false;
    const std::string guest = manager().backendID;
    manager().LoginWithFacebook(Note("ok"), Note("fail"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    EXPECT_EQ(manager().backendID, guest);
    // The backend found the account made by the guest login, so it created no new one.
    EXPECT_FALSE(manager().isNewPlayer);

    // A link error fails and leaves the flag alone; a refused social login calls nothing back.
    calls.clear();
    client().SetFault("LinkFacebookAccount", Client::Fault::Fail());
    manager().LinkAccountToFacebook(Note("linked"), Note("fail"));
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_FALSE(manager().isConnectedFacebook);

    calls.clear();
    // Logged out so that linking has to go through the SDK login, where the Fail outcome applies.
    sdk().LogOut();
    sdk().settings().login.outcome = social::SocialSettings::Outcome::Fail;
    manager().LinkAccountToFacebook(Note("linked"), Note("fail"));
    // Neither callback is expected, so there is no event to wait for, and a fixed span of time is
    // run instead.
    RunFor(3);
    EXPECT_TRUE(calls.empty());
}

// Two runs of the game on one database file and one device folder.
TEST(LoginAcrossRunsTest, ASecondRunOnTheSameFileLogsIntoTheSameAccount) {
    // The random suffix keeps test runs on the same machine from sharing a folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("arena-login-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    struct Run {
        std::string id;
        bool isNewPlayer = false;
    };
    // The service, the world and its scope are locals, destroyed in reverse order on return. A
    // second call therefore starts with only what the first left in the folder.
    auto play = [&] {
        backend::Settings settings = BackendFixture::SampleSettings();
        settings.databasePath = (folder / backend::Settings::kDatabaseFileName).string();
        auto opened = backend::Service::Open(settings);
        EXPECT_TRUE(opened.service) << opened.error;
        Run run;
        // EXPECT_TRUE records the failure and carries on, so this return keeps the null service
        // from being used. ASSERT_TRUE would not compile in a lambda that returns a value.
        if (!opened.service) return run;
        engine::WorldSettings device;
        device.dataDir = folder;
        testsupport::TestWorld tw(device);
        engine::WorldScope scope(tw.world());
        UseBackend(tw.world(), *opened.service);
        bool done = false;
        BackendManager::Instance()->Login([&] { done = true; }, nullptr, BackendManager::LoginType::CustomID);
        EXPECT_TRUE(tw.RunUntil([&] { return done; }, 10));
        run.id = BackendManager::Instance()->backendID;
        run.isNewPlayer = BackendManager::Instance()->isNewPlayer;
        return run;
    };
    const Run first = play();
    const Run second = play();
    // Both runs have ended by now, and removing the folder before the checks cleans it up whether
    // or not they pass.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(first.isNewPlayer);
    EXPECT_FALSE(second.isNewPlayer);
    // Two empty ids would also be equal, so this has to hold for the last comparison to mean
    // anything.
    EXPECT_FALSE(first.id.empty());
    EXPECT_EQ(second.id, first.id);
}

}  // namespace
