/*
 * Every change of the value or its range goes through Set, which clamps, rounds, refreshes the
 * visuals and then notifies. Pointer input is first turned into a fraction of the rectangle's
 * width.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void Slider::set_minValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::set_maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::set_value(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction, so it counts as 0 instead of dividing by zero.
    return maxValue_ == minValue_ ? 0.0f : engine::Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::set_normalizedValue(float v) {
    set_value(engine::Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float v, bool notify) {
    // Sorted, so a range given with minValue above maxValue still clamps.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float next = engine::Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) next = std::round(next);
    if (next == value_) {
        // The visuals can change while the value does not: a value of 5 moves from 0.5 to 0.25
        // when the maximum goes from 10 to 20.
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        f->set_anchorMin({0, f->anchorMin().y});
        f->set_anchorMax({n, f->anchorMax().y});
    }
    if (RectTransform* h = handleRect.get()) {
        // Both anchors share one x, so the handle moves without being stretched.
        h->set_anchorMin({n, h->anchorMin().y});
        h->set_anchorMax({n, h->anchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    Rect r = RectTransform::Of(gameObject())->screenRect();
    if (r.width <= 0) return;
    // Pointer x 150 on a rectangle at 100 with width 200 gives 0.25.
    set_normalizedValue((eventData.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != 0 || !IsInteractable()) return;
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    SetFromPointer(eventData);
}

}  // namespace ui
