/*
 * Turns anchors, pivot and size delta into a local rectangle and maps that to the screen. The
 * anchored position is not stored: it is the transform's local position minus a reference point
 * computed from the parent's rectangle, so the local position is what persists. Sizes are resolved
 * up the parent chain on each call, ending at a screen root canvas, which supplies its own size.
 * Hit tests and screen rectangles both rest on GetScreenCorners and fail or come out empty when it
 * does.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

// Adds the component when it is missing, so even a lookup through here can change the object.
RectTransform* RectTransform::Of(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

namespace {
const RectTransform* ParentRect(const engine::GameObject* go) {
    engine::GameObject* p = go->parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

// A canvas that is its own root and drawn on the screen sizes its rectangle to the canvas.
const Canvas* ScreenRootCanvasOn(const engine::GameObject* go) {
    const Canvas* c = go->GetComponent<Canvas>();
    if (c && c->isRootCanvas() && c->renderMode() != RenderMode::WorldSpace) return c;
    return nullptr;
}
}  // namespace

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect(gameObject());
    // Without a parent rectangle the size is zero, so anchors add nothing and sizeDelta alone is
    // the size.
    return p ? p->size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect(gameObject());
    if (!p) return {};
    Rect pr = p->rect();
    Vector2 ps = pr.size();
    // The pivot picks the point between the two anchors. In a centred 200 by 100 parent, both
    // anchors at (0, 1) give the reference (-100, 50).
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + a.x * ps.x, pr.y + a.y * ps.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform()->localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::set_anchoredPosition(Vector2 p) {
    Vector3 lp = transform()->localPosition();
    Vector2 ref = AnchorReference();
    transform()->set_localPosition({p.x + ref.x, p.y + ref.y, lp.z});
}

void RectTransform::set_anchorMin(Vector2 v) {
    // Read before the anchor changes, because it is computed from the old one; writing it back
    // keeps the offset and moves the object. With pivot 0.5 and a parent 200 wide, taking
    // anchorMin.x from 0 to 1 shifts local x by 100.
    Vector2 ap = anchoredPosition();
    anchorMin_ = v;
    set_anchoredPosition(ap);
}

void RectTransform::set_anchorMax(Vector2 v) {
    Vector2 ap = anchoredPosition();
    anchorMax_ = v;
    set_anchoredPosition(ap);
}

void RectTransform::set_pivot(Vector2 v) {
    Vector2 ap = anchoredPosition();
    pivot_ = v;
    set_anchoredPosition(ap);
}

Rect RectTransform::rect() const {
    Vector2 size;
    Vector2 pivot = pivot_;
    if (const Canvas* c = ScreenRootCanvasOn(gameObject())) {
        size = c->size();
        pivot = {0.5f, 0.5f};
    } else {
        Vector2 ps = ParentSize();
        // The delta is added to the span between the anchors: anchors 0 and 1 in a 200 wide parent
        // with a delta of -20 give 180.
        size = {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * ps.x,
                sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * ps.y};
    }
    // The local origin is the pivot, so a width of 200 with pivot 0.5 starts at -100.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentSize();
    // The inverse of the sum in rect(): a width of 50 across a full 200 wide parent stores -150.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * ps.x;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * ps.y;
}

void RectTransform::Stretch() {
    // Fields are written directly, since each setter would move the object to keep its old offset;
    // the position comes last because it depends on them all.
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    pivot_ = {0.5f, 0.5f};
    set_anchoredPosition({0, 0});
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

bool RectTransform::GetScreenCorners(std::array<Vector2, 4>& out) const {
    Canvas* root = rootCanvas();
    if (!root) return false;
    Rect r = rect();
    std::array<Vector3, 4> p{Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
                             Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
    // Up the chain to the root canvas's own space.
    for (const engine::GameObject* g = gameObject(); g && g != root->gameObject(); g = g->parent()) {
        const engine::Transform* t = g->transform();
        // Scale, then rotation, then offset takes a point into the parent's space. The root's own
        // transform is left out here and applied below.
        for (Vector3& v : p) v = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), v);
    }
    if (root->renderMode() == RenderMode::WorldSpace) {
        // Through the canvas's camera (the main one when it has none).
        engine::Camera* cam = root->worldCamera.get();
        if (!cam) cam = engine::Camera::main(world());
        if (!cam) return false;
        for (size_t i = 0; i < 4; ++i) {
            Vector3 s = cam->WorldToScreenPoint(root->transform()->TransformPoint(p[i]));
            // One corner at or behind the camera's plane fails the whole rectangle, and out may
            // then be partly written.
            if (s.z <= 0) return false;
            out[i] = {s.x, s.y};
        }
        return true;
    }
    Vector2 screen{static_cast<float>(world().device().screenWidth),
                   static_cast<float>(world().device().screenHeight)};
    float k = root->scaleFactor();
    // Canvas units start at the screen's centre: x 100 at scale 2 on a 1000 wide screen becomes
    // 700.
    for (size_t i = 0; i < 4; ++i) out[i] = {p[i].x * k + screen.x * 0.5f, p[i].y * k + screen.y * 0.5f};
    return true;
}

Rect RectTransform::screenRect() const {
    std::array<Vector2, 4> c;
    // The box encloses the corners, so a rotated rectangle gets a larger one than its outline.
    if (!GetScreenCorners(c)) return {};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    std::array<Vector2, 4> c;
    if (!GetScreenCorners(c)) return false;
    // Inside the quad when on the same side of all four edges (either winding; a mirrored scale flips it).
    bool anyPos = false, anyNeg = false;
    for (size_t i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        // The sign tells on which side of the edge from a to b the point lies; values within the
        // tolerance count as on the edge, and so as inside.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 1e-4f) anyPos = true;
        if (cross < -1e-4f) anyNeg = true;
    }
    if (anyPos && anyNeg) return false;
    // A quad shrunk to a point gives zero for every edge and would accept any position, so a box
    // without area is refused.
    Rect box = screenRect();
    return box.width > 0 && box.height > 0;
}

}  // namespace ui
