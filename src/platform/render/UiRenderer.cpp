/*
 * Draws the UI layer through SDL. Draw gathers the visible graphics of the root canvases, sorts
 * them and passes them to DrawGraphic, which sets the clip and picks a way to draw: text, sliced
 * picture, triangle mesh or radial fan. Layout works with y up and the window with y down, so
 * boxes and corners are flipped on the way. Two members carry state between these steps: scale_,
 * set per graphic for text sizes, and covers_, the opaque boxes drawn so far, from which a later
 * text learns how light its ground is. FitScreen sets the canvas scale that drawing later reads.
 */
#include "platform/render/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HierarchyOrder.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace render {

namespace {

using engine::Vector2;

// Canvas sizes closer than this (in canvas units) are the same: float rounding moves nothing.
constexpr float kSameSize = 0.01f;
// Steps of a full radial fill's edge.
constexpr int kRadialSteps = 64;

// The element's bounding box in window pixels (y down).
PixelRect WindowRect(const ui::RectTransform& r, int windowHeight) {
    // The top edge in the window comes from yMax, because y is flipped: in a window 720 high, a
    // box from y 100 to 150 starts at 570 and ends at 620.
    const ui::Rect box = r.screenRect();
    return {box.x, static_cast<float>(windowHeight) - box.yMax(), box.width, box.height};
}

// The local point of the rectangle to the window through its corners.
struct LocalToWindow {
    ui::Rect local;
    std::array<Vector2, 4> corners;

    Vector2 operator()(float x, float y) const {
        // A rectangle without width or height would divide by zero; its points fall on the first
        // corner's side instead.
        const float u = local.width != 0 ? (x - local.x) / local.width : 0;
        const float v = local.height != 0 ? (y - local.y) / local.height : 0;
        // The corners run bottom-left, top-left, top-right, bottom-right, so 3 minus 0 is the
        // bottom edge and 1 minus 0 the left one. These two carry rotation and scale: with x from
        // -50 to 50, x = 0 gives u = 0.5, halfway along the bottom edge.
        const Vector2 across = corners[3] - corners[0], up = corners[1] - corners[0];
        return corners[0] + across * u + up * v;
    }
};

// Where a ray from inside the rectangle leaves it.
Vector2 ToEdge(Vector2 from, float angle, const ui::Rect& r) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // The nearest side in the ray's direction wins. From the centre of a 100 by 50 rectangle at 45
    // degrees, the right side is about 70.7 away and the top 35.4, so the ray ends on the top, 25
    // right and 25 up. A direction almost parallel to a pair of sides skips them, which avoids
    // dividing by nearly zero.
    float t = std::numeric_limits<float>::infinity();
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - from.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - from.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - from.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - from.y) / dy);
    if (!std::isfinite(t)) t = 0;
    return {from.x + dx * t, from.y + dy * t};
}

engine::Color Faded(engine::Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// The weights add up to 1, so white gives 1 and pure green 0.59.
float Luminance(engine::Color c) {
    return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
}

engine::Color Towards(engine::Color c, float to, float by) {
    return {c.r + (to - c.r) * by, c.g + (to - c.g) * by, c.b + (to - c.b) * by, c.a};
}

// Whether the object takes presses itself (a button, a toggle, a touch area).
bool Pressable(engine::GameObject* go) {
    // The handler interfaces are looked for on each component by a cast; one that is disabled does
    // not count.
    for (engine::Component* c : go->GetComponents<engine::Component>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<ui::IPointerClickHandler*>(c) || dynamic_cast<ui::IPointerDownHandler*>(c))
            return true;
    }
    return false;
}

// A picture that fills a button as its background (a child as large as the button).
bool ButtonBackground(ui::Image& image) {
    engine::Transform* parent = image.gameObject()->transform()->parent();
    if (!parent || !Pressable(parent->gameObject())) return false;
    ui::RectTransform* outer = ui::RectTransform::Of(parent->gameObject());
    if (!outer) return false;
    const ui::Rect a = image.rectTransform()->rect(), b = outer->rect();
    // Sizes are compared within one unit, positions are not, and the parent must itself take
    // presses.
    return std::abs(a.width - b.width) < 1 && std::abs(a.height - b.height) < 1;
}

}  // namespace

// The painter is held by reference and the renderer as a plain pointer; neither is released here,
// so both must outlive this object.
UiRenderer::UiRenderer(SDL_Renderer* renderer, Painter& painter)
    : renderer_(renderer), painter_(painter), sprites_(renderer) {}

UiRenderer::~UiRenderer() = default;

float UiRenderer::FitScreen(engine::World& world, int width, int height) {
    // A window reported with no width or height counts as one pixel, which keeps the scale above
    // zero for the divisions below.
    width = std::max(1, width);
    height = std::max(1, height);
    // A 1600 by 720 window gives min(1.25, 1) = 1 and a canvas of 1600 by 720; a 640 by 720 one
    // gives 0.5 and a canvas of 1280 by 1440.
    const float scale = std::min(static_cast<float>(width) / Window::kDeviceWidth,
                                 static_cast<float>(height) / Window::kDeviceHeight);
    const Vector2 size{static_cast<float>(width) / scale, static_cast<float>(height) / scale};
    // A transform keeps its local position when its parent changes size: a canvas whose size changes (the
    // window was resized, or the canvas was made at another scale) has its elements put back at their
    // anchored positions against the new size.
    struct Anchored {
        ui::RectTransform* rect;
        Vector2 position;
    };
    std::vector<Anchored> moved;
    const std::vector<ui::Canvas*> roots = ui::Canvas::RootCanvases(world);
    for (ui::Canvas* c : roots) {
        if ((c->size() - size).magnitude() < kSameSize) continue;
        // Positions are read here, before the screen size and scale change below, since afterwards
        // they would be measured against the new size. The canvas's own rectangle is left out.
        for (ui::RectTransform* r : c->gameObject()->GetComponentsInChildren<ui::RectTransform>(true))
            if (r->gameObject() != c->gameObject()) moved.push_back({r, r->anchoredPosition()});
    }
    world.device().screenWidth = width;
    world.device().screenHeight = height;
    for (ui::Canvas* c : roots) c->set_scaleFactor(scale);
    for (const Anchored& a : moved) a.rect->set_anchoredPosition(a.position);
    return scale;
}

// On false the corners are not flipped and must not be used; DrawGraphic then skips the graphic.
bool UiRenderer::WindowCorners(ui::Graphic& g, int windowHeight, std::array<Vector2, 4>& out) {
    if (!g.rectTransform()->GetScreenCorners(out)) return false;
    for (Vector2& v : out) v.y = static_cast<float>(windowHeight) - v.y;
    return true;
}

void UiRenderer::Draw(engine::World& world, int windowHeight) {
    struct Drawn {
        int order;
        int index;
        ui::Graphic* graphic;
    };
    // Layouts settle before the picture, as the engine's canvases do before they render: rows added since
    // the last late update (a list just filled by a click) show in place.
    for (ui::Canvas* root : ui::Canvas::RootCanvases(world))
        for (ui::GridLayoutGroup* grid : root->gameObject()->GetComponentsInChildren<ui::GridLayoutGroup>())
            if (grid->isActiveAndEnabled()) grid->Layout();
    std::vector<Drawn> drawn;
    ui::HierarchyOrder hierarchy(world);
    for (ui::Canvas* root : ui::Canvas::RootCanvases(world))
        for (ui::Graphic* g : root->gameObject()->GetComponentsInChildren<ui::Graphic>())
            if (g->IsDrawn())
                drawn.push_back(
                    {g->canvas()->effectiveSortingOrder(), hierarchy.IndexOf(g->gameObject()), g});
    // The sorting order decides first and the hierarchy index second: order 0, index 7 is drawn
    // before order 1, index 2. Equal pairs keep the order they were gathered in.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return std::tie(a.order, a.index) < std::tie(b.order, b.index);
    });
    // Boxes of the last frame would give texts a wrong ground, so the list starts empty before the
    // first graphic.
    covers_.clear();
    for (const Drawn& d : drawn) DrawGraphic(*d.graphic, windowHeight);
    // The last graphic's clip would otherwise stay on the painter after the frame.
    painter_.Clip(std::nullopt);
}

// Walks from the graphic's own object up to the top and narrows the clip at each active mask, so a
// mask also cuts a graphic on its own object. The cuts are bounding boxes: a rotated mask cuts by
// the upright box around it.
std::optional<PixelRect> UiRenderer::MaskClip(ui::Graphic& g, int windowHeight) const {
    std::optional<PixelRect> clip;
    const auto cut = [&](const ui::RectTransform& r) {
        const PixelRect p = WindowRect(r, windowHeight);
        clip = clip ? clip->Intersect(p) : p;
    };
    for (engine::GameObject* o = g.gameObject(); o; o = o->parent()) {
        if (auto* mask = o->GetComponent<ui::Mask>(); mask && mask->isActiveAndEnabled())
            cut(*ui::RectTransform::Of(o));
        // A scroll view shows its content through its view only, masked or not.
        auto* scroll = o->GetComponent<ui::ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        ui::RectTransform* content = scroll->content.get();
        ui::RectTransform* view = scroll->viewRect();
        // The view cuts a graphic that is the content or lies under it, found by climbing from the
        // graphic to the scroll view. Other children, such as a scroll bar beside the content,
        // stay uncut by it.
        for (engine::GameObject* c = g.gameObject(); content && view && c != o; c = c->parent())
            if (c == content->gameObject()) {
                cut(*view);
                break;
            }
    }
    return clip;
}

void UiRenderer::DrawGraphic(ui::Graphic& g, int windowHeight) {
    std::array<Vector2, 4> corners;
    if (!WindowCorners(g, windowHeight, corners)) return;
    ui::Canvas* canvas = g.canvas();
    // Must be set before DrawText and DrawStandIn, which size their fonts and insets by it.
    scale_ = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
    // Set for each graphic, also when there is no mask, so that the clip of the one before does
    // not carry over.
    painter_.Clip(MaskClip(g, windowHeight));
    const float alpha = g.canvasAlpha();
    const PixelRect box = WindowRect(*g.rectTransform(), windowHeight);
    if (auto* text = dynamic_cast<ui::Text*>(&g)) {
        DrawText(*text, box, alpha);
        return;
    }
    auto* image = dynamic_cast<ui::Image*>(&g);
    const bool radial = image && image->type() == ui::Image::Type::Filled &&
                        image->fillMethod() != ui::Image::FillMethod::Horizontal &&
                        image->fillMethod() != ui::Image::FillMethod::Vertical;
    const SpriteStore::Picture* picture = nullptr;
    if (image) picture = image->sprite() ? sprites_.Find(image->sprite().path()) : FrameOf(*image, box);
    // The fan is for radial fills without a picture. A filled image with a picture goes to
    // DrawMesh even when the picture has a border, since slicing would ignore the fill amount.
    if (radial && !picture)
        DrawRadial(*image, corners, alpha);
    else if (picture && picture->border > 0 && image->type() != ui::Image::Type::Filled)
        DrawSliced(*image, corners, alpha, *picture);
    else
        DrawMesh(g, corners, alpha, picture ? picture->texture : nullptr);
    // The outline and name come after the plain rectangle, so they lie on top of it.
    if (image && image->sprite() && !picture) DrawStandIn(*image, corners, box, alpha);
    const engine::Color c = g.color();
    // Recorded after drawing, for the texts that follow. Filled images are left out because they
    // may hide just a part of their box. A colour alpha of 0.8 under a canvas alpha of 0.7 gives
    // 0.56, below the limit, and is not recorded.
    if (c.a * alpha >= kOpaqueEnough && !radial && (!image || image->type() != ui::Image::Type::Filled))
        covers_.push_back({box, picture ? picture->luminance * Luminance(c) : Luminance(c)});
}

const SpriteStore::Picture* UiRenderer::FrameOf(ui::Image& image, const PixelRect& box) {
    if (image.type() == ui::Image::Type::Filled || box.Empty()) return nullptr;
    // Asked before the button test, so an input field that also takes presses still gets the
    // field's frame.
    if (image.gameObject()->GetComponent<ui::InputField>()) return sprites_.Find("frames/field");
    if (Pressable(image.gameObject()) || ButtonBackground(image)) return sprites_.Find("frames/button");
    const engine::Color c = image.color();
    // The darkest channel decides: a colour of 1, 1, 0.85 stays plain. Fields and buttons were
    // settled above whatever their colour.
    if (std::min({c.r, c.g, c.b}) < kFramedWhite) return nullptr;
    return sprites_.Find("frames/panel");
}

bool UiRenderer::Covered(engine::World& world, int sortingOrder, Vector2 point, int windowHeight) {
    const Vector2 screen{point.x, static_cast<float>(windowHeight) - point.y};
    for (ui::Canvas* root : ui::Canvas::RootCanvases(world)) {
        // Canvases of the same order do not count, so a caller's own canvas never covers its
        // point.
        if (root->effectiveSortingOrder() <= sortingOrder) continue;
        for (ui::Image* image : root->gameObject()->GetComponentsInChildren<ui::Image>()) {
            // The same opacity limit as for the covers: a faint image does not block the point.
            if (!image->IsDrawn() || image->color().a * image->canvasAlpha() < kOpaqueEnough) continue;
            const ui::Rect r = image->rectTransform()->screenRect();
            if (screen.x >= r.xMin() && screen.x <= r.xMax() && screen.y >= r.yMin() && screen.y <= r.yMax())
                return true;
        }
    }
    return false;
}

float UiRenderer::LuminanceUnder(Vector2 point) const {
    // Searched from the last drawn to the first, because the last one lies on top.
    for (auto it = covers_.rbegin(); it != covers_.rend(); ++it) {
        const PixelRect& b = it->box;
        if (point.x >= b.x && point.x <= b.x + b.width && point.y >= b.y && point.y <= b.y + b.height)
            return it->luminance;
    }
    return backdropLuminance_;
}

// The picture's edges keep their size (up to half the rectangle) while its middle stretches.
void UiRenderer::DrawSliced(ui::Image& image, const std::array<Vector2, 4>& corners, float alpha,
                            const SpriteStore::Picture& picture) {
    const ui::Rect r = image.rectTransform()->rect();
    const LocalToWindow map{r, corners};
    // Capped at half of each side so that opposite edges never overlap: in a rectangle 20 high, an
    // edge of 15 becomes 10 and the middle row vanishes.
    const float edge = std::min(
        {picture.border * SpriteStore::kPictureScale, std::abs(r.width) / 2, std::abs(r.height) / 2});
    const float xs[4] = {r.xMin(), r.xMin() + edge, r.xMax() - edge, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + edge, r.yMax() - edge, r.yMax()};
    // The texture is cut at its full border even when the edge was capped, so a capped edge shows
    // the whole border squeezed. A border of 16 in a picture 64 wide cuts at 0, 0.25, 0.75 and 1.
    const float us[4] = {0, picture.border / static_cast<float>(picture.width),
                         1 - picture.border / static_cast<float>(picture.width), 1};
    // Runs from 1 down to 0, since the texture's rows start at the top while the local y starts at
    // the bottom.
    const float vs[4] = {1, 1 - picture.border / static_cast<float>(picture.height),
                         picture.border / static_cast<float>(picture.height), 0};
    const engine::Color c = image.color();
    // Clamped before the cast, because a channel above 1 would not fit a byte; 0.5 becomes 128.
    const SDL_Color colour{static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)),
                           static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)),
                           static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)),
                           static_cast<std::uint8_t>(std::lround(std::clamp(c.a * alpha, 0.0f, 1.0f) * 255))};
    std::vector<SDL_Vertex> v;
    // Nine cells of two triangles, three vertices each.
    v.reserve(54);
    const auto corner = [&](int i, int j) {
        const Vector2 p = map(xs[i], ys[j]);
        return SDL_Vertex{{p.x, p.y}, colour, {us[i], vs[j]}};
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cells without area, such as the middle of a capped side, are left out.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const SDL_Vertex a = corner(i, j), b = corner(i + 1, j), d = corner(i, j + 1),
                             e = corner(i + 1, j + 1);
            // Two triangles sharing the diagonal from a to e. No index list is passed, so SDL
            // takes the vertices three by three in this order.
            v.insert(v.end(), {a, b, e, a, e, d});
        }
    SDL_RenderGeometry(renderer_, picture.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// A sprite that is not shipped: its rectangle outlined, its name in a corner, in ink that shows on its
// colour.
void UiRenderer::DrawStandIn(ui::Image& image, const std::array<Vector2, 4>& corners, const PixelRect& box,
                             float alpha) {
    const engine::Color c = image.color();
    // Dark ink on a light colour, white ink on a dark one.
    const bool light = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f > 0.5f;
    const engine::Color ink = light ? engine::Color{0, 0, 0, 0.45f} : engine::Color{1, 1, 1, 0.45f};
    const engine::Color faded = Faded(ink, alpha * c.a);
    // The remainder closes the outline, from the last corner back to the first.
    for (size_t i = 0; i < corners.size(); ++i)
        painter_.Line(corners[i], corners[(i + 1) % corners.size()], faded);
    // The limit is in canvas units: at a scale of 1.5 the box must be 18 pixels tall.
    if (box.height < kSmallestNamedSprite * scale_) return;
    const float inset = 3 * scale_;
    // Column 0, row 2 is the lower left. With y down, the smaller height lifts the bottom edge, so
    // the name keeps its inset from the outline there too.
    painter_.Text(image.sprite().name(), static_cast<int>(std::lround(kSpriteNameFont * scale_)),
                  {box.x + inset, box.y, box.width - 2 * inset, box.height - inset}, {0, 2}, faded, false);
}

// The colours come from the graphic's own vertices, and only their alpha is changed here. Without
// a texture the triangles show these colours alone.
void UiRenderer::DrawMesh(ui::Graphic& g, const std::array<Vector2, 4>& corners, float alpha,
                          SDL_Texture* texture) {
    const std::vector<ui::UIVertex> mesh = g.BuildVertices();
    if (mesh.size() < 3) return;
    const LocalToWindow map{g.rectTransform()->rect(), corners};
    // Whole triangles only: of 8 vertices, 6 are drawn.
    std::vector<SDL_Vertex> v(mesh.size() - mesh.size() % 3);
    for (size_t i = 0; i < v.size(); ++i) {
        const ui::UIVertex& m = mesh[i];
        const Vector2 p = map(m.position.x, m.position.y);
        const auto a = static_cast<std::uint8_t>(std::lround(m.color.a * std::clamp(alpha, 0.0f, 1.0f)));
        // The mesh counts its texture's v from the bottom and SDL from the top, hence the flip.
        v[i] = {{p.x, p.y}, {m.color.r, m.color.g, m.color.b, a}, {m.uv0.x, 1.0f - m.uv0.y}};
    }
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Radial fills go clockwise: the full turn from the top, the half turn from the left over the top, the
// quarter from the left edge about the bottom-left corner.
void UiRenderer::DrawRadial(ui::Image& image, const std::array<Vector2, 4>& corners, float alpha) {
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    const ui::Rect r = image.rectTransform()->rect();
    const LocalToWindow map{r, corners};
    const float pi = static_cast<float>(M_PI);
    Vector2 origin = r.center();
    // Angles are in the local rectangle, y up, so pi / 2 points to the top and a falling angle
    // turns clockwise.
    float start = pi / 2, sweep = 2 * pi;
    if (image.fillMethod() == ui::Image::FillMethod::Radial180) {
        origin = {r.center().x, r.yMin()};
        start = pi;
        sweep = pi;
    } else if (image.fillMethod() == ui::Image::FillMethod::Radial90) {
        origin = r.min();
        start = pi / 2;
        sweep = pi / 2;
    }
    // Steps follow the angle covered: a quarter of a full turn and a whole Radial90 both get 16.
    // Small fills keep at least 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(kRadialSteps * fill * sweep / (2 * pi))));
    std::vector<Vector2> fan{map(origin.x, origin.y)};
    for (int i = 0; i <= steps; ++i) {
        // Runs from the start edge to the fill's end, both included. A full turn half filled ends
        // at pi / 2 - pi, straight down, so the right half is painted.
        const float angle = start - sweep * fill * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 edge = ToEdge(origin, angle, r);
        fan.push_back(map(edge.x, edge.y));
    }
    painter_.FillPolygon(fan, Faded(image.color(), alpha));
}

void UiRenderer::DrawText(ui::Text& text, const PixelRect& box, float alpha) {
    const int anchor = static_cast<int>(text.alignment);
    // The alignment counts in rows of three: 5 is column 2, row 1, the right side at middle
    // height.
    const TextPlace place{anchor % 3, anchor / 3};
    const int size = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale_));
    engine::Color ink = text.color();
    // One sample at the box's centre stands for the whole text.
    const float under = LuminanceUnder({box.x + box.width / 2, box.y + box.height / 2});
    const float colourful = std::max({ink.r, ink.g, ink.b}) - std::min({ink.r, ink.g, ink.b});
    const float least = colourful > kColourful ? kLeastColourContrast : kLeastContrast;
    // A grey of 0.5 over 0.4 differs by 0.1, less than 0.35, so it moves towards white and becomes
    // 0.925. A red of 1, 0.2, 0.2 has a spread of 0.8 and needs a difference of just 0.1.
    if (std::abs(Luminance(ink) - under) < least)
        ink = Towards(ink, under < 0.5f ? 1.0f : 0.0f, kContrastShift);
    const std::string plain = text.plainText();
    painter_.Text(plain, painter_.FittingSize(plain, size, box), box, place, Faded(ink, alpha));
}

}  // namespace render
