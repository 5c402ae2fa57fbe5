// Matchmaking against a scripted lobby over the in-process service: quick match and its offline fallback,
// creation, join by match id and who runs bots.
#include "RoomsTest.h"

using Mode = MatchController::GameMode;

namespace {

class QuickMatchTest : public RoomsTest {
protected:
    // Map and mode are values of each device, so they are set while this test's device is the
    // current one. The choice has to be made before Quick starts the search with it.
    void Choose(const std::string& map, Mode mode) {
        Me([&] {
            MatchController::currentMapID = map;
            MatchController::currentGameMode = mode;
        });
    }
    void Quick(bool offline = false) {
        Me([&] { MatchMatchingManager::Instance()->QuickMatch(true, offline); });
    }
};

}  // namespace

TEST_F(QuickMatchTest, JoinsTheFirstFittingRoomAndAdoptsItsMapAndMode) {
    // Each of the first four rooms has one reason to be passed over: a password, no free place, or
    // one of the two spellings of a finished match. The last has 9 of 10 places taken and still
    // fits. With map and mode both Random, nothing else narrows the choice.
    List({.name = "locked", .map = "Map_City", .password = "pw"});
    List({.name = "full", .map = "Map_City", .current = 10, .max = 10});
    List({.name = "over", .map = "Map_City", .status = "Over"});
    List({.name = "matchover", .map = "Map_City", .status = "MatchOver"});
    Device& fitting = List({.name = "open", .map = "Map_Desert", .mode = "2", .current = 9, .max = 10});
    Choose("Random", Mode::Random);
    Quick();
    ASSERT_TRUE(Loading());
    net.Step(25);  // under a second: still waiting, nothing asked
    EXPECT_FALSE(me.client->connected() || me.client->connecting());

    ASSERT_TRUE(RunUntilScene("Map_Desert"));
    EXPECT_EQ("open", me.client->room()->name);
    // The device started with Random for both values. After the join they are those of the room,
    // so the match runs on what the host chose.
    EXPECT_EQ("Map_Desert", Local(MatchController::currentMapID));
    EXPECT_EQ(Mode::TeamDeathmatch, Local(MatchController::currentGameMode)) << "a mode given by its number";
    EXPECT_FALSE(Local(MatchController::useAI)) << "a joiner is not the master";
    EXPECT_TRUE(Local(MatchController::isCreateAIFromStartMatch));
    EXPECT_EQ(Master::GameMode::Classic, Local(Master::currentGameMode));
    EXPECT_EQ("open", Me([] { return RoomManager::Instance()->roomProperties.RoomName; }));
    EXPECT_TRUE(me.tw.log().Contains("mapTitleName||")) << "no term: the map's name is the title";

    // The room learns who came: the announcement and the two player properties.
    ASSERT_TRUE(net.RunUntil([&] { return !fitting.calls.empty(); }));
    EXPECT_EQ("PlayerJoinedRoom from " + std::to_string(me.client->localActor()), fitting.calls.at(0));
    // The announcement carries the joiner's character as bytes. Decoding them on the host's side
    // shows that they can be read back there.
    auto joined = RealtimeConventions::ByteArrayToCharacter(*fitting.lastArgs.at(0).Get<json::Bytes>());
    ASSERT_TRUE(joined);
    EXPECT_EQ("me-1", joined->ID);
    // The properties are read from the host's copy of the player, so they have travelled through
    // the service and are not just set on the joiner.
    const rt::Player* seen = fitting.client->FindPlayer(me.client->localActor());
    ASSERT_TRUE(seen);
    EXPECT_EQ((rt::Properties{{"PlayerID", "me-1"}, {"Status", "Playing"}}), seen->properties);
}

TEST_F(QuickMatchTest, TheChoiceOfMapAndModeDecidesWhichRoomFits) {
    // No room matches on both counts by chance: the two free rooms differ in map and in mode, and
    // the third is full.
    List({.name = "city-free", .map = "Map_City", .mode = "FreeKilling"});
    List({.name = "desert-team", .map = "Map_Desert", .mode = "TeamDeathmatch"});
    List({.name = "forest-free", .map = "Map_Forest", .mode = "FreeKilling", .current = 10, .max = 10});
    struct Case {
        std::string map;
        Mode mode;
        std::string room;  // "": offline
    };
    // The second case passes over city-free because of its mode. The third finds its map only with
    // the other mode and its mode only on other maps, so it ends offline. In the fourth the one
    // room on that map has 10 of 10.
    const Case cases[] = {
        {"Map_City", Mode::Random, "city-free"},
        {"Random", Mode::TeamDeathmatch, "desert-team"},
        {"Map_Desert", Mode::FreeKilling, ""},
        {"Map_Forest", Mode::Random, ""},  // full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map + " " + std::string(MatchController::GameModeName(c.mode)));
        // Each case gets a new device, so no room, connection or chosen map is left from the case
        // before.
        Device& player = net.Add([s = service] { return s->Connect(); });
        player.Do([&] {
            MatchController::currentMapID = c.map;
            MatchController::currentGameMode = c.mode;
            // The match loads the scene of its map once a room is entered, so the three names need
            // a scene, even an empty one.
            for (const char* map : {"Map_City", "Map_Desert", "Map_Forest"})
                player.tw->resources().RegisterScene(map, [](engine::World&) {});
            RoomManager::Instance();
            MatchMatchingManager::Instance()->QuickMatch(false, false);
        });
        ASSERT_TRUE(net.RunUntil([&] { return player.client->inRoom(); }));
        // An empty room name in the table stands for offline play, so the two sides have to agree
        // in every case.
        EXPECT_EQ(c.room.empty(), player.client->offlineMode());
        if (!c.room.empty()) {
            EXPECT_EQ(c.room, player.client->room()->name);
        }
    }
}

TEST_F(QuickMatchTest, WithNothingFittingPlaysOfflineInAFullRoomOfItsOwn) {
    // Both listed rooms have the right map. The password rules out one and the full count the
    // other, which leaves the offline fallback.
    List({.name = "locked", .map = "Map_Forest", .password = "pw"});
    List({.name = "full", .map = "Map_Forest", .current = 10, .max = 10});
    Choose("Map_Forest", Mode::FreeKilling);
    Quick();
    ASSERT_TRUE(RunUntilScene("Map_Forest"));
    EXPECT_TRUE(me.client->offlineMode());
    EXPECT_TRUE(me.client->isMasterClient());
    // The count is the full 10 though one player is in the room, so by its numbers the room has no
    // place left.
    EXPECT_EQ("10", Property("CurrentPlayers"));
    EXPECT_EQ(Property("MaxPlayers"), Property("CurrentPlayers"));
    EXPECT_EQ("Map_Forest", Property("MapID"));
    EXPECT_TRUE(Local(MatchController::useAI));
    EXPECT_TRUE(Local(MatchController::isCreateAIFromStartMatch));
    EXPECT_FALSE(Me([] { return bool(RealtimeNetworkManager::Instance()->onDisconnectedFromRealtime); }))
        << "a later disconnection does not play offline again";
    // The two are the rooms listed above. The offline room would have made three.
    EXPECT_EQ(2u, service->roomCount()) << "no other client ever sees the offline room";
}

TEST_F(QuickMatchTest, TheTutorialsOfflineMatchHasNoCancelAndDrawsAMapForRandom) {
    Choose("Random", Mode::FreeKilling);
    Quick(true);
    LoadingAlertDialog* loading = Loading();
    ASSERT_TRUE(loading);
    // The button is still part of the dialog but switched off, so the test looks it up and asks
    // for its active state.
    EXPECT_FALSE(Me([&] {
        return Extension::GetChildByName(loading->gameObject(), "CancelButton", true)->activeSelf();
    }));
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    EXPECT_TRUE(me.client->offlineMode());
    // The draw replaces Random in the device's own value before the room is made, so the value,
    // the room's MapID and the loaded scene have to name the same map.
    const std::string map = Local(MatchController::currentMapID);
    EXPECT_NE("Random", map);
    EXPECT_EQ(map, Property("MapID"));
    EXPECT_EQ("FreeKilling", Property("GameMode"));
    EXPECT_TRUE(RunUntilScene(map));
}

TEST_F(QuickMatchTest, ALeftoverOfflineModeStillEndsInAMatch) {
    // Offline mode is set before the search, as if left from an earlier match.
    Me([&] { me.client->set_offlineMode(true); });
    List({.name = "open", .map = "Map_City"});
    Choose("Map_City", Mode::Random);
    Quick();
    // The search runs over the offline client's empty list; the disconnect that follows still reports.
    ASSERT_TRUE(RunUntilScene("Map_City"));
    // Which room it is stays open here. The test asks just that the player ends in one, with the
    // chosen map loaded.
    EXPECT_TRUE(me.client->inRoom());
}

TEST_F(QuickMatchTest, ACancelDuringTheWaitDoesNotStopTheSearch) {
    List({.name = "open", .map = "Map_City"});
    Choose("Map_City", Mode::Random);
    Quick();
    // The dialog closes before the network takes another step, so while the search is still
    // waiting and has not connected. The room is joined all the same.
    Me([] { DialogController::CloseLoadingAlertDialog(); });
    ASSERT_TRUE(RunUntilScene("Map_City"));
    EXPECT_EQ("open", me.client->room()->name);
}

TEST_F(QuickMatchTest, MessagesThatArriveDuringTheSceneLoadWaitForTheMapScene) {
    Device& host = List({.name = "open", .map = "Map_Desert"});
    std::vector<std::string> handled;
    Me([&] {
        // The view is created by the scene itself, so until the scene has loaded nothing on this
        // device can take the host's calls.
        me.tw->resources().RegisterScene("Map_Desert", [&handled](engine::World& w) {
            rt::View* view = w.CreateGameObject("MatchController")->AddComponent<rt::View>();
            // A call finds its view by id, so this one needs the same id as the host's view that
            // sends below.
            view->set_viewID(RealtimeConventions::kMatchControllerViewID);
            for (const char* m : {"GetRemainingTime", "MatchOver"})
                view->OnCall(m,
                             [&handled, m](const rt::Args&, const rt::CallInfo&) { handled.push_back(m); });
        });
    });
    Choose("Random", Mode::Random);
    Quick();
    // This is the gap the test needs: the client is in the room and its message queue is stopped
    // for the scene load. Calls sent now have to be kept until the queue runs again.
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom() && !me.client->isMessageQueueRunning(); }));
    rt::View* hostView = host.SceneView(123, {});
    host.Do([&] {
        hostView->RPC("GetRemainingTime", rt::Target::Others, {rt::Value(int32_t{90})});
        hostView->RPC("MatchOver", rt::Target::Others, {});
    });
    ASSERT_TRUE(RunUntilScene("Map_Desert"));
    ASSERT_TRUE(net.RunUntil([&] { return handled.size() == 2; }));
    // Both calls arrive, in the order they were sent. If they had been handed out during the load,
    // no view would have been there to handle them.
    EXPECT_EQ((std::vector<std::string>{"GetRemainingTime", "MatchOver"}), handled);
}

// Creation.

TEST_F(RoomsTest, ACreatedRoomCarriesExactlyItsSevenPropertiesAndLobbyKeys) {
    // The listed room raises the range of the new room's number by one, which the bounds below
    // count on.
    List({.name = "other"});
    ConnectMe();
    Me([] {
        MatchController::currentMapID = "Random";
        MatchController::currentGameMode = Mode::Random;
        // The limit -1 gives 10 places. A given limit is taken as it is, as the 6 in the next test
        // shows.
        MatchMatchingManager::CreateMatch("", -1);
    });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    const rt::Client::Room& room = *me.client->room();
    const std::string map = Local(MatchController::currentMapID);
    const Mode mode = Local(MatchController::currentGameMode);
    EXPECT_NE("Random", map);
    EXPECT_NE(Mode::Random, mode);
    const int number = std::stoi(room.name);
    EXPECT_GE(number, 1001);  // 1000 to 2999, plus the one room listed
    EXPECT_LE(number, 3000);
    // Random appears neither as map nor as mode: the drawn values are the ones written.
    // CurrentPlayers is 0 although the creator is inside, so it is not the client's own count of
    // players.
    EXPECT_EQ((rt::Properties{{"RoomName", room.name},
                              {"MapID", map},
                              {"GameMode", std::string(MatchController::GameModeName(mode))},
                              {"Status", "Playing"},
                              {"Password", ""},
                              {"MaxPlayers", "10"},
                              {"CurrentPlayers", "0"}}),
              room.properties);
    EXPECT_EQ((std::vector<std::string>{"RoomName", "MapID", "GameMode", "Status", "Password", "MaxPlayers",
                                        "CurrentPlayers"}),
              room.lobbyKeys);
    EXPECT_EQ(10, room.maxPlayers);
    EXPECT_TRUE(room.isVisible);
    EXPECT_EQ(room.name, Me([] { return RoomManager::Instance()->roomProperties.RoomName; }));
    EXPECT_TRUE(RunUntilScene(map));
}

TEST_F(RoomsTest, ATakenRoomNameIsDrawnAgain) {
    ConnectMe();
    // Two refusals and one success make three attempts, and each writes its own log line.
    me.client->SetFault("CreateRoom", rt::Client::Fault::Refuse(rt::ErrorCode::NameTaken).Times(2));
    Me([] { MatchMatchingManager::CreateMatch("", 6); });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    EXPECT_EQ(3u, me.tw.log().Count("Realtime: Creating room..."));
    EXPECT_EQ("6", Property("MaxPlayers"));
    // The name is also stored as a property. After a new draw both have to change together, or the
    // property would still hold the refused name.
    EXPECT_EQ(me.client->room()->name, Property("RoomName"));
}

// Who runs bots.

TEST_F(RoomsTest, TheCreatorRunsBotsOnlyInAPublicRoomAndNeverFromTheStart) {
    struct Case {
        std::string password;
        bool useAI;
    };
    // The same device creates both rooms, the public one first, so the second case also shows that
    // useAI goes back to false.
    for (const Case& c : {Case{"", true}, Case{"secret", false}}) {
        SCOPED_TRACE("password '" + c.password + "'");
        // Nothing connects the device beforehand: CreateMatch does that itself and then creates
        // the room.
        Me([&] { MatchMatchingManager::CreateMatch(c.password, 4); });
        ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
        ASSERT_TRUE(RunUntilScene(Local(MatchController::currentMapID)));
        EXPECT_EQ(c.useAI, Local(MatchController::useAI));
        EXPECT_FALSE(Local(MatchController::isCreateAIFromStartMatch));
        EXPECT_EQ(c.password, Property("Password"));
        // The device leaves the room and returns to the menu, so the second creation starts
        // disconnected and outside a map scene like the first.
        Me([&] { me.client->Disconnect(); });
        ASSERT_TRUE(net.RunUntil([&] { return !me.client->connected(); }));
        Me([&] { me.tw->LoadScene("Menu"); });
        net.Step();
    }
}

// A private match: its password reaches the room but no log line, on the creator's device, the joiner's or
// the service's.
TEST_F(RoomsTest, APrivateMatchNeverLogsItsPassword) {
    // The text is unusual enough not to turn up in a log by chance, so a hit would mean the
    // password itself.
    const std::string password = "pw-7f3q";
    Me([&] { MatchMatchingManager::CreateMatch(password, 4); });
    ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
    ASSERT_TRUE(RunUntilScene(Local(MatchController::currentMapID)));
    const std::string room = Property("RoomName");
    Device& other = net.Add([s = service] { return s->Connect(); });
    Prepare(other, "other-2", "Other");
    // The console keeps a limited number of lines. The larger limit stops early ones from dropping
    // out before the search for the password.
    other.tw->console().capacity = 100000;
    other.Do([&] { MatchMatchingManager::JoinMatch(room, password); });
    ASSERT_TRUE(net.RunUntil([&] { return other.client->inRoom(); }));
    net.Step(5);
    // The password did reach the room, so its absence from the logs is not just because it was
    // never sent.
    EXPECT_EQ(password, Property("Password"));
    // The masked form shows that the line about the room was written, with the password replaced.
    EXPECT_TRUE(other.tw.log().Contains("Password=***"));
    for (Device* d : {&me, &other}) EXPECT_FALSE(d->tw.log().Contains(password));
    EXPECT_FALSE(service->LogContains(password));
}

// Join by match id.

TEST_F(RoomsTest, JoinByMatchIDGivesEachCodeWithItsAlert) {
    List({.name = "1500", .map = "Map_Desert", .mode = "TeamDeathmatch"});
    List({.name = "1600", .map = "Map_City", .password = "secret"});
    List({.name = "1700", .password = "secret", .current = 10, .max = 10});
    List({.name = "1800", .serviceLimit = 1});  // the service's limit is reached though the count is not
    struct Case {
        std::string id, password;
        bool connectedBefore;
        std::string alert;  // "": joined
    };
    // The cases fix the order of the checks: the match id, then the password, then the free
    // places, and last the service's own answer. So 1700 with a wrong password reports the
    // password though the room is full, and 1800 passes the checks on the listed values before it
    // is refused. A public room has an empty password, which "x" does not equal.
    const Case cases[] = {
        {"9999", "", false, "No such match"},
        {"1600", "wrong", false, "Wrong password"},
        {"1600", "", true, "Wrong password"},
        {"1500", "x", true, "Wrong password"},  // a public room with a password typed
        {"1700", "secret", false, "Room full"},
        {"1700", "wrong", false, "Wrong password"},  // a full room tells a wrong password first
        {"1800", "", true, "Refused"},
        {"1600", "secret", true, ""},
        {"1500", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + "/" + c.password);
        if (c.connectedBefore) ConnectMe();
        Me([&] { MatchMatchingManager::JoinMatch(c.id, c.password); });
        if (c.alert.empty()) {
            ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
            EXPECT_EQ(c.id, me.client->room()->name);
            EXPECT_EQ(Property("MapID"), Local(MatchController::currentMapID));
            // A joiner runs no bots. The start flag is false too, while a quick match sets it to
            // true.
            EXPECT_FALSE(Local(MatchController::useAI));
            EXPECT_FALSE(Local(MatchController::isCreateAIFromStartMatch));
            ASSERT_TRUE(RunUntilScene(Local(MatchController::currentMapID)));
            // PlayerID is a property of the player and must not end up among those of the room.
            EXPECT_EQ(me.client->room()->properties.count("PlayerID"), 0u);
            Me([&] { me.client->Disconnect(); });
            Me([&] { me.tw->LoadScene("Menu"); });
        } else {
            ASSERT_TRUE(net.RunUntil([&] { return Alert() != nullptr; }));
            EXPECT_EQ(c.alert, AlertContent());
            EXPECT_EQ("CAN NOT JOIN", Alert()->assignObjects.title->text());
            EXPECT_EQ("OK", Alert()->assignObjects.yesButtonText->text());
            EXPECT_FALSE(Me([&] { return Alert()->assignObjects.noButton->activeSelf(); }));
            EXPECT_FALSE(Loading()) << "the loading alert closes first";
            // The steps give a disconnection time to finish before the connection is checked.
            net.Step(3);
            // Only a join that connected for itself disconnects again.
            EXPECT_EQ(c.connectedBefore, me.client->connected());
            EXPECT_FALSE(me.client->inRoom());
            Me([&] { Alert()->YesButtonOnClick(); });
            // A join that made its own connection has already closed it here. For the others this
            // call does it, so each case begins disconnected.
            Me([&] { me.client->Disconnect(); });
        }
        // The next case waits for an alert to appear, so the old one must be gone first or it
        // would be taken for the new answer.
        ASSERT_TRUE(net.RunUntil([&] { return !me.client->connected() && Alert() == nullptr; }));
        net.Step(2);
    }
}

TEST_F(RoomsTest, JoinByMatchIDWithNoRoomListedIsCodeOne) {
    // No room is listed here, so the lobby's list is empty. The player sees the same alert as for
    // an unknown id in a filled list.
    Me([&] { MatchMatchingManager::JoinMatch("1500", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return Alert() != nullptr; }));
    EXPECT_EQ("No such match", AlertContent());
}

TEST_F(RoomsTest, AMapWithATermShowsItAsTheLoadingTitle) {
    Me([] {
        MatchController::currentMapID = "Map_City";
        MatchController::currentGameMode = Mode::TeamDeathmatch;
        // StartMatch is called directly, without a room, so the test covers just the loading
        // screen and the message queue.
        MatchMatchingManager::StartMatch(false, false);
    });
    // The queue is already stopped when StartMatch returns, before the scene begins to load over
    // the next steps.
    EXPECT_FALSE(me.client->isMessageQueueRunning());
    EXPECT_TRUE(me.tw.log().Contains("mapTitleName|City Streets|"));
    // The loading screen has to be read before the map scene is reached, while it is still on
    // show.
    LoadScene* screen = Me([&] { return me.tw->FindObjectOfType<LoadScene>(); });
    ASSERT_TRUE(screen);
    EXPECT_EQ("City Streets", screen->title->text());
    EXPECT_EQ("Two teams", screen->description->text());
    EXPECT_TRUE(RunUntilScene("Map_City"));
    EXPECT_TRUE(me.client->isMessageQueueRunning()) << "the client runs again once the scene has loaded";
}
