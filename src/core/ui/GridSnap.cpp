/*
 * Snaps a horizontally scrolled grid to whole cells and enlarges the centred one. touchUp picks
 * the target position, Update eases towards it once scrolling is slow enough, and touchDown stops
 * the easing so that it does not work against a new drag.
 */
#include "core/ui/GridSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using engine::Vector2;
using engine::Vector3;

void GridSnap::Start() {
    grid = gameObject()->GetComponent<ui::GridLayoutGroup>();
    rect = ui::RectTransform::Of(gameObject());
    scrollRect = gameObject()->GetComponentInParent<ui::ScrollRect>();
    if (!grid) return;
    int n = transform()->childCount();
    // Two extra cell widths leave room at the ends: 5 cells of 100 with spacing 10 give 40 + 700 =
    // 740.
    float width = (n - 1) * grid->spacing.x + (n + 2) * grid->cellSize.x;
    rect->set_sizeDelta({width, rect->sizeDelta().y});
}

float GridSnap::Pitch() const {
    return grid ? grid->cellSize.x + grid->spacing.x : 0.0f;
}

void GridSnap::touchDown() {
    done = true;
}

void GridSnap::touchUp() {
    float pitch = Pitch();
    if (pitch == 0 || !rect) return;
    float r = engine::Mathf::Round(transform()->localPosition().x / pitch) * pitch;
    float view = 0;
    if (ui::ScrollRect* s = scrollRect.get()) view = ui::RectTransform::Of(s->gameObject())->rect().width;
    float limit = (rect->rect().width - view) * 0.5f;
    float sign = r >= 0 ? 1.0f : -1.0f;
    // At pitch 110, x = -310 rounds to -330; a 740 wide grid in a 300 wide view limits that to
    // -220.
    targetPos = {sign * std::min(std::fabs(r), limit), 0};
    done = false;
}

void GridSnap::Update() {
    float pitch = Pitch();
    if (pitch == 0) return;
    t = std::min(world().time().deltaTime * 15.0f, 1.0f);
    float v = scrollRect ? std::fabs(scrollRect->velocity().x) : 0.0f;
    // During a fast scroll the target is picked anew every frame; easing waits until the speed
    // drops below 800.
    if (v > 800 && !done) touchUp();
    if (!done && v < 800) {
        Vector3 lp = transform()->localPosition();
        Vector2 blended = Vector2::Lerp({lp.x, lp.y}, targetPos, t);
        if (Vector2::Distance(blended, targetPos) < 0.001f) {
            blended = targetPos;
            done = true;
        }
        transform()->set_localPosition({blended.x, blended.y, 0});
    }
    float k = engine::Mathf::Round(transform()->localPosition().x / pitch);
    // Content moved left by two pitches has k = -2, so the child at +2 pitches is the centred one.
    float centred = -k * pitch;
    for (engine::Transform* c : transform()->children()) {
        Vector3 to = c->localPosition().x == centred ? Vector3{1.5f, 1.5f, 1} : Vector3{1, 1, 1};
        c->set_localScale(Vector3::Lerp(c->localScale(), to, t));
    }
}
