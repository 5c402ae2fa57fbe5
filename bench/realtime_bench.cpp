// The realtime room service under a match's load: every device of a room streams its fighter at 15/s and
// sends a call at 20/s. Over the in-process service (ten worlds of one process, stepped with the frame
// time) and over arena-rooms on localhost (the server on its own thread). Counters: calls and streams
// delivered per second, call latency median and p99 (ms; in-process in world real time, which moves in
// frames), CPU microseconds per delivered message. Server100Rooms loads the server alone with rooms of
// ten light devices (no worlds) and reports the server thread's CPU per forwarded message over 1, 10 and
// 100 rooms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/LocalService.h"
#include "platform/realtime/NetworkLink.h"
#include "platform/realtime/NetworkServer.h"
#include "platform/realtime/View.h"

namespace {

namespace rt = realtime;
constexpr int kDevices = 10;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kCallPeriod = 1.0f / 20.0f;

// Adds whole seconds and nanoseconds into one number: 2 s and 500,000,000 ns give 2.5. The process
// clock sums the CPU of all threads, while the thread clock covers just the caller, so that one
// has to be read on the thread being measured.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Counts from the first call, not from the clock's own epoch. The small values matter because send
// times travel as floats: around 60 s a float still resolves about 4 microseconds.
double WallSeconds() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

struct Tally {
    uint64_t calls = 0;
    uint64_t streams = 0;
    std::vector<double> latencies;
    bool wallClock = false;
};
// Where the probes count. It has to point at a live Tally before a Room is built, since the probes
// write through it without a null check and messages can arrive while the room is still forming.
Tally* gTally = nullptr;

// The fighter of the load: streams its position, takes "Tick" carrying its send time.
class LoadProbe : public engine::Component {
    ENGINE_CLASS(LoadProbe, engine::Component)
protected:
    // The view is used unchecked, so the template has to add the View before the LoadProbe.
    void Awake() override {
        rt::View* view = gameObject()->GetComponent<rt::View>();
        // One callback serves both directions: the owner's side writes the position, and on a
        // receiving side each run counts as one delivered stream.
        view->onSerialize = [this](rt::Stream& s) {
            if (s.isWriting())
                s.SendNext(transform()->position());
            else
                ++gTally->streams;
        };
        view->OnCall("Tick", [](const rt::Args& args, const rt::CallInfo&) {
            ++gTally->calls;
            // Has to be the clock that Play stamped the call with. In-process, sender and receiver
            // are different worlds, but all are stepped by the same dt, so their times can be
            // subtracted: sent at 2.000 and handled at 2.033 is 33 ms.
            const double now = gTally->wallClock ? WallSeconds()
                                                 : engine::World::CurrentOrFail().time().realtimeSinceStartup;
            if (const float* sent = args.at(0).Get<float>()) gTally->latencies.push_back(now - *sent);
        });
    }
};

// Device i is worlds[i] and fighters[i]. The worlds own the fighters; the views here are plain
// pointers, valid as long as the worlds. The constructor returns once all devices share a room and
// have spawned their fighters, so Play can start at once.
struct Room {
    std::vector<std::unique_ptr<engine::World>> worlds;
    std::vector<rt::View*> fighters;
    bool wallClock = false;

    explicit Room(const rt::Client::Connector& connect, bool wall) : wallClock(wall) {
        for (int i = 0; i < kDevices; ++i) {
            auto w = std::make_unique<engine::World>();
            // The scope lasts to the end of the loop body, past the move of w into the vector.
            // That holds because moving the unique_ptr leaves the world itself at the same
            // address.
            engine::WorldScope scope(*w);
            w->resources().RegisterTemplate("Fighter", [](engine::World& world) {
                engine::GameObject* f = world.CreateGameObject("Fighter");
                f->AddComponent<rt::View>();
                f->AddComponent<LoadProbe>();
                return f;
            });
            rt::Client::Install(*w, connect).ConnectUsingSettings();
            worlds.push_back(std::move(w));
        }
        auto client = [&](int i) { return rt::Client::Of(*worlds[i]); };
        StepUntil([&] { return client(0)->inLobby(); });
        Do(0, [&] { client(0)->CreateRoom("load", {}); });
        // The room has to exist before the other devices ask to join it by name.
        StepUntil([&] { return client(0)->inRoom(); });
        for (int i = 1; i < kDevices; ++i) Do(i, [&] { client(i)->JoinRoom("load"); });
        // Two conditions: each device sees itself in the room, and the first device has also heard
        // of all ten players.
        StepUntil([&] {
            for (int i = 0; i < kDevices; ++i)
                if (!client(i)->inRoom()) return false;
            return client(0)->room()->players.size() == kDevices;
        });
        // Spawned in device order, which is what makes fighters[i] belong to worlds[i].
        for (int i = 0; i < kDevices; ++i)
            Do(i, [&] {
                engine::GameObject* go = client(i)->Instantiate("Fighter", {}, {}, 0, {});
                fighters.push_back(go->GetComponent<rt::View>());
            });
        // Some frames for the spawns to reach the other devices before the caller resets the tally
        // and starts measuring.
        Step(10);
    }

    // Runs f with device i's world as the current one, and only for the length of the call.
    template <class F>
    void Do(int i, F&& f) {
        engine::WorldScope scope(*worlds[i]);
        f();
    }
    // In-process frames are a fixed 1/30 s, however fast they run. On the wall clock it returns
    // the time since the previous call and restarts the interval; the static is shared by all
    // rooms, and the very first call gives about 0.
    float Dt() const {
        if (!wallClock) return kFrame;
        static double last = WallSeconds();
        double now = WallSeconds();
        float dt = static_cast<float>(now - last);
        last = now;
        return dt;
    }
    void Step(int frames) {
        for (int f = 0; f < frames; ++f) {
            // Keeps the loop from spinning, which would add to the CPU time being measured.
            if (wallClock) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Read once per frame and shared: a call per world would give the first one the whole
            // interval and the rest almost nothing.
            float dt = Dt();
            for (auto& w : worlds) w->Step(dt);
        }
    }
    // Tests before each step, so a condition that already holds costs no frame. The limit of 2000
    // frames is about 67 s of world time in-process, and at least 4 s of real time over the
    // network.
    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) Step(1);
        if (!done()) throw std::runtime_error("the room did not form");
    }
    // Plays `seconds` of world time: each device moves and calls at the call rate.
    void Play(double seconds) {
        const double start = worlds[0]->time().realtimeSinceStartup;
        std::vector<double> nextCall(kDevices, start);
        const double end = start + seconds;
        while (worlds[0]->time().realtimeSinceStartup < end) {
            for (int i = 0; i < kDevices; ++i) {
                double now = worlds[i]->time().realtimeSinceStartup;
                // Sends one call for each period that has passed. In-process a call due at 50 ms
                // leaves with the frame at 67 ms; after a long frame several leave together.
                // Adding the period to nextCall, not to now, keeps the average at 20/s.
                for (; nextCall[i] <= now; nextCall[i] += kCallPeriod)
                    Do(i, [&] {
                        fighters[i]->transform()->set_position({static_cast<float>(now), 0, 0});
                        float sent = static_cast<float>(wallClock ? WallSeconds() : now);
                        fighters[i]->RPC("Tick", rt::Target::Others, {rt::Value(sent)});
                    });
            }
            Step(1);
        }
    }
};

// Messages count once per receiver, so ten devices calling nine others at 20/s would give 1,800
// calls per second. Percentiles are picked by index from a sorted copy: of 200 latencies, the
// median is entry 100 and p99 entry 198. With nothing delivered the latencies and the CPU cost are
// 0.
void Report(benchmark::State& state, const Tally& t, double seconds, double cpu) {
    std::vector<double> l = t.latencies;
    std::sort(l.begin(), l.end());
    const double delivered = static_cast<double>(t.calls + t.streams);
    state.counters["calls_per_s"] = static_cast<double>(t.calls) / seconds;
    state.counters["streams_per_s"] = static_cast<double>(t.streams) / seconds;
    state.counters["latency_median_ms"] = l.empty() ? 0 : l[l.size() / 2] * 1000;
    state.counters["latency_p99_ms"] = l.empty() ? 0 : l[l.size() * 99 / 100] * 1000;
    state.counters["cpu_us_per_msg"] = delivered > 0 ? cpu / delivered * 1e6 : 0;
}

void InProcessRoomOfTen(benchmark::State& state) {
    for (auto _ : state) {
        Tally tally;
        gTally = &tally;
        auto service = rt::LocalService::Make();
        Room room([service] { return service->Connect(); }, false);
        // Drops what was counted while the room formed. The assignment is in place, so gTally
        // stays valid.
        tally = Tally{};
        const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double seconds = 10.0;
        room.Play(seconds);
        // The rates are per second of world time, which can pass faster than real time. The CPU
        // covers the ten worlds as well as the service.
        Report(state, tally, seconds, CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
        gTally = nullptr;
    }
}

// Runs the server on its own thread and publishes that thread's CPU time after each pass, because
// other threads can't read it through the thread clock.
struct ServerThread {
    std::unique_ptr<rt::NetworkServer> server;
    std::atomic<bool> stop{false};
    std::atomic<double> cpu{0};
    std::thread thread;

    ServerThread() {
        std::string error;
        // Port 0 lets the system choose a free port; callers read it back from port(). The thread
        // starts only after the open has succeeded.
        server = rt::NetworkServer::Open(
            "127.0.0.1", 0, [](const std::string&) {}, error);
        if (!server) throw std::runtime_error(error);
        thread = std::thread([this] {
            while (!stop.load()) {
                server->Service(1);
                cpu.store(CpuSeconds(CLOCK_THREAD_CPUTIME_ID));
            }
        });
    }
    ~ServerThread() {
        // The join has to come before the members go, as the thread uses the server until it sees
        // the flag between two passes.
        stop = true;
        thread.join();
    }
};

void NetworkRoomOfTen(benchmark::State& state) {
    for (auto _ : state) {
        // Declared before the room so that it is destroyed after it, and the links still have a
        // server while they close.
        ServerThread server;
        const uint16_t port = server.server->port();
        Tally tally;
        tally.wallClock = true;
        gTally = &tally;
        Room room([port] { return std::make_unique<rt::NetworkLink>("127.0.0.1", port); }, true);
        tally = Tally{};
        // The reset cleared this flag too. Without it the probes would subtract wall-clock send
        // times from world time.
        tally.wallClock = true;
        const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall0 = WallSeconds();
        room.Play(5.0);
        Report(state, tally, WallSeconds() - wall0, CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
        gTally = nullptr;
    }
}

// A device without a world: its link only, sending the load's messages.
struct Bot {
    std::unique_ptr<rt::NetworkLink> link;
    std::vector<rt::LinkEvent> events;
    int32_t actor = 0;
    bool opened = false;
    bool inRoom = false;
    uint64_t received = 0;

    // Answers the opened link with Hello and notes the actor number on Joined. Joined is tested
    // before the general message case, so it isn't counted in received.
    void Poll() {
        events.clear();
        link->Poll(events);
        for (auto& e : events) {
            if (e.kind == rt::LinkEvent::Kind::Opened) {
                opened = true;
                link->Send(rt::msg::Hello{"1"});
            } else if (auto* j = std::get_if<rt::msg::Joined>(&e.message)) {
                inRoom = true;
                actor = j->actor;
            } else if (e.kind == rt::LinkEvent::Kind::Message) {
                ++received;
            }
        }
    }
};

void Server100Rooms(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ServerThread server;
        const uint16_t port = server.server->port();
        std::vector<Bot> bots(static_cast<size_t>(rooms * kDevices));
        for (auto& b : bots) b.link = std::make_unique<rt::NetworkLink>("127.0.0.1", port);
        auto pollAll = [&] {
            for (auto& b : bots) b.Poll();
        };
        // Polls all bots until done or for 30 s. SkipWithError marks the run as failed but doesn't
        // leave the function, hence the check for an error before the load starts.
        auto until = [&](const std::function<bool()>& done) {
            const double deadline = WallSeconds() + 30;
            while (!done() && WallSeconds() < deadline) pollAll();
            if (!done()) {
                size_t opened = 0, joined = 0;
                for (const Bot& b : bots) {
                    opened += b.opened;
                    joined += b.inRoom;
                }
                std::string why = "the rooms did not form: " + std::to_string(opened) + " connected, " +
                                  std::to_string(joined) + " in rooms of " + std::to_string(bots.size());
                state.SkipWithError(why.c_str());
            }
        };
        until([&] { return std::all_of(bots.begin(), bots.end(), [](const Bot& b) { return b.opened; }); });
        // The first bot of each ten creates the room: room 2 is bots 20 to 29, created by bot 20.
        for (int r = 0; r < rooms; ++r)
            bots[r * kDevices].link->Send(rt::msg::CreateRoom{"r" + std::to_string(r), {}, {}});
        until([&] {
            for (int r = 0; r < rooms; ++r)
                if (!bots[r * kDevices].inRoom) return false;
            return true;
        });
        for (int r = 0; r < rooms; ++r)
            for (int i = 1; i < kDevices; ++i)
                bots[r * kDevices + i].link->Send(rt::msg::JoinRoom{"r" + std::to_string(r), ""});
        until([&] { return std::all_of(bots.begin(), bots.end(), [](const Bot& b) { return b.inRoom; }); });
        if (state.error_occurred()) break;
        // The view id is built from the actor number, which is known only after Joined. Calls and
        // streams below compute the same id.
        for (auto& b : bots)
            b.link->Send(
                rt::msg::Instantiate{{b.actor * rt::kViewIdsPerActor + 1, 0, "Fighter", {}, {}, 0, {}}});

        // Baselines, so that the counters leave out the work of forming the rooms.
        const uint64_t in0 = server.server->messagesIn(), out0 = server.server->messagesOut();
        const double cpu0 = server.cpu.load(), wall0 = WallSeconds();
        double nextCall = 0, nextStream = 0;
        while (WallSeconds() - wall0 < 3.0) {
            const double now = WallSeconds();
            // Both start at 0, so the first pass sends both kinds. All bots send in the same pass,
            // and the next time is set from now: a late pass is not made up for, unlike in Play.
            const bool call = now >= nextCall, stream = now >= nextStream;
            if (call) nextCall = now + kCallPeriod;
            if (stream) nextStream = now + 1.0 / 15.0;
            for (auto& b : bots) {
                const int32_t view = b.actor * rt::kViewIdsPerActor + 1;
                if (call) b.link->Send(rt::msg::Call{view, "Tick", rt::Target::Others, {rt::Value(1.0f)}});
                if (stream) b.link->Send(rt::msg::Stream{view, {rt::Value(engine::Vector3{1, 2, 3})}});
            }
            pollAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double seconds = WallSeconds() - wall0;
        // At full rate a room sends 10 x (20 + 15) = 350 messages per second, and passing each to
        // nine others makes 3,150 out.
        const double forwarded = static_cast<double>(server.server->messagesOut() - out0);
        state.counters["in_per_s"] = static_cast<double>(server.server->messagesIn() - in0) / seconds;
        state.counters["out_per_s"] = forwarded / seconds;
        state.counters["server_cpu_us_per_out"] =
            forwarded > 0 ? (server.cpu.load() - cpu0) / forwarded * 1e6 : 0;
        // 1.0 means the server thread kept one core busy throughout.
        state.counters["server_cpu_share"] = (server.cpu.load() - cpu0) / seconds;
    }
}

}  // namespace

// One iteration is a whole session, setup included, so the results are in the counters and not in
// the reported time.
BENCHMARK(InProcessRoomOfTen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NetworkRoomOfTen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Server100Rooms)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
