/*
 * Runs the realtime client and hand-made packets against a real server process over ENet on
 * 127.0.0.1. Devices reach it through NetworkLink, made by the connector that To returns, while
 * RawPeer skips the client and puts arbitrary bytes on the wire. Each test starts its own
 * ServerProcess and takes the port from it, with port 0 treated as a failed start. After bad
 * packets or a refused connection, an ordinary device connects to show that the server still
 * serves.
 */
#include <enet/enet.h>

#include <mutex>
#include <random>
#include <sstream>

#include "Exchange.h"
#include "ServerProcess.h"
#include "platform/realtime/NetworkLink.h"
#include "platform/realtime/Wire.h"

namespace {

// A raw ENet peer that sends whatever bytes the test gives it.
class RawPeer {
public:
    explicit RawPeer(uint16_t port) {
        host_ = enet_host_create(nullptr, 1, 2, 0, 0);
        ENetAddress a{};
        enet_address_set_host(&a, "127.0.0.1");
        a.port = port;
        peer_ = enet_host_connect(host_, &a, 2, 0);
        Until([&](const ENetEvent& e) { return e.type == ENET_EVENT_TYPE_CONNECT; });
    }
    ~RawPeer() {
        // Tells the server at once and raises no local event, so nothing has to be serviced before
        // the host is destroyed.
        enet_peer_disconnect_now(peer_, 0);
        enet_host_destroy(host_);
    }
    void Send(const json::Bytes& bytes) {
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }
    // Services the host in 10 ms slices until done accepts an event or ten seconds pass. Events
    // that done turns down are consumed, so a later Until cannot see them.
    bool Until(const std::function<bool(const ENetEvent&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        ENetEvent e;
        while (std::chrono::steady_clock::now() < deadline) {
            if (enet_host_service(host_, &e, 10) > 0) {
                bool d = done(e);
                // A received packet belongs to the caller, and is freed only after done has looked
                // at it.
                if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
                if (d) return true;
            }
        }
        return false;
    }
    bool Disconnected() {
        return Until([](const ENetEvent& e) { return e.type == ENET_EVENT_TYPE_DISCONNECT; });
    }

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

rt::Client::Connector To(uint16_t port) {
    return [port] { return std::make_unique<rt::NetworkLink>("127.0.0.1", port); };
}

}  // namespace

TEST(RealtimeNetwork, TwoDevicesPlayTheExchangeThroughArenaRooms) {
    ServerProcess server;
    ASSERT_NE(0, server.port()) << "arena-rooms did not start";
    Devices net;
    net.realTime = true;
    Device& a = net.Add(To(server.port()));
    Device& b = net.Add(To(server.port()));
    PlayTwoDeviceExchange(net, a, b);
}

TEST(RealtimeNetwork, MalformedPacketsDisconnectTheirSenderAndTheServerGoesOn) {
    ServerProcess server;
    ASSERT_NE(0, server.port());
    json::Bytes good = rt::wire::Encode(rt::DeviceMessage(rt::msg::Hello{"1"}));
    json::Bytes create =
        rt::wire::Encode(rt::DeviceMessage(rt::msg::CreateRoom{"9999", GameRoomOptions(10), {}}));
    // A fixed seed and plain remainders give the same noise on each run.
    std::mt19937 rng(7);
    std::vector<json::Bytes> bad;
    // Prefixes of 1, 8, 15 and so on bytes, always shorter than the whole message, so the valid
    // one is never among them.
    for (size_t cut = 1; cut < create.size(); cut += 7)
        bad.emplace_back(create.begin(), create.begin() + cut);
    for (int i = 0; i < 8; ++i) {
        json::Bytes noise(1 + rng() % 200);
        for (auto& byte : noise) byte = static_cast<uint8_t>(rng());
        noise[0] = static_cast<uint8_t>(2 + rng() % 10);  // a known kind, a garbled body
        bad.push_back(noise);
    }
    for (const json::Bytes& bytes : bad) {
        RawPeer peer(server.port());
        // The valid greeting goes first, so the disconnection comes from the second message and
        // not from a missing Hello.
        peer.Send(good);
        peer.Send(bytes);
        EXPECT_TRUE(peer.Disconnected()) << "a malformed message ends its sender's connection";
    }
    EXPECT_TRUE(server.OutputContains("malformed message"));
    EXPECT_TRUE(server.running());

    Devices net;
    net.realTime = true;
    Device& d = net.Add(To(server.port()));
    d.Do([&] { return d.client->ConnectUsingSettings(); });
    EXPECT_TRUE(net.RunUntil([&] { return d.recorder->Saw("RoomListUpdate"); })) << "the server still serves";
}

TEST(RealtimeNetwork, OneAddressGetsSixteenConnectionsAndTheNextIsTurnedAway) {
    ServerProcess server;
    ASSERT_NE(0, server.port());
    std::vector<std::unique_ptr<RawPeer>> peers;
    json::Bytes hello = rt::wire::Encode(rt::DeviceMessage(rt::msg::Hello{"1"}));
    for (int i = 0; i < 16; ++i) {
        peers.push_back(std::make_unique<RawPeer>(server.port()));
        peers.back()->Send(hello);
    }
    // Being turned away shows as a connect followed by a disconnect: the constructor uses up
    // events until the first, and Disconnected waits for the second.
    RawPeer extra(server.port());
    EXPECT_TRUE(extra.Disconnected());
    EXPECT_TRUE(server.WaitFor([&] { return server.OutputContains("refused a connection from 127.0.0.1"); }));
    // Destroying the peers sends their disconnects, which is what gives the address room for the
    // device below.
    peers.clear();
    Devices net;
    net.realTime = true;
    Device& d = net.Add(To(server.port()));
    d.Do([&] { return d.client->ConnectUsingSettings(); });
    EXPECT_TRUE(net.RunUntil([&] { return d.recorder->Saw("RoomListUpdate"); }))
        << "closed ones free their places";
}

TEST(RealtimeNetwork, NoServerMeansOneFailedConnectionAndOneDisconnection) {
    uint16_t port = 0;
    {
        ServerProcess server;  // a port that was free a moment ago, now closed
        port = server.port();
    }
    ASSERT_NE(0, port);
    Devices net;
    net.realTime = true;
    Device& d = net.Add(To(port));
    d.Do([&] { return d.client->ConnectUsingSettings(); });
    ASSERT_TRUE(net.RunUntil([&] { return d.recorder->Saw("Disconnected ServiceUnavailable"); }));
    EXPECT_EQ(
        (std::vector<std::string>{"FailedToConnect ServiceUnavailable", "Disconnected ServiceUnavailable"}),
        d.recorder->events);
}
