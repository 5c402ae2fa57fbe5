// Cost of the arsenal lists as they grow: the gun screen's rebuild (GunPanelController::Set), the gemstone
// bag's rebuild (GemstoneDialog::ShowListGemstoneInBag) and a bag cell's click, which deselects every
// gemstone cell of the scene. Items per second turn each into a cost per entry.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "arsenal/ArsenalScene.h"
#include "arsenal/GemstoneController.h"
#include "arsenal/GemstoneDialog.h"
#include "arsenal/GemstoneTemplates.h"
#include "arsenal/GunPanelController.h"
#include "arsenal/WeaponTemplates.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/World.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "shell/startup/Framework.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// Pads numbers below ten to two digits: i = 0 gives "Gun_01", i = 8 "Gun_09", i = 9 "Gun_10" and i
// = 99 "Gun_100".
std::string GunID(int i) {
    return "Gun_" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
}

// A world with one loaded scene and its canvas. The scope opened in the constructor ends with it,
// so a benchmark opens a WorldScope of its own around calls into the game code, while Step opens
// one itself.
struct Arsenal {
    engine::World world;
    engine::GameObject* canvas = nullptr;

    // The cells are searched among the objects of the loaded scene, so the lists live in one.
    Arsenal() {
        InstallFramework();
        ArsenalScene::Register(engine::Resources::Global());
        engine::Resources::Global().RegisterScene(
            "ArsenalBench", [](engine::World& w) { UiBuild::OverlayCanvas(w, "Canvas", 0); });
        engine::WorldScope scope(world);
        world.LoadScene("ArsenalBench");
        // The canvas comes from the scene's builder, so the load and one frame come before the
        // lookup by name.
        world.Step(kFrame);
        canvas = world.Find("Canvas");
    }
    void Step() {
        engine::WorldScope scope(world);
        world.Step(kFrame);
    }
};

// Clears the controller's list first, so a repeated run with the same count lists exactly that
// many guns. Even indices are unlocked: 100 guns give 50 unlocked and 50 locked, and the panel
// meets both kinds.
void FillGuns(int count) {
    auto* guns = GunDataController::Instance();
    guns->listGunData.clear();
    for (int i = 0; i < count; ++i) {
        auto gun = std::make_shared<GunDataController::GunData>();
        gun->ID = GunID(i);
        gun->Name = gun->ID;
        gun->IsUnlocked = i % 2 == 0;
        guns->listGunData.push_back(gun);
    }
}

void BM_GunPanelSet(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Arsenal a;
    GunPanelController* panel = nullptr;
    {
        engine::WorldScope scope(a.world);
        FillGuns(count);
        panel = WeaponTemplates::BuildGunPanel(a.world, a.canvas)->GetComponent<GunPanelController>();
    }
    // One frame before timing runs the start steps of the new panel, which would otherwise fall
    // outside the measured rebuilds but inside the first paused step.
    a.Step();
    for (auto _ : state) {
        {
            engine::WorldScope scope(a.world);
            panel->Set(false);
        }
        // Without this frame the cells replaced by each Set would pile up and later iterations
        // would work in an ever larger scene. It is paused so that only the rebuild counts.
        state.PauseTiming();
        a.Step();  // the old cells go at the end of the frame
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("items = guns listed");
}
BENCHMARK(BM_GunPanelSet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Each entry gets an ID and a level of its own under one shared BaseID: i = 0 gives
// "Gemstone_Main_Damage_1_-1" at level 1. With a quantity of 1 each, the bag holds count separate
// entries rather than one large stack.
void FillBag(int count) {
    auto* gemstones = GemstoneDataController::Instance();
    gemstones->listGemstoneNotSet.clear();
    for (int i = 0; i < count; ++i) {
        auto gemstone = std::make_shared<GemstoneDataController::GemstoneData>();
        gemstone->ID = "Gemstone_Main_Damage_" + std::to_string(i + 1) + "_-1";
        gemstone->BaseID = "Gemstone_Main_Damage";
        gemstone->Level = i + 1;
        gemstone->Quantity = 1;
        gemstones->listGemstoneNotSet.push_back(gemstone);
    }
}

// An arsenal with a filled bag and the dialog built over it. The dialog pointer leads into the
// world of a, so it is valid only as long as this struct lives.
struct Bag {
    Arsenal a;
    GemstoneDialog* dialog = nullptr;

    explicit Bag(int count) {
        {
            engine::WorldScope scope(a.world);
            FillBag(count);
            dialog =
                GemstoneTemplates::BuildGemstoneDialog(a.world, a.canvas)->GetComponent<GemstoneDialog>();
        }
        a.Step();
    }
};

// Follows the pattern of BM_GunPanelSet: the rebuild is timed inside a scope, then a frame is
// stepped with the clock paused.
void BM_ShowListGemstoneInBag(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Bag bag(count);
    for (auto _ : state) {
        {
            engine::WorldScope scope(bag.a.world);
            bag.dialog->ShowListGemstoneInBag();
        }
        state.PauseTiming();
        bag.a.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("items = gemstones in the bag");
}
BENCHMARK(BM_ShowListGemstoneInBag)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GemstoneCellClick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Bag bag(count);
    GemstoneController* cell = nullptr;
    {
        engine::WorldScope scope(bag.a.world);
        // The cells are built once, before the loop, because here only the click is measured; the
        // list stays the same size for every iteration.
        bag.dialog->ShowListGemstoneInBag();
    }
    bag.a.Step();
    {
        engine::WorldScope scope(bag.a.world);
        // The parent of the page's root is switched on before the search, so that it does not hold
        // the cells beneath it inactive.
        bag.dialog->assignObjects.gemstonesPage.root->transform()->parent()->gameObject()->SetActive(true);
        const auto cells = bag.a.world.FindObjectsOfType<GemstoneController>();
        // Taking the last element of an empty vector is undefined, so the run is reported as
        // skipped and left before the timing loop.
        if (cells.empty()) {
            state.SkipWithError("no gemstone cell in the scene");
            return;
        }
        // One cell takes every click, so from the second iteration on the click lands on a cell
        // that was already clicked.
        cell = cells.back();
    }
    for (auto _ : state) {
        engine::WorldScope scope(bag.a.world);
        cell->OnClick();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("items = gemstone cells in the scene");
}
BENCHMARK(BM_GemstoneCellClick)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
