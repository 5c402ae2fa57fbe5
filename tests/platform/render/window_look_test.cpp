// How the window dresses the UI layer: shipped PNG pictures, nine-sliced frames, the frames of images
// without a sprite, texts that shrink to fit and stand out from what lies under them, lists laid out before
// the picture, and the test for a screen covering the battle.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::Vector2;
using namespace rendertest;

namespace {

namespace fs = std::filesystem;

// The two colours that Picture paints with, so a pixel tells which part of a picture landed there.
constexpr std::uint32_t kRim = 0xff0000, kMiddle = 0x0000ff;

// These split a 0xRRGGBB pixel into channels. Red needs no mask because nothing is set above its
// byte.
std::uint32_t Red(std::uint32_t p) {
    return p >> 16;
}
std::uint32_t Green(std::uint32_t p) {
    return (p >> 8) & 0xff;
}
std::uint32_t Blue(std::uint32_t p) {
    return p & 0xff;
}

// Gives each test a sprite folder under the world's data directory. The tests write their pictures
// there first, then open the window with OpenWithSprites and draw.
class WindowLookTest : public RenderTest {
protected:
    WindowLookTest() : folder_(world().dataDir() / "sprites") { fs::create_directories(folder_ / "frames"); }

    // A square PNG picture: `rim` pixels of red around a blue middle.
    void Picture(const std::string& name, int side, int rim) {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(side * side * 4));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // A rim of 0 gives an all-blue picture, and a rim of half the side an all-red one:
                // with side 32 and rim 16, every x is either below 16 or at least 16.
                const bool edge = x < rim || y < rim || x >= side - rim || y >= side - rim;
                std::uint8_t* p = &rgba[static_cast<size_t>((y * side + x) * 4)];
                p[0] = edge ? 0xff : 0;
                p[1] = 0;
                p[2] = edge ? 0 : 0xff;
                p[3] = 0xff;
            }
        // libpng's simplified writer expects the struct zeroed and its version set before anything
        // else is filled in.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(side);
        image.height = static_cast<png_uint_32>(side);
        image.format = PNG_FORMAT_RGBA;
        const fs::path file = folder_ / (name + ".png");
        // The name may hold a folder, as in Icons/Gem, which has to exist before the file is
        // written.
        fs::create_directories(file.parent_path());
        // The 0 for the row stride tells libpng that the rows are packed without gaps, as they are
        // in the vector above.
        ASSERT_TRUE(png_image_write_to_file(&image, file.string().c_str(), 0, rgba.data(), 0, nullptr));
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before anything reads it.
    void Borders(const std::string& json) { std::ofstream(folder_ / "borders.json") << json; }
    void OpenWithSprites() {
        Open(1280, 720);
        // Must follow Open, which replaces the renderer and with it any folder set before.
        ui_->set_spriteFolder(folder_);
    }
    // The brightest channel sum of the pixels in a window rectangle.
    int Brightest(float x, float y, float w, float h) const {
        // Starting from 0 makes pixels off the window harmless, since they read as 0 and cannot
        // raise the maximum.
        int best = 0;
        for (int j = static_cast<int>(y); j < static_cast<int>(y + h); ++j)
            for (int i = static_cast<int>(x); i < static_cast<int>(x + w); ++i) {
                const std::uint32_t p = Pixel(static_cast<float>(i), static_cast<float>(j));
                best = std::max(best, static_cast<int>(Red(p) + Green(p) + Blue(p)));
            }
        return best;
    }

    fs::path folder_;
};

TEST_F(WindowLookTest, AShippedPngPictureIsDrawnAndABrokenOneLeavesTheStandIn) {
    engine::GameObject* canvas = Canvas("Screen");
    ui::Image* icon = Box(canvas, "Icon", {100, 100}, {-200, 0}, Color::white());
    icon->set_sprite(ui::Sprite("Icons/Gem"));
    ui::Image* broken = Box(canvas, "Broken", {100, 100}, {200, 0}, Color{0, 1, 0, 1});
    broken->set_sprite(ui::Sprite("Broken"));
    Picture("Icons/Gem", 8, 0);
    // The file exists under the right name but cannot be decoded, which must end like a missing
    // sprite and not stop the frame.
    std::ofstream(folder_ / "Broken.png") << "not a picture";
    OpenWithSprites();
    Draw();
    EXPECT_EQ(Pixel(440, 360), kMiddle);
    EXPECT_EQ(Pixel(840 + 30, 360 - 30), 0x00ff00u) << "its colour, as any sprite not shipped";
}

// A 400 x 100 frame from a 64-pixel picture with a 16-pixel rim, borders 16: its edges stay 8 units wide
// (pictures are drawn at half their pixel size), whatever the stretch.
TEST_F(WindowLookTest, AFrameIsNineSlicedItsEdgesKeepTheirSize) {
    engine::GameObject* canvas = Canvas("Screen");
    Box(canvas, "Wide", {400, 100}, {0, 0}, Color::white())->set_sprite(ui::Sprite("bg_dialog"));
    Picture("bg_dialog", 64, 16);
    // The border is given in the picture's own pixels, keyed by the sprite's name.
    Borders(R"({"bg_dialog": 16})");
    OpenWithSprites();
    Draw();
    // Window pixels: 440..840 across, 310..410 down.
    EXPECT_EQ(Pixel(444, 360), kRim) << "the left edge";
    EXPECT_EQ(Pixel(836, 360), kRim) << "the right edge";
    EXPECT_EQ(Pixel(640, 313), kRim) << "the top edge";
    EXPECT_EQ(Pixel(460, 360), kMiddle) << "stretched, the edge would reach 100 pixels in";
    // Plain stretching would make the top edge 100 * 16 / 64 = 25 pixels deep, down to 335, so
    // this point would be red.
    EXPECT_EQ(Pixel(640, 330), kMiddle);
}

TEST_F(WindowLookTest, ImagesWithoutASpriteWearTheButtonOrPanelFrameOrStayPlain) {
    engine::GameObject* canvas = Canvas("Screen");
    ui::Image* button = Box(canvas, "Button", {200, 80}, {-300, 0}, Color::white());
    button->gameObject()->AddComponent<ui::Button>();
    Box(canvas, "Panel", {200, 80}, {0, 0}, Color::white());
    Box(canvas, "Tinted", {200, 80}, {300, 0}, Color{0, 1, 0, 1});
    // A button whose picture is a child of its size: the background wears the button's frame.
    ui::Image* holder = Box(canvas, "Holder", {200, 80}, {0, -200}, Color::clear());
    holder->gameObject()->AddComponent<ui::Button>();
    // The child has no Button of its own; it must find the one on its parent, or it would be
    // treated like the plain panel.
    engine::GameObject* bg = world().CreateGameObject("BG", holder->gameObject());
    bg->AddComponent<ui::RectTransform>()->Stretch();
    bg->AddComponent<ui::Image>();
    // One picture is all blue and the other all red, so a single pixel in the middle of an image
    // tells which frame it wears.
    Picture("frames/button", 32, 0);
    fs::create_directories(folder_ / "frames");
    // The panel picture: all red.
    Picture("frames/panel", 32, 16);
    OpenWithSprites();
    Draw();
    EXPECT_EQ(Pixel(340, 360), kMiddle) << "the button's frame";
    EXPECT_EQ(Pixel(640, 360), kRim) << "the white image's panel";
    EXPECT_EQ(Pixel(940, 360), 0x00ff00u) << "a coloured image stays its colour";
    // The holder lies 200 units below the middle, at 560 in the window, and is itself transparent,
    // so the colour here comes from its child.
    EXPECT_EQ(Pixel(640, 560), kMiddle) << "a button's background";
}

TEST_F(WindowLookTest, ATextThatDoesNotFitShrinksAndOneThatFitsKeepsItsSize) {
    // Only needed because Open creates the painter; the sizes are asked of it directly, with no
    // canvas or frame.
    Open(1280, 720);
    const render::PixelRect box{0, 0, 150, 60};
    EXPECT_EQ(painter_->FittingSize("Shop", 30, box), 30);
    // A single word has no space to wrap at, so the width forces the smaller size. The longer text
    // further down can wrap, and there the height of 60 does it.
    const int shrunk = painter_->FittingSize("Achievements", 30, box);
    EXPECT_LT(shrunk, 30);
    // The shrinking has a floor, a fixed share of the wanted size, below which the text may not
    // go.
    EXPECT_GE(shrunk, static_cast<int>(30 * render::Painter::kFitFloor));
    EXPECT_LE(painter_->Measure("Achievements", shrunk).x, box.width) << "the word is not cut";
    EXPECT_LT(painter_->FittingSize("Second Weapon Second Weapon Second Weapon", 30, box), 30)
        << "too many lines for the height";
    EXPECT_EQ(painter_->FittingSize("", 30, box), 30);
}

TEST_F(WindowLookTest, ADarkTextOverTheDarkWindowIsDrawnLightAndOverALightImageStaysDark) {
    engine::GameObject* canvas = Canvas("Screen");
    // Made before the labels on the same canvas, so it lies under the right-hand one.
    Box(canvas, "Light", {300, 100}, {300, 0}, Color::white());
    for (float x : {-300.0f, 300.0f}) {
        engine::GameObject* go = world().CreateGameObject("Label", canvas);
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->set_sizeDelta({300, 100});
        rt->set_anchoredPosition({x, 0});
        auto* t = go->AddComponent<ui::Text>();
        t->set_text("WWWW");
        t->fontSize = 40;
        t->alignment = ui::TextAnchor::MiddleCenter;
        // 0.2 is 51 of 255, a channel sum of 153: far under the 600 asked for over the dark window
        // and well within the 300 allowed over white.
        t->set_color(Color{0.2f, 0.2f, 0.2f, 1});
    }
    Open(1280, 720);
    // Close to the cleared background, 0x10 / 255 = 0.063. It is set after Open because that
    // builds a new renderer.
    ui_->set_backdropLuminance(0.06f);
    Draw();
    EXPECT_GT(Brightest(190, 310, 300, 100), 3 * 200) << "lightened over the dark window";
    int darkest = 3 * 255;
    // One row of pixels through the middle of the right-hand label, which spans 790..1090 across.
    for (int i = 790; i < 1090; ++i) {
        const std::uint32_t p = Pixel(static_cast<float>(i), 360);
        darkest = std::min(darkest, static_cast<int>(Red(p) + Green(p) + Blue(p)));
    }
    EXPECT_LT(darkest, 3 * 100) << "its own dark grey over the white image";
}

TEST_F(WindowLookTest, AListFilledSinceTheLastLateUpdateIsDrawnLaidOut) {
    engine::GameObject* canvas = Canvas("Screen");
    engine::GameObject* list = world().CreateGameObject("List", canvas);
    list->AddComponent<ui::RectTransform>()->set_sizeDelta({300, 300});
    auto* grid = list->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {300, 100};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    // Both boxes are given the same position, so without the grid they would lie on each other at
    // 310..410 and the pixel at 260 would be background.
    Box(list, "First", {300, 100}, {}, Color{1, 0, 0, 1});
    Box(list, "Second", {300, 100}, {}, Color{0, 0, 1, 1});
    Open(1280, 720);
    // No step of the world runs between filling the list and this call, so the drawing itself has
    // to bring the layout up to date.
    Draw();
    // The list spans 210..510 down and its rows are 100 high, which puts their centres at 260 and
    // 360.
    EXPECT_EQ(Pixel(640, 260), kRim) << "the first row at the top";
    EXPECT_EQ(Pixel(640, 360), kMiddle) << "the second under it";
}

// A stick's centre is covered by what a screen above the battle's draws there: a dialog, the results'
// backdrop; not by the battle screen itself, nor by a faint veil or a box elsewhere.
TEST_F(WindowLookTest, AnImageOfAScreenAboveTheBattleCoversTheSticksCentre) {
    engine::GameObject* battle = Canvas("Battle", 100);
    // This box covers 0..400 across and 360..760 down, so it does lie over the stick; only its
    // canvas order of 100 keeps it from counting.
    Box(battle, "Button", {400, 400}, {-440, -200}, Color::white());
    engine::GameObject* results = Canvas("Results", 960);
    ui::Image* backdrop = Box(results, "Backdrop", {4000, 4000}, {}, Color{0, 0, 0, 0.9f});
    Open(1280, 720);
    Draw();
    const Vector2 stick{150, 570};
    EXPECT_TRUE(render::UiRenderer::Covered(world(), 100, stick, 720));
    EXPECT_FALSE(render::UiRenderer::Covered(world(), 960, stick, 720)) << "only canvases above count";
    backdrop->set_color(Color{0, 0, 0, 0.2f});
    // Covered looks at the world as it stands now, so the changed colour and size count without
    // another Draw.
    EXPECT_FALSE(render::UiRenderer::Covered(world(), 100, stick, 720)) << "a faint veil leaves it seen";
    backdrop->set_color(Color{0, 0, 0, 0.9f});
    // Shrunk to 600, the box covers 340..940 across and 60..660 down: the stick at 150 is free,
    // while the window's middle is still covered.
    ui::RectTransform::Of(backdrop->gameObject())->set_sizeDelta({600, 600});
    EXPECT_FALSE(render::UiRenderer::Covered(world(), 100, stick, 720)) << "a dialog's box in the middle";
    EXPECT_TRUE(render::UiRenderer::Covered(world(), 100, {640, 360}, 720));
}

}  // namespace
