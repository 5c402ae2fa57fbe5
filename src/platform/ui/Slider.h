#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Selectable.h"

namespace ui {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along its rectangle from left to
// right. The fill rectangle's right anchor and the handle's anchors follow the normalized value.
class Slider : public Selectable, public IDragHandler {
    ENGINE_CLASS(Slider, Selectable)

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void set_minValue(float v);
    void set_maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped (and rounded with whole numbers); runs onValueChanged when it changes.
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void set_normalizedValue(float v);

    engine::Ref<RectTransform> fillRect;
    engine::Ref<RectTransform> handleRect;
    engine::Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace ui
