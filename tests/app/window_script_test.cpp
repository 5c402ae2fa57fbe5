// The game played in a window under SDL's offscreen driver: the first launch, the training, the menu, a quick
// match and its results, each screen written as a screenshot; the movement stick dragged with the mouse.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/arena/MatchView.h"
#include "app/arena/WindowScreen.h"
#include "platform/render/TouchSticks.h"

namespace {

namespace fs = std::filesystem;

// The environment variable is held as a member, so it is set before a test body runs and stays as
// long as the fixture does. The constructor also turns on inWindow, which the fixture's Play goes
// by; a test that builds its own ArenaApp takes its options from what it fills in itself.
class WindowScriptTest : public apptest::PlayerScriptTest {
protected:
    WindowScriptTest() : driver_("SDL_VIDEODRIVER", "offscreen") { inWindow = true; }

    // An example with a screenshot before each of the given lines, in their order: the pictures' files.
    fs::path WithShots(const std::string& example,
                       const std::vector<std::pair<std::string, std::string>>& shots,
                       std::vector<fs::path>& files) {
        // Copies the example line by line and looks only for the next expected line. The shots
        // must therefore stand in the order of the example, and a line that occurs twice is
        // pictured once per entry. An entry that is never met blocks those after it, so next ends
        // below shots.size().
        std::ifstream in(Example(example));
        std::ostringstream script;
        size_t next = 0;
        for (std::string line; std::getline(in, line);) {
            if (next < shots.size() && line == shots[next].first) {
                // The list is appended to, never cleared, so two calls with the same vector number
                // their pictures through.
                files.push_back(folder_ / (shots[next].second + ".png"));
                script << "screenshot " << files.back().string() << "\n";
                ++next;
            }
            script << line << "\n";
        }
        // A non-fatal check, because gtest's ASSERT macros need a function that returns void and
        // this one returns the script.
        EXPECT_EQ(next, shots.size()) << "a line of " << example << " to take a picture at is gone";
        return Script(script.str());
    }

    apptest::ScopedEnv driver_;
};

// The size a PNG's header gives; 0 x 0 when it is none.
std::pair<int, int> PngSize(const fs::path& file) {
    // The first 24 bytes are enough: 8 of signature, 4 of chunk length, 4 of the chunk name IHDR,
    // then width at 16 and height at 20. One letter of the signature and one of the chunk name are
    // compared, and a missing or shorter file fails the read.
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(24);
    if (!in.read(reinterpret_cast<char*>(head.data()), 24) || head[1] != 'P' || head[12] != 'I')
        return {0, 0};
    // PNG stores numbers with the high byte first. Width 1280 comes as 0, 0, 5, 0, which is 5 *
    // 256; height 720 comes as 0, 0, 2, 208, which is 512 + 208.
    auto be = [&](size_t at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return {be(16), be(20)};
}

// Both scripts run for the same player: the quick match starts from the menu, so the training has
// to be behind the player first.
TEST_F(WindowScriptTest, FirstLaunchTrainingMenuQuickMatchAndResultsEachWriteAScreenshot) {
    std::vector<fs::path> files;
    const std::string training = Play(WithShots("training.txt",
                                                {{"tap AgreeButton", "privacy"},
                                                 {"type NickName rookie1", "nick-name"},
                                                 {"stick Movement 0 1", "training"},
                                                 {"tap CloseButton", "weapon-picker"},
                                                 {"screen", "training-rewards"}},
                                                files));
    EXPECT_NE(training.find("Screenshot saved as "), std::string::npos) << training;
    FinishTraining();
    Play(WithShots("quick-match.txt",
                   {{"tap GoToPVPMatchButton", "menu"},
                    {"stick Movement up", "match"},
                    {"until MenuButton 20", "results"}},
                   files));
    // Five pictures from the training and three from the match. The check is fatal because sizes
    // is indexed below, where 5 is "menu" and 6 is "match".
    ASSERT_EQ(files.size(), 8u);
    std::vector<uintmax_t> sizes;
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.filename().string());
        ASSERT_TRUE(fs::exists(f));
        EXPECT_EQ(PngSize(f), (std::pair<int, int>{1280, 720}));
        // A drawn screen, not a plain colour (which packs into a few kilobytes).
        EXPECT_GT(fs::file_size(f), 8000u);
        sizes.push_back(fs::file_size(f));
    }
    EXPECT_NE(sizes[5], sizes[6]) << "the menu and the match are different pictures";
}

TEST_F(WindowScriptTest, ScreenshotWithoutTheWindowSaysWhatItNeeds) {
    // These options never ask for a window, so the script's first line must end the run with 1 and
    // a message that names the missing option.
    arena::AppOptions o;
    o.fast = true;
    o.seed = 7;
    o.dataDir = Player();
    o.script = Script("screenshot x.png\nquit\n");
    arena::ArenaApp app(o);
    std::ostringstream sink, err;
    EXPECT_EQ(app.Run(sink, err), 1);
    EXPECT_NE(err.str().find("screenshot needs the window: start arena with --window"), std::string::npos)
        << err.str();
}

// The own fighter walks east while the mouse holds the movement stick's circle dragged to its right.
TEST_F(WindowScriptTest, ADragOnTheMovementStickMovesTheOwnFighter) {
    std::ifstream in(Example("first-launch.txt"));
    std::stringstream firstLaunch;
    firstLaunch << in.rdbuf();
    std::string script = firstLaunch.str();
    // Drops the script's last quit and waits instead, so that the game is still in the training
    // when the callback takes over.
    script = script.substr(0, script.rfind("quit")) + "wait 5\n";
    Play(Script(script), nullptr, [](arena::ArenaApp& app) {
        engine::World& world = app.world();
        arena::WindowScreen* window = app.window();
        ASSERT_NE(window, nullptr);
        // Returns a copy of the fighter, so the position taken before the drag is not changed by
        // the steps that follow. It is empty when there is no match to read or no fighter is the
        // player's.
        const auto own = [&world]() -> std::optional<arena::MatchView::Fighter> {
            engine::WorldScope scope(world);
            const std::optional<arena::MatchView> view = arena::MatchView::Read(world);
            if (view)
                for (const arena::MatchView::Fighter& f : view->fighters)
                    if (f.mine) return f;
            return std::nullopt;
        };
        const std::optional<arena::MatchView::Fighter> before = own();
        ASSERT_TRUE(before) << "the training's own fighter";
        window->Draw(world, {}, 0);
        ASSERT_TRUE(window->inBattle());
        const int height = window->window().height();
        // The circle's centre is one inset from the left edge and one inset short of the window's
        // height.
        const engine::Vector2 centre{render::TouchSticks::kInset, height - render::TouchSticks::kInset};
        window->input().PointerDown(world, centre, height);
        window->input().PointerMove(world, centre + engine::Vector2{render::TouchSticks::kRadius, 0}, height);
        // The pointer stays down for 60 steps of 1/30 s, two seconds of walking, and is released
        // only afterwards.
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 30);
        window->input().PointerUp(world);
        const std::optional<arena::MatchView::Fighter> after = own();
        ASSERT_TRUE(after);
        // East is x and north is z: x has to grow by more than half a unit while z stays within
        // 0.3, so a stick with swapped or slanted axes fails.
        EXPECT_GT(after->x - before->x, 0.5f) << "east, by the stick's full deflection";
        EXPECT_NEAR(after->z, before->z, 0.3f);
    });
}

}  // namespace
