#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Painter.h"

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
// included) in its colour and opacity, cut to the masks above it. An image shows its sprite when the sprite
// folder ships a picture of that name (NAME.bmp), else a rectangle of its colour, outlined, with the sprite's
// name in small text in its lower-left corner; a filled image shows its fill amount; a text is drawn at its
// font size times the canvas's scale, aligned, wrapped and cut to its rectangle.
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

    // Where the sprites are looked for; none: every image shows its stand-in.
    void set_spriteFolder(std::filesystem::path folder) { spriteFolder_ = std::move(folder); }

    void Draw(engine::World& world, int windowHeight);

    // A graphic's corners in window pixels (y down): bottom-left, top-left, top-right, bottom-right.
    static bool WindowCorners(ui::Graphic& g, int windowHeight, std::array<engine::Vector2, 4>& out);

private:
    void DrawGraphic(ui::Graphic& g, int windowHeight);
    void DrawMesh(ui::Graphic& g, const std::array<engine::Vector2, 4>& corners, float alpha,
                  SDL_Texture* texture);
    void DrawRadial(ui::Image& image, const std::array<engine::Vector2, 4>& corners, float alpha);
    void DrawText(ui::Text& text, const PixelRect& box, float alpha);
    void DrawStandIn(ui::Image& image, const std::array<engine::Vector2, 4>& corners, const PixelRect& box,
                     float alpha);
    // The clip of the masks over the graphic; none when no mask is over it.
    std::optional<PixelRect> MaskClip(ui::Graphic& g, int windowHeight) const;
    SDL_Texture* SpriteTexture(const std::string& path);

    SDL_Renderer* renderer_;
    Painter& painter_;
    std::optional<std::filesystem::path> spriteFolder_;
    std::map<std::string, SDL_Texture*> sprites_;  // none for a sprite that is not shipped
    float scale_ = 1;                              // the canvas scale of the root being drawn
};

}  // namespace render
