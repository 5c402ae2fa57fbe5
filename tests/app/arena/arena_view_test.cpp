// The battle drawn in the window: things where the battle camera sees them.
#include "app/arena/ArenaView.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderFixture.h"

using engine::Vector3;

namespace {

// Draws hand-built match views into a window and reads the colours back, so the checks hold for
// the finished picture. A test opens its window, starts from Ground, adds fighters, walls or
// targets to the view and passes it to DrawArena, which paints it through the camera ArenaView
// picks and keeps the picture in rgb_. A changed view or camera shows only after another
// DrawArena.
class ArenaViewTest : public rendertest::RenderTest {
protected:
    // The map scenes' gameplay camera: 14 up and 9 back, tilted 55 degrees down.
    engine::Camera* MapCamera() {
        engine::GameObject* go = world().CreateGameObject("Main Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position({0, 14, -9});
        go->transform()->set_localEulerAngles({55, 0, 0});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->set_fieldOfView(50);
        return camera;
    }
    static arena::MatchView Ground() {
        arena::MatchView view;
        view.area = {-20, -20, 20, 20};
        return view;
    }
    void DrawArena(const arena::MatchView& view) {
        // The tests compare WorldToScreenPoint with window pixels, so the world's screen must have
        // the window's size.
        render::UiRenderer::FitScreen(world(), window_->width(), window_->height());
        painter_->Clear({0x10 / 255.0f, 0x10 / 255.0f, 0x10 / 255.0f, 1});
        arena::ArenaView::Draw(
            *painter_, world(), view,
            arena::ArenaView::CameraOf(world(), view, window_->width(), window_->height()));
        rgb_ = window_->ReadRgb();
    }
    // Packs a colour as 0xRRGGBB to compare with a pixel, leaving out alpha. Rounding turns {1,
    // 0.5, 0} into 0xff8000; components must lie within 0 to 1, or they spill into the next
    // channel.
    static std::uint32_t Rgb(engine::Color c) {
        auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
        return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
    }
};

TEST_F(ArenaViewTest, AFighterIsDrawnWhereItsPositionProjects) {
    Open(1280, 720);
    engine::Camera* camera = MapCamera();
    arena::MatchView view = Ground();
    arena::MatchView::Fighter enemy;
    enemy.name = "Bot";
    enemy.team = 2;
    enemy.x = 4;
    enemy.z = 3;
    enemy.health = enemy.maxHealth = 100;
    view.ownTeam = 1;
    view.fighters.push_back(enemy);
    DrawArena(view);
    const Vector3 at = camera->WorldToScreenPoint({4, 0.6f, 3});
    const std::uint32_t red = Rgb(arena::ArenaView::ColourOf(view, view.fighters[0]));
    // Screen points count y from the bottom and pixels from the top, hence 720 - y.
    EXPECT_EQ(Pixel(at.x, 720 - at.y), red);
    // The same spot at x = -4 must not be red, which catches a picture flipped left to right.
    const Vector3 mirror = camera->WorldToScreenPoint({-4, 0.6f, 3});
    EXPECT_NE(Pixel(mirror.x, 720 - mirror.y), red);

    // The camera follows its target: the fighter stays, the picture moves.
    camera->transform()->set_position({4, 14, -6});
    DrawArena(view);
    const Vector3 moved = camera->WorldToScreenPoint({4, 0.6f, 3});
    // The camera now stands at the fighter's own x = 4, so the fighter lies on the middle column,
    // 1280 / 2 = 640.
    EXPECT_NEAR(moved.x, 640, 1);
    EXPECT_EQ(Pixel(moved.x, 720 - moved.y), red);
}

TEST_F(ArenaViewTest, WallsAndTheTrainingsPlacesShowWithoutACameraFromAbove) {
    Open(800, 800);
    arena::MatchView view = Ground();
    view.obstacles.push_back({-20, -20, -10, -10});
    view.locations.push_back({10, 10, 20, 20});
    arena::MatchView::Target target;
    target.x = 0;
    target.z = 0;
    target.health = target.maxHealth = 50;
    view.targets.push_back(target);
    DrawArena(view);
    // 40 units over 800 pixels, north up.
    const std::uint32_t ground = Pixel(600, 400), wall = Pixel(100, 700), location = Pixel(700, 100);
    // At 20 pixels a unit, pixel (600, 400) is x 10, z 0 on bare ground, (100, 700) is -15, -15 in
    // the wall and (700, 100) is 15, 15 in the location.
    EXPECT_NE(ground, rendertest::kBackground);
    EXPECT_NE(wall, ground);
    EXPECT_NE(location, ground);
    EXPECT_NE(location, wall);
    // Eight pixels below the middle is 0.4 units south of the target's centre; the shift leaves
    // only the red channel.
    EXPECT_EQ(Pixel(400, 408) >> 16, 0xf2u) << "the target's red at the centre";
}

}  // namespace
