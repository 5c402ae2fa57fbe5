// The connection manager's single-slot pending actions and its connect-fail alert.
#include <utility>

#include "RoomsTest.h"

namespace {

// Tests hand the manager named notes as its actions and then compare ran, which shows which
// actions ran, in what order and how often.
class ConnectionTest : public RoomsTest {
protected:
    RealtimeNetworkManager* network() {
        return Me([] { return RealtimeNetworkManager::Instance(); });
    }
    std::vector<std::string> ran;
    // The action holds a pointer to the fixture, so it must not run once the fixture is gone.
    RealtimeNetworkManager::Action Note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }
};

}  // namespace

TEST_F(ConnectionTest, TheManagerHasItsFixedIdAndSurvivesSceneChanges) {
    // The ids are fixed so that a manager's view can be matched between devices; RoomsTest::List
    // relies on 46 when it gives the host its scene view.
    EXPECT_EQ(47, network()->realtimeView->viewID());
    EXPECT_EQ(46, Me([] { return RoomManager::Instance()->realtimeView->viewID(); }));
    Me([&] { me.tw->LoadScene("Map_City"); });
    net.Step(2);
    EXPECT_EQ("Map_City", Scene());
    EXPECT_TRUE(Me([&] { return me.tw->FindObjectOfType<RealtimeNetworkManager>() != nullptr; }));
    EXPECT_TRUE(Me([&] { return me.tw->FindObjectOfType<RoomManager>() != nullptr; }));
}

TEST_F(ConnectionTest, AFreshConnectionRunsItsCompletionOnceAndKeepsItsFailure) {
    // The login screen's reconnect flag is cleared by every connection to the master server.
    std::vector<bool> reconnectFlag;
    // The replacement writes into a local vector, so the former writer is put back once the
    // connection has settled and the recorded values are compared after that.
    auto writer = std::exchange(Master::reconnectFlagWriter, [&](bool on) { reconnectFlag.push_back(on); });
    Me([&] { network()->Connect(Note("connected"), Note("failed"), false); });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inLobby(); }));
    net.Step(3);
    Master::reconnectFlagWriter = writer;
    EXPECT_EQ(std::vector<bool>{false}, reconnectFlag);
    EXPECT_TRUE(me.recorder->Saw("ConnectedToMaster"));
    EXPECT_TRUE(me.recorder->Saw("JoinedLobby"));
    EXPECT_EQ((std::vector<std::string>{"connected"}), ran);
    EXPECT_TRUE(me.tw.log().Contains("Realtime: Connecting to server..."));
    EXPECT_TRUE(me.tw.log().Contains("Realtime: Connected To Master Server"));
    EXPECT_TRUE(network()->onConnectToMasterFailed) << "kept until a later Connect replaces it";

    // Connected: the completion runs at once and nothing is stored.
    Me([&] { network()->Connect(Note("again"), Note("failed again"), false); });
    EXPECT_EQ((std::vector<std::string>{"connected", "again"}), ran);

    // A later failed connection, asked for elsewhere, runs the failure the first request left.
    Me([&] { me.client->Disconnect(); });
    ASSERT_TRUE(net.RunUntil([&] { return !me.client->connected(); }));
    // The client is told to connect directly, so no new actions are given. The second Connect
    // stored neither of its own, and the slot still holds the first request's "failed"; that one
    // runs, not "failed again".
    service->SetAvailable(false);
    Me([&] { me.client->ConnectUsingSettings(); });
    ASSERT_TRUE(net.RunUntil([&] { return Alert() != nullptr; }));
    EXPECT_EQ((std::vector<std::string>{"connected", "again", "failed"}), ran);
    EXPECT_FALSE(network()->onConnectToMasterFailed) << "run once";
}

TEST_F(ConnectionTest, InstantiatedObjectsAreNetworkedOnlyWhenTheManagerPlaysOnline) {
    Me([&] {
        engine::Resources& res = me.tw->resources();
        res.RegisterTemplate("Crate", [](engine::World& w) { return w.CreateGameObject("Crate"); });
    });
    engine::GameObject* parent = Me([&] { return me.tw->CreateGameObject("Parent"); });
    // The parent stands away from the origin so that world and local positions differ. Asked for
    // (1, 2, 3), the copy must be there in the world, which is (-9, 2, 3) inside the parent; the
    // overload without a pose gives (0, 0, 0) inside it instead.
    Me([&] { parent->transform()->set_position({10, 0, 0}); });
    const engine::Vector3 at{1, 2, 3};

    // Not online: local copies, at the pose asked, or at zero in the parent.
    Me([&] {
        engine::GameObject* copy = RealtimeNetworkManager::InstantiateGO(
            "Fighter", at, engine::Quaternion::identity(), parent, {}, 0);
        ASSERT_TRUE(copy);
        EXPECT_EQ(0, copy->GetComponent<rt::View>()->viewID());
        EXPECT_EQ(parent->transform(), copy->transform()->parent());
        EXPECT_EQ(at, copy->transform()->position());
        engine::GameObject* fitted = RealtimeNetworkManager::InstantiateGO("Crate", parent, {}, 0);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(parent->transform(), fitted->transform()->parent());
        EXPECT_EQ((engine::Vector3{}), fitted->transform()->localPosition());
    });

    // Online in a room: a template with a view goes through the service, one without stays local.
    Device& host = List({.name = "open"});
    Me([&] { network()->JoinRoom("open", nullptr, nullptr); });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    // InstantiateGO depends on the manager's own flag, so it is set here directly, once the room
    // has been joined.
    network()->online = true;
    Me([&] {
        engine::GameObject* networked = RealtimeNetworkManager::InstantiateGO(
            "Fighter", at, engine::Quaternion::identity(), nullptr, {rt::Value("data")}, 0);
        ASSERT_TRUE(networked);
        rt::View* view = networked->GetComponent<rt::View>();
        EXPECT_NE(0, view->viewID());
        EXPECT_TRUE(view->isMine());
        EXPECT_EQ(rt::Args{rt::Value("data")}, view->instantiationData());
        engine::GameObject* plain = RealtimeNetworkManager::InstantiateGO(
            "Crate", at, engine::Quaternion::identity(), nullptr, {}, 0);
        ASSERT_TRUE(plain);
        EXPECT_FALSE(plain->GetComponent<rt::View>());
        engine::GameObject* fitted = RealtimeNetworkManager::InstantiateGO("Fighter", parent, {}, 0);
        ASSERT_TRUE(fitted);
        EXPECT_NE(0, fitted->GetComponent<rt::View>()->viewID());
        EXPECT_EQ(parent->transform(), fitted->transform()->parent());
        EXPECT_EQ((engine::Vector3{}), fitted->transform()->localPosition());
        EXPECT_EQ((engine::Vector3{1, 1, 1}), fitted->transform()->localScale());
    });
    // Two probes for the two networked Fighters; the Crate has no view and does not reach the
    // host.
    ASSERT_TRUE(net.RunUntil([&] { return host.Probes().size() == 2; }));
}

TEST_F(ConnectionTest, DestroyGODeactivatesLaterAndDestroysOnlyWhatThisDeviceOwns) {
    Device& host = List({.name = "open"});
    Me([&] { network()->JoinRoom("open", nullptr, nullptr); });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    host.Do([&] { return host.client->Instantiate("Fighter", {}, {}, 0, {}); });
    ASSERT_TRUE(net.RunUntil([&] { return me.Probes().size() == 1; }));
    // A Ref turns false once its object is destroyed, which lets the checks below tell a destroyed
    // object from one that is merely deactivated.
    engine::Ref<engine::GameObject> theirs(me.Probes()[0]->gameObject());
    engine::Ref<engine::GameObject> mine(
        Me([&] { return me.client->Instantiate("Fighter", {}, {}, 0, {}); }));
    engine::Ref<engine::GameObject> plain(Me([&] { return me.tw->CreateGameObject("Plain"); }));
    ASSERT_TRUE(net.RunUntil([&] { return host.Probes().size() == 2; }));

    Me([&] {
        // Three cases share one call: a networked object owned by another device, one owned by
        // this device, and one that was never networked.
        for (engine::GameObject* go : {theirs.get(), mine.get(), plain.get()})
            RealtimeNetworkManager::DestroyGO(go, 1.0f);
    });
    net.Step(15);  // half a second of game time
    for (auto* go : {&theirs, &mine, &plain}) EXPECT_TRUE(*go && (*go)->activeSelf());
    // 15 steps are half a second, so the delay of 1 second is 30 steps; 15 + 20 = 35 is just past
    // it.
    net.Step(20);
    EXPECT_TRUE(theirs && !theirs->activeSelf()) << "another's copy stays, deactivated";
    EXPECT_FALSE(mine);
    EXPECT_FALSE(plain);
    // Two Fighters were in the room. The one this device owned goes, and the host's own remains
    // there although its copy here is deactivated.
    EXPECT_TRUE(net.RunUntil([&] { return host.Probes().size() == 1; }))
        << "the owner's destruction reaches the host";
}

TEST_F(ConnectionTest, TheDisconnectActionStaysUntilItsOwnerClearsIt) {
    // Nothing is connected yet, and the action still runs. It then stays in its slot, so the
    // client's own Disconnect after the next connection runs it a second time.
    Me([&] { network()->Disconnect(Note("down")); });
    net.Step(3);
    Me([&] { network()->Connect(nullptr, nullptr, false); });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->connected(); }));
    Me([&] { me.client->Disconnect(); });
    net.Step(3);
    EXPECT_EQ((std::vector<std::string>{"down", "down"}), ran);
    // Once the slot is cleared, the next Disconnect adds no third entry. It is made without a
    // connection, just like the first one, which did run the action.
    network()->onDisconnectedFromRealtime = nullptr;
    Me([&] { me.client->Disconnect(); });
    net.Step(3);
    EXPECT_EQ(2u, ran.size());
}

TEST_F(ConnectionTest, JoinWhileDisconnectedConnectsFirstAndLeaveTwiceRunsOnlyTheSecond) {
    List({.name = "open"});
    Me([&] { network()->JoinRoom("open", Note("joined"), Note("join failed")); });
    // The join cannot be sent while disconnected: the manager connects first and joins once that
    // is done, so this line is logged only later.
    EXPECT_FALSE(me.tw.log().Contains("Realtime: Joining room..."));
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    EXPECT_TRUE(me.tw.log().Contains("Realtime: Joining room..."));
    EXPECT_TRUE(me.tw.log().Contains("Realtime: Joined Room <'open'"));
    EXPECT_EQ((std::vector<std::string>{"joined"}), ran);
    EXPECT_EQ("open", network()->currentRoom);
    EXPECT_EQ("open", Me([] { return RoomManager::Instance()->CurrentRoom; }));
    // Unlike the connect failure, the join failure is dropped once its request has succeeded.
    EXPECT_FALSE(network()->onJoinRoomFail);

    // Both requests are made before net is stepped again. The second replaces the first in the
    // slot, so "left 1" is lost without being run.
    Me([&] {
        network()->LeaveRoom(Note("left 1"));
        network()->LeaveRoom(Note("left 2"));
    });
    ASSERT_TRUE(net.RunUntil([&] { return !me.client->inRoom(); }));
    // A few more steps, so that a late "left 1" would still show up in the comparison.
    net.Step(3);
    EXPECT_EQ((std::vector<std::string>{"joined", "left 2"}), ran);
}

TEST_F(ConnectionTest, AFailedJoinRunsOnlyItsFailure) {
    // The host alone fills this room, so the player's join reaches the service and is refused
    // there with RoomFull.
    Device& host = List({.name = "tiny", .serviceLimit = 1});
    (void)host;
    Me([&] { network()->JoinRoom("tiny", Note("joined"), Note("join failed")); });
    ASSERT_TRUE(net.RunUntil([&] { return !ran.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"join failed"}), ran);
    EXPECT_EQ(static_cast<int32_t>(rt::ErrorCode::RoomFull), network()->joinRoomFailCode);
    // The manager shows no alert for a refused join; the caller learns of it through the failure
    // action and joinRoomFailCode.
    EXPECT_FALSE(Alert());
}

TEST_F(ConnectionTest, AConnectFailureRunsTheFailureThenItsAlertSendsThePlayerToLogIn) {
    service->SetAvailable(false);
    Me([&] { network()->JoinRoom("any", Note("joined"), Note("join failed")); });
    ASSERT_TRUE(net.RunUntil([&] { return Alert() != nullptr; }));
    EXPECT_EQ((std::vector<std::string>{"join failed"}), ran) << "the join's failure is the connect failure";
    EXPECT_TRUE(me.tw.log().Contains("Failed to connect to Realtime: ServiceUnavailable"));
    ConfirmAlertDialog* alert = Alert();
    // The title is shown in capitals: the term's text is "Connection failed".
    EXPECT_EQ("CONNECTION FAILED", alert->assignObjects.title->text());
    EXPECT_EQ("No connection", AlertContent());
    EXPECT_EQ("Yes", alert->assignObjects.yesButtonText->text());
    EXPECT_FALSE(Me([&] { return alert->assignObjects.noButton->activeSelf(); }));
    EXPECT_TRUE(network()->onJoinRoomComplete) << "nothing else is undone";
    Me([&] { alert->YesButtonOnClick(); });
    EXPECT_TRUE(RunUntilScene("Login"));
}

TEST_F(ConnectionTest, CreateWhenTheServiceCannotBeReachedShowsOnlyTheAlert) {
    service->SetAvailable(false);
    Me([] { MatchMatchingManager::CreateMatch("", 4); });
    ASSERT_TRUE(net.RunUntil([&] { return Alert() != nullptr; }));
    EXPECT_TRUE(Loading()) << "the creating alert stays beneath";
    // 60 steps are two seconds of game time. The failure alone does not change the scene; that
    // happens only after Yes is pressed.
    net.Step(60);
    EXPECT_EQ("Menu", Scene());
    Me([&] { Alert()->YesButtonOnClick(); });
    EXPECT_TRUE(RunUntilScene("Login"));
}

TEST_F(ConnectionTest, QuickMatchWhenTheServiceCannotBeReachedAlertsAndPlaysOffline) {
    service->SetAvailable(false);
    Me([] {
        // The map is set beforehand, so the scene awaited at the end is known. It is set inside
        // Me, on the device that then starts the match.
        MatchController::currentMapID = "Map_Desert";
        MatchMatchingManager::Instance()->QuickMatch(true, false);
    });
    // The service stays unavailable throughout, so the room entered here can only be the client's
    // own offline one. A failed connection ends the creation of a match at the alert, but a quick
    // match goes on to its map.
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    EXPECT_TRUE(me.client->offlineMode());
    EXPECT_TRUE(me.tw.log().Contains("Failed to connect to Realtime"));
    EXPECT_TRUE(RunUntilScene("Map_Desert"));
}
