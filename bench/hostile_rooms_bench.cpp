// One hostile peer against arena-rooms on loopback (the server on its own thread, its limits as shipped): it
// greets, makes a room and then sends as fast as ENet takes them new room and player properties, networked
// objects of 100 KB, oversized packets and fresh connections with new version texts. Counters: requests
// sent, the process's resident memory at the end and its growth over the run (MB). The bound: the growth
// stays under 64 MB, whatever the length of the run; the 60-second run is the one that shows it.
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/realtime/Enet.h"
#include "platform/realtime/NetworkServer.h"
#include "platform/realtime/Wire.h"

namespace {

namespace rt = realtime;

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

class Server {
public:
    Server() {
        std::string error;
        server_ = rt::NetworkServer::Open(
            "127.0.0.1", 0, [](const std::string&) {}, error);
        thread_ = std::thread([this] { server_->Run(stop_); });
    }
    ~Server() {
        stop_ = true;
        thread_.join();
    }
    uint16_t port() const { return server_->port(); }

private:
    std::unique_ptr<rt::NetworkServer> server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class Hostile {
public:
    explicit Hostile(uint16_t port) : port_(port) {
        rt::enet::EnsureInitialized();
        host_ = enet_host_create(nullptr, 2, 2, 0, 0);
        peer_ = Connect("1");
        Send(peer_, rt::msg::CreateRoom{"hostile", {}, {}});
    }
    ~Hostile() { enet_host_destroy(host_); }

    // One round of every attack; the count of requests it sent.
    int Round(int i) {
        const std::string n = std::to_string(i);
        Send(peer_, rt::msg::SetRoomProperties{{{"k" + n, std::string(1000, 'r')}}});
        Send(peer_, rt::msg::SetPlayerProperties{{1, {{"p" + n, std::string(1000, 'p')}}}});
        rt::NetObject object{
            1000 + 1 + i % 998, 0, "Fighter", {}, {}, 0, {rt::Value(json::Bytes(100000, 1))}};
        Send(peer_, rt::msg::Instantiate{object});
        if (i % 50 == 0) {
            json::Bytes huge(300000, 7);  // over the message limit: ENet takes none of its fragments
            enet_peer_send(peer_, 0, enet_packet_create(huge.data(), huge.size(), ENET_PACKET_FLAG_RELIABLE));
        }
        if (i % 200 == 0) {  // a fresh connection with a version no one plays, gone again
            ENetPeer* extra = Connect("version " + n);
            enet_peer_disconnect_now(extra, 0);
        }
        enet_host_service(host_, &event_, 0);
        while (enet_host_check_events(host_, &event_) > 0)
            if (event_.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event_.packet);
        return 3;
    }

private:
    ENetPeer* Connect(const std::string& version) {
        ENetAddress a{};
        enet_address_set_host(&a, "127.0.0.1");
        a.port = port_;
        ENetPeer* p = enet_host_connect(host_, &a, 2, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline)
            if (enet_host_service(host_, &event_, 5) > 0) {
                if (event_.type == ENET_EVENT_TYPE_CONNECT && event_.peer == p) break;
                if (event_.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event_.packet);
            }
        Send(p, rt::msg::Hello{version});
        return p;
    }
    void Send(ENetPeer* p, const rt::DeviceMessage& m) {
        const json::Bytes bytes = rt::wire::Encode(m);
        enet_peer_send(p, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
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
        const double before = ResidentMb();
        Server server;
        Hostile hostile(server.port());
        int64_t sent = 0;
        for (int i = 0; more(sent); ++i) sent += hostile.Round(i);
        const double after = ResidentMb();
        state.counters["requests"] = static_cast<double>(sent);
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
