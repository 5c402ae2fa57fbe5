/*
 * Builds the gemstone dialog, the chest panel and the chest card as trees of game objects, and
 * stores the nodes that the owning component works with in its assignObjects. Buttons are wired to
 * a target component and a method name, so each component is added before the buttons that call
 * it, and renaming a bound method means changing the string here too. In the dialog several views
 * share one place: the slot page and the bag on the left, the totals, the pick list and the
 * gemstone detail on the right. The builder hides none of them. Register makes the chest card
 * loadable by name, which is how GetGemstonePanel creates one per chest.
 */
#include "arsenal/GemstoneTemplates.h"

#include <string>

#include "arsenal/ArsenalBuild.h"
#include "arsenal/GemstoneChestSelect.h"
#include "arsenal/GemstoneDialog.h"
#include "arsenal/GetGemstonePanel.h"
#include "core/framework/Extension.h"
#include "core/ui/DynamicGridLayoutSize.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// Cell size of both the slot rows and the bag grid, so one gemstone cell fits either place.
constexpr Vector2 kSlot{110, 110};

// Builds a row of `count` empty nodes for gemstones. The width allows one 15-unit gap per slot, so
// 3 slots give 3 * (110 + 15) = 375. `slot` is a running number taken by reference: passing the
// same variable to the next call keeps the slot names unique across rows.
GameObject* SlotRoot(World& w, const std::string& name, GameObject* parent, Vector2 pos, int count,
                     int& slot) {
    GameObject* root = ArsenalBuild::Row(w, name, parent, {count * (kSlot.x + 15), kSlot.y}, pos, kSlot, 15);
    for (int i = 0; i < count; ++i) UiBuild::Node(w, "Slot" + std::to_string(slot++), root, kSlot);
    return root;
}

// Adds DynamicGridLayoutSize to a plain grid. It serves the two gemstone lists, which are built
// empty here and get their cells later.
GameObject* Grid(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos,
                 Vector2 cell, int columns) {
    GameObject* grid = ArsenalBuild::Grid(w, name, parent, size, pos, cell, columns);
    grid->AddComponent<DynamicGridLayoutSize>();
    return grid;
}

// Builds the card with no parent and with blank texts where the content depends on the chest.
// GetGemstonePanel::FirstSet calls Set on each card it creates from this template.
GameObject* BuildChestCard(World& w) {
    GameObject* go = UiBuild::Node(w, "GemstoneChestSelect", nullptr, {360, 420});
    UiBuild::Picture(go, w, "bg_dialog");
    auto* card = go->AddComponent<GemstoneChestSelect>();
    auto& a = card->assignObjects;
    a.chestIcon = ArsenalBuild::Image(w, "ChestIcon", go, {140, 140}, {0, 90});
    a.name = UiBuild::Label(w, "Name", go, {340, 40}, {0, 185}, "", 26);
    a.description = UiBuild::Label(w, "Description", go, {340, 40}, {0, -10}, "", 24);
    a.timeToFree = UiBuild::Label(w, "TimeToFree", go, {340, 36}, {0, -90}, "", 22);
    // The paid and the free button have the same place and size, so they are alternatives and only
    // one is meant to be seen at a time.
    a.openButton = ArsenalBuild::ButtonObject(w, "OpenButton", go, {0, -160}, {220, 64}, "", card,
                                              "OpenChestByCurrency");
    // Price and currency icon are children of the paid button, so they move and disappear with it.
    a.price = UiBuild::Label(w, "Price", a.openButton.get(), {120, 50}, {25, 0}, "", 26);
    a.priceCurrencyIcon = ArsenalBuild::Image(w, "CurrencyIcon", a.openButton.get(), {40, 40}, {-60, 0});
    a.openFreeButton = ArsenalBuild::ButtonObject(w, "OpenFreeButton", go, {0, -160}, {220, 64}, "Free", card,
                                                  "OpenChestFree");
    return go;
}

// Adds one stat to the totals, a fixed title and a blank value, and returns the value label only.
// Rows fill two columns: even numbers go left at x -120, odd ones right at x 120, and the integer
// division moves down 50 units every second row. Row 5 gives x = 120 and y = 130 - 50 * 2 = 30,
// with its title at x 70 and its value at x 190.
ui::Text* Total(World& w, GameObject* parent, const std::string& name, int row) {
    const Vector2 at{-120.0f + 240.0f * (row % 2), 130.0f - 50.0f * static_cast<float>(row / 2)};
    UiBuild::Label(w, name + "Title", parent, {130, 40}, {at.x - 50, at.y}, name, 20);
    return UiBuild::Label(w, name, parent, {100, 40}, {at.x + 70, at.y}, "", 22);
}

}  // namespace

void GemstoneTemplates::Register(engine::Resources& r) {
    r.RegisterTemplate("GemstoneChestSelect", BuildChestCard);
}

// Panel hands back two objects: the root, which carries the component and is returned, and `main`,
// which becomes the parent of the visible content.
GameObject* GemstoneTemplates::BuildGemstoneDialog(World& w, GameObject* parent) {
    GameObject* main = nullptr;
    GameObject* root = ArsenalBuild::Panel(w, "GemstoneDialog", parent, "Show", "Close", main);
    UiBuild::Picture(main, w, "bg_dialog");
    auto* d = root->AddComponent<GemstoneDialog>();
    auto& a = d->assignObjects;
    a.leftTitle = UiBuild::Label(w, "LeftTitle", main, {500, 50}, {-320, 280}, "", 32);
    a.rightTitle = UiBuild::Label(w, "RightTitle", main, {500, 50}, {320, 280}, "", 32);
    a.backButton = ArsenalBuild::ButtonObject(w, "GemstoneBackButton", main, {100, 280}, {120, 50}, "Back", d,
                                              "BackToTotalValues");
    // The Bag and Slots buttons occupy one spot because each leads to the view that the other one
    // leaves.
    a.showGemstoneBagButton = ArsenalBuild::ButtonObject(w, "ShowGemstoneBagButton", main, {-420, -280},
                                                         {200, 56}, "Bag", d, "ShowListGemstoneInBag");
    a.showGemstonePageButton = ArsenalBuild::ButtonObject(w, "ShowGemstonePageButton", main, {-420, -280},
                                                          {200, 56}, "Slots", d, "ShowGemstonePage");
    // Kept in a local because the dialog stores only the alert dot attached to this button, not
    // the button itself.
    GameObject* chests = ArsenalBuild::ButtonObject(w, "ShowGetGemstonePanelButton", main, {-200, -280},
                                                    {200, 56}, "Chests", d, "ShowGetGemstonePanel");
    a.alerts.getGemstone = ArsenalBuild::Dot(w, chests);
    ArsenalBuild::ButtonObject(w, "CloseGemstoneDialog", main, {480, -280}, {160, 56}, "Close", d, "Close");

    auto& page = a.gemstonesPage;
    page.root = UiBuild::Node(w, "GemstonesPage", main, {600, 460}, {-320, 0});
    // One counter runs through the three rows: the main row gets Slot0 and Slot1, extra attack
    // Slot2 to Slot4, extra base Slot5 to Slot7. Changing the order of these calls or a slot count
    // renames the slots that follow.
    int slot = 0;
    page.gemstonesMainRoot = SlotRoot(w, "GemstonesMainRoot", page.root.get(), {0, 140}, kMainSlots, slot);
    page.gemstonesExtraAttackRoot =
        SlotRoot(w, "GemstonesExtraAttackRoot", page.root.get(), {0, 0}, kExtraAttackSlots, slot);
    page.gemstonesExtraBaseRoot =
        SlotRoot(w, "GemstonesExtraBaseRoot", page.root.get(), {0, -140}, kExtraBaseSlots, slot);

    a.gemstoneInBag.root = UiBuild::Node(w, "GemstoneBag", main, {600, 460}, {-320, 0});
    a.gemstoneInBag.listGemstoneRoot =
        Grid(w, "ListGemstoneInBag", a.gemstoneInBag.root.get(), {600, 460}, {}, kSlot, 5);
    // The dot hangs on the Bag button, so it is visible only while that button is.
    a.alerts.upgradeGemstone = ArsenalBuild::Dot(w, a.showGemstoneBagButton.get());

    // The eight stats take four lines, from y 130 down to y -20, which leaves the total score at y
    // -100 clear below them. A further pair of stats would land at y -70 and crowd it.
    auto& totals = a.totalValues;
    totals.root = UiBuild::Node(w, "TotalValues", main, {560, 460}, {320, 0});
    totals.damage = Total(w, totals.root.get(), "Damage", 0);
    totals.attackSpeed = Total(w, totals.root.get(), "AttackSpeed", 1);
    totals.accuracy = Total(w, totals.root.get(), "Accuracy", 2);
    totals.critical = Total(w, totals.root.get(), "Critical", 3);
    totals.health = Total(w, totals.root.get(), "Health", 4);
    totals.armor = Total(w, totals.root.get(), "Armor", 5);
    totals.moveSpeed = Total(w, totals.root.get(), "MoveSpeed", 6);
    totals.dodge = Total(w, totals.root.get(), "Dodge", 7);
    UiBuild::Label(w, "TotalScoreTitle", totals.root.get(), {200, 40}, {-60, -100}, "Total score", 24);
    totals.totalScore = UiBuild::Label(w, "TotalScore", totals.root.get(), {100, 40}, {100, -100}, "", 26);

    auto& list = a.listGemstoneToSet;
    list.root = UiBuild::Node(w, "ListGemstoneToSet", main, {560, 460}, {320, 0});
    list.listGemstoneRoot = Grid(w, "ListGemstoneToSetGrid", list.root.get(), {560, 420}, {}, {540, 120}, 1);
    // The message is fixed here, so the dialog keeps its game object, which is enough to show or
    // hide it, instead of the text component.
    list.noGemstoneToSetAlert =
        UiBuild::Label(w, "NoGemstoneToSet", list.root.get(), {500, 60}, {}, "No gemstone to set", 24)
            ->gameObject();

    auto& detail = a.gemstoneDetail;
    detail.root = UiBuild::Node(w, "GemstoneDetail", main, {560, 460}, {320, 0});
    // This template is not among those added by Register, so it has to be registered elsewhere
    // before the dialog is built. If no card comes back, detail.gemstone stays empty and the rest
    // of the dialog is still built.
    if (GameObject* card = Extension::AddChild(detail.root.get(), w.LoadTemplate("GemstoneInDetail"), -1))
        detail.gemstone = card->GetComponent<GemstoneInDetailController>();
    detail.replaceButton =
        ArsenalBuild::ButtonObject(w, "ReplaceGemstoneButton", detail.root.get(), {-140, -170}, {200, 56},
                                   "Replace", d, "ReplaceButtonOnClick");
    detail.removeButton =
        ArsenalBuild::ButtonObject(w, "RemoveGemstoneButton", detail.root.get(), {140, -170}, {200, 56},
                                   "Remove", d, "RemoveGemstoneButtonOnClick");
    // Upgrade covers x -120 to 120, while Replace covers -240 to -40 and Remove 40 to 240. It
    // overlaps both, so it cannot be shown together with them.
    detail.upgardeButton =
        ArsenalBuild::ButtonObject(w, "UpgradeGemstoneButton", detail.root.get(), {0, -170}, {240, 56},
                                   "Upgrade", d, "UpgradeGemstoneButtonOnClick");
    detail.upgradeCurrentRequireValue =
        UiBuild::Label(w, "Require", detail.upgardeButton.get(), {200, 30}, {0, 45}, "", 20);
    detail.canNotUpgradeButton = UiBuild::Node(w, "CanNotUpgrade", detail.root.get(), {240, 56}, {0, -170});
    UiBuild::Label(w, "Text", detail.canNotUpgradeButton.get(), {240, 56}, {}, "Upgrade", 24);
    detail.canNotUpgradeCurrentRequireValue =
        UiBuild::Label(w, "Require", detail.canNotUpgradeButton.get(), {200, 30}, {0, 45}, "", 20);
    return root;
}

// Builds the panel with an empty row; GetGemstonePanel fills it in Start. The row is 1140 wide,
// enough for three cards: 3 * 360 + 2 * 20 = 1120.
GameObject* GemstoneTemplates::BuildGetGemstonePanel(World& w, GameObject* parent) {
    GameObject* main = nullptr;
    GameObject* root = ArsenalBuild::Panel(w, "GetGemstonePanel", parent, "Show", "Close", main);
    UiBuild::Picture(main, w, "bg_dialog");
    auto* panel = root->AddComponent<GetGemstonePanel>();
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 280}, "GEMSTONE CHESTS", 40);
    panel->assignObjects.listGemstoneChestRoot =
        ArsenalBuild::Row(w, "ListGemstoneChestRoot", main, {1140, 420}, {}, {360, 420}, 20);
    ArsenalBuild::ButtonObject(w, "CloseGetGemstonePanel", main, {0, -280}, {200, 60}, "Close", panel,
                               "Close");
    return root;
}
