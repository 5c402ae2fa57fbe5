/*
 * Checks offline mode, in which the client plays the service's part itself: rooms, calls and
 * instantiation work with a null connector. The fixture's device has no service to reach; the last
 * test alone uses a LocalService, to show that the mode cannot be turned on while connected.
 * Creating a room reports inside the call, whereas disconnections and failed connections are
 * reported in a later frame, so those tests look at the events both before and after stepping.
 */
#include "RealtimeTest.h"

namespace {
class OfflineTest : public ::testing::Test {
protected:
    // Must stay declared before d, whose initialiser calls net.Add.
    Devices net;
    // No service at all: offline mode needs none.
    Device& d = net.Add(nullptr);
};
}  // namespace

TEST_F(OfflineTest, CountsAsConnectedAndCreatesItsRoomAtOnceWithThisDeviceAsMaster) {
    d.Do([&] { d.client->set_offlineMode(true); });
    EXPECT_TRUE(d.client->connected());
    EXPECT_FALSE(d.Do([&] { return d.client->ConnectUsingSettings(); })) << "already connected";
    d.Do([&] { return d.client->CreateRoom("offline", GameRoomOptions(10)); });
    // Nothing has been stepped yet, and the list holds no event from the mode switch or the
    // refused connect.
    EXPECT_EQ((std::vector<std::string>{"JoinedRoom"}), d.recorder->events) << "inside the call";
    EXPECT_TRUE(d.client->inRoom());
    EXPECT_TRUE(d.client->isMasterClient());
    EXPECT_EQ("Map_City", d.client->room()->properties.at("MapID"));
}

TEST_F(OfflineTest, AllRunsHereOthersReachesNobodyAndInstantiateWorksLocally) {
    d.Do([&] { d.client->set_offlineMode(true); });
    d.Do([&] { return d.client->CreateRoom("offline", GameRoomOptions(10)); });
    rt::View* view = d.SceneView(123, {"GetRemainingTime", "MatchOver"});
    d.Do([&] {
        view->RPC("GetRemainingTime", rt::Target::All, {rt::Value(int32_t{60})});
        view->RPC("MatchOver", rt::Target::Others, {});
    });
    net.Step(3);
    // MatchOver has a handler here too, so its absence after three frames shows that Others leaves
    // out the sender.
    EXPECT_EQ((std::vector<std::string>{"GetRemainingTime from 1"}), d.calls);

    engine::GameObject* bot = d.Do([&] {
        return d.client->Instantiate("Fighter", {1, 2, 3}, engine::Quaternion::identity(), 0,
                                     {rt::Value("bot")});
    });
    ASSERT_NE(nullptr, bot);
    Probe* probe = d.Probes().at(0);
    // Owner and data were already in place when the object's creation step ran.
    EXPECT_TRUE(probe->mineAtCreation);
    EXPECT_EQ((rt::Args{rt::Value("bot")}), probe->dataAtCreation);
    EXPECT_EQ((engine::Vector3{1, 2, 3}), d.Do([&] { return bot->transform()->position(); }));
}

TEST_F(OfflineTest, DisconnectEndsOfflineModeWithOneEventInALaterFrame) {
    d.Do([&] { d.client->set_offlineMode(true); });
    d.Do([&] { return d.client->CreateRoom("offline", GameRoomOptions(10)); });
    // Removes JoinedRoom, so that the list holds only what Disconnect causes.
    d.recorder->events.clear();
    d.Do([&] { d.client->Disconnect(); });
    EXPECT_TRUE(d.recorder->events.empty());
    net.Step(3);
    EXPECT_EQ((std::vector<std::string>{"Disconnected DisconnectByClient"}), d.recorder->events);
    EXPECT_FALSE(d.client->offlineMode());
    EXPECT_FALSE(d.client->connected());
    EXPECT_FALSE(d.client->inRoom());
}

TEST_F(OfflineTest, ConnectingWithNoServiceFailsOnceInALaterFrame) {
    d.Do([&] { return d.client->ConnectUsingSettings(); });
    EXPECT_TRUE(d.recorder->events.empty());
    net.Step(3);
    EXPECT_EQ(
        (std::vector<std::string>{"FailedToConnect ServiceUnavailable", "Disconnected ServiceUnavailable"}),
        d.recorder->events);
}

TEST(OfflineModeSwitch, IsRefusedWhileConnectedOnline) {
    auto service = rt::LocalService::Make();
    Devices net;
    Device& d = net.Add([service] { return service->Connect(); });
    d.Do([&] { return d.client->ConnectUsingSettings(); });
    ASSERT_TRUE(net.RunUntil([&] { return d.client->connected(); }));
    d.Do([&] { d.client->set_offlineMode(true); });
    EXPECT_FALSE(d.client->offlineMode());
    EXPECT_TRUE(d.tw.log().Contains("offline mode can be turned on only while disconnected"));
}
