/*
 * Declares the component behind one stat row, shared by the weapon kinds through the Kind
 * parameter. Kind::Data supplies the View type, held by shared pointer, and the ValueType.
 * BuildValueRow fills assignObjects and binds the upgrade button to Upgrade; the two Set overloads
 * take the content, either a typed stat or ready-made text.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ButtonController.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One stat row of a weapon screen: the stat form (value, upgrade part, rating bar, upgrade button and price)
// or the text form (the ability). Defined with the screen.
template <class Kind>
class WeaponValueItem : public engine::Component {
public:
    using View = typename Kind::Data::View;
    using ValueType = typename Kind::Data::ValueType;

    // Empty until the builder assigns them, which happens after the component is added.
    struct AssignObjects {
        engine::Ref<engine::GameObject> bgValue;
        engine::Ref<engine::GameObject> bgContent;
        engine::Ref<ui::Text> txtTitle;
        engine::Ref<ui::Image> imgBgTitle;
        engine::Ref<ui::Text> txtBaseValue;
        engine::Ref<ui::Text> txtUpgradeValue;
        engine::Ref<engine::GameObject> valueRoot;
        engine::Ref<engine::GameObject> ratingBar;
        engine::Ref<ui::Text> valueContent;
        engine::Ref<ui::Image> imgRating;
        engine::Ref<ui::Text> upgradedTimes;
        engine::Ref<ui::Text> upgradePrice;
        engine::Ref<ButtonController> upgradeButton;
        engine::Ref<ui::Image> upgradeIcon;
        engine::Ref<engine::GameObject> priceRoot;
        engine::Ref<engine::GameObject> maxRoot;
    };

    AssignObjects assignObjects;
    // Positions 0 to 4 are valid for TitleColor; its check uses size(), so entries can be appended
    // freely.
    std::vector<engine::Color> colorsTitle{{1, 0.27058825f, 0.27058825f, 1},
                                           {0.21176471f, 0.7411765f, 0.36862746f, 1},
                                           {0.12941177f, 0.827451f, 0.8901961f, 1},
                                           {1, 0.6666667f, 0.24313726f, 1},
                                           {0.8745098f, 0.3529412f, 1, 1}};
    // The number; assignObjects.upgradePrice is the label of the same name.
    int upgradePrice = 0;
    std::shared_ptr<View> weaponData;
    ValueType valueType{};

    void Set(ValueType type, const std::shared_ptr<View>& data);
    void Set(const std::string& title, const std::string& valueContent,
             const std::shared_ptr<std::vector<float>>& otherParameters, int colorTitle);
    void Upgrade();

private:
    // Index 3 gives the fourth colour, while -1 or 5 falls back to white instead of reading
    // outside the vector.
    engine::Color TitleColor(int index) const {
        return index >= 0 && index < static_cast<int>(colorsTitle.size()) ? colorsTitle[index]
                                                                          : engine::Color::white();
    }
};
