/*
 * Draws filled and outlined shapes straight to the SDL renderer, and texts by way of cached
 * textures. Text gets its texture from TextPicture, which opens fonts through Font and keeps each
 * rendered text under its content, size, colour, wrap width and alignment. FittingSize only
 * measures, and keeps its answers in a second cache. Both caches share the used flags that
 * EndFrame clears, so EndFrame belongs after a frame's drawing. The current clip is remembered in
 * clip_, so that Text and Clear can change it and put it back.
 */
#include "platform/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace render {

namespace {

// Segments of a drawn circle: round enough at the sizes of sticks and fighters; a small one (a bullet) takes
// fewer, one per kPixelsPerSegment of its radius, at least kFewestSegments.
constexpr int kCircleSegments = 32;
constexpr int kFewestSegments = 8;
constexpr float kPixelsPerSegment = 1.5f;

// A radius of 30 gives 20 segments; a radius of 6 would give 4 and is raised to 8, and one of 95
// would give 63 and is held at 32.
int SegmentsOf(float radius) {
    return std::clamp(static_cast<int>(radius / kPixelsPerSegment), kFewestSegments, kCircleSegments);
}

// The value is clamped before scaling, so a component outside 0..1 saturates instead of wrapping
// round in the byte; 0.5 becomes 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(engine::Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Packs red in the highest byte and alpha in the lowest, the order in which TextPicture takes them
// apart. Colours that round to the same bytes therefore share one cached text.
std::uint32_t Rgba(engine::Color c) {
    SDL_Color s = ToSdl(c);
    return (std::uint32_t{s.r} << 24) | (std::uint32_t{s.g} << 16) | (std::uint32_t{s.b} << 8) | s.a;
}

SDL_Rect ToPixels(const PixelRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)),
              y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Rectangles that do not overlap give a width or height of 0, never a negative one, so Empty()
// holds for the result.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

// The textures belong to the renderer and the fonts to SDL_ttf, so the painter has to go before
// the renderer is destroyed and before SDL_ttf is shut down.
Painter::~Painter() {
    for (auto& [key, picture] : texts_) SDL_DestroyTexture(picture.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

std::string Painter::FontFile() {
    const std::filesystem::path file = std::filesystem::path(ARENA_FONT_DIR) / "DejaVuSans.ttf";
    // With an error code the file check reports a failure as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file.string() : "";
}

bool Painter::HasFont() {
    return Font(14) != nullptr;
}

// Opens a font once per clamped size and keeps it. A failure is kept too, as null, so a missing
// font costs one attempt and one log line per size rather than one per text.
TTF_Font* Painter::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kSmallestFont, kLargestFont);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    const std::string file = FontFile();
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) SDL_Log("Window: no font to draw texts with (install fonts-dejavu-core)");
    fonts_[pixelSize] = font;
    return font;
}

// The background is written opaque whatever the alpha of the colour. The clip is lifted for the
// clearing and then set again from clip_.
void Painter::Clear(engine::Color c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
    if (clip_) Clip(clip_);
}

void Painter::Clip(std::optional<PixelRect> r) {
    // Keeps the rectangle as it was asked for, unrounded, because Text intersects with it and
    // restores it later.
    clip_ = r;
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect p = ToPixels(*r);
    // An empty clip rectangle means none to SDL: one outside the window hides everything instead.
    if (p.w <= 0 || p.h <= 0) p = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &p);
}

void Painter::FillRect(const PixelRect& r, engine::Color c) {
    if (r.Empty() || c.a <= 0) return;
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const SDL_FRect f{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(renderer_, &f);
}

void Painter::OutlineRect(const PixelRect& r, engine::Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const SDL_FRect f{r.x, r.y, r.width, r.height};
    SDL_RenderDrawRectF(renderer_, &f);
}

// Draws nothing when the two lists differ in length. Corners left over after the last whole
// triangle are dropped: of 7, the first 6 are drawn.
void Painter::FillTriangles(const std::vector<engine::Vector2>& corners,
                            const std::vector<engine::Color>& colours) {
    if (corners.size() < 3 || colours.size() != corners.size()) return;
    std::vector<SDL_Vertex> v(corners.size());
    for (size_t i = 0; i < corners.size(); ++i)
        v[i] = {{corners[i].x, corners[i].y}, ToSdl(colours[i]), {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
}

// Splits the polygon into triangles that share corner 0, which covers the shape exactly only when
// it is convex. Five corners give 3 triangles, so 9 points.
void Painter::FillPolygon(const std::vector<engine::Vector2>& corners, engine::Color c) {
    if (corners.size() < 3 || c.a <= 0) return;
    std::vector<engine::Vector2> fan;
    fan.reserve((corners.size() - 2) * 3);
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        fan.push_back(corners[0]);
        fan.push_back(corners[i]);
        fan.push_back(corners[i + 1]);
    }
    FillTriangles(fan, std::vector<engine::Color>(fan.size(), c));
}

void Painter::FillCircle(engine::Vector2 centre, float radius, engine::Color c) {
    const int segments = SegmentsOf(radius);
    std::vector<engine::Vector2> ring(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a =
            static_cast<float>(i) * 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
        ring[static_cast<size_t>(i)] = {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
    FillPolygon(ring, c);
}

void Painter::OutlineCircle(engine::Vector2 centre, float radius, engine::Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const int segments = SegmentsOf(radius);
    // One point more than there are segments: the last lies at the full turn, on top of the first,
    // and closes the line.
    std::vector<SDL_FPoint> ring(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float a =
            static_cast<float>(i) * 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
        ring[static_cast<size_t>(i)] = {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
    SDL_RenderDrawLinesF(renderer_, ring.data(), static_cast<int>(ring.size()));
}

void Painter::Line(engine::Vector2 from, engine::Vector2 to, engine::Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

// Returns the kept texture of a text, or renders it on first use; null when there is no font or
// SDL fails, and then nothing is stored. The pointer stays good while other texts are added, since
// map entries do not move, but only until EndFrame drops the entry.
const Painter::Picture* Painter::TextPicture(const std::string& text, int pixelSize, std::uint32_t rgba,
                                             int wrapWidth, int across) {
    const TextKey key{text, pixelSize, rgba, wrapWidth, across};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // The alignment is a setting of the font, which texts of the same size share, so it is set
    // before each rendering. It places the lines within the picture; Text places the picture
    // within the rectangle.
    TTF_SetFontWrappedAlign(font, across == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : across == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
    // The letters are rendered opaque, and the colour's alpha is applied to the whole texture
    // below.
    const SDL_Color colour{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                           static_cast<std::uint8_t>(rgba >> 8), 255};
    // A wrap width of 0 breaks the text at its newlines only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour,
                                                          static_cast<std::uint32_t>(std::max(0, wrapWidth)));
    if (!surface) return nullptr;
    Picture p;
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    p.width = surface->w;
    p.height = surface->h;
    SDL_FreeSurface(surface);
    if (!p.texture) return nullptr;
    SDL_SetTextureAlphaMod(p.texture, static_cast<std::uint8_t>(rgba & 0xff));
    return &texts_.emplace(key, p).first->second;
}

void Painter::Text(const std::string& text, int pixelSize, const PixelRect& r, TextPlace place,
                   engine::Color c, bool wrap) {
    if (text.empty() || r.Empty() || c.a <= 0) return;
    // Clamped before the lookup, so that sizes outside the range share the entry of the nearest
    // allowed size.
    pixelSize = std::clamp(pixelSize, kSmallestFont, kLargestFont);
    const Picture* p = TextPicture(text, pixelSize, Rgba(c), wrap ? static_cast<int>(r.width) : 0,
                                   std::clamp(place.across, 0, 2));
    if (!p) return;
    // Half of 0, 1 or 2 is the share of the free space put before the text: a picture 60 wide in a
    // rectangle 100 wide starts 0, 20 or 40 pixels in. When the picture is larger than the
    // rectangle the free space is negative, and a middle text sticks out equally on both sides.
    const float x = r.x + (r.width - static_cast<float>(p->width)) * static_cast<float>(place.across) * 0.5f;
    const float y = r.y + (r.height - static_cast<float>(p->height)) * static_cast<float>(place.down) * 0.5f;
    // The text may not leave its own rectangle nor the clip already in force, so it is drawn under
    // the intersection of both, and the outer clip is restored afterwards.
    const std::optional<PixelRect> outer = clip_;
    Clip(outer ? outer->Intersect(r) : r);
    const SDL_FRect dst{x, y, static_cast<float>(p->width), static_cast<float>(p->height)};
    SDL_RenderCopyF(renderer_, p->texture, nullptr, &dst);
    Clip(outer);
}

int Painter::FittingSize(const std::string& text, int pixelSize, const PixelRect& r) {
    pixelSize = std::clamp(pixelSize, kSmallestFont, kLargestFont);
    if (text.empty() || r.Empty()) return pixelSize;
    // Measuring takes many font calls, so the answer is kept, keyed by the whole pixels of the
    // rectangle's width and height; its position does not affect the fit.
    const FitKey key{text, pixelSize, static_cast<int>(r.width), static_cast<int>(r.height)};
    if (auto it = fits_.find(key); it != fits_.end()) {
        it->second.used = true;
        return it->second.size;
    }
    // A size of 20 may shrink to 11; a size of 8 would reach 4 and stops at the smallest font, 6.
    const int smallest =
        std::max(kSmallestFont, static_cast<int>(std::lround(static_cast<float>(pixelSize) * kFitFloor)));
    int size = pixelSize;
    // The side margin follows the size being tried, 4 pixels at size 20, so a smaller size also
    // gains width.
    const auto inner = [&r](int s) {
        const float margin = kFitMargin * static_cast<float>(s);
        return PixelRect{r.x + margin, r.y, std::max(1.0f, r.width - 2 * margin), r.height};
    };
    // From 20 the sizes tried are 18, 16, 14 and 12, then 11 is taken without a test: at the floor
    // the text is used even if it does not fit, and Text cuts it.
    while (size > smallest && !Fits(text, size, inner(size)))
        size = std::max(smallest, std::min(size - 1, static_cast<int>(static_cast<float>(size) * kFitStep)));
    fits_.emplace(key, Fit{size, true});
    return size;
}

// Lays the text out as lines of whole words and compares their height with the rectangle. Without
// a font it answers true, so FittingSize keeps the size it was asked for.
bool Painter::Fits(const std::string& text, int pixelSize, const PixelRect& r) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return true;
    const auto width = [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    int lines = 0;
    size_t start = 0;
    // The end position itself is still visited, so the empty paragraph after a final newline
    // counts as a line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t at = 0;
        while (at < paragraph.size()) {
            const size_t space = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string word = paragraph.substr(at, space - at);
            at = space + 1;
            // A run of spaces yields empty words, which are passed over and so measured as one
            // space.
            if (word.empty()) continue;
            // A word wider than the rectangle would have to be cut, so no number of lines helps.
            if (width(word) > r.width) return false;
            const std::string longer = line.empty() ? word : line + " " + word;
            if (width(longer) <= r.width) {
                line = longer;
            } else {
                ++lines;
                line = word;
            }
        }
        // Counts the line still being filled, or the single blank line of an empty paragraph.
        ++lines;
        start = end + 1;
    }
    // At size 20 the lines may reach 2 pixels below the rectangle.
    return static_cast<float>(lines * TTF_FontLineSkip(font)) <=
           r.height + kFitSlack * static_cast<float>(pixelSize);
}

engine::Vector2 Painter::Measure(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

// An entry survives if it was made or looked up since the last call; its flag is then cleared, so
// it must be used again before the next one. Erasing returns the following entry, which keeps the
// loop valid.
void Painter::EndFrame() {
    for (auto it = fits_.begin(); it != fits_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            it = fits_.erase(it);
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            // The map holds only the pointer, so the texture has to be destroyed before its entry
            // goes.
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        }
    }
}

}  // namespace render
