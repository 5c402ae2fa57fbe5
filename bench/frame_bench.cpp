// Cost of one frame: 10,000 objects with one updating component each, and 1,000 pending routines and
// invocations on top.
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "shell/startup/Framework.h"

namespace {

class Spinner : public engine::Component {
    ENGINE_CLASS_METHODS(Spinner, engine::Component, ENGINE_METHOD(Tick))
    float angle = 0;
    int ticks = 0;
    void Tick() { ++ticks; }
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds{1000};
    }

protected:
    void Update() override { angle += world().time().deltaTime; }
};

void BuildWorld(engine::World& w, int objects, int pending) {
    engine::WorldScope scope(w);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < objects; ++i) spinners.push_back(w.CreateGameObject("o")->AddComponent<Spinner>());
    for (int i = 0; i < pending && i < objects; ++i) {
        spinners[static_cast<size_t>(i)]->StartCoroutine(spinners[static_cast<size_t>(i)]->Wait());
        spinners[static_cast<size_t>(i)]->Invoke("Tick", 1000);
    }
    w.Step(1.0f / 30);  // start steps
}

void BM_Frame(benchmark::State& state) {
    InstallFramework();
    engine::World w;
    int objects = static_cast<int>(state.range(0));
    BuildWorld(w, objects, static_cast<int>(state.range(1)));
    for (auto _ : state) w.Step(1.0f / 30);
    // Time per iteration is the frame cost; objects/s turns it into a cost per object.
    state.SetItemsProcessed(state.iterations() * objects);
    state.SetLabel("items = objects updated");
}
BENCHMARK(BM_Frame)->Args({10000, 0})->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
