// The UI layer in a window: rectangles, colours, texts, fills, masks and canvas order, read back as pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "RenderFixture.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::Vector2;
using namespace rendertest;

namespace {

// Full or zero channels, so that an opaque box reads back as an exact value such as 0xff0000.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Adds pixel counting for shapes such as letters, whose exact pixels depend on the font.
class UiRendererTest : public RenderTest {
protected:
    // Pixels of the rectangle (window pixels) of another colour than `ground`.
    int Ink(float x, float y, float w, float h, std::uint32_t ground = kBackground) {
        int n = 0;
        // The rectangle must lie inside the window: Pixel gives 0 outside it, which differs from
        // the usual ground and would be counted as ink.
        for (int j = static_cast<int>(y); j < static_cast<int>(y + h); ++j)
            for (int i = static_cast<int>(x); i < static_cast<int>(x + w); ++i)
                if (Pixel(static_cast<float>(i), static_cast<float>(j)) != ground) ++n;
        return n;
    }
};

// Two buttons: one centred 300 left and 100 up of the middle, one in the lower-right corner.
TEST_F(UiRendererTest, ButtonsLandWhereTheirRectanglesSayAtEveryWindowSize) {
    engine::GameObject* canvas = Canvas("Screen");
    Box(canvas, "Play", {200, 80}, {-300, 100}, kRed);
    // Box uses the anchor as the pivot too, so with {1, 0} and no offset the box's own lower-right
    // corner sits in the window's.
    Box(canvas, "Quit", {100, 50}, {0, 0}, kBlue, {1, 0});
    struct Case {
        int width, height;
        float scale;
    };
    // The phone's screen, half of it, and a wider one that keeps the height's scale.
    for (const Case c : {Case{1280, 720, 1}, Case{640, 360, 0.5f}, Case{1600, 720, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Opening again replaces the window, the painter and the renderer, while the canvas lives
        // in the world and is only fitted anew by Draw.
        Open(c.width, c.height);
        Draw();
        // The layout's y goes up and the window's goes down, hence the minus for 100 up. At 1280 x
        // 720 the centre is 340, 260; at 640 x 360 it is 170, 130.
        const float cx = c.width / 2.0f - 300 * c.scale, cy = c.height / 2.0f - 100 * c.scale;
        EXPECT_EQ(Pixel(cx, cy), 0xff0000u);
        // Half the button is 100 x 40 units, so 98 and 38 are just inside its edges, while 103 and
        // 43 are just outside. The corner button is probed the same way against its 100 x 50.
        EXPECT_EQ(Pixel(cx - 98 * c.scale, cy - 38 * c.scale), 0xff0000u);
        EXPECT_EQ(Pixel(cx - 103 * c.scale, cy), kBackground);
        EXPECT_EQ(Pixel(cx, cy + 43 * c.scale), kBackground);
        EXPECT_EQ(Pixel(c.width - 2.0f, c.height - 2.0f), 0x0000ffu);
        EXPECT_EQ(Pixel(c.width - 98 * c.scale, c.height - 48 * c.scale), 0x0000ffu);
        EXPECT_EQ(Pixel(c.width - 103 * c.scale, c.height - 2.0f), kBackground);
    }
}

// A dialog made while the window is small was laid out against the small screen until the window scales it.
TEST_F(UiRendererTest, ACanvasMadeAtAnotherScaleKeepsItsAnchors) {
    Open(640, 360);
    // This first frame fits the world's screen to 640 x 360 before the dialog exists; the second
    // Draw is the one that must scale the new canvas.
    Draw();
    engine::GameObject* canvas = Canvas("Dialog");
    Box(canvas, "Close", {100, 50}, {0, 0}, kBlue, {1, 1});
    Draw();
    // At half scale the box is 50 x 25 pixels in the upper-right corner, from 590 to 640 across.
    // The probes at 592 and 587 lie on either side of its left edge.
    EXPECT_EQ(Pixel(638, 2), 0x0000ffu);
    EXPECT_EQ(Pixel(640 - 48, 23), 0x0000ffu);
    EXPECT_EQ(Pixel(640 - 53, 2), kBackground);
}

TEST_F(UiRendererTest, LaterInTheHierarchyAndHigherCanvasesDrawOnTop) {
    // The higher canvas is made first, so creation order alone would put it at the bottom.
    engine::GameObject* high = Canvas("High", 5);
    engine::GameObject* low = Canvas("Low", 0);
    Box(high, "Front", {100, 100}, {0, 0}, kBlue);
    Box(low, "Back", {300, 300}, {0, 0}, kRed);
    Box(low, "Later", {200, 200}, {0, 0}, kGreen);
    Open(1280, 720);
    Draw();
    // The boxes share a centre and reach 50, 100 and 150 pixels from it. Probes at 0, 80 and 130
    // therefore each see the topmost box at that distance: the high canvas, then the later
    // sibling, then the first one.
    EXPECT_EQ(Pixel(640, 360), 0x0000ffu);
    EXPECT_EQ(Pixel(640 + 80, 360), 0x00ff00u);
    EXPECT_EQ(Pixel(640 + 130, 360), 0xff0000u);
}

TEST_F(UiRendererTest, RotationScaleAndFadeFollowTheTransform) {
    engine::GameObject* canvas = Canvas("Screen");
    ui::Image* bar = Box(canvas, "Bar", {400, 20}, {0, 0}, kRed);
    // Turned by 90 degrees, the bar is 20 wide and 400 tall, so the point 150 above the centre is
    // on it and the point 150 to the right is not.
    bar->transform()->set_localEulerAngles({0, 0, 90});
    ui::Image* half = Box(canvas, "Half", {100, 100}, {-400, 0}, Color{1, 1, 1, 0.5f});
    half->transform()->set_localScale({2, 2, 1});
    Open(1280, 720);
    Draw();
    EXPECT_EQ(Pixel(640, 360 - 150), 0xff0000u);  // standing up
    EXPECT_EQ(Pixel(640 + 150, 360), kBackground);
    // Unscaled, the box would end 50 pixels from its centre, so a probe at 90 also proves the
    // scale. White at half alpha over 0x10 gives about (255 + 16) / 2 = 135, or 0x87, and the
    // bounds leave room for rounding.
    const std::uint32_t grey = Pixel(640 - 400 + 90, 360);  // scaled to 200 wide
    EXPECT_GT(grey & 0xff, 0x70u);
    EXPECT_LT(grey & 0xff, 0x95u);
}

// Horizontal fills draw their part from the left; the full turn fills clockwise from the top.
TEST_F(UiRendererTest, FilledImagesShowTheirFillAmount) {
    engine::GameObject* canvas = Canvas("Screen");
    ui::Image* bar = Box(canvas, "Health", {200, 40}, {-300, 0}, kGreen);
    bar->set_type(ui::Image::Type::Filled);
    bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    bar->set_fillAmount(0.5f);
    ui::Image* ring = Box(canvas, "Countdown", {200, 200}, {300, 0}, kRed);
    ring->set_type(ui::Image::Type::Filled);
    ring->set_fillMethod(ui::Image::FillMethod::Radial360);
    ring->set_fillAmount(0.25f);
    Open(1280, 720);
    Draw();
    // The bar covers 240..440 and is half full, so it must stop at 340; the probes are at 290 and
    // 390.
    EXPECT_EQ(Pixel(640 - 300 - 50, 360), 0x00ff00u);
    EXPECT_EQ(Pixel(640 - 300 + 50, 360), kBackground);
    EXPECT_EQ(Pixel(640 + 300 + 50, 360 - 50), 0xff0000u);  // upper right quarter
    EXPECT_EQ(Pixel(640 + 300 - 50, 360 - 50), kBackground);
    EXPECT_EQ(Pixel(640 + 300 + 50, 360 + 50), kBackground);
}

TEST_F(UiRendererTest, MasksCutWhatLiesUnderThem) {
    engine::GameObject* canvas = Canvas("Screen");
    // The viewport is fully transparent: it draws nothing itself but must still cut its children.
    ui::Image* view = Box(canvas, "Viewport", {200, 200}, {0, 0}, Color{0, 0, 0, 0});
    view->gameObject()->AddComponent<ui::Mask>();
    Box(view->gameObject(), "Row", {600, 50}, {0, 0}, kBlue);
    Open(1280, 720);
    Draw();
    // The viewport covers 540..740 across and the row 340..940, so 730 shows the row and 790 is
    // cut.
    EXPECT_EQ(Pixel(640 + 90, 360), 0x0000ffu);
    EXPECT_EQ(Pixel(640 + 150, 360), kBackground);
}

// A scroll view shows its content through its view, masked or not; what lies beside the content is not cut.
TEST_F(UiRendererTest, AScrollViewCutsItsContentToItsViewport) {
    engine::GameObject* canvas = Canvas("Screen");
    ui::Image* frame = Box(canvas, "ScrollView", {400, 400}, {0, 0}, Color{0, 0, 0, 0});
    ui::Image* view = Box(frame->gameObject(), "Viewport", {200, 200}, {0, 0}, Color{0, 0, 0, 0});
    ui::Image* content = Box(view->gameObject(), "Content", {200, 600}, {0, 0}, Color{0, 0, 0, 0});
    Box(content->gameObject(), "Row", {180, 500}, {0, 0}, kBlue);
    Box(frame->gameObject(), "Label", {20, 300}, {150, 0}, kGreen);
    // No Mask is added anywhere here; naming the viewport on the scroll view has to be enough for
    // the cut.
    auto* scroll = frame->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->viewport = view->rectTransform();
    Open(1280, 720);
    Draw();
    EXPECT_EQ(Pixel(640, 360), 0x0000ffu);
    // The viewport covers 260..460 down and the row 110..610. The probe at 265 is just inside,
    // while 240 and 480 are on the row but outside the viewport.
    EXPECT_EQ(Pixel(640, 360 - 95), 0x0000ffu);
    EXPECT_EQ(Pixel(640, 360 - 120), kBackground) << "the row's part above the viewport is cut";
    EXPECT_EQ(Pixel(640, 360 + 120), kBackground) << "and below it";
    // The label spans 210..510 down, so at 220 it is above the viewport and still has to be drawn.
    EXPECT_EQ(Pixel(640 + 150, 360 - 140), 0x00ff00u) << "the scroll view's own children are not cut";
}

TEST_F(UiRendererTest, AnImageWithoutItsSpriteShowsItsColourAndItsSpriteShowsWhenShipped) {
    engine::GameObject* canvas = Canvas("Screen");
    ui::Image* gun = Box(canvas, "Gun", {200, 100}, {-200, 0}, kGreen);
    gun->set_sprite(ui::Sprite("Gun_01_Icon"));
    // White leaves the picture's own colour unchanged, so the pixel can be compared exactly.
    ui::Image* coin = Box(canvas, "Coin", {100, 100}, {200, 0}, Color::white());
    coin->set_sprite(ui::Sprite("Icons/Coin"));

    // A sprite's name is its path under this folder without the extension, so Icons/Coin needs a
    // folder of its own.
    const std::filesystem::path folder = world().dataDir() / "sprites";
    std::filesystem::create_directories(folder / "Icons");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0xff, 0xcc, 0x00));
    SDL_SaveBMP(picture, (folder / "Icons" / "Coin.bmp").string().c_str());
    SDL_FreeSurface(picture);

    Open(1280, 720);
    // Open builds a new renderer, so the folder has to be set after it and before Draw.
    ui_->set_spriteFolder(folder);
    Draw();
    // A corner of the box, clear of the name written across it.
    EXPECT_EQ(Pixel(640 - 200 - 95, 360 - 45), 0x00ff00u);
    // The rectangle is exactly the gun's box and its ground is the box's green, so only the
    // lettering counts.
    EXPECT_GT(Ink(640 - 300, 360 - 50, 200, 100, 0x00ff00), 20) << "the sprite's name is written on it";
    EXPECT_EQ(Pixel(640 + 200, 360), 0xffcc00u);
}

class TextPlacementTest : public UiRendererTest {
protected:
    // Each label gets a canvas of its own and the same rectangle, so the tests can name fixed
    // window pixels.
    ui::Text* Label(const std::string& text, ui::TextAnchor alignment) {
        engine::GameObject* go = world().CreateGameObject("Label", Canvas("Screen"));
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->set_sizeDelta({300, 100});
        rt->set_anchoredPosition({-200, 100});  // window pixels 290..590 across, 210..310 down
        auto* t = go->AddComponent<ui::Text>();
        t->set_text(text);
        t->fontSize = 24;
        t->alignment = alignment;
        t->set_color(Color::white());
        return t;
    }
};

TEST_F(TextPlacementTest, ATextIsDrawnInItsRectangleByItsAlignment) {
    Label("Battle", ui::TextAnchor::LowerRight);
    Open(1280, 720);
    Draw();
    // Ink is wanted in the lower-right quarter and forbidden in the left half and the upper half,
    // which together cover the rest of the rectangle.
    EXPECT_GT(Ink(440, 260, 150, 50), 20);
    EXPECT_EQ(Ink(290, 210, 150, 100), 0);
    EXPECT_EQ(Ink(290, 210, 300, 50), 0);
}

TEST_F(TextPlacementTest, ALongTextWrapsAndStaysInItsRectangle) {
    Label(
        "a long text that goes on and on well past the width of its box, and further still, line after line",
        ui::TextAnchor::UpperLeft);
    Open(1280, 720);
    Draw();
    EXPECT_GT(Ink(290, 240, 300, 30), 20) << "the second line";
    // The strips to the right of the rectangle and below it must stay empty, so a text with too
    // many lines may not spill out either.
    EXPECT_EQ(Ink(590, 210, 200, 100), 0);
    EXPECT_EQ(Ink(290, 310, 300, 60), 0);
}

TEST_F(TextPlacementTest, TheFontGrowsWithTheCanvasScale) {
    Label("WWW", ui::TextAnchor::UpperLeft);
    Open(640, 360);
    Draw();
    // The label's rectangle at half scale starts at 290 / 2 = 145 across and 210 / 2 = 105 down;
    // at 1920 x 1080 the scale is 1.5, which gives 435 and 315.
    const int small = Ink(145, 105, 150, 50);
    Open(1920, 1080);
    Draw();
    const int large = Ink(435, 315, 450, 150);
    EXPECT_GT(small, 10);
    // Letters three times as large cover about nine times as many pixels; six leaves room for
    // smoothed edges on the small ones.
    EXPECT_GT(large, small * 6);
}

}  // namespace
