// One hostile peer against arena-rooms on loopback (the server program as shipped, in its own process): it
// greets, makes a room and then sends as fast as ENet takes them new room and player properties, networked
// objects of 100 KB, oversized packets and fresh connections with new version texts. Counters: requests
// sent, the server's resident memory at the end and its growth over the run (MB), measured in the server's
// process, so that what the attacker itself queues does not count. The bound: the growth stays under 64 MB,
// whatever the length of the run; the 60-second run is the one that shows it.
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/types.h>

#include "platform/realtime/Enet.h"
#include "platform/realtime/Wire.h"
#include "support/ChildProcess.h"

namespace {

namespace rt = realtime;

// The resident memory of a process, in MB; 0 when it cannot be read.
double ResidentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A fresh arena-rooms on a free loopback port.
class Server {
public:
    Server() : process_(ARENA_ROOMS_EXE, {"--host", "127.0.0.1", "--port", "0", "--quiet"}) {
        if (process_.port() == 0) throw std::runtime_error("arena-rooms did not start: " + process_.output());
    }
    uint16_t port() const { return process_.port(); }
    double ResidentMb() { return ::ResidentMb(process_.pid()); }

private:
    testsupport::ChildProcess process_;
};

class Hostile {
public:
    explicit Hostile(uint16_t port) : port_(port) {
        rt::enet::EnsureInitialized();
        host_ = enet_host_create(nullptr, 4, 2, 0, 0);
        peer_ = Connect("1");
        Send(peer_, rt::msg::CreateRoom{"hostile", {}, {}});
    }
    ~Hostile() { enet_host_destroy(host_); }

    int reconnects = 0;

    // One round of every attack; the count of requests it sent.
    int Round(int i) {
        WaitForTheLink();
        // Dropped by the server: a hostile peer comes straight back.
        if (!peer_ || peer_->state != ENET_PEER_STATE_CONNECTED) {
            ++reconnects;
            if (peer_) enet_peer_reset(peer_);
            peer_ = Connect("1");
            Send(peer_, rt::msg::CreateRoom{"hostile", {}, {}});
        }
        const std::string n = std::to_string(i);
        Send(peer_, rt::msg::SetRoomProperties{{{"k" + n, std::string(1000, 'r')}}});
        Send(peer_, rt::msg::SetPlayerProperties{{1, {{"p" + n, std::string(1000, 'p')}}}});
        rt::NetObject object{
            1000 + 1 + i % 998, 0, "Fighter", {}, {}, 0, {rt::Value(json::Bytes(100000, 1))}};
        Send(peer_, rt::msg::Instantiate{object});
        // A fresh connection with a version no one plays, which sends a packet over the message limit (ENet
        // takes none of its fragments and drops that connection) and goes.
        if (i % 200 == 0) {
            if (ENetPeer* extra = Connect("version " + n)) {
                SendBytes(extra, json::Bytes(300000, 7));
                enet_host_flush(host_);
                enet_peer_disconnect_now(extra, 0);
            }
        }
        enet_host_service(host_, &event_, 0);
        while (enet_host_check_events(host_, &event_) > 0)
            if (event_.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event_.packet);
        return 3;
    }

    // Lets what is still queued reach the server.
    void Drain(std::chrono::seconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end)
            if (enet_host_service(host_, &event_, 10) > 0 && event_.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event_.packet);
    }

private:
    // Sends go out as fast as the link takes them: the attacker's own queue stays bounded, so that what
    // grows is the server's memory, not this process's.
    static constexpr size_t kMaxQueuedCommands = 1024;
    void WaitForTheLink() {
        while (peer_ && enet_list_size(&peer_->outgoingCommands) > kMaxQueuedCommands)
            if (enet_host_service(host_, &event_, 1) > 0 && event_.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event_.packet);
    }

    ENetPeer* Connect(const std::string& version) {
        ENetAddress a{};
        enet_address_set_host(&a, "127.0.0.1");
        a.port = port_;
        ENetPeer* p = enet_host_connect(host_, &a, 2, 0);
        if (!p) return nullptr;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline)
            if (enet_host_service(host_, &event_, 5) > 0) {
                if (event_.peer == p &&
                    (event_.type == ENET_EVENT_TYPE_CONNECT || event_.type == ENET_EVENT_TYPE_DISCONNECT))
                    break;
                if (event_.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event_.packet);
            }
        Send(p, rt::msg::Hello{version});
        return p;
    }
    void Send(ENetPeer* p, const rt::DeviceMessage& m) {
        const json::Bytes bytes = rt::wire::Encode(m);
        SendBytes(p, bytes);
    }
    // A packet the peer does not take (it is gone) stays the sender's to free.
    static void SendBytes(ENetPeer* p, const json::Bytes& bytes) {
        if (!p) return;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(p, 0, packet) < 0) enet_packet_destroy(packet);
    }

    uint16_t port_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    ENetEvent event_{};
};

// Attacks a fresh server until `more(sent)` says stop; the counters: requests sent, resident memory at the
// end and its growth over the run (MB).
template <class More>
void Attack(benchmark::State& state, More more) {
    for (auto _ : state) {
        Server server;
        const double before = server.ResidentMb();
        Hostile hostile(server.port());
        int64_t sent = 0;
        for (int i = 0; more(sent); ++i) sent += hostile.Round(i);
        hostile.Drain(std::chrono::seconds(2));
        const double after = server.ResidentMb();
        state.counters["requests"] = static_cast<double>(sent);
        state.counters["reconnects"] = hostile.reconnects;
        state.counters["rss_mb"] = after;
        state.counters["rss_growth_mb"] = after - before;
    }
}

// 1k, 10k, 100k requests.
void BM_HostilePeerRequests(benchmark::State& state) {
    Attack(state, [&](int64_t sent) { return sent < state.range(0); });
}
BENCHMARK(BM_HostilePeerRequests)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Full rate for the given seconds.
void BM_HostilePeerFor(benchmark::State& state) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(state.range(0));
    Attack(state, [end](int64_t) { return std::chrono::steady_clock::now() < end; });
}
BENCHMARK(BM_HostilePeerFor)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
