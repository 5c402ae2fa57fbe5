/*
 * Fills three shop tabs with rows cloned from templates, shows one tab at a time, and builds those
 * templates in code. Register files the builders under names; BuildShop later loads the row
 * templates by those names and stores each tab's button, panel, list root and row template in the
 * dialog's assignObjects. OnShowDialog then refills every list from the data controllers and picks
 * the first tab. Tab buttons call the Show...Panel methods by their text names, and those lead to
 * ShowPanel, which keeps panels, button colours and currentTab in step.
 */
#include "live/ShopDialog.h"

#include "core/framework/Extension.h"
#include "live/BuffItemItem.h"
#include "live/GoldPackItem.h"
#include "live/ItemItem.h"
#include "live/ItemsDialog_1.h"
#include "live/LiveBuild.h"
#include "live/ShopRow.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "progression/CurrencyController.h"
#include "progression/ItemDataController.h"
#include "progression/TutorialController.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// Destroys the rows a tab had and adds one from its template per id, set by `set`.
template <class Row, class Id, class List, class Set>
void Fill(ShopDialog::AssignObjects::Objects& tab, const List& list, Id id, Set set) {
    GameObject* root = tab.listGridRoot.get();
    if (!root) return;
    // Clearing first makes a second fill replace the rows instead of appending to them.
    Extension::ClearAllChilds(root);
    for (const auto& entry : list) {
        // `id` is a filter: an entry for which it returns false gets no row.
        if (!id(entry)) continue;
        GameObject* go = Extension::AddChild(root, tab.item);
        // `set` runs only when the clone exists and carries a Row component, so a template of
        // another kind leaves its rows unset rather than failing.
        if (Row* row = go ? go->GetComponent<Row>() : nullptr) set(row, entry);
    }
}

}  // namespace

void ShopDialog::OnShowDialog() {
    // This drops any Go button and action left from before, so a caller that wants the button has
    // to call ShowGoButton after the dialog was shown.
    ShowGoButton(false, nullptr);
    SetListBuffItems();
    SetListItems();
    SetListGold();
    // The default tab comes first, and a known name then replaces it. With "Gold", currentTab goes
    // from "BuffItems" to "Gold"; with no parameter or an unknown one it stays at "BuffItems".
    ShowBuffItemsPanel();
    const std::string first = parameters && !parameters->empty() ? parameters->front() : "";
    if (first == Items) ShowItemsPanel();
    if (first == Gold) ShowGoldPanel();
}

void ShopDialog::OnOpenComplete() {
    DialogController::OnOpenComplete();
    using TutorialID = TutorialDataController::TutorialID;
    const TutorialID current = *TutorialController::currentTutorialID;
    engine::Debug::Log("currentTutorialID: " + TutorialDataController::IDName(current));
    if (current == TutorialID::Tutorial_FindMatch || current == TutorialID::Tutorial_FindTeamInZombieMatch)
        TutorialController::Show(TutorialID::Tutorial_GoToMatch);
}

void ShopDialog::ShowGoButton(bool isShow, std::function<void()> onClick) {
    LiveBuild::SetActive(goButton, isShow);
    // The new action replaces the kept one, so passing null also forgets it.
    onClickGoButton = std::move(onClick);
}

void ShopDialog::GoButtonOnClick() {
    // The action is moved out and the member cleared before the call. An action that itself calls
    // ShowGoButton therefore keeps the new action it sets, and a second click finds nothing to
    // run.
    std::function<void()> action = std::move(onClickGoButton);
    onClickGoButton = nullptr;
    if (action) action();
}

void ShopDialog::ShowBuffItemsPanel() {
    ShowPanel(assignObjects.buffItems.panel.get());
}
void ShopDialog::ShowItemsPanel() {
    ShowPanel(assignObjects.items.panel.get());
}
void ShopDialog::ShowGoldPanel() {
    ShowPanel(assignObjects.gold.panel.get());
}

void ShopDialog::SetListBuffItems() {
    Fill<BuffItemItem>(
        assignObjects.buffItems, ShopRow::IDsOf(ItemDataController::Instance()->listBuffItem, "ShopDialog"),
        [](const std::string&) { return true; },
        [](BuffItemItem* row, const std::string& id) { row->Set(id); });
}

// Ids that contain "energy" in any letter case get no row: "BigEnergy" becomes "bigenergy", where
// the search finds a position and so the filter says false.
void ShopDialog::SetListItems() {
    Fill<ItemItem>(
        assignObjects.items, ShopRow::IDsOf(ItemDataController::Instance()->listItem, "ShopDialog"),
        [](const std::string& id) { return Extension::ToLower(id).find("energy") == std::string::npos; },
        [](ItemItem* row, const std::string& id) { row->Set(id); });
}

void ShopDialog::SetListGold() {
    Fill<GoldPackItem>(
        assignObjects.gold, CurrencyController::Instance()->currencyPacks.listCurrencyPack,
        [](const CurrencyController::CurrencyPack& pack) {
            // The controller's list is filtered by currency code, so packs of another currency are
            // left out of this tab.
            return pack.CurrencyCode == CurrencyController::GOLDCODE;
        },
        [](GoldPackItem* row, const CurrencyController::CurrencyPack& pack) { row->Set(pack); });
}

// Returns a pointer into assignObjects, which lets ShowPanel tell the tabs apart by address; null
// means the panel belongs to none of them.
ShopDialog::AssignObjects::Objects* ShopDialog::TabOf(const GameObject* panel) {
    for (AssignObjects::Objects* tab : {&assignObjects.buffItems, &assignObjects.items, &assignObjects.gold})
        if (tab->panel.get() == panel) return tab;
    return nullptr;
}

void ShopDialog::ShowPanel(GameObject* panel) {
    // The lookup comes before anything is hidden, so an unknown panel leaves the current tab as it
    // was.
    AssignObjects::Objects* shown = TabOf(panel);
    if (!shown) return;
    // Every tab is switched off before one is switched on, so the result does not depend on which
    // tab was open.
    for (AssignObjects::Objects* tab :
         {&assignObjects.buffItems, &assignObjects.items, &assignObjects.gold}) {
        LiveBuild::SetActive(tab->panel, false);
        SetActiveButton(tab->button.get(), false);
    }
    LiveBuild::SetActive(shown->panel, true);
    SetActiveButton(shown->button.get(), true);
    // The name follows from the tab's address: gold fails the first test and passes the second,
    // and what is left can only be the buff items.
    currentTab = shown == &assignObjects.items ? Items : shown == &assignObjects.gold ? Gold : BuffItems;
}

void ShopDialog::SetActiveButton(GameObject* button, bool isActive) {
    if (!button) return;
    // The graphics are gathered from the button's hierarchy, so a label under it changes colour
    // together with the picture.
    for (ui::Graphic* g : button->GetComponentsInChildren<ui::Graphic>(true))
        g->set_color(isActive ? engine::Color::white() : inActiveColorButton);
}

// Templates.

namespace {

// A row of the buff-item and item lists, six of which fit the panel: icon, name over description, count,
// price under Buy, Use.
constexpr Vector2 kRow{760, 60};
// The larger size is for the gold pack's buy button; Buy, Use and Using in the list rows take the
// smaller one below.
constexpr Vector2 kRowButton{130, 50};
constexpr Vector2 kListRowButton{110, 38};

// The parts both rows share: icon, name, description, count, and Buy with its price at `buyX`.
template <class Row>
void RowParts(World& w, GameObject* go, Row* row, const std::string& buyName, float buyX) {
    // `buyX` differs because the buff-item row needs space for a second button: with Buy at 180
    // and Use at 310, both 110 wide, 20 units stay between them.
    row->itemIcon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {54, 54}, {-345, 2}), w, "");
    row->txtName = UiBuild::Label(w, "Name", go, {320, 30}, {-130, 13}, "", 24);
    row->txtDescription = UiBuild::Label(w, "Description", go, {320, 24}, {-130, -15}, "", 16);
    row->txtQuantity = UiBuild::Label(w, "Quantity", go, {60, 30}, {65, 0}, "", 24);
    row->btnBuy =
        LiveBuild::Button(w, buyName, go, {buyX, 9}, kListRowButton, "Buy", row, &Row::BuyButtonOnClick)
            ->gameObject();
    // The price is a child of Buy, so Buy must exist first, and hiding the button hides its price.
    // Buy is 38 high, so its lower edge is at -19; a 20-high label centred at -29 starts right
    // there.
    row->txtPrice = UiBuild::Label(w, "Price", row->btnBuy.get(), {110, 20}, {0, -29}, "", 16);
}

GameObject* BuildBuffItemRow(World& w) {
    GameObject* go = UiBuild::Node(w, "BuffItemItem", nullptr, kRow);
    auto* row = go->AddComponent<BuffItemItem>();
    RowParts(w, go, row, "BuyBuffItemButton", 180);
    row->txtValue = UiBuild::Label(w, "Value", go, {70, 20}, {-345, -24}, "", 16);
    row->btnUse = LiveBuild::Button(w, "UseButton", go, {310, 0}, kListRowButton, "Use", row,
                                    &BuffItemItem::UseButtonOnClick)
                      ->gameObject();
    // Using sits on the same spot as Use, so the two would overlap if both were active.
    row->btnUsing = LiveBuild::Button(w, "UsingButton", go, {310, 0}, kListRowButton, "Using", row,
                                      &BuffItemItem::UnUseButtonOnClick)
                        ->gameObject();
    return go;
}

GameObject* BuildItemRow(World& w) {
    GameObject* go = UiBuild::Node(w, "ItemItem", nullptr, kRow);
    RowParts(w, go, go->AddComponent<ItemItem>(), "BuyItemButton", 250);
    return go;
}

GameObject* BuildGoldPackRow(World& w) {
    GameObject* go = UiBuild::Node(w, "GoldPackItem", nullptr, {240, 240});
    auto* row = go->AddComponent<GoldPackItem>();
    auto& a = row->assignObjects;
    a.goldPackIcon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {120, 120}, {0, 40}), w, "");
    a.packName = UiBuild::Label(w, "Name", go, {220, 30}, {0, 110}, "", 24);
    a.goldValue = UiBuild::Label(w, "GoldValue", go, {220, 30}, {0, -40}, "", 24);
    GameObject* buy =
        LiveBuild::Button(w, "BuyGoldButton", go, {0, -90}, kRowButton, "", row, &GoldPackItem::OnBuyClick)
            ->gameObject();
    // The price serves as the button's caption: it is a child of the same size, and the button's
    // own label is left empty.
    a.price = UiBuild::Label(w, "Price", buy, kRowButton, {}, "", 22);
    return go;
}

GameObject* BuildShop(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<ShopDialog>(w, "ShopDialog", root, main, {900, 640});
    UiBuild::Label(w, "Title", main, {800, 60}, {0, 280}, "SHOP", 44);
    struct Tab {
        // A reference, so what the loop stores through the const table lands in the dialog's own
        // assignObjects.
        ShopDialog::AssignObjects::Objects& objects;
        const char* name;
        const char* label;
        // Must match a method listed in the class's ENGINE_CLASS_METHODS, as the button is given
        // the method by name.
        const char* method;
        const char* row;
        Vector2 cell;
        int columns;
    };
    auto& a = d->assignObjects;
    const Tab tabs[] = {
        {a.buffItems, "BuffItems", "Buff Items", "ShowBuffItemsPanel", "BuffItemItem", kRow, 1},
        {a.items, "Items", "Items", "ShowItemsPanel", "ItemItem", kRow, 1},
        {a.gold, "Gold", "Gold", "ShowGoldPanel", "GoldPackItem", {240, 240}, 3}};
    // The tab buttons stand at -260, 0 and 260; at 220 wide each, 40 units separate neighbours.
    float x = -260;
    for (const Tab& tab : tabs) {
        tab.objects.button = UiBuild::MethodButton(w, std::string(tab.name) + "Button", main, {x, 228},
                                                   "btn_menu", tab.label, d, tab.method);
        // Low enough to leave the list its six rows.
        ui::RectTransform::Of(tab.objects.button.get())->set_sizeDelta({220, 60});
        x += 260;
        // Measured from the centres, the panel reaches from 190 down to -230, while the 60-high
        // tab buttons at 228 end at 198, which leaves 8 units between them. A taller panel or
        // button would close that gap.
        GameObject* panel = UiBuild::Node(w, std::string(tab.name) + "Panel", main, {860, 420}, {0, -20});
        tab.objects.panel = panel;
        tab.objects.listGridRoot =
            LiveBuild::List(w, "ListGrid", panel, {860, 420}, {}, tab.cell, tab.columns);
        // The name has to be one that Register files, so a renamed row template must change in
        // both places.
        tab.objects.item = w.LoadTemplate(tab.row);
    }
    d->goButton =
        UiBuild::MethodButton(w, "GoButton", main, {160, -275}, "btn_yes", "Go", d, "GoButtonOnClick");
    d->goButton->SetActive(false);
    LiveBuild::Close(w, main, d, {-160, -275});
    return root;
}

GameObject* BuildItemsDialog1(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<ItemsDialog_1>(w, "ItemsDialog_1", root, main, {860, 600});
    UiBuild::Label(w, "Title", main, {800, 60}, {0, 260}, "ITEMS", 44);
    // The list uses the shop's item row and its cell size, so a change to kRow or BuildItemRow
    // changes this dialog as well.
    d->listItemRoot = LiveBuild::List(w, "ListItem", main, {800, 420}, {0, 0}, kRow);
    d->pf_item = w.LoadTemplate("ItemItem");
    LiveBuild::Close(w, main, d, {0, -260});
    return root;
}

}  // namespace

void ShopDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("BuffItemItem", BuildBuffItemRow);
    into.RegisterTemplate("ItemItem", BuildItemRow);
    into.RegisterTemplate("GoldPackItem", BuildGoldPackRow);
    into.RegisterTemplate("ShopDialog", BuildShop);
    into.RegisterTemplate("ItemsDialog_1", BuildItemsDialog1);
}
