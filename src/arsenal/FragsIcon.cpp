/*
 * Turns a frags ID into the widget's picture and, on request, its texts. Set cuts the weapon ID
 * out of the frags ID, takes the icon from it and the background from the weapon's number through
 * Tier, then either hides the detail texts or fills them from the gun or second-weapon data.
 * GunFrags_Gun_5, for example, gives the icon Gun_5_Icon on bg_square_icon_2.
 */
#include "arsenal/FragsIcon.h"

#include <optional>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {

struct WeaponShown {
    std::string Name;
    int Frags = 0;
    int Price = 0;
    bool IsUnlocked = false;
};

// Brings both weapon view types to one type, so that Set can pick between them in a single
// expression; a missing weapon becomes nullopt.
template <class View>
std::optional<WeaponShown> Shown(const std::shared_ptr<View>& view) {
    if (!view) return std::nullopt;
    return WeaponShown{view->Name, view->Frags, view->Price, view->IsUnlocked};
}

void SetVisible(ui::Text* text, bool visible) {
    if (text) text->gameObject()->SetActive(visible);
}

}  // namespace

// Whole-number division groups the numbers: guns 1 to 4 give 1, and gun 5 gives (5 - 1) / 4 + 1 =
// 2, as do 6 to 8. Second weapons 3 and 4 give 2. Zero and below give 1.
int FragsIcon::Tier(bool isGun, int n) {
    const int perTier = isGun ? 4 : 2;
    return n <= perTier ? 1 : (n - 1) / perTier + 1;
}

void FragsIcon::Set(const std::string& id, bool showDetail, int quantity, float scale) {
    itemID = id;
    transform()->set_localScale({scale, scale, scale});
    const bool isGun = id.find("Gun") != std::string::npos;
    // An ID that names none of these weapons changes the stored ID and the scale, and leaves the
    // picture and texts as they were.
    if (!isGun && id.find("Sword") == std::string::npos && id.find("Axe") == std::string::npos) return;

    const std::vector<std::string> parts = RewardDataController::IDParts(id);
    if (parts.size() < 3) {
        engine::Debug::LogWarning("FragsIcon: \"" + id + "\" names no weapon");
        return;
    }
    const std::string weaponID = parts[1] + "_" + parts[2];
    if (ui::Image* icon = assignObjects.itemIcon.get())
        icon->set_sprite(ui::Sprite::Load(weaponID + "_Icon"));
    // A last part that is no number counts as 1 and so gets tier 1.
    const std::optional<int> number = engine::Culture::ParseInt(parts[2]);
    if (ui::Image* bg = assignObjects.bg.get())
        bg->set_sprite(ui::Sprite::Load("bg_square_icon_" + std::to_string(Tier(isGun, number.value_or(1)))));

    if (!showDetail) {
        if (assignObjects.fragsName) {
            SetVisible(assignObjects.fragsName.get(), false);
            SetVisible(assignObjects.quantity.get(), false);
            SetVisible(assignObjects.total.get(), false);
        }
        return;
    }
    const std::optional<WeaponShown> weapon =
        isGun ? Shown(GunDataController::Instance()->GetGunDataByID(weaponID, false))
              : Shown(SecondWeaponDataController::Instance()->GetSecondWeaponDataByID(weaponID, false));
    SetVisible(assignObjects.fragsName.get(), true);
    SetVisible(assignObjects.quantity.get(), true);
    SetVisible(assignObjects.total.get(), true);
    if (!weapon) {
        engine::Debug::LogWarning("FragsIcon: no weapon \"" + weaponID + "\" to show the frags of");
        return;
    }
    if (ui::Text* t = assignObjects.fragsName.get()) t->set_text(weapon->Name + " Frags");
    if (ui::Text* t = assignObjects.quantity.get()) t->set_text("x" + std::to_string(quantity));
    // With 12 frags against a price of 40, a locked weapon shows "Total: 12/40" and an unlocked
    // one "Total: 12".
    if (ui::Text* t = assignObjects.total.get())
        t->set_text("Total: " + std::to_string(weapon->Frags) +
                    (weapon->IsUnlocked ? "" : "/" + std::to_string(weapon->Price)));
}
