#pragma once

#include <memory>

#include "platform/realtime/RealtimeTest.h"

// Two devices over the in-process service; MeetInARoom connects both and puts them in one room, which the
// first creates and the second joins.
class TwoDevicesInARoom : public ::testing::Test {
protected:
    std::shared_ptr<rt::LocalService> service = rt::LocalService::Make();
    Devices net;
    Device& master = net.Add([s = service] { return s->Connect(); });
    Device& other = net.Add([s = service] { return s->Connect(); });

    void MeetInARoom() {
        for (Device* d : {&master, &other}) d->Do([&] { return d->client->ConnectUsingSettings(); });
        ASSERT_TRUE(net.RunUntil([&] { return master.client->connected() && other.client->connected(); }));
        master.Do([&] { return master.client->CreateRoom("1234", GameRoomOptions(4)); });
        ASSERT_TRUE(net.RunUntil([&] { return master.client->inRoom(); }));
        other.Do([&] { return other.client->JoinRoom("1234"); });
        ASSERT_TRUE(net.RunUntil([&] { return other.client->inRoom(); }));
    }
};
