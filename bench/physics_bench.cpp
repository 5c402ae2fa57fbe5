// Cost of the physics with 10 to 10,000 colliders, half of them on bodies that move at every physics step:
// one fixed step (moves, broad phase, entries) and each query. The colliders keep one density (one per 9
// square units of arena), so a query of fixed reach meets about as many at every size; what grows is the
// tree. A table at the end gives each cost by size and its growth from the size before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using engine::Vector2;
using engine::Vector3;

const std::vector<int> kSizes = {10, 100, 1000, 10000};
constexpr float kAreaPerCollider = 9;
constexpr float kStep = 0.02f;
constexpr float kEdge = 10;

// Walks its body back and forth around where it started, a fighter's pace.
class Walker : public engine::Component {
    ENGINE_CLASS(Walker, engine::Component)
    Vector3 home;
    Vector3 velocity;
    engine::Rigidbody* body = nullptr;

protected:
    void FixedUpdate() override {
        Vector3 next = body->position() + velocity * world().time().deltaTime;
        if ((next - home).magnitude() > 2) velocity = -velocity;
        body->MovePosition(next);
    }
};

// Two worlds per size, built once: one of 3D colliders (boxes, spheres, capsules; every tenth a trigger;
// every other one on a walking body) and one of as many 2D ones, each in a square arena.
struct Scene {
    engine::World world;
    engine::World flatWorld;
    float side = 0;
    std::mt19937 rng{1};

    explicit Scene(int n) {
        engine::WorldScope scope(world);
        side = std::sqrt(kAreaPerCollider * static_cast<float>(n));
        for (int i = 0; i < n; ++i) {
            Vector3 at = RandomPoint();
            engine::GameObject* go = world.CreateGameObject("c");
            go->transform()->set_position(at);
            go->transform()->set_eulerAngles({0, Uniform(0, 360), 0});
            engine::Collider* c =
                i % 3 == 0   ? static_cast<engine::Collider*>(go->AddComponent<engine::BoxCollider>())
                : i % 3 == 1 ? static_cast<engine::Collider*>(go->AddComponent<engine::SphereCollider>())
                             : static_cast<engine::Collider*>(go->AddComponent<engine::CapsuleCollider>());
            c->set_isTrigger(i % 10 == 0);
            if (i % 2 == 0) {
                go->AddComponent<engine::Rigidbody>();
                auto* w = go->AddComponent<Walker>();
                w->body = go->GetComponent<engine::Rigidbody>();
                w->home = at;
                float angle = Uniform(0, 6.2832f);
                w->velocity = Vector3{std::cos(angle), 0, std::sin(angle)} * 3;
            }
            engine::WorldScope flatScope(flatWorld);
            engine::GameObject* flat = flatWorld.CreateGameObject("flat");
            flat->transform()->set_position({at.x, at.z, 0});
            if (i % 2 == 0)
                flat->AddComponent<engine::BoxCollider2D>();
            else
                flat->AddComponent<engine::CircleCollider2D>();
        }
        // Some churn in the tree before anything is measured.
        for (int i = 0; i < 50; ++i) {
            world.Step(kStep);
            flatWorld.Step(kStep);
        }
    }

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    Vector3 RandomPoint() {
        return {Uniform(-side / 2, side / 2), Uniform(0, 2), Uniform(-side / 2, side / 2)};
    }
    // Queries start anywhere but near the edges, so that their reach (10 or so) stays among colliders at
    // every size but the smallest (an arena of 100 is 30 across).
    Vector3 QueryStart() {
        float h = std::max(side / 2 - kEdge, kEdge / 2);
        return {Uniform(-h, h), Uniform(0, 2), Uniform(-h, h)};
    }
    Vector3 RandomFlatDirection() {
        float angle = Uniform(0, 6.2832f);
        return {std::cos(angle), 0, std::sin(angle)};
    }
};

Scene& SceneOf(int n) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& s = scenes[n];
    if (!s) s = std::make_unique<Scene>(n);
    return *s;
}

// Queries cycle through a fixed set of random starts, so every size sees the same kind of work.
constexpr int kQueries = 512;

// Ten physics steps in one frame, so that the frame's own passes weigh little: the time is per step.
constexpr int kStepsPerFrame = 10;

void FixedStep(benchmark::State& state) {
    Scene& s = SceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        s.world.Step(kStep * kStepsPerFrame);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / kStepsPerFrame);
    }
    state.counters["pairs"] = static_cast<double>(engine::Physics::Of(s.world).candidatePairCount());
}

template <class Query>
void RunQueries(benchmark::State& state, Query query) {
    Scene& s = SceneOf(static_cast<int>(state.range(0)));
    engine::WorldScope scope(s.world);
    std::vector<std::pair<Vector3, Vector3>> starts;
    for (int i = 0; i < kQueries; ++i) starts.push_back({s.QueryStart(), s.RandomFlatDirection()});
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        auto& [at, dir] = starts[i++ % starts.size()];
        hits += query(s, at, dir);
    }
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

// A gun's reach.
void RaycastAll(benchmark::State& state) {
    RunQueries(state, [](Scene& s, Vector3 at, Vector3 dir) {
        return engine::Physics::Of(s.world).RaycastAll(engine::Ray(at, dir), 10).size();
    });
}

// A beam from its muzzle to its end point.
void Linecast(benchmark::State& state) {
    RunQueries(state, [](Scene& s, Vector3 at, Vector3 dir) {
        engine::RaycastHit hit;
        return static_cast<size_t>(engine::Physics::Of(s.world).Linecast(at, at + dir * 20, hit));
    });
}

// A magnet's search for the nearest enemy.
void OverlapSphere(benchmark::State& state) {
    RunQueries(state, [](Scene& s, Vector3 at, Vector3) {
        return engine::Physics::Of(s.world).OverlapSphere(at, 4).size();
    });
}

// A bomb's blast.
void CapsuleCastAll(benchmark::State& state) {
    RunQueries(state, [](Scene& s, Vector3 at, Vector3 dir) {
        return engine::Physics::Of(s.world).CapsuleCastAll(at, at + Vector3{0, 1, 0}, 0.5f, dir, 10).size();
    });
}

// A touch under a perspective camera, in the plane.
void RaycastAll2D(benchmark::State& state) {
    RunQueries(state, [](Scene& s, Vector3 at, Vector3 dir) {
        engine::WorldScope flat(s.flatWorld);
        return engine::Physics2D::Of(s.flatWorld).RaycastAll({at.x, at.z}, {dir.x, dir.z}, 10).size();
    });
}

// Keeps every run's time per iteration for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::map<int, double>> costs;  // by query, then size: microseconds
    std::vector<std::string> order;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // "query/size", with "/manual_time" after it for the fixed step
            std::string name = run.benchmark_name();
            size_t slash = name.find('/');
            std::string query = name.substr(0, slash);
            int size = std::atoi(name.c_str() + slash + 1);
            if (!costs.count(query)) order.push_back(query);
            double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            costs[query][size] = seconds * 1e6;
        }
    }

    void PrintTable() const {
        std::printf("\n%-16s", "cost (us)");
        for (size_t k = 0; k < kSizes.size(); ++k) {
            std::printf("%12d", kSizes[k]);
            if (k > 0) std::printf("%8s", "growth");
        }
        std::printf("\n");
        for (const std::string& query : order) {
            const auto& bySize = costs.at(query);
            std::printf("%-16s", query.c_str());
            for (size_t k = 0; k < kSizes.size(); ++k) {
                double now = bySize.count(kSizes[k]) ? bySize.at(kSizes[k]) : 0;
                std::printf("%12.2f", now);
                if (k > 0) {
                    double before = bySize.count(kSizes[k - 1]) ? bySize.at(kSizes[k - 1]) : 0;
                    std::printf("%7.1fx", before > 0 ? now / before : 0.0);
                }
            }
            std::printf("\n");
        }
        auto ratio = [&](const char* query, int big, int small) {
            auto it = costs.find(query);
            if (it == costs.end() || !it->second.count(big) || !it->second.count(small)) return 0.0;
            return it->second.at(big) / it->second.at(small);
        };
        std::printf("\nfixed step 10,000 / 1,000: %.1fx (goal: within 20x)\n",
                    ratio("fixed step", 10000, 1000));
        std::printf("ray cast 10,000 / 100:     %.1fx (goal: within 3x)\n", ratio("RaycastAll", 10000, 100));
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct Entry {
        const char* name;
        void (*fn)(benchmark::State&);
    };
    for (Entry e : {Entry{"fixed step", FixedStep}, Entry{"RaycastAll", RaycastAll},
                    Entry{"Linecast", Linecast}, Entry{"OverlapSphere", OverlapSphere},
                    Entry{"CapsuleCastAll", CapsuleCastAll}, Entry{"RaycastAll 2D", RaycastAll2D}}) {
        auto* b = benchmark::RegisterBenchmark(e.name, e.fn)->Unit(benchmark::kMicrosecond);
        if (e.fn == FixedStep) b->UseManualTime();
        for (int n : kSizes) b->Arg(n);
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
