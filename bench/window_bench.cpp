// Frame time of the window at the phone's 1280 x 720 with SDL's software renderer (offscreen driver): the
// menu's UI layer, a 10-fighter battle under the in-match screen, and a battle with 1k/10k/100k bullets in
// the air to show how the cost grows. Goal: a frame of the menu or the match within 8 ms on one core.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/arena/ArenaApp.h"
#include "app/arena/ArenaView.h"
#include "app/arena/MatchView.h"
#include "platform/render/Painter.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"

namespace {

namespace fs = std::filesystem;

// A game started in a scene and left to settle for a few frames, in a folder of its own.
class Game {
public:
    explicit Game(const std::string& scene) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string pattern = (fs::temp_directory_path() / "arena-window-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "window_bench: no temporary folder\n");
            std::exit(1);
        }
        folder_ = pattern;
        std::ofstream(folder_ / "script") << "wait 2\n";
        arena::AppOptions o;
        o.fast = true;
        o.seed = 7;
        o.dataDir = folder_;
        o.startScene = scene;
        o.script = folder_ / "script";
        app_ = std::make_unique<arena::ArenaApp>(o);
        std::ostringstream out, err;
        app_->Run(out, err);
        std::string error;
        window_ =
            render::Window::Open("bench", render::Window::kDeviceWidth, render::Window::kDeviceHeight, error);
        painter_ = std::make_unique<render::Painter>(window_->renderer());
        ui_ = std::make_unique<render::UiRenderer>(window_->renderer(), *painter_);
    }
    ~Game() {
        ui_.reset();
        painter_.reset();
        window_.reset();
        app_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    engine::World& world() { return app_->world(); }
    // One frame as the window draws it: the battle when there is one, the UI layer over it.
    void Draw(const std::optional<arena::MatchView>& battle) {
        engine::WorldScope scope(world());
        render::UiRenderer::FitScreen(world(), window_->width(), window_->height());
        painter_->Clear({0.1f, 0.1f, 0.1f, 1});
        if (battle)
            arena::ArenaView::Draw(
                *painter_, world(), *battle,
                arena::ArenaView::CameraOf(world(), *battle, window_->width(), window_->height()));
        ui_->Draw(world(), window_->height());
        painter_->EndFrame();
        window_->Present();
    }

private:
    fs::path folder_;
    std::unique_ptr<arena::ArenaApp> app_;
    std::unique_ptr<render::Window> window_;
    std::unique_ptr<render::Painter> painter_;
    std::unique_ptr<render::UiRenderer> ui_;
};

// The city map's battle with `fighters` fighters spread over it and `bullets` bullets between them.
arena::MatchView Battle(Game& game, int fighters, int bullets) {
    engine::WorldScope scope(game.world());
    arena::MatchView view = arena::MatchView::Read(game.world()).value_or(arena::MatchView{});
    view.ownTeam = 1;
    for (int i = 0; i < fighters; ++i) {
        arena::MatchView::Fighter f;
        f.name = "Bot " + std::to_string(i);
        f.team = 1 + i % 2;
        f.mine = i == 0;
        f.x = static_cast<float>(i % 5) * 3 - 6;
        f.z = static_cast<float>(i / 5) * 3 - 3;
        f.health = 60;
        f.maxHealth = 100;
        view.fighters.push_back(f);
    }
    for (int i = 0; i < bullets; ++i)
        view.marks.push_back({arena::MatchView::Paint::Bullet, static_cast<float>(i % 200) * 0.06f - 6,
                              static_cast<float>(i / 200 % 100) * 0.06f - 3, 0.8f});
    return view;
}

void BM_MenuFrame(benchmark::State& state) {
    Game game("Menu");
    for (auto _ : state) game.Draw(std::nullopt);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

void BM_MatchFrame(benchmark::State& state) {
    Game game("Map_City");
    const arena::MatchView battle = Battle(game, 10, 20);
    for (auto _ : state) game.Draw(battle);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

void BM_MatchFrameBullets(benchmark::State& state) {
    Game game("Map_City");
    const arena::MatchView battle = Battle(game, 10, static_cast<int>(state.range(0)));
    for (auto _ : state) game.Draw(battle);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items = bullets drawn");
}
BENCHMARK(BM_MatchFrameBullets)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
