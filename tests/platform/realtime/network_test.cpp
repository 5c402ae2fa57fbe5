#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <random>
#include <sstream>

#include "Exchange.h"
#include "platform/realtime/NetworkLink.h"
#include "platform/realtime/Wire.h"

extern char** environ;

namespace {

// `arena-rooms` on a free local port, its output collected line by line.
class ServerProcess {
public:
    ServerProcess() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string exe = ARENA_ROOMS_EXE;
        char* argv[] = {exe.data(),
                        const_cast<char*>("--host"),
                        const_cast<char*>("127.0.0.1"),
                        const_cast<char*>("--port"),
                        const_cast<char*>("0"),
                        nullptr};
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        WaitFor([&] {
            std::lock_guard lock(mutex_);
            auto at = text_.find("listening on port ");
            if (at == std::string::npos) return false;
            port_ = static_cast<uint16_t>(std::stoi(text_.substr(at + 18)));
            return true;
        });
    }
    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_ >= 0) close(out_);
    }

    uint16_t port() const { return port_; }
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        return waitpid(pid_, &status, WNOHANG) == 0;
    }
    bool OutputContains(const std::string& fragment) {
        Read();
        std::lock_guard lock(mutex_);
        return text_.find(fragment) != std::string::npos;
    }
    // Reads output until the condition holds or 10 s pass.
    bool WaitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Read();
            if (condition()) return true;
            pollfd p{out_, POLLIN, 0};
            poll(&p, 1, 10);
        }
        return condition();
    }

private:
    void Read() {
        char buf[4096];
        ssize_t n;
        while ((n = read(out_, buf, sizeof buf)) > 0) {
            std::lock_guard lock(mutex_);
            text_.append(buf, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = 0;
    int out_ = -1;
    uint16_t port_ = 0;
    std::mutex mutex_;
    std::string text_;
};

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
    ~RawPeer() { enet_host_destroy(host_); }
    void Send(const json::Bytes& bytes) {
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }
    bool Until(const std::function<bool(const ENetEvent&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        ENetEvent e;
        while (std::chrono::steady_clock::now() < deadline) {
            if (enet_host_service(host_, &e, 10) > 0) {
                bool d = done(e);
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
    std::mt19937 rng(7);
    std::vector<json::Bytes> bad;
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
