/*
 * Turns a reward id into a visible icon in two stages. IconVariant maps the id to the name of a
 * template child by substring tests, and Set switches on that child alone, then fills it in the
 * way its kind needs: frags and gemstones through their own components, other kinds through a
 * sprite loaded by id. Set can be called again on the same cell, since it hides the earlier icon
 * first.
 */
#include "core/ui/RewardItem.h"

#include <string_view>

#include "arsenal/FragsIcon.h"
#include "arsenal/GemstoneIcon.h"
#include "core/framework/Extension.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/DataControllerSupport.h"
#include "progression/ItemDataController.h"

namespace {

bool Has(const std::string& id, std::string_view word) {
    return id.find(word) != std::string::npos;
}

}  // namespace

// The first match wins, so a longer word must be tested before a shorter one it contains:
// "BuffItem" before "Item", "GunFragsBox" before "GunFrags" before "Gun", "GemstoneChest" before
// "Gemstone". An id with "GunFragsBox" in it would otherwise end up as "FragsIcon" or "GunIcon".
std::string RewardItem::IconVariant(const std::string& id) {
    // Whole-id comparison: an id that merely contains "Gold" or "Gem" goes on to the tests below.
    if (id == "Gold" || id == "Gem") return "CurrencyIcon";
    if (Has(id, "BuffItem")) return "BuffItemIcon";
    if (Has(id, "Item")) return "ItemIcon";
    if (Has(id, "GiftPack")) return "GiftPackIcon";
    if (Has(id, "Ticket")) return "TicketIcon";
    if (Has(id, "EXP")) return "EXPIcon";
    if (Has(id, "CharacterSkin")) return "CharacterSkinIcon";
    if (Has(id, "GunFragsBox")) return "GunFragBox";
    if (Has(id, "SecondWeaponFragsBox")) return "SecondWeaponFragsBox";
    if (Has(id, "GunFrags") || Has(id, "SecondWeaponFrags")) return "FragsIcon";
    if (Has(id, "Gun")) return "GunIcon";
    if (Has(id, "Axe") || Has(id, "Sword")) return "SecondWeaponIcon";
    if (Has(id, "GemstoneChest")) return "GemstoneChest";
    if (Has(id, "Gemstone")) return "GemstoneIcon";
    return "";
}

void RewardItem::Set(const RewardDataController::RewardData& reward, bool isShowBG, bool isShowQuantity) {
    rewardData = reward;
    if (ui::Text* t = txtQuantity.get()) t->set_text(std::to_string(reward.Quantity));
    engine::GameObject* icons = Extension::GetChildByName(gameObject(), "RewardIcon", true);
    if (icons)
        for (engine::Transform* child : icons->transform()->children()) child->gameObject()->SetActive(false);
    if (ui::Image* b = bg.get()) b->gameObject()->SetActive(isShowBG);
    if (ui::Text* t = txtQuantity.get()) t->gameObject()->SetActive(isShowQuantity);

    const std::string& id = reward.RewardID;
    const std::string variantName = IconVariant(id);
    // An id of unknown kind leaves the cell with its icons hidden, but background and quantity are
    // already set.
    if (variantName.empty()) return;
    engine::GameObject* variant = Extension::GetChildByName(gameObject(), variantName, true);
    if (!variant) return;
    variant->SetActive(true);

    if (variantName == "FragsIcon") {
        if (auto* frags = variant->GetComponent<FragsIcon>())
            frags->Set(id, false, reward.Quantity, variant->transform()->localScale().x);
    } else if (variantName == "GemstoneIcon") {
        // The first three parts are joined again as the gemstone's id and the fourth is its
        // number: parts A, B, C and 5 give "A_B_C" and 5. A fourth part that does not parse counts
        // as 0, and with fewer than four parts the icon keeps what it showed.
        const std::vector<std::string> f = RewardDataController::IDParts(id);
        auto* gemstone = variant->GetComponent<GemstoneIcon>();
        if (gemstone && f.size() >= 4)
            gemstone->Set(f[0] + "_" + f[1] + "_" + f[2], engine::Culture::ParseInt(f[3]).value_or(0));
    } else if (engine::GameObject* icon = Extension::GetChildByName(variant, "Icon", true)) {
        // The sprite is found by naming convention: "Gold" loads "Gold_Icon".
        if (auto* image = icon->GetComponent<ui::Image>()) image->set_sprite(ui::Sprite::Load(id + "_Icon"));
    }

    // Buff items also show their first parameter as a percentage; without data or parameters the
    // text stays as it was.
    if (Has(id, "BuffItem")) {
        const auto buff = ItemDataController::Instance()->GetBuffItemDataByID(id, false);
        engine::GameObject* value = Extension::GetChildByName(variant, "Value", true);
        ui::Text* text = value ? value->GetComponent<ui::Text>() : nullptr;
        if (buff && text && buff->Parameters && !buff->Parameters->empty())
            text->set_text(DataControllerSupport::DeviceCulture().FormatFloat(buff->Parameters->front()) +
                           "%");
    }
}
