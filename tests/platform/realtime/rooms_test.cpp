/*
 * Drives several clients against one in-process LocalService and checks refusal codes, the lobby
 * list, master hand-over, rights, message order, disconnection and injected faults. Connected
 * brings a device to the lobby and empties its event list, Create puts it in a room, and the test
 * then steps net until a condition holds. Actions run through Do, and their effects on other
 * devices appear only after stepping. Actor numbers follow the order of joining, so the creator is
 * 1 and the next to join is 2.
 */
#include "RealtimeTest.h"
#include "platform/realtime/Errors.h"

namespace {

// Devices on one in-process service, connected and in the lobby.
class RoomsTest : public ::testing::Test {
protected:
    std::shared_ptr<rt::LocalService> service = rt::LocalService::Make();
    Devices net;

    // Returns once the device has its first room list. The rights are registered before
    // connecting, and the events are cleared last, so a test starts with an empty list. It returns
    // a reference, so its check is an EXPECT: ASSERT works only in functions that return void.
    Device& Connected(rt::ClientSettings s = {}) {
        // A lambda cannot capture a member by value; through this copy the connector holds the
        // service itself and not the fixture.
        auto svc = service;
        Device& d = net.Add([svc] { return svc->Connect(); }, s);
        RegisterGameRights(*d.client);
        d.Do([&] { return d.client->ConnectUsingSettings(); });
        EXPECT_TRUE(net.RunUntil([&] { return d.recorder->Saw("RoomListUpdate"); }));
        d.recorder->events.clear();
        return d;
    }
    void Create(Device& d, const std::string& name, rt::RoomOptions options) {
        d.Do([&] { return d.client->CreateRoom(name, options); });
        ASSERT_TRUE(net.RunUntil([&] { return d.client->inRoom(); }));
    }
    static std::string Code(rt::ErrorCode c) { return std::to_string(static_cast<int32_t>(c)); }
};

// A networked object that greets the other devices from its creation step, as the fighters send their
// weapon and state when they are made; every copy notes the greetings it hears.
class Greeter : public engine::Component {
    ENGINE_CLASS(Greeter, engine::Component)
public:
    std::vector<std::string> heard;

protected:
    // Runs on the owner's copy and on the others'. The handler is set first on each; only the
    // owner's copy greets, so another device hears exactly one Hello per object.
    void Awake() override {
        rt::View* view = gameObject()->GetComponent<rt::View>();
        view->OnCall("Hello", [this](const rt::Args&, const rt::CallInfo& info) {
            heard.push_back("Hello from " + std::to_string(info.sender));
        });
        if (view->isMine()) view->RPC("Hello", rt::Target::Others, {});
    }
};

}  // namespace

TEST_F(RoomsTest, CallsSentWhileAnObjectIsMadeReachEveryCopy) {
    Device& a = Connected();
    Device& b = Connected();
    for (Device* d : {&a, &b})
        d->tw->resources().RegisterTemplate("Greeter", [](engine::World& w) {
            engine::GameObject* go = w.CreateGameObject("Greeter");
            go->AddComponent<rt::View>();
            go->AddComponent<Greeter>();
            return go;
        });
    Create(a, "r", GameRoomOptions(10));
    b.Do([&] { return b.client->JoinRoom("r", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom() && a.client->room()->players.size() == 2; }));

    a.Do([&] { return a.client->Instantiate("Greeter", {}, {}, 0, {}); });
    // Looks again on each use, since b has no copy until the creation message arrives, and null
    // means not yet.
    auto copy = [&]() -> Greeter* {
        return b.Do([&]() -> Greeter* { return b.tw->FindObjectOfType<Greeter>(); });
    };
    ASSERT_TRUE(net.RunUntil([&] { return copy() && !copy()->heard.empty(); }, 60));
    EXPECT_EQ(std::vector<std::string>{"Hello from 1"}, copy()->heard);
    EXPECT_FALSE(service->LogContains("dropped"));
}

TEST_F(RoomsTest, RefusalsCarryTheServiceCodes) {
    Device& a = Connected();
    Device& b = Connected();
    Device& c = Connected();
    // Room for two: a takes one place here and b the other later, which makes c the one too many.
    Create(a, "1234", GameRoomOptions(2, "secret"));
    rt::RoomOptions closed = GameRoomOptions(4);
    closed.isOpen = false;
    Create(c, "closed", closed);

    struct Case {
        std::string room, password, event;
    };
    // b stays in the lobby through all of these, so each refusal can be followed by another
    // attempt. An empty password for a locked room counts as a wrong one.
    const Case cases[] = {
        {"nope", "", "JoinRoomFailed " + Code(rt::ErrorCode::RoomNotFound)},
        {"1234", "guess", "JoinRoomFailed " + Code(rt::ErrorCode::WrongPassword)},
        {"1234", "", "JoinRoomFailed " + Code(rt::ErrorCode::WrongPassword)},
        {"closed", "", "JoinRoomFailed " + Code(rt::ErrorCode::RoomClosed)},
    };
    for (const Case& k : cases) {
        b.recorder->events.clear();
        b.Do([&] { return b.client->JoinRoom(k.room, k.password); });
        ASSERT_TRUE(net.RunUntil([&] { return !b.recorder->RoomEvents().empty(); })) << k.room;
        EXPECT_EQ((std::vector<std::string>{k.event}), b.recorder->RoomEvents())
            << k.room << " / " << k.password;
        EXPECT_FALSE(b.client->inRoom());
    }

    // A taken name.
    b.recorder->events.clear();
    b.Do([&] { return b.client->CreateRoom("1234", GameRoomOptions(10)); });
    ASSERT_TRUE(net.RunUntil([&] { return !b.recorder->RoomEvents().empty(); }));
    EXPECT_EQ("CreateRoomFailed " + Code(rt::ErrorCode::NameTaken), b.recorder->RoomEvents()[0]);

    // The right password, then a full room.
    b.Do([&] { return b.client->JoinRoom("1234", "secret"); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom(); }));
    // c still sits in its own room, so it goes back to the lobby before asking for another.
    c.Do([&] { return c.client->LeaveRoom(); });
    ASSERT_TRUE(net.RunUntil([&] { return c.recorder->Saw("JoinedLobby"); }));
    c.recorder->events.clear();
    c.Do([&] { return c.client->JoinRoom("1234", "secret"); });
    ASSERT_TRUE(net.RunUntil([&] { return !c.recorder->RoomEvents().empty(); }));
    EXPECT_EQ("JoinRoomFailed " + Code(rt::ErrorCode::RoomFull), c.recorder->RoomEvents()[0]);
}

TEST_F(RoomsTest, TheLobbyShowsALockMarkNeverThePassword) {
    Device& a = Connected();
    Device& b = Connected();
    Device& watcher = Connected();
    Create(a, "locked", GameRoomOptions(10, "secret"));
    Create(b, "open", GameRoomOptions(10));
    ASSERT_TRUE(net.RunUntil([&] { return watcher.client->roomList().size() == 2; }));
    // A set password shows as a star and none as an empty text; the indexes rely on locked being
    // listed before open.
    EXPECT_EQ("*", watcher.client->roomList()[0].properties.at("Password"));
    EXPECT_EQ("", watcher.client->roomList()[1].properties.at("Password"));
    // Reads the service's own list and looks through every property, so a password under another
    // key would be found too.
    for (const rt::RoomInfo& r : service->LobbyList("1"))
        for (const auto& [k, v] : r.properties) EXPECT_NE("secret", v) << k;

    // The list follows the rooms: a join counts, an emptied room goes.
    watcher.Do([&] { return watcher.client->JoinRoom("locked", "secret"); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom() && watcher.client->inRoom(); }));
    a.Do([&] { return a.client->LeaveRoom(); });
    ASSERT_TRUE(net.RunUntil([&] { return a.client->roomList().size() == 2; }));
    EXPECT_EQ(1, a.client->roomList()[0].playerCount);
    // b was alone in open, so its leaving empties that room and only locked remains.
    b.Do([&] { return b.client->LeaveRoom(); });
    ASSERT_TRUE(net.RunUntil([&] { return a.client->roomList().size() == 1 && b.client->inLobby(); }));
    EXPECT_EQ("locked", a.client->roomList()[0].name);
}

TEST_F(RoomsTest, AMasterWhoLeavesHandsTheRoleToTheNextPlayer) {
    Device& a = Connected();
    Device& b = Connected();
    Device& c = Connected();
    Create(a, "r", GameRoomOptions(10));
    for (Device* d : {&b, &c}) {
        // Joining one at a time fixes the numbers: b is 2 and c is 3.
        d->Do([&] { return d->client->JoinRoom("r", ""); });
        ASSERT_TRUE(net.RunUntil([&] { return d->client->inRoom(); }));
    }
    ASSERT_TRUE(net.RunUntil([&] { return a.client->room()->players.size() == 3; }));
    a.Do([&] { a.client->SetPlayerProperties(1, {{"PlayerID", "p1"}}); });
    // Gives the property time to reach the others, as PlayerLeft must still carry it after the
    // player has gone.
    net.Step(4);
    a.Do([&] { return a.client->LeaveRoom(); });
    ASSERT_TRUE(net.RunUntil(
        [&] { return b.recorder->Saw("MasterSwitched 2") && c.recorder->Saw("MasterSwitched 2"); }));
    EXPECT_EQ((std::vector<std::string>{"JoinedRoom", "PlayerLeft 1 PlayerID=p1", "MasterSwitched 2"}),
              c.recorder->RoomEvents());
    EXPECT_TRUE(b.client->isMasterClient());
    EXPECT_FALSE(c.client->isMasterClient());
}

TEST_F(RoomsTest, TheServiceDropsWhatASenderMayNotSendWithALogLine) {
    Device& a = Connected();
    Device& b = Connected();
    Create(a, "r", GameRoomOptions(10));
    b.Do([&] { return b.client->JoinRoom("r", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom() && a.client->room()->players.size() == 2; }));
    a.Do([&] { return a.client->Instantiate("Fighter", {}, {}, 0, {}); });
    ASSERT_TRUE(net.RunUntil([&] { return b.Probes().size() == 1; }));
    // The first object of actor 1: with 1000 ids per actor this is view 1001, the number in the
    // log lines below.
    const int32_t fighter = 1 * rt::kViewIdsPerActor + 1;

    // A hostile peer speaks straight to the service, past its client's own checks.
    std::unique_ptr<rt::Link> raw = service->Connect();
    std::vector<rt::LinkEvent> ignored;
    raw->Poll(ignored);
    raw->Send(rt::msg::Hello{"1"});
    raw->Send(rt::msg::JoinRoom{"r", ""});
    raw->Send(rt::msg::Call{fighter, "doShoot", rt::Target::Others, {}});
    raw->Send(rt::msg::Stream{fighter, {rt::Value(engine::Vector3{9, 9, 9})}});
    raw->Send(rt::msg::SetPlayerProperties{{1, {{"Status", "LostFocus"}}}});
    raw->Send(rt::msg::SetMaster{3});
    raw->Send(rt::msg::Call{fighter, "Dead", rt::Target::Others, {rt::Value("x")}});
    raw->Send(rt::msg::Call{123, "GetRemainingTime", rt::Target::Others, {rt::Value(int32_t{5})}});

    // The log is read with no step in between, since a LocalService judges a message within Send.
    EXPECT_TRUE(service->LogContains("dropped call \"doShoot\" on view 1001 from actor 3"));
    EXPECT_TRUE(service->LogContains("dropped a stream write on view 1001 from actor 3"));
    EXPECT_TRUE(service->LogContains("dropped a write of actor 1's properties from actor 3"));
    EXPECT_TRUE(service->LogContains("dropped a master hand-over from actor 3"));
    a.SceneView(123, {"GetRemainingTime"});
    // a has not been stepped since the raw messages were sent, so these handlers are in place
    // before the calls reach it. doShoot gets one as well, so that a call let through by mistake
    // would be recorded.
    a.Do([&] {
        engine::GameObject* go = a.tw->FindObjectsOfType<Probe>()[0]->gameObject();
        go->GetComponent<rt::View>()->OnCall("Dead", [&a](const rt::Args&, const rt::CallInfo& i) {
            a.calls.push_back("Dead from " + std::to_string(i.sender));
        });
        go->GetComponent<rt::View>()->OnCall(
            "doShoot", [&a](const rt::Args&, const rt::CallInfo&) { a.calls.push_back("doShoot"); });
    });
    ASSERT_TRUE(net.RunUntil([&] { return a.calls.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"Dead from 3", "GetRemainingTime from 3"}), a.calls)
        << "any member may send \"Dead\" and the calls of the scene views";
    EXPECT_EQ("", a.client->FindPlayer(1)->properties.count("Status") ? "written" : "");
    EXPECT_TRUE(a.client->isMasterClient());

    // The device's own client refuses the same before sending.
    b.Do([&] {
        rt::View* view = b.tw->FindObjectsOfType<rt::View>().back();
        view->RPC("doShoot", rt::Target::All, {});
    });
    EXPECT_TRUE(b.tw.log().Contains("only the view's owner may send it"));
}

TEST_F(RoomsTest, ACallToAnUnknownViewIsLoggedAndDropped) {
    Device& a = Connected();
    Device& b = Connected();
    Create(a, "r", GameRoomOptions(10));
    b.Do([&] { return b.client->JoinRoom("r", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom(); }));
    rt::View* onlyOnA = a.SceneView(124, {"AddEvent"});
    a.Do([&] { onlyOnA->RPC("AddEvent", rt::Target::Others, {}); });
    ASSERT_TRUE(
        net.RunUntil([&] { return b.tw.log().Contains("call \"AddEvent\" to unknown view 124 dropped"); }));
}

TEST_F(RoomsTest, MessagesWaitDuringASceneLoadAndComeInOrderAfterIt) {
    Device& a = Connected();
    Device& b = Connected();
    Create(a, "r", GameRoomOptions(10));
    rt::View* viewA = a.SceneView(123, {"Tick"});
    b.Do([&] { return b.client->JoinRoom("r", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom() && a.client->room()->players.size() == 2; }));
    // An empty scene to begin the load with; it is registered again below, before the load
    // finishes, with the view in it.
    b.tw->resources().RegisterScene("Map_City", [](engine::World&) {});

    b.Do([&] {
        // Pausing comes before the load, so that no message is handled between the two.
        b.client->PauseForSceneLoad();
        b.tw->LoadSceneAsync("Map_City");
    });
    for (int i = 1; i <= 3; ++i)
        a.Do([&] { viewA->RPC("Tick", rt::Target::Others, {rt::Value(int32_t{i})}); });
    a.Do([&] { return a.client->SetMasterClient(2); });
    net.Step(1);
    // The view only exists in the new scene: it is made in the creation steps of the scene.
    b.tw->resources().RegisterScene("Map_City", [&b](engine::World&) { b.SceneView(123, {"Tick"}); });
    std::vector<int> ticks;
    bool heldWhileLoading = true;
    // The condition also keeps watch: on each check before the new scene is active, b must have
    // handled neither a Tick nor the master change, and one slip keeps the flag false.
    ASSERT_TRUE(net.RunUntil([&] {
        if (b.tw->activeSceneName() != "Map_City")
            heldWhileLoading = heldWhileLoading && b.calls.empty() && !b.recorder->Saw("MasterSwitched 2");
        return b.calls.size() == 3;
    }));
    EXPECT_TRUE(heldWhileLoading);
    EXPECT_EQ((std::vector<std::string>{"Tick from 1", "Tick from 1", "Tick from 1"}), b.calls);
    // The three entries look alike, so the last argument tells the order: 3 was sent last.
    EXPECT_EQ(3, *b.lastArgs[0].Get<int32_t>()) << "in order";
    EXPECT_TRUE(b.recorder->Saw("MasterSwitched 2"));
    // The test never restarts the queue itself; the end of the load does.
    EXPECT_TRUE(b.client->isMessageQueueRunning());
}

TEST_F(RoomsTest, EveryDisconnectRequestEndsInOneDisconnectedEventInALaterFrame) {
    Device& a = Connected();
    Create(a, "r", GameRoomOptions(10));
    a.recorder->events.clear();
    // Both requests fall in one frame and must share one event. connected() turns false at once,
    // while the event waits for a later frame.
    a.Do([&] {
        a.client->Disconnect();
        a.client->Disconnect();
    });
    EXPECT_TRUE(a.recorder->events.empty());
    EXPECT_FALSE(a.client->connected());
    net.Step(5);
    EXPECT_EQ((std::vector<std::string>{"Disconnected DisconnectByClient"}), a.recorder->events);
    EXPECT_EQ(0u, service->roomCount()) << "the leaver is gone at once";

    // While disconnected too.
    a.Do([&] { a.client->Disconnect(); });
    net.Step(2);
    EXPECT_EQ(2, a.recorder->Count("Disconnected DisconnectByClient"));
}

TEST_F(RoomsTest, TheFaultPlanRefusesDropsDelaysOrLosesAnOperation) {
    using Fault = rt::Client::Fault;
    struct Case {
        std::string operation;
        Fault fault;
        std::vector<std::string> events;
    };
    // A refused or dropped Hello gives a failed connection followed by a disconnection. For
    // CreateRoom a refusal reports only the failed creation, a drop ends the connection with no
    // creation failure, and Never brings no event at all.
    const std::vector<Case> cases = {
        {"Hello", Fault::Refuse(), {"FailedToConnect ServiceUnavailable", "Disconnected ServiceUnavailable"}},
        {"Hello", Fault::Drop(), {"FailedToConnect ConnectionLost", "Disconnected ConnectionLost"}},
        {"CreateRoom",
         Fault::Refuse(rt::ErrorCode::ServiceUnavailable),
         {"CreateRoomFailed " + Code(rt::ErrorCode::ServiceUnavailable)}},
        {"CreateRoom", Fault::Drop(), {"Disconnected ConnectionLost"}},
        {"CreateRoom", Fault::Never(), {}},
    };
    for (const Case& k : cases) {
        auto svc = service;
        Device& d = net.Add([svc] { return svc->Connect(); });
        d.client->SetFault(k.operation, k.fault);
        d.Do([&] { return d.client->ConnectUsingSettings(); });
        if (k.operation != "Hello") {
            ASSERT_TRUE(net.RunUntil([&] { return d.recorder->Saw("RoomListUpdate"); }));
            d.recorder->events.clear();
            d.Do([&] {
                return d.client->CreateRoom("f" + std::to_string(net.all.size()), GameRoomOptions(4));
            });
        }
        // One second at 30 steps to the second, time for an unexpected extra event to show up in
        // the exact comparison.
        net.Step(30);
        EXPECT_EQ(k.events, d.recorder->events) << k.operation;
    }

    // Delay: the creation arrives that much later, and what follows waits behind it.
    Device& d = Connected(rt::ClientSettings{"1", 0.0f, 0, 15});
    d.client->SetFault("CreateRoom", Fault::Delay(1.0f));
    d.Do([&] { return d.client->CreateRoom("late", GameRoomOptions(4)); });
    // 25 steps are about 0.83 s, short of the one second of delay; the room has to come soon
    // after.
    net.Step(25);
    EXPECT_FALSE(d.client->inRoom());
    EXPECT_TRUE(net.RunUntil([&] { return d.client->inRoom(); }, 15));
}

TEST_F(RoomsTest, LatencyIsCountedInTheWorldsRealTime) {
    Device& a = Connected(rt::ClientSettings{"1", 0.5f, 0, 15});
    a.Do([&] { a.tw->time().timeScale = 0; });  // a paused game still hears from the service
    a.Do([&] { return a.client->CreateRoom("r", GameRoomOptions(4)); });
    // 14 steps are about 0.47 s, just short of the half second of latency. With timeScale at 0 the
    // game's own scaled time would never get there.
    net.Step(14);
    EXPECT_FALSE(a.client->inRoom());
    EXPECT_TRUE(net.RunUntil([&] { return a.client->inRoom(); }, 4));
}

TEST_F(RoomsTest, ARoomAskedForWithoutANameGetsOneOfTheServices) {
    Device& a = Connected();
    Device& b = Connected();
    // The service counts up from Room1, and each test has a fresh service, so the names are
    // predictable.
    Create(a, "", GameRoomOptions(4));
    Create(b, "", GameRoomOptions(4));
    EXPECT_EQ("Room1", a.client->room()->name);
    EXPECT_EQ("Room2", b.client->room()->name);
}

TEST_F(RoomsTest, TheOwnerWritesItsStreamAtTheStreamRate) {
    Device& a = Connected();
    Device& b = Connected();
    Create(a, "r", GameRoomOptions(4));
    b.Do([&] { return b.client->JoinRoom("r", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return b.client->inRoom() && a.client->room()->players.size() == 2; }));
    a.Do([&] { return a.client->Instantiate("Fighter", {}, {}, 0, {}); });
    // Counting begins only after the first read, so the time to create the object is not part of
    // the measure.
    ASSERT_TRUE(net.RunUntil([&] { return !b.Probes().empty() && !b.Probes()[0]->received.empty(); }));
    const size_t before = b.Probes()[0]->received.size();
    net.Step(60);  // two seconds
    const size_t reads = b.Probes()[0]->received.size() - before;
    // Two seconds at 15 writes a second make 30 reads; one more or fewer allows for where the
    // window falls.
    EXPECT_GE(reads, 29u);
    EXPECT_LE(reads, 31u);
    EXPECT_TRUE(a.Probes()[0]->received.empty()) << "the owner only writes";
}
