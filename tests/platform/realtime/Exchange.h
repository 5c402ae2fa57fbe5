#pragma once

#include "RealtimeTest.h"
#include "platform/json/Bytes.h"

// The two-device road through a room: create, list, join, call, stream, leave, hand over. The same script
// runs over the in-process service and over the network server.
inline void PlayTwoDeviceExchange(Devices& net, Device& a, Device& b) {
    RegisterGameRights(*a.client);
    RegisterGameRights(*b.client);
    rt::View* roomA = a.SceneView(46, {"PlayerJoinedRoom", "Typed"});
    rt::View* roomB = b.SceneView(46, {"PlayerJoinedRoom", "Typed"});
    a.SceneView(123, {"GetRemainingTime"});
    b.SceneView(123, {"GetRemainingTime"});

    // Connect: master server, lobby, then one room list even though it is empty.
    a.Do([&] { return a.client->ConnectUsingSettings(); });
    b.Do([&] { return b.client->ConnectUsingSettings(); });
    ASSERT_TRUE(
        net.RunUntil([&] { return a.recorder->Saw("RoomListUpdate") && b.recorder->Saw("RoomListUpdate"); }));
    EXPECT_EQ((std::vector<std::string>{"ConnectedToMaster", "JoinedLobby", "RoomListUpdate"}),
              a.recorder->events);
    EXPECT_TRUE(b.client->roomList().empty());

    // Create: the creator is in the room at once as its master; the lobby lists the room.
    a.Do([&] { return a.client->CreateRoom("1234", GameRoomOptions(10)); });
    ASSERT_TRUE(
        net.RunUntil([&] { return a.recorder->Saw("JoinedRoom") && b.client->roomList().size() == 1; }));
    EXPECT_TRUE(a.client->isMasterClient());
    const rt::RoomInfo& listed = b.client->roomList()[0];
    EXPECT_EQ("1234", listed.name);
    EXPECT_EQ(1, listed.playerCount);
    EXPECT_EQ("Map_City", listed.properties.at("MapID"));
    EXPECT_EQ("", listed.properties.at("Password"));

    // Join.
    b.Do([&] { return b.client->JoinRoom("1234", ""); });
    ASSERT_TRUE(
        net.RunUntil([&] { return b.recorder->Saw("JoinedRoom") && a.client->room()->players.size() == 2; }));
    EXPECT_FALSE(b.client->isMasterClient());
    EXPECT_EQ(2, b.client->localActor());
    EXPECT_EQ("FreeKilling", b.client->room()->properties.at("GameMode"));
    b.Do([&] { b.client->SetPlayerProperties(2, {{"PlayerID", "p2"}, {"Status", "Playing"}}); });

    // Call to All: the sender runs it at once, the other device in a later frame, with equal bytes.
    json::Bytes record = {0x92, 0xa1, 0x41, 0x80};
    b.Do([&] { roomB->RPC("PlayerJoinedRoom", rt::Target::All, {rt::Value(record)}); });
    EXPECT_EQ((std::vector<std::string>{"PlayerJoinedRoom from 2"}), b.calls);
    ASSERT_TRUE(net.RunUntil([&] { return !a.calls.empty(); }));
    EXPECT_EQ("PlayerJoinedRoom from 2", a.calls[0]);
    ASSERT_EQ(1u, a.lastArgs.size());
    EXPECT_EQ(record, *a.lastArgs[0].Get<json::Bytes>());

    // Typed arguments keep their kinds: ints apart from floats, quaternions, enums, lists.
    enum class EventType { KilledEnemy = 3 };
    rt::Args typed = {rt::Value(int32_t{7}),
                      rt::Value(7.0f),
                      rt::Value("text"),
                      rt::Value(true),
                      rt::Value(engine::Vector3{1, 2, 3}),
                      rt::Value(engine::Quaternion{0, 0.7071f, 0, 0.7071f}),
                      rt::Value::Of(EventType::KilledEnemy),
                      rt::Value::ListOf(std::vector<engine::Vector3>{{1, 0, 0}, {0, 1, 0}}),
                      rt::Value::ListOf(std::vector<std::string>{"killer", "victim"})};
    a.Do([&] { roomA->RPC("Typed", rt::Target::Others, typed); });
    EXPECT_EQ(1u, a.calls.size()) << "Others does not run on the sender";
    ASSERT_TRUE(net.RunUntil([&] { return b.calls.size() == 2; }));
    EXPECT_EQ("Typed from 1", b.calls[1]);
    EXPECT_EQ(typed, b.lastArgs);
    EXPECT_EQ(rt::Value::Kind::Int, b.lastArgs[0].kind());
    EXPECT_EQ(rt::Value::Kind::Float, b.lastArgs[1].kind());
    EventType e{};
    EXPECT_TRUE(b.lastArgs[6].GetEnum(e));
    EXPECT_EQ(EventType::KilledEnemy, e);

    // Networked instantiate: built here at once, owned here; the copy reads the data at its creation.
    engine::GameObject* fighter = a.Do([&] {
        return a.client->Instantiate("Fighter", {5, 0, 5}, engine::Quaternion::identity(), 0,
                                     {rt::Value(record)});
    });
    ASSERT_NE(nullptr, fighter);
    EXPECT_TRUE(a.Probes().at(0)->mineAtCreation);
    ASSERT_TRUE(net.RunUntil([&] { return b.Probes().size() == 1; }));
    Probe* copy = b.Probes()[0];
    EXPECT_FALSE(copy->mineAtCreation);
    ASSERT_EQ(1u, copy->dataAtCreation.size());
    EXPECT_EQ(record, *copy->dataAtCreation[0].Get<json::Bytes>());

    // Stream: the owner writes its position, the copy reads it.
    a.Do([&] { fighter->transform()->set_position({6, 0, 7}); });
    ASSERT_TRUE(net.RunUntil([&] {
        return !copy->received.empty() && copy->received.back() == engine::Vector3{6, 0, 7};
    }));

    // Leave: the leaver is gone at once; the other device hears it with the leaver's properties.
    b.Do([&] { return b.client->LeaveRoom(); });
    ASSERT_TRUE(net.RunUntil([&] {
        return b.recorder->Saw("LeftRoom") && a.recorder->Saw("PlayerLeft 2 PlayerID=p2 Status=Playing");
    }));
    EXPECT_TRUE(b.Probes().empty()) << "copies go with the room";
    ASSERT_TRUE(net.RunUntil([&] { return b.recorder->Count("JoinedLobby") == 2; })) << "back in the lobby";

    // Hand over: the master names the other player; the scene views pass with the role.
    b.Do([&] { return b.client->JoinRoom("1234", ""); });
    ASSERT_TRUE(net.RunUntil([&] { return b.recorder->Count("JoinedRoom") == 2; }));
    ASSERT_TRUE(net.RunUntil([&] { return b.Probes().size() == 1; }))
        << "a late joiner gets the live objects";
    EXPECT_EQ(record, *b.Probes()[0]->dataAtCreation[0].Get<json::Bytes>());
    const int32_t bActor = b.client->localActor();
    ASSERT_TRUE(net.RunUntil([&] { return a.client->FindPlayer(bActor) != nullptr; }));
    EXPECT_TRUE(a.Do([&] { return a.client->SetMasterClient(bActor); }));
    const std::string switched = "MasterSwitched " + std::to_string(bActor);
    ASSERT_TRUE(net.RunUntil([&] { return a.recorder->Saw(switched) && b.recorder->Saw(switched); }));
    EXPECT_TRUE(b.client->isMasterClient());
    EXPECT_TRUE(b.Do([&] { return roomB->isMine(); }));
    EXPECT_FALSE(a.Do([&] { return roomA->isMine(); }));

    // The old master leaves: its objects go on the other device.
    a.Do([&] { return a.client->LeaveRoom(); });
    ASSERT_TRUE(net.RunUntil([&] { return b.recorder->Saw("PlayerLeft 1"); }));
    net.Step(2);
    EXPECT_TRUE(b.Probes().empty());
    EXPECT_TRUE(b.client->isMasterClient());
}
