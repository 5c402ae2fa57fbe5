#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteStore.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class World;
}

namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui

namespace render {

// Draws a world's UI layer: every root canvas in its sorting order (lower first), the graphics under it in
// hierarchy order, each by its rectangle's corners on the screen (anchors, pivot, scale and rotation
// included) in its colour and opacity, cut to the masks above it and to the view of a scroll view it scrolls
// in. An image shows its sprite when the sprite folder ships a picture of that name (a frame's nine-sliced),
// else a rectangle of its colour, outlined, with the sprite's name in small text in its lower-left corner; a
// filled image shows its fill amount. An image without a sprite wears the folder's frames: "frames/field" on
// a text field, "frames/button" on what answers presses, "frames/panel" on a white one, tinted by its colour.
// A text is drawn at its font size times the canvas's scale, aligned, wrapped and cut to its rectangle,
// smaller when it does not fit, and lightened or darkened where it would not stand out from what lies under
// it.
class UiRenderer {
public:
    // The sprite's name is written on its stand-in rectangle when the rectangle is at least this tall.
    static constexpr float kSmallestNamedSprite = 12;
    static constexpr int kSpriteNameFont = 10;

    UiRenderer(SDL_Renderer* renderer, Painter& painter);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays the world's screen out for a window of that size: the world's screen becomes the window, and each
    // root canvas scales as the phone's screen (Window::kDeviceWidth x kDeviceHeight) would, by the smaller
    // of the two ratios, so nothing leaves the window and the longer side gets more room. Elements of a
    // canvas whose size changes keep their anchored positions (so a corner's button stays in its corner).
    static float FitScreen(engine::World& world, int width, int height);

    // Frames are drawn on images without a sprite whose colour is at least this light on each channel.
    static constexpr float kFramedWhite = 0.9f;
    // A text closer than this in lightness to what lies under it is drawn lighter or darker; a colourful
    // one (its channels this far apart) stands out by its hue down to the smaller difference.
    static constexpr float kLeastContrast = 0.35f;
    static constexpr float kColourful = 0.5f;
    static constexpr float kLeastColourContrast = 0.1f;
    // How far a text too dark or too light is moved towards white or black.
    static constexpr float kContrastShift = 0.85f;
    // Images at least this opaque hide what lies under them for the texts over them.
    static constexpr float kOpaqueEnough = 0.6f;

    // Where the sprites are looked for; none: every image shows its stand-in.
    void set_spriteFolder(std::filesystem::path folder) { sprites_.set_folder(std::move(folder)); }
    // How light the window is where no image lies (the backdrop or the battle under the UI).
    void set_backdropLuminance(float l) { backdropLuminance_ = l; }

    void Draw(engine::World& world, int windowHeight);

    // Whether a canvas above that sorting order shows an image over the window point (y down): a dialog, its
    // backdrop, the results.
    static bool Covered(engine::World& world, int sortingOrder, engine::Vector2 point, int windowHeight);

    // A graphic's corners in window pixels (y down): bottom-left, top-left, top-right, bottom-right.
    static bool WindowCorners(ui::Graphic& g, int windowHeight, std::array<engine::Vector2, 4>& out);

private:
    void DrawGraphic(ui::Graphic& g, int windowHeight);
    void DrawMesh(ui::Graphic& g, const std::array<engine::Vector2, 4>& corners, float alpha,
                  SDL_Texture* texture);
    void DrawSliced(ui::Image& image, const std::array<engine::Vector2, 4>& corners, float alpha,
                    const SpriteStore::Picture& picture);
    // The frame an image without a sprite wears; none: it is drawn plain.
    const SpriteStore::Picture* FrameOf(ui::Image& image, const PixelRect& box);
    // How light the window is under the point, from the images drawn so far this frame.
    float LuminanceUnder(engine::Vector2 point) const;
    void DrawRadial(ui::Image& image, const std::array<engine::Vector2, 4>& corners, float alpha);
    void DrawText(ui::Text& text, const PixelRect& box, float alpha);
    void DrawStandIn(ui::Image& image, const std::array<engine::Vector2, 4>& corners, const PixelRect& box,
                     float alpha);
    // The clip of the masks and scroll views over the graphic; none when none is over it.
    std::optional<PixelRect> MaskClip(ui::Graphic& g, int windowHeight) const;

    struct Cover {
        PixelRect box;
        float luminance;
    };

    SDL_Renderer* renderer_;
    Painter& painter_;
    SpriteStore sprites_;
    std::vector<Cover> covers_;  // the opaque images drawn so far this frame, in order
    float backdropLuminance_ = 0;
    float scale_ = 1;  // the canvas scale of the root being drawn
};

}  // namespace render
