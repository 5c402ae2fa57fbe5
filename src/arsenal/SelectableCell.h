#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

// A cell of an arsenal list (weapons, skins): its icon "<id>_Icon", a lock while not owned, and the look of
// the selection. Its object takes the id as its name, so that a finger finds it.
class SelectableCell : public engine::Component {
    ENGINE_CLASS(SelectableCell, engine::Component)

    engine::Ref<ui::Image> imgIcon;
    engine::Ref<ui::Image> imgBG;
    engine::Ref<ui::Image> lockIcon;
    engine::Color normalColor = engine::Color::white();
    engine::Color selectedColor{1.0f, 0.85f, 0.2f, 1.0f};
    float selectedScale = 1.2f;

    void ShowItem(const std::string& id, bool isUnlocked);
    void SetSelected(bool isSelected);

protected:
    // The images of the children "Icon", "Main" and "LockIcon", inactive ones included.
    void FindImages();
};
