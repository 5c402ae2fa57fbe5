// The window's mouse and keys: presses through the UI layer's event system, sticks by dragging, keys kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/Input.h"
#include "platform/render/InputBridge.h"
#include "platform/render/TouchSticks.h"
#include "platform/sticks/StickKit.h"
#include "platform/ui/Button.h"

using engine::Vector2;
using namespace rendertest;

namespace {

// No window is opened here: the tests hand positions and SDL events straight to the bridge, along
// with the height of the window they imagine.
class InputBridgeTest : public RenderTest {
protected:
    InputBridgeTest() : bridge(touch) {}

    // A button 200 x 80 at 300 right of the screen's middle, in a window of that size.
    ui::Button* Button(int width, int height) {
        engine::GameObject* canvas = Canvas("Screen");
        ui::Image* image = Box(canvas, "Play", {200, 80}, {300, 0}, {1, 0, 0, 1});
        auto* b = image->gameObject()->AddComponent<ui::Button>();
        // Each call adds another canvas and button to the same world, and all of them count into
        // the one counter.
        b->onClick.Add([this] { ++clicks; });
        render::UiRenderer::FitScreen(world(), width, height);
        Step();
        return b;
    }
    // The step between press and release lets the world see the button held before it goes up; the
    // two steps after it let the click reach its handler.
    void Click(Vector2 p, int height) {
        bridge.PointerDown(world(), p, height);
        Step();
        bridge.PointerUp(world());
        Step(2);
    }
    SDL_Event Key(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        return e;
    }

    // Declared before the bridge because members are built in declaration order and the bridge's
    // constructor takes it.
    render::TouchSticks touch;
    render::InputBridge bridge;
    int clicks = 0;
};

TEST_F(InputBridgeTest, AClickOnAButtonRunsItsHandlerAndOneBesideItDoesNot) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case c : {Case{1280, 720, 1}, Case{640, 360, 0.5f}}) {
        SCOPED_TRACE(c.width);
        // The first round's button is still in the world during the second, so the count starts
        // again from 0.
        clicks = 0;
        Button(c.width, c.height);
        const Vector2 centre{c.width / 2.0f + 300 * c.scale, c.height / 2.0f};
        Click(centre, c.height);
        EXPECT_EQ(clicks, 1);
        // At scale 1 the button covers 840..1040 across and 320..400 down, so a press at 420 is 20
        // pixels below it. At half scale its half height is 20 and the press lands 30 from the
        // centre. The click after it, in the window's middle, is well to its left.
        Click(centre + Vector2{0, 60 * c.scale}, c.height);
        Click({c.width / 2.0f, c.height / 2.0f}, c.height);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(InputBridgeTest, SdlMouseEventsAreTheFinger) {
    Button(1280, 720);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Inside the button, 10 pixels under its centre at 940, 360.
    down.button.x = 940;
    down.button.y = 370;
    bridge.Handle(down, world(), 720);
    Step();
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    bridge.Handle(up, world(), 720);
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputBridgeTest, ADragOnAStickDeflectsItAndTheReleaseLetsItGo) {
    auto& kit = sticks::StickKit::Of(world());
    touch.Layout(1280, 720, 1);
    const Vector2 centre = touch.circles()[0].centre;
    bridge.PointerDown(world(), centre, 720);
    EXPECT_FALSE(kit.IsHeld(sticks::Stick::Movement)) << "hidden sticks leave the press to the pointer";
    Step();
    EXPECT_TRUE(engine::Input::Of(world()).GetMouseButton(0));
    // The press made while the sticks were hidden ends here, so that it cannot count as a hold
    // once they are shown.
    bridge.PointerUp(world());
    Step(2);

    touch.set_shown(true, kit);
    touch.Layout(1280, 720, 1);
    EXPECT_FALSE(kit.IsHeld(sticks::Stick::Movement));
    bridge.PointerDown(world(), centre, 720);
    ASSERT_TRUE(kit.IsHeld(sticks::Stick::Movement));
    // A press on the very centre holds the stick without deflecting it.
    EXPECT_FLOAT_EQ(kit.GetAxis("Horizontal_Movement"), 0);
    // Window y grows downwards and the stick's axis upwards, so half a radius of negative y has to
    // read as +0.5.
    bridge.PointerMove(
        world(), centre + Vector2{render::TouchSticks::kRadius * 0.5f, -render::TouchSticks::kRadius * 0.5f},
        720);
    EXPECT_NEAR(kit.GetAxis("Horizontal_Movement"), 0.5f, 1e-4);
    EXPECT_NEAR(kit.GetAxis("Vertical_Movement"), 0.5f, 1e-4) << "up the window is up the stick";
    // Three radii out would be 3 without a clamp at the rim.
    bridge.PointerMove(world(), centre + Vector2{render::TouchSticks::kRadius * 3, 0}, 720);
    EXPECT_NEAR(kit.GetAxis("Horizontal_Movement"), 1, 1e-4) << "a drag past the rim is full deflection";
    EXPECT_FALSE(kit.IsHeld(sticks::Stick::Shoot));
    bridge.PointerUp(world());
    EXPECT_FALSE(kit.IsHeld(sticks::Stick::Movement));
    EXPECT_FLOAT_EQ(kit.GetAxis("Horizontal_Movement"), 0);
}

TEST_F(InputBridgeTest, KeysComePressedAndReleasedInTheirOrder) {
    // Seven events go in and six must come out. The release of w stands between other presses, so
    // a bridge that grouped events by key or by direction would fail.
    for (const SDL_Event& e : {Key(SDLK_w, true), Key(SDLK_UP, true), Key(SDLK_w, false), Key(SDLK_F12, true),
                               Key(SDLK_ESCAPE, true), Key(SDLK_RETURN, true), Key(SDLK_F1, true)})
        bridge.Handle(e, world(), 720);
    const std::vector<render::InputBridge::Key> keys = bridge.TakeKeys();
    ASSERT_EQ(keys.size(), 6u) << "a key the game does not read is dropped";
    EXPECT_EQ(keys[0].key, 'w');
    EXPECT_EQ(keys[1].key, render::InputBridge::kArrowUp);
    EXPECT_FALSE(keys[2].down);
    EXPECT_EQ(keys[3].key, render::InputBridge::kF12);
    EXPECT_EQ(keys[4].key, render::InputBridge::kEscape);
    EXPECT_EQ(keys[5].key, render::InputBridge::kEnter);
    // Taking the keys empties the queue, so no key is handed out twice.
    EXPECT_TRUE(bridge.TakeKeys().empty());
}

}  // namespace
