/*
 * Holds the switch value and mirrors it in the graphic's alpha.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace ui {

void Toggle::set_isOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    // Updated before the event, so listeners see the new value and graphic.
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::Start() {
    // Brings the graphic in line with the initial value, which no setter has announced.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->set_canvasAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace ui
