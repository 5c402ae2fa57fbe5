/*
 * Paints a top view of a match through a painter, from a MatchView snapshot plus the particle
 * systems found in the world. CameraOf picks how world points become pixels, and Draw passes that
 * projection to a short-lived Scene, whose helpers turn world-space shapes into painter calls.
 * Nothing here tests depth: what is drawn later covers what came before, so the order of calls in
 * Draw and the sorting of walls and fighters decide what is seen. A projection may yield no point,
 * and each helper then leaves its shape out.
 */
#include "app/arena/ArenaView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/input/CameraPlayerController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Painter.h"

namespace arena {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr Color kGround{0.20f, 0.27f, 0.20f, 1};
constexpr Color kWallTop{0.55f, 0.55f, 0.58f, 1};
constexpr Color kWallSide{0.36f, 0.36f, 0.40f, 1};
constexpr Color kLocation{0.2f, 0.9f, 1, 0.35f};
constexpr Color kShadow{0, 0, 0, 0.35f};
constexpr Color kHit{1, 1, 1, 1};
// A ring of an effect at its end, in world units.
constexpr float kEffectRadius = 1.5f;
// Effects that play longer than this are the scene's own (fire, smoke), not a moment's.
constexpr float kLongestEffect = 5;

// MatchView sorts paints into a few named colours, and this gives those their RGB values. Default
// leaves the switch and ends in the grey below it.
Color Of(MatchView::Paint p) {
    switch (MatchView::ColourOf(p)) {
        case MatchView::Colour::Red:
            return {0.95f, 0.25f, 0.2f, 1};
        case MatchView::Colour::Green:
            return {0.3f, 0.9f, 0.35f, 1};
        case MatchView::Colour::Yellow:
            return {1, 0.85f, 0.2f, 1};
        case MatchView::Colour::Cyan:
            return {0.3f, 0.85f, 1, 1};
        case MatchView::Colour::White:
            return {0.9f, 0.9f, 0.9f, 1};
        case MatchView::Colour::Default:
            break;
    }
    return {0.6f, 0.6f, 0.6f, 1};
}

// Keeps references only, so the painter and the projection must outlive it.
class Scene {
public:
    Scene(render::Painter& painter, const ArenaView::Projection& project) : p_(painter), project_(project) {}

    std::optional<Vector2> At(float x, float y, float z) const { return project_({x, y, z}); }
    // Pixels of `units` across the ground at a point.
    float Pixels(float x, float y, float z, float units) const {
        // Measured along x at that very point, so under a perspective camera the same radius
        // shrinks with distance. At 20 pixels a unit a radius of 0.12 gives 2.4 pixels; at 5 it
        // would give 0.6 and is raised to 1, which keeps small things visible. The result is 0
        // when either end has no screen point.
        const auto a = At(x, y, z), b = At(x + units, y, z);
        return a && b ? std::max(1.0f, (*b - *a).magnitude()) : 0;
    }
    void Box(const MatchView::Area& a, float y, Color c) {
        std::vector<Vector2> corners;
        // The corners go round the edge in order; swapping two would make the polygon cross
        // itself.
        for (const auto& [x, z] :
             {std::pair{a.minX, a.minZ}, {a.maxX, a.minZ}, {a.maxX, a.maxZ}, {a.minX, a.maxZ}})
            if (auto s = At(x, y, z)) corners.push_back(*s);
        // There is no clipping: one corner without a screen point drops the whole area.
        if (corners.size() == 4) p_.FillPolygon(corners, c);
    }
    // A wall as its top over its near side (the side the camera sees, south).
    void Wall(const MatchView::Area& a) {
        const auto b0 = At(a.minX, 0, a.minZ), b1 = At(a.maxX, 0, a.minZ);
        // Under the flat projection of CameraOf, which ignores height, these points fall on b0 and
        // b1, so the side has no area and only the top shows.
        const auto t0 = At(a.minX, ArenaView::kWallHeight, a.minZ),
                   t1 = At(a.maxX, ArenaView::kWallHeight, a.minZ);
        if (b0 && b1 && t0 && t1) p_.FillPolygon({*b0, *b1, *t1, *t0}, kWallSide);
        Box(a, ArenaView::kWallHeight, kWallTop);
    }
    void Dot(float x, float y, float z, float radius, Color c) {
        if (auto s = At(x, y, z)) p_.FillCircle(*s, Pixels(x, y, z, radius), c);
    }
    void Ring(float x, float y, float z, float radius, Color c) {
        if (auto s = At(x, y, z)) p_.OutlineCircle(*s, Pixels(x, y, z, radius), c);
    }
    // A bar over a point: the share of health left.
    void Bar(float x, float y, float z, float share, Color c) {
        auto s = At(x, y, z);
        if (!s) return;
        const float w = Pixels(x, y, z, 1.0f), h = std::max(3.0f, w * 0.12f);
        // The bar is centred on the point across and stands on it with its lower edge.
        const render::PixelRect back{s->x - w / 2, s->y - h, w, h};
        p_.FillRect(back, {0, 0, 0, 0.6f});
        p_.FillRect({back.x, back.y, w * std::clamp(share, 0.0f, 1.0f), h}, c);
    }
    void Line(Vector3 from, Vector3 to, Color c) {
        auto a = project_(from), b = project_(to);
        if (a && b) p_.Line(*a, *b, c);
    }

private:
    render::Painter& p_;
    const ArenaView::Projection& project_;
};

// Fighters and targets are both looked up in this one list of ids.
bool WasHit(const MatchView& view, int64_t id) {
    return std::find(view.hits.begin(), view.hits.end(), id) != view.hits.end();
}

void DrawMarks(Scene& s, const MatchView& view) {
    for (const MatchView::Mark& m : view.marks) {
        const Color c = Of(m.paint);
        switch (m.paint) {
            case MatchView::Paint::Bullet:
                s.Dot(m.x, m.y, m.z, 0.12f, c);
                break;
            case MatchView::Paint::Thrown:
                // The shadow stays at ground height under the thrown thing, so the gap between the
                // two discs shows how high it flies.
                s.Dot(m.x, 0, m.z, 0.25f, kShadow);
                s.Dot(m.x, m.y, m.z, 0.3f, c);
                break;
            case MatchView::Paint::AimMark:
                s.Ring(m.x, 0.05f, m.z, 0.8f, c);
                s.Ring(m.x, 0.05f, m.z, 0.4f, c);
                break;
            case MatchView::Paint::Coin:
                s.Dot(m.x, 0.2f, m.z, 0.22f, c);
                break;
            // Paints without a case of their own share this ringed disc at a fixed height; m.y is
            // not used for them.
            default:
                s.Dot(m.x, 0.3f, m.z, 0.35f, c);
                s.Ring(m.x, 0.3f, m.z, 0.45f, {1, 1, 1, 0.8f});
                break;
        }
    }
}

void DrawFighters(Scene& s, const MatchView& view) {
    std::vector<const MatchView::Fighter*> order;
    for (const MatchView::Fighter& f : view.fighters) order.push_back(&f);
    // The fallen under the living, the own fighter on top; far ones (north) first, as the camera sees them.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        // Each test runs only when the ones before it tie, which keeps the ordering consistent as
        // the sort requires. A dead fighter at z 2, living ones at z 9 and z 4 and the living own
        // one at z 12 are drawn in just that order.
        if (a->dead != b->dead) return a->dead;
        if (a->mine != b->mine) return b->mine;
        return a->z > b->z;
    });
    for (const MatchView::Fighter* f : order) {
        const Color c = ArenaView::ColourOf(view, *f);
        s.Dot(f->x, f->y, f->z, ArenaView::kBodyRadius, kShadow);
        if (f->dead) {
            s.Line({f->x - 0.4f, f->y, f->z - 0.4f}, {f->x + 0.4f, f->y, f->z + 0.4f}, c);
            s.Line({f->x - 0.4f, f->y, f->z + 0.4f}, {f->x + 0.4f, f->y, f->z - 0.4f}, c);
            // The fallen get only the shadow and the cross: no aim line, head or hit ring.
            continue;
        }
        const Vector3 body{f->x, f->y + 0.6f, f->z};
        // Drawn before the body, so the disc covers the line's start and it seems to come out of
        // the edge.
        s.Line(body, body + Vector3{f->faceX, 0, f->faceZ} * ArenaView::kAimLength, {1, 1, 1, 0.9f});
        s.Dot(body.x, body.y, body.z, ArenaView::kBodyRadius, c);
        s.Dot(f->x, f->y + ArenaView::kHeadHeight - 0.3f, f->z, 0.28f, {0.95f, 0.8f, 0.65f, 1});
        // A smaller disc in the fighter's colour, slightly higher than the head, leaves part of
        // the head showing.
        s.Dot(f->x, f->y + ArenaView::kHeadHeight - 0.2f, f->z, 0.18f, c);
        if (WasHit(view, f->id)) s.Ring(body.x, body.y, body.z, ArenaView::kBodyRadius + 0.15f, kHit);
    }
}

// Effects playing once (explosions, hits), as rings that grow and fade over their time.
void DrawEffects(Scene& s, engine::World& world) {
    for (engine::ParticleSystem* e : world.FindObjectsOfType<engine::ParticleSystem>()) {
        // The duration test also guards the division below.
        if (!e->isPlaying() || e->loop || e->duration <= 0 || e->duration > kLongestEffect) continue;
        const float t = std::clamp(static_cast<float>(e->totalTime()) / e->duration, 0.0f, 1.0f);
        if (t >= 1) continue;
        const Vector3 p = e->transform()->position();
        // Halfway through, t is 0.5: the radius is 1.5 * 0.65 = 0.975, the disc's alpha 0.25 and
        // the ring's 0.5.
        s.Dot(p.x, p.y, p.z, kEffectRadius * (0.3f + 0.7f * t), {1, 0.6f, 0.2f, 0.5f * (1 - t)});
        s.Ring(p.x, p.y, p.z, kEffectRadius * (0.3f + 0.7f * t), {1, 0.9f, 0.5f, 1 - t});
    }
}

}  // namespace

Color ArenaView::ColourOf(const MatchView& view, const MatchView::Fighter& f) {
    // Only the living own fighter has this green; once dead it takes its colour from PaintOf like
    // the others.
    if (f.mine && !f.dead) return {0.35f, 1, 0.45f, 1};
    const Color c = Of(view.PaintOf(f));
    // The living are dimmed to 85 percent, so a red of 0.95 becomes about 0.81, while the fallen
    // keep the full colour.
    return f.dead ? c : Color{c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, 1};
}

ArenaView::Projection ArenaView::CameraOf(engine::World& world, const MatchView& view, int width,
                                          int height) {
    const float h = static_cast<float>(height);
    // The rig's gameplay camera, which follows the own fighter; else the scene's main one.
    engine::Camera* camera = nullptr;
    if (auto* rig = world.FindObjectOfType<CameraPlayerController>()) camera = rig->camera.get();
    if (!camera) camera = engine::Camera::main(world);
    // The returned function holds the bare camera pointer, so it must not be used after that
    // camera is gone.
    if (camera)
        return [camera, h](Vector3 p) -> std::optional<Vector2> {
            const Vector3 s = camera->WorldToScreenPoint(p);
            // A point level with the camera or behind it has no place on the screen.
            if (s.z <= 0) return std::nullopt;
            // Screen points count y from the bottom, the painter from the top.
            return Vector2{s.x, h - s.y};
        };
    const MatchView::Area a = view.area;
    // At least one unit each way, so an empty area cannot divide by zero.
    const float spanX = std::max(1.0f, a.maxX - a.minX), spanZ = std::max(1.0f, a.maxZ - a.minZ);
    // The smaller scale fits the whole area in. For 800 by 600 pixels and an area of 40 by 20
    // units, k is min(20, 30) = 20, and the north-west corner lands at (0, 100).
    const float k = std::min(static_cast<float>(width) / spanX, h / spanZ);
    const float cx = (a.minX + a.maxX) / 2, cz = (a.minZ + a.maxZ) / 2;
    const float w = static_cast<float>(width);
    return [=](Vector3 p) -> std::optional<Vector2> {
        return Vector2{w / 2 + (p.x - cx) * k, h / 2 - (p.z - cz) * k};
    };
}

void ArenaView::Draw(render::Painter& painter, engine::World& world, const MatchView& view,
                     const Projection& project) {
    Scene s(painter, project);
    s.Box(view.area, 0, kGround);
    for (const MatchView::Area& l : view.locations) s.Box(l, 0.02f, kLocation);
    // Far walls first, so that near ones stand in front of them.
    std::vector<MatchView::Area> walls = view.obstacles;
    // Sorted on a copy, as the view is const.
    std::stable_sort(walls.begin(), walls.end(),
                     [](const auto& a, const auto& b) { return a.minZ > b.minZ; });
    for (const MatchView::Area& w : walls) s.Wall(w);
    // From here on everything is drawn over all the walls, so a wall never hides a fighter, mark
    // or target.
    DrawMarks(s, view);
    for (const MatchView::Target& t : view.targets) {
        s.Dot(t.x, 0.8f, t.z, 0.5f, Of(MatchView::Paint::Target));
        s.Ring(t.x, 0.8f, t.z, 0.3f, {1, 1, 1, 1});
        if (WasHit(view, t.id)) s.Ring(t.x, 0.8f, t.z, 0.65f, kHit);
        // A target with no maximum health gets an empty bar rather than a division by zero.
        s.Bar(t.x, 1.8f, t.z, t.maxHealth > 0 ? t.health / t.maxHealth : 0, {0.95f, 0.25f, 0.2f, 1});
    }
    DrawFighters(s, view);
    DrawEffects(s, world);
}

}  // namespace arena
