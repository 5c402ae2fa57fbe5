// Costs of the engine's object lifecycle and time-based work, each over sizes. Every table reports the cost
// per unit of work ("per_object", "per_invocation", ...) and the fitted growth, so a cost that grows with
// the square shows as a rising per-unit column and an N^2 fit.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

class Host : public Component {
    ENGINE_CLASS_METHODS(Host, Component, ENGINE_METHOD(Tick))

public:
    int ticks = 0;
    void Tick() { ++ticks; }
    engine::Routine Sleep() {
        for (;;) co_await engine::WaitForSeconds{100000};
    }
    // A delayed action as the fighters start them: one wait of the next frame, then the action.
    engine::Routine Later(int step) {
        co_await engine::WaitForSeconds{0};
        ticks += step;
    }
};

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 0.5f; }
};

class Rare : public Component {};

// The floor of an update pass: one virtual call on each of many objects allocated one by one. Two classes
// override the call and both are made, the choice known only at run time, so the compiler can neither bind
// the call early nor inline its body into the loop; all the objects walked are of the first. The loop and
// the call it makes start a cache line each: where the linker happens to put them moved this floor by a
// third from one build to the next.
struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : Plain {
    [[gnu::aligned(64)]] void Update() override { angle += 0.5f; }
    float angle = 0;
};
struct PlainStill : Plain {
    void Update() override {}
};

constexpr float kDt = 1.0f / 30;

// A world with no log echo; the frame that runs the start steps of what was built is stepped by the caller.
std::unique_ptr<World> NewWorld() {
    return std::make_unique<World>();
}

// Half the objects are roots, each with one child; every object has a component.
void BuildPairs(World& w, int objects) {
    for (int i = 0; i < objects / 2; ++i) {
        GameObject* root = w.CreateGameObject("root");
        root->AddComponent<Spinner>();
        w.CreateGameObject("child", root)->AddComponent<Spinner>();
    }
}

void PerUnit(benchmark::State& state, const char* unit, int64_t perIteration) {
    state.counters[unit] =
        benchmark::Counter(static_cast<double>(perIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(perIteration);
}

// Runs `measured` once per iteration in a fresh world that `prepare` set up; only `measured` is timed.
template <class Prepare, class Measured>
void InFreshWorlds(benchmark::State& state, Prepare prepare, Measured measured) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = NewWorld();
        engine::WorldScope scope(*w);
        prepare(*w);
        state.ResumeTiming();
        measured(*w);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void BM_Create(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    InFreshWorlds(
        state, [](World&) {}, [n](World& w) { BuildPairs(w, n); });
    PerUnit(state, "per_object", n);
}
BENCHMARK(BM_Create)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Destroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<GameObject*> roots;
    InFreshWorlds(
        state,
        [&](World& w) {
            BuildPairs(w, n);
            w.Step(kDt);
            roots = w.rootObjects();
        },
        [&](World& w) {
            for (GameObject* r : roots) w.Destroy(r);
            w.Step(kDt);
        });
    PerUnit(state, "per_object", n);
}
BENCHMARK(BM_Destroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A scene load that replaces n objects with n new ones.
void BM_SceneLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    InFreshWorlds(
        state,
        [n](World& w) {
            w.resources().RegisterScene("Bench", [n](World& world) { BuildPairs(world, n); });
            w.LoadScene("Bench");
            w.Step(kDt);
            w.Step(kDt);
        },
        [](World& w) {
            w.LoadScene("Bench");
            w.Step(kDt);
        });
    PerUnit(state, "per_object", n);
}
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Moving one child from root to root among n roots.
void BM_Reparent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto w = NewWorld();
    engine::WorldScope scope(*w);
    for (int i = 0; i < n; ++i) w->CreateGameObject("root");
    GameObject* a = w->CreateGameObject("a");
    GameObject* b = w->CreateGameObject("b");
    GameObject* child = w->CreateGameObject("child", a);
    for (auto _ : state) {
        child->transform()->SetParent(b->transform());
        child->transform()->SetParent(nullptr);
        child->transform()->SetParent(a->transform());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Reparent)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// 100 other components hold n routines and n invocations between them, so that the frame's passes over
// components cost the same at every size.
std::vector<Host*> BuildSleepers(World& w, int n) {
    std::vector<Host*> hosts;
    for (int i = 0; i < 100; ++i) {
        auto* h = w.CreateGameObject("sleeper")->AddComponent<Host>();
        for (int k = 0; k < n / 100; ++k) {
            h->StartCoroutine(h->Sleep());
            h->Invoke("Tick", 100000);
        }
        hosts.push_back(h);
    }
    return hosts;
}

// Destroying one component with a routine and an invocation of its own, among n others', and the frame
// that applies it.
// A world of sleepers and one more object whose own work is measured.
struct SleepersAndVictim {
    std::unique_ptr<World> w = NewWorld();
    engine::WorldScope scope{*w};
    GameObject* victim;
    explicit SleepersAndVictim(int n) {
        BuildSleepers(*w, n);
        victim = w->CreateGameObject("victim");
    }
};

void BM_ComponentDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SleepersAndVictim s(n);
    s.w->Step(kDt);
    for (auto _ : state) {
        auto* h = s.victim->AddComponent<Host>();
        h->StartCoroutine(h->Sleep());
        h->Invoke("Tick", 100000);
        s.w->Destroy(h);
        s.w->Step(kDt);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ComponentDestroy)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Deactivating one object whose component hosts a routine, among n routines of others.
void BM_Deactivate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SleepersAndVictim s(n);
    auto* h = s.victim->AddComponent<Host>();
    s.w->Step(kDt);
    for (auto _ : state) {
        h->StartCoroutine(h->Sleep());
        s.victim->SetActive(false);
        s.victim->SetActive(true);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Deactivate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

// A frame in which n invocations are due (repeating every frame), on 100 hosts.
void BM_DueInvocations(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto w = NewWorld();
    engine::WorldScope scope(*w);
    for (int i = 0; i < 100; ++i) {
        auto* h = w->CreateGameObject("host")->AddComponent<Host>();
        for (int k = 0; k < n / 100; ++k) h->InvokeRepeating("Tick", 0, kDt / 2);
    }
    w->Step(kDt);
    for (auto _ : state) w->Step(kDt);
    PerUnit(state, "per_invocation", n);
}
BENCHMARK(BM_DueInvocations)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond)->Complexity();

// A frame that starts 100 short routines and resumes the 100 of the frame before, while n others wait far
// off on 100 hosts: the cost of a start and a resume as the waits grow.
void BM_ShortRoutines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto w = NewWorld();
    engine::WorldScope scope(*w);
    std::vector<Host*> hosts;
    for (int i = 0; i < 100; ++i) {
        hosts.push_back(w->CreateGameObject("host")->AddComponent<Host>());
        for (int k = 0; k < n / 100; ++k) hosts.back()->StartCoroutine(hosts.back()->Sleep());
    }
    w->Step(kDt);
    for (auto _ : state) {
        for (Host* h : hosts) h->StartCoroutine(h->Later(1));
        w->Step(kDt);
    }
    PerUnit(state, "per_routine", 100);
    state.SetComplexityN(n);
}
BENCHMARK(BM_ShortRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

// A frame with n pending invocations and routines of which none is due.
void BM_IdleFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SleepersAndVictim s(n);
    s.w->Step(kDt);
    for (auto _ : state) s.w->Step(kDt);
    state.SetComplexityN(n);
}
BENCHMARK(BM_IdleFrame)->Arg(1000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

// A frame of n components whose class defines no update (walls, pickups waiting, UI), each holding one
// pending invocation: the update passes hold none of them.
void BM_StaticFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto w = NewWorld();
    engine::WorldScope scope(*w);
    for (int i = 0; i < n; ++i) w->CreateGameObject("wall")->AddComponent<Host>()->Invoke("Tick", 100000);
    w->Step(kDt);
    for (auto _ : state) w->Step(kDt);
    PerUnit(state, "per_component", n);
}
BENCHMARK(BM_StaticFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Find by type with n other objects created before the one found.
void BM_FindObjectOfType(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto w = NewWorld();
    engine::WorldScope scope(*w);
    BuildPairs(*w, n);
    w->CreateGameObject("rare")->AddComponent<Rare>();
    for (auto _ : state) benchmark::DoNotOptimize(w->FindObjectOfType<Rare>());
    state.SetComplexityN(n);
}
BENCHMARK(BM_FindObjectOfType)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// The update pass per component, beside a plain virtual call over the same number of heap objects.
void BM_UpdatePass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto w = NewWorld();
    engine::WorldScope scope(*w);
    for (int i = 0; i < n; ++i) w->CreateGameObject("o")->AddComponent<Spinner>();
    w->Step(kDt);
    for (auto _ : state) w->Step(kDt);
    PerUnit(state, "per_component", n);
}
BENCHMARK(BM_UpdatePass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

std::unique_ptr<Plain> MakePlain(bool spins) {
    if (spins) return std::make_unique<PlainSpinner>();
    return std::make_unique<PlainStill>();
}

[[gnu::noinline, gnu::aligned(64)]] void UpdateEach(const std::vector<std::unique_ptr<Plain>>& objects) {
    for (auto& o : objects) o->Update();
}

void BM_PlainVirtualCall(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < n; ++i) objects.push_back(MakePlain(n > 0));
    for (auto _ : state) UpdateEach(objects);
    PerUnit(state, "per_component", n);
}
BENCHMARK(BM_PlainVirtualCall)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
