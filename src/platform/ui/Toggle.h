#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace ui {

class Graphic;

// An on/off switch: a click flips it; its check mark graphic is shown exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_CLASS(Toggle, Selectable)

    bool isOn() const { return isOn_; }
    // Runs onValueChanged when the value changes.
    void set_isOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    engine::Ref<Graphic> graphic;
    engine::Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace ui
