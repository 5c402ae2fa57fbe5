/*
 * Moves a content rectangle under a view by drag, by inertia and on request. Each of these
 * computes a wanted anchored position, passes it through Clamped to keep it within bounds and
 * hands it to SetContentPosition, which applies the axis locks and raises the event. Pointer
 * positions and rectangles are in screen pixels while anchored positions are in content units, so
 * ScreenScale converts between them. The late update also measures the drag speed that inertia
 * uses after release.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Vector2;

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Of(gameObject());
}

float ScrollRect::ScreenScale() {
    RectTransform* c = content.get();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    // Without a canvas the scale is 1, so callers can divide by it.
    return root ? root->scaleFactor() : 1.0f;
}

Vector2 ScrollRect::Clamped(Vector2 pos) {
    RectTransform* c = content.get();
    if (!c || movementType == MovementType::Unrestricted) return pos;
    // In screen pixels: the content moved to `pos` against the view.
    Rect vr = View()->screenRect();
    Rect cr = c->screenRect();
    // There is nothing to measure against when either rectangle is empty, as for an element that
    // is not on screen.
    if (vr.width <= 0 || cr.width <= 0) return pos;
    float k = ScreenScale();
    // The move is tried on the measured rectangle only. With k = 2, a view from 0 to 100 and
    // content from 0 to 200, a pos 10 units to the right puts the left edge at 20; dx is then -20
    // and the result goes back by 10 units.
    Vector2 shift = (pos - c->anchoredPosition()) * k;
    cr = {cr.x + shift.x, cr.y + shift.y, cr.width, cr.height};
    // Content smaller than the view keeps its left edge (horizontal) and its top edge (vertical) on the
    // view's.
    float dx = 0, dy = 0;
    if (cr.width <= vr.width)
        dx = vr.xMin() - cr.xMin();
    else if (cr.xMin() > vr.xMin())
        dx = vr.xMin() - cr.xMin();
    else if (cr.xMax() < vr.xMax())
        dx = vr.xMax() - cr.xMax();
    if (cr.height <= vr.height)
        dy = vr.yMax() - cr.yMax();
    else if (cr.yMax() < vr.yMax())
        dy = vr.yMax() - cr.yMax();
    else if (cr.yMin() > vr.yMin())
        dy = vr.yMin() - cr.yMin();
    return {pos.x + dx / k, pos.y + dy / k};
}

void ScrollRect::SetContentPosition(Vector2 pos) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    // An unchanged position ends here, so listeners hear only of real moves.
    if (pos == cur) return;
    c->set_anchoredPosition(pos);
    onValueChanged.Invoke(pos);
}

bool ScrollRect::ScrollIntoView(engine::GameObject* target) {
    RectTransform* wanted = target ? RectTransform::Of(target) : nullptr;
    if (!wanted) return false;
    bool moved = false;
    // Goes from the inner scroll views to the outer ones and measures the target again for each,
    // since an inner scroll has already shifted it on screen.
    for (engine::GameObject* o = target->parent(); o; o = o->parent()) {
        auto* scroll = o->GetComponent<ScrollRect>();
        RectTransform* c = scroll && scroll->isActiveAndEnabled() ? scroll->content.get() : nullptr;
        if (!c || (c->gameObject() != target && !target->transform()->IsChildOf(c->transform()))) continue;
        const Rect view = scroll->View()->screenRect(), r = wanted->screenRect();
        float dx = 0, dy = 0;
        // The left edge is tested first, and the top edge below, so a target larger than the view
        // is aligned by those when they are outside.
        if (r.xMin() < view.xMin())
            dx = view.xMin() - r.xMin();
        else if (r.xMax() > view.xMax())
            dx = view.xMax() - r.xMax();
        if (r.yMax() > view.yMax())
            dy = view.yMax() - r.yMax();
        else if (r.yMin() < view.yMin())
            dy = view.yMin() - r.yMin();
        if (dx == 0 && dy == 0) continue;
        const Vector2 before = c->anchoredPosition();
        scroll->SetContentPosition(scroll->Clamped(before + Vector2{dx, dy} / scroll->ScreenScale()));
        // Compared with the real position, because clamping or a locked axis can cancel the move.
        moved = moved || c->anchoredPosition() != before;
    }
    return moved;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !content) return;
    dragging_ = true;
    pointerStart_ = eventData.position;
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    // Counted from the start of the drag rather than from the last event, so clamped movement does
    // not add up as an offset. With a scale of 2, 30 pixels move the content 15 units.
    Vector2 pos = contentStart_ + (eventData.position - pointerStart_) / ScreenScale();
    SetContentPosition(Clamped(pos));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = world().time().unscaledDeltaTime;
    Vector2 pos = c->anchoredPosition();
    if (!dragging_ && velocity_ != Vector2{}) {
        if (inertia && dt > 0) {
            // The power makes the decay independent of the frame rate: at 0.135, one second leaves
            // 13.5% of the speed however many frames it took.
            velocity_ = velocity_ * std::pow(decelerationRate, dt);
            if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
            if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
            Vector2 next = Clamped(pos + velocity_ * dt);
            Vector2 want = pos + velocity_ * dt;
            // A position changed by Clamped means an edge was hit, which ends the movement on that
            // axis only.
            if (next.x != want.x) velocity_.x = 0;
            if (next.y != want.y) velocity_.y = 0;
            SetContentPosition(next);
        } else {
            velocity_ = {};
        }
    }
    pos = c->anchoredPosition();
    if (dragging_ && inertia && hasPrev_ && dt > 0) {
        Vector2 measured = (pos - prevPosition_) / dt;
        // Blends towards the newest measurement to smooth out jitter: a frame of 0.02 s takes over
        // 20% of it.
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
    }
    prevPosition_ = pos;
    hasPrev_ = true;
}

}  // namespace ui
