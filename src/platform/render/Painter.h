#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace render {

// A rectangle in window pixels, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
};

// Where a text sits in its rectangle, thirds across and down (0 left/top, 1 middle, 2 right/bottom).
struct TextPlace {
    int across = 0;
    int down = 0;
};

// Shapes and texts on a window's renderer, in window pixels (y down). Texts are drawn with DejaVu Sans at
// any pixel size, wrapped to their rectangle's width and clipped to it; the pictures of texts are kept
// while they are drawn frame after frame and dropped when a frame did not draw them.
class Painter {
public:
    // Texts are drawn at least this large, so that a tiny canvas still shows them.
    static constexpr int kSmallestFont = 6;
    static constexpr int kLargestFont = 160;
    // A text that does not fit its rectangle shrinks down to this fraction of its size, in steps of
    // kFitStep; past it, it is cut.
    static constexpr float kFitFloor = 0.55f;
    static constexpr float kFitStep = 0.92f;
    // A last line may reach this fraction of the font size below the rectangle (the space under the
    // letters); a fitted text keeps this fraction of its size clear at the left and right.
    static constexpr float kFitSlack = 0.1f;
    static constexpr float kFitMargin = 0.2f;

    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The font's file; "" when it is not installed.
    static std::string FontFile();
    // Whether texts can be drawn (the font was found and opens).
    bool HasFont();

    void Clear(engine::Color c);
    // Everything after this is cut to the rectangle (none: the whole window).
    void Clip(std::optional<PixelRect> r);
    void FillRect(const PixelRect& r, engine::Color c);
    void OutlineRect(const PixelRect& r, engine::Color c);
    // A convex polygon, corners in order.
    void FillPolygon(const std::vector<engine::Vector2>& corners, engine::Color c);
    // Triangles, three corners each, each corner with its colour.
    void FillTriangles(const std::vector<engine::Vector2>& corners,
                       const std::vector<engine::Color>& colours);
    void FillCircle(engine::Vector2 centre, float radius, engine::Color c);
    void OutlineCircle(engine::Vector2 centre, float radius, engine::Color c);
    void Line(engine::Vector2 from, engine::Vector2 to, engine::Color c);
    // A text wrapped at the rectangle's width (unless `wrap` is off), placed in it and cut to it.
    void Text(const std::string& text, int pixelSize, const PixelRect& r, TextPlace place, engine::Color c,
              bool wrap = true);
    // The largest size up to `pixelSize` (and down to kFitFloor of it) at which the text, wrapped at word
    // breaks, fits the rectangle: no word cut across lines, no line below its bottom.
    int FittingSize(const std::string& text, int pixelSize, const PixelRect& r);
    // The size of a text on one line.
    engine::Vector2 Measure(const std::string& text, int pixelSize);

    // The end of a frame: pictures of texts not drawn since the last call are dropped.
    void EndFrame();
    size_t cachedTexts() const { return texts_.size(); }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = true;
    };
    using TextKey = std::tuple<std::string, int, std::uint32_t, int, int>;
    using FitKey = std::tuple<std::string, int, int, int>;
    struct Fit {
        int size = 0;
        bool used = true;
    };

    TTF_Font* Font(int pixelSize);
    const Picture* TextPicture(const std::string& text, int pixelSize, std::uint32_t rgba, int wrapWidth,
                               int across);

    SDL_Renderer* renderer_;
    std::map<int, TTF_Font*> fonts_;
    bool Fits(const std::string& text, int pixelSize, const PixelRect& r);

    std::map<TextKey, Picture> texts_;
    std::map<FitKey, Fit> fits_;
    std::optional<PixelRect> clip_;
};

}  // namespace render
