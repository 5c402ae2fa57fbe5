#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The small widget that shows weapon frags: the weapon's icon on a background of its tier and, with
// details, the weapon's name, the quantity won and the frags held against the weapon's price.
class FragsIcon : public engine::Component {
    ENGINE_CLASS(FragsIcon, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Image> itemIcon;
        engine::Ref<ui::Image> bg;
        engine::Ref<ui::Text> fragsName;
        engine::Ref<ui::Text> quantity;
        engine::Ref<ui::Text> total;
    };

    std::string itemID;
    AssignObjects assignObjects;

    // `itemID` is "GunFrags_" or "SecondWeaponFrags_" followed by a weapon id; the quantity shows only
    // with details.
    void Set(const std::string& itemID, bool showDetail, int quantity, float scale);

    // The background tier of weapon number `n`: guns four to a tier, second weapons two.
    static int Tier(bool isGun, int n);
};
