/*
 * Builds the node trees of the weapon screens in code and fills in the component fields that point
 * into them. Register gives the engine named builders for cells, rows, cards, box models, dialogs
 * and effects, while the panels are built directly under a parent. Buttons reach their components
 * by method name, so those strings must match methods of the component. Call Register before
 * building a weapon panel, which loads its row template as it is built, and build both weapon
 * panels before BuildOverlays, which searches them for their frags buttons.
 */
#include "arsenal/WeaponTemplates.h"

#include <string>

#include "arsenal/ArsenalBuild.h"
#include "arsenal/BreakThroughGunCompletedDialog.h"
#include "arsenal/BreakThroughSecondWeaponCompletedDialog.h"
#include "arsenal/BuyGunCompleteDialog.h"
#include "arsenal/BuySecondWeaponCompleteDialog.h"
#include "arsenal/GetGunFragsPanel.h"
#include "arsenal/GetSecondWeaponFragsPanel.h"
#include "arsenal/GunFragsBoxController.h"
#include "arsenal/GunPanelController.h"
#include "arsenal/GunValueItem.h"
#include "arsenal/ListGunItem.h"
#include "arsenal/ListSecondWeaponItem.h"
#include "arsenal/OpenBoxPanel.h"
#include "arsenal/SecondWeaponFragsBoxController.h"
#include "arsenal/SecondWeaponPanelController.h"
#include "arsenal/SecondWeaponValueItem.h"
#include "arsenal/SecondWeaponValueItemAfterUpgraded.h"
#include "arsenal/UpgradeSecondWeaponCompletedDialog.h"
#include "arsenal/WeaponBreakthroughCompleteValueItem.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// Shared by the list cells and the grid that lays them out in BuildWeaponPanel, so both change
// together.
constexpr Vector2 kCell{240, 110};
// Used for both showing and hiding the black panel.
constexpr float kBlackPanelSeconds = 0.3f;
constexpr float kBoxStateSeconds = 0.4f;

// Makes one list entry for either weapon kind. Cell must have an OnClick method and the fields
// imgBG, imgIcon and lockIcon. The button sits on the same node as the cell, with the Main child
// as its picture.
template <class Cell>
GameObject* BuildCell(World& w, const std::string& name) {
    GameObject* go = UiBuild::Node(w, name, nullptr, kCell);
    auto* cell = go->AddComponent<Cell>();
    auto* main = UiBuild::Picture(UiBuild::Node(w, "Main", go, kCell), w, "bg_square_icon_1");
    auto* button = go->AddComponent<ButtonController>();
    button->image = main;
    button->onClick.Add(ui::MethodCall(cell, "OnClick"));
    ArsenalBuild::Image(w, "Icon", go, {90, 90}, {});
    // Starts hidden; an entry that is locked has to switch it on.
    ArsenalBuild::Image(w, "LockIcon", go, {30, 30}, {90, 35}, "")->gameObject()->SetActive(false);
    // The cell's creation step ran before its children existed.
    cell->imgBG = main;
    // The names must equal those given to the two images above, since the lookup result is used at
    // once.
    cell->imgIcon = Extension::GetChildByName(go, "Icon", true)->GetComponent<ui::Image>();
    cell->lockIcon = Extension::GetChildByName(go, "LockIcon", true)->GetComponent<ui::Image>();
    return go;
}

// Builds the parts of both row forms, stat and text, and leaves the choice to Row. Measured from
// the row's centre, ValueRoot covers x -140 to 60 and ValueContent -110 to 270, so the two overlap
// if shown together.
template <class Row>
GameObject* BuildValueRow(World& w, const std::string& name) {
    GameObject* go = UiBuild::Node(w, name, nullptr, {560, 52});
    auto* row = go->AddComponent<Row>();
    // A reference, not a copy: the assignments below must land in the component itself. They come
    // after AddComponent, so the row's creation step cannot rely on them.
    auto& a = row->assignObjects;
    a.bgValue = UiBuild::Node(w, "BgValue", go, {560, 52});
    a.bgContent = UiBuild::Node(w, "BgContent", go, {560, 52});
    a.imgBgTitle = ArsenalBuild::Image(w, "TitleBg", go, {150, 44}, {-200, 0});
    a.txtTitle = UiBuild::Label(w, "Title", go, {150, 44}, {-200, 0}, "", 22);
    a.valueRoot = UiBuild::Node(w, "ValueRoot", go, {200, 44}, {-40, 0});
    // Two labels 100 wide at -50 and 50 fill the 200 of ValueRoot, and as its children they hide
    // and show with it.
    a.txtBaseValue = UiBuild::Label(w, "BaseValue", a.valueRoot.get(), {100, 44}, {-50, 0}, "", 22);
    a.txtUpgradeValue = UiBuild::Label(w, "UpgradeValue", a.valueRoot.get(), {100, 44}, {50, 0}, "", 22);
    a.ratingBar = UiBuild::Node(w, "RatingBar", go, {120, 10}, {-40, -22});
    a.imgRating = ArsenalBuild::Image(w, "Rating", a.ratingBar.get(), {120, 10}, {});
    // A horizontal fill lets the bar show a share of its width, 60 of 120 at a fill of 0.5,
    // without resizing the node.
    a.imgRating->set_type(ui::Image::Type::Filled);
    a.imgRating->set_fillMethod(ui::Image::FillMethod::Horizontal);
    GameObject* badge = UiBuild::Node(w, "UpgradedTimesBadge", go, {50, 44}, {80, 0});
    a.upgradedTimes = UiBuild::Label(w, "UpgradedTimes", badge, {50, 44}, {}, "", 20);
    a.valueContent = UiBuild::Label(w, "ValueContent", go, {380, 48}, {80, 0}, "", 18);
    // Calls Upgrade on the row. The icon, the price and the MAX label are children of this button,
    // so switching it off takes them along.
    a.upgradeButton = ArsenalBuild::Button(w, "UpgradeButton", go, {215, 0}, {130, 48}, "", row, "Upgrade");
    GameObject* button = a.upgradeButton->gameObject();
    a.upgradeIcon = ArsenalBuild::Image(w, "UpgradeIcon", button, {30, 30}, {-45, 0});
    a.priceRoot = UiBuild::Node(w, "PriceRoot", button, {90, 44}, {15, 0});
    a.upgradePrice = UiBuild::Label(w, "UpgradePrice", a.priceRoot.get(), {90, 44}, {}, "", 20);
    // Same size and place as PriceRoot, so one of the two has to be inactive for the other to be
    // readable.
    a.maxRoot = UiBuild::Label(w, "Max", button, {90, 44}, {15, 0}, "MAX", 20)->gameObject();
    return go;
}

// Builds a counter that reads like 12 / 50, current then required. It returns the component, and
// callers that need the node go through gameObject().
FragsRequire* BuildFragsRequire(World& w, const std::string& name, GameObject* parent, Vector2 pos) {
    GameObject* go = UiBuild::Node(w, name, parent, {220, 60}, pos);
    auto* require = go->AddComponent<FragsRequire>();
    // When no icon child comes back, the counter still gets its texts and fragsIcon stays unset.
    if (GameObject* icon = Extension::AddChild(go, w.LoadTemplate("FragsIcon"), 1)) {
        ui::RectTransform::Of(icon)->set_anchoredPosition({-70, 0});
        require->fragsIcon = icon->GetComponent<FragsIcon>();
    }
    require->txtCurrentValue = UiBuild::Label(w, "Current", go, {70, 40}, {20, 0}, "", 24);
    UiBuild::Label(w, "Slash", go, {20, 40}, {60, 0}, "/", 24);
    require->txtRequireValue = UiBuild::Label(w, "Require", go, {70, 40}, {95, 0}, "", 24);
    return require;
}

// The panel of a weapon screen: list, detail, buttons, status, black panel; the frags panel it opens is a
// sibling built with the overlays.
template <class Panel>
GameObject* BuildWeaponPanel(World& w, const std::string& name, GameObject* parent, const std::string& kind,
                             const std::string& gridName, const std::string& rowTemplate,
                             const std::string& fragsPanelButton) {
    // Written by ArsenalBuild::Panel through a reference. The weapon's own parts go under main,
    // while the black panel and the status hang from root, so hiding main leaves those two alone.
    GameObject* main = nullptr;
    GameObject* root = ArsenalBuild::Panel(w, name, parent, "Show", "Hide", main);
    // Filled before the panel's creation step, which reads the grid, the template and the black panel.
    GameObject* black = UiBuild::Stretched(w, "BlackPanel", root);
    // Not a raycast target, so the dimming layer lets presses through to the controls beneath it.
    UiBuild::Picture(black, w, "", {0, 0, 0, 0.6f})->set_raycastTarget(false);
    auto* blackAnim = black->AddComponent<engine::Animator>();
    blackAnim->AddState("ShowBlackPanel", kBlackPanelSeconds);
    // The callback holds its own Ref and tests it, so a hide that ends after the black panel is
    // gone does nothing. The node is switched off at the end of the state, because doing it
    // earlier would cut the animation short.
    engine::Ref<GameObject> blackRef = black;
    blackAnim->AddState("HideBlackPanel", kBlackPanelSeconds).OnEnd([blackRef](engine::Animator&) {
        if (blackRef) blackRef->SetActive(false);
    });
    blackAnim->SetDefaultState("");
    black->SetActive(false);
    // Room for twenty cells: 20 * 240 = 4800 wide. The x position comes to -520 + 10 * 265 - 120 =
    // 2010, where 265 is a cell plus its gap of 25 and ten is half the cell count, so count, gap
    // and sum must change together.
    ArsenalBuild::Row(w, gridName, main, {kCell.x * 20, kCell.y},
                      {-520 + 10 * (kCell.x + 25) - 0.5f * kCell.x, -260}, kCell, 25);
    auto* panel = root->AddComponent<Panel>();
    auto& d = panel->detailInfoObjects;
    d.blackPanel = black;
    d.txtName = UiBuild::Label(w, kind + "Name", main, {400, 50}, {230, 250}, "", 34);
    d.txtBreakthroughTimes = UiBuild::Label(w, "BreakthroughTimes", main, {80, 50}, {470, 250}, "", 30);
    // One column of 560 by 52 cells, the size BuildValueRow gives its root; five rows take 260 of
    // the 300 height.
    d.goValuesRoot = ArsenalBuild::Grid(w, "ValuesRoot", main, {560, 300}, {230, 60}, {560, 52}, 1);
    // Must be a name that Register uses, such as GunPanel/GunValueItem. The template is fetched
    // now, not when the first row is needed.
    d.pfvalueItem = w.LoadTemplate(rowTemplate);
    GameObject* note = UiBuild::Node(w, "UnlockAtLevelAlert", main, {300, 40}, {-200, 20});
    // Fixed words; the number has its own label, so the panel can change the level alone.
    UiBuild::Label(w, "Text", note, {220, 40}, {-40, 0}, "Unlocks at level", 22);
    d.txtUnlockAtLevelVale = UiBuild::Label(w, "Level", note, {60, 40}, {110, 0}, "", 22);
    d.txtUnlockAtLevelAlert = note;
    auto& b = d.buttons;
    // Node and method names are made from kind: Gun gives BuyGunButton and BuyGunButtonOnClick.
    // Buy, Equip and Equipped all sit at (100, -140), so they cover each other unless just one is
    // active.
    b.btnBuy = ArsenalBuild::ButtonObject(w, "Buy" + kind + "Button", main, {100, -140}, {220, 70}, "Buy",
                                          panel, "Buy" + kind + "ButtonOnClick");
    d.fragsRequireToUnlock = BuildFragsRequire(w, "FragsRequireToUnlock", b.btnBuy.get(), {0, 60});
    b.btnEquip = ArsenalBuild::ButtonObject(w, "Equip" + kind + "Button", main, {100, -140}, {220, 70},
                                            "Equip", panel, "Equip" + kind + "ButtonOnClick");
    b.btnEquiped = UiBuild::Label(w, "Equipped", main, {220, 70}, {100, -140}, "Equipped", 28)->gameObject();
    b.btnBreakthrough = ArsenalBuild::Button(w, "Breakthrough" + kind + "Button", main, {360, -140},
                                             {240, 70}, "Breakthrough", panel, "Breakthrough" + kind);
    // The breakthrough counter, the MAX label and an alert dot hang from this node and follow its
    // active state.
    GameObject* bt = b.btnBreakthrough->gameObject();
    d.fragsRequireToBreakthrough = BuildFragsRequire(w, "FragsRequireToBreakthrough", bt, {0, 60});
    // The node of the counter whose component is stored just above: two handles on one object. The
    // MAX label has the same offset, (0, 60), so the two share a place.
    b.fragsRequire = d.fragsRequireToBreakthrough->gameObject();
    b.max = UiBuild::Label(w, "Max", bt, {200, 40}, {0, 60}, "MAX", 26)->gameObject();
    // Sits on top of the breakthrough button at (360, -140), hence hidden at the start.
    b.btnMaxLevel =
        UiBuild::Label(w, "MaxLevel", main, {220, 70}, {360, -140}, "MAX LEVEL", 26)->gameObject();
    b.btnMaxLevel->SetActive(false);
    // Calls PrevGun or PrevSecondWeapon, and the next button NextGun or NextSecondWeapon. These
    // method names have no ButtonOnClick ending, unlike buy and equip.
    ArsenalBuild::ButtonObject(w, "Prev" + kind + "Button", main, {-560, -150}, {110, 56}, "<", panel,
                               "Prev" + kind);
    ArsenalBuild::ButtonObject(w, "Next" + kind + "Button", main, {-430, -150}, {110, 56}, ">", panel,
                               "Next" + kind);
    // Bound to the frags panel once the overlays exist (WeaponTemplates::BindFragsButton).
    GameObject* getFrags = ArsenalBuild::ButtonObject(w, fragsPanelButton, main, {-200, 250}, {240, 60},
                                                      "Get Frags", nullptr, "");
    // The dots are attached to the buttons they mark, so a hidden button hides its alert too.
    panel->alerts.getFreeFragsAlert = ArsenalBuild::Dot(w, getFrags);
    panel->alerts.breakthroughAlert = ArsenalBuild::Dot(w, bt);
    panel->alerts.unlockAlert = ArsenalBuild::Dot(w, b.btnBuy.get());
    // Created after the black panel under the same root, so as a later sibling it is drawn over
    // the dimming.
    panel->goStatus = UiBuild::Node(w, "Status", root, {600, 60}, {0, 200});
    panel->txtStatus = UiBuild::Label(w, "StatusText", panel->goStatus.get(), {600, 60}, {}, "", 32);
    panel->goStatus->SetActive(false);
    panel->main = main;
    return root;
}

// Builds a box card for either kind. Card must have the methods OpenByCurrency and OpenFree. The
// size, 360 by 420, equals the cell size in BuildFragsPanel, so change both together.
template <class Card>
GameObject* BuildBoxCard(World& w, const std::string& name) {
    GameObject* go = UiBuild::Node(w, name, nullptr, {360, 420});
    UiBuild::Picture(go, w, "bg_dialog");
    auto* card = go->AddComponent<Card>();
    card->boxIcon = ArsenalBuild::Image(w, "BoxIcon", go, {140, 140}, {0, 110});
    card->name = UiBuild::Label(w, "Name", go, {340, 40}, {0, 185}, "", 26);
    // Five columns of 60 take 300 of the 340 width.
    card->listFragsGrid = ArsenalBuild::Grid(w, "ListFragsGrid", go, {340, 100}, {0, -10}, {60, 60}, 5);
    card->timeToFreeOpen = UiBuild::Label(w, "TimeToFreeOpen", go, {340, 36}, {0, -100}, "", 22);
    card->openButton =
        ArsenalBuild::ButtonObject(w, "OpenButton", go, {0, -160}, {220, 64}, "", card, "OpenByCurrency");
    card->price = UiBuild::Label(w, "Price", card->openButton.get(), {120, 50}, {25, 0}, "", 26);
    card->currencyIcon = ArsenalBuild::Image(w, "CurrencyIcon", card->openButton.get(), {40, 40}, {-60, 0});
    // Occupies the same spot as OpenButton, so the card has to keep one of them inactive. The
    // price and the currency icon are children of OpenButton and disappear with it.
    card->openFreeButton =
        ArsenalBuild::ButtonObject(w, "OpenFreeButton", go, {0, -160}, {220, 64}, "Free", card, "OpenFree");
    return go;
}

// Makes the frame of a frags screen. No cards are created here: the grid starts empty and is
// handed to the panel through listFragsBoxGrid.
template <class FragsPanel>
GameObject* BuildFragsPanel(World& w, const std::string& name, GameObject* parent) {
    GameObject* main = nullptr;
    GameObject* root = ArsenalBuild::Panel(w, name, parent, "Show", "Close", main);
    UiBuild::Picture(main, w, "bg_dialog");
    auto* panel = root->AddComponent<FragsPanel>();
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 280}, "FRAGS BOXES", 40);
    // Three cards fit: 3 * 360 plus two gaps of 20 is 1120 of the 1140 width.
    panel->listFragsBoxGrid =
        ArsenalBuild::Row(w, "ListFragsBoxGrid", main, {1140, 420}, {0, 0}, {360, 420}, 20);
    // The node name includes the panel's, CloseGetGunFragsPanel for instance, which keeps the two
    // close buttons apart in a search by name.
    ArsenalBuild::ButtonObject(w, "Close" + name, main, {0, -280}, {200, 60}, "Close", panel, "Close");
    return root;
}

// A box or chest model: its two opening states.
GameObject* BuildBoxModel(World& w, const std::string& id) {
    GameObject* go = w.CreateGameObject(id);
    auto* anim = go->AddComponent<engine::Animator>();
    // Spelled the same as the event in BuildOpenBoxPanel. These are plain strings, so the compiler
    // does not notice when one spelling changes without the other.
    anim->AddState("PrepairToOpenBox", kBoxStateSeconds);
    anim->AddState("OpenBox", kBoxStateSeconds);
    anim->SetDefaultState("");
    return go;
}

// Dialog must have the methods EquipButtonOnClick and Close. Closing destroys the dialog, so each
// showing needs a new instance.
template <class Dialog>
GameObject* BuildBuyCompleteDialog(World& w, const std::string& name) {
    // DialogFrame sets both pointers through references and returns the dialog component; neither
    // pointer has a value before that call.
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<Dialog>(w, name, root, main, {640, 400});
    d->dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 140}, "UNLOCKED!", 40);
    UiBuild::MethodButton(w, "EquipButton", main, {-130, -130}, "btn_yes", "Equip", d, "EquipButtonOnClick");
    UiBuild::MethodButton(w, "CloseButton", main, {130, -130}, "btn_no", "Close", d, "Close");
    return root;
}

// Shared by both breakthrough dialogs. Dialog must have a valueRoot field, the grid that takes the
// result rows.
template <class Dialog>
GameObject* BuildBreakthroughDialog(World& w, const std::string& name) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<Dialog>(w, name, root, main, {700, 480});
    // Its rows are built when it starts: a fresh dialog each time.
    d->dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
    UiBuild::Label(w, "Title", main, {640, 60}, {0, 190}, "BREAKTHROUGH!", 40);
    // The cell size equals the root of BuildBreakthroughRow, 620 by 56; four rows take 224 of the
    // 260 height.
    d->valueRoot = ArsenalBuild::Grid(w, "ValueRoot", main, {620, 260}, {0, 10}, {620, 56}, 1);
    // Any press closes it; this is only somewhere to press.
    ArsenalBuild::ButtonObject(w, "TapAnywhere", main, {0, -200}, {300, 50}, "Tap anywhere", nullptr, "");
    return root;
}

// Laid out like the breakthrough dialogs, but ValueRoot is not assigned to a dialog field here, so
// its name has to stay stable for lookups.
GameObject* BuildUpgradeDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<UpgradeSecondWeaponCompletedDialog>(
        w, "UpgradeSecondWeaponCompletedDialog", root, main, {700, 480});
    d->dialogOption.actionAfterClose = DialogController::DialogOption::ActionAfterClose::Destroy;
    UiBuild::Label(w, "Title", main, {640, 60}, {0, 190}, "UPGRADED!", 40);
    ArsenalBuild::Grid(w, "ValueRoot", main, {620, 260}, {0, 10}, {620, 56}, 1);
    return root;
}

// One result line that reads like 120 > 135, before and now. The arrow is fixed text, so the
// component holds just the title parts and the two values.
GameObject* BuildBreakthroughRow(World& w) {
    GameObject* go = UiBuild::Node(w, "WeaponBreakthroughCompleteValueItem", nullptr, {620, 56});
    auto* row = go->AddComponent<WeaponBreakthroughCompleteValueItem>();
    row->imgBgTitle = ArsenalBuild::Image(w, "TitleBg", go, {200, 48}, {-200, 0});
    row->txtTitle = UiBuild::Label(w, "Title", go, {200, 48}, {-200, 0}, "", 24);
    row->txtValueBefore = UiBuild::Label(w, "ValueBefore", go, {140, 48}, {20, 0}, "", 24);
    UiBuild::Label(w, "Arrow", go, {40, 48}, {120, 0}, ">", 24);
    row->txtValueNow = UiBuild::Label(w, "ValueNow", go, {140, 48}, {220, 0}, "", 24);
    return go;
}

// Same frame as BuildBreakthroughRow with a single value. The node is called
// SecondWeaponUpgradedValueItem but the component SecondWeaponValueItemAfterUpgraded, so search
// for both names.
GameObject* BuildUpgradedRow(World& w) {
    GameObject* go = UiBuild::Node(w, "SecondWeaponUpgradedValueItem", nullptr, {620, 56});
    auto* row = go->AddComponent<SecondWeaponValueItemAfterUpgraded>();
    row->imgBgTitle = ArsenalBuild::Image(w, "TitleBg", go, {200, 48}, {-200, 0});
    row->txtTitle = UiBuild::Label(w, "Title", go, {200, 48}, {-200, 0}, "", 24);
    row->txtUpgradeValue = UiBuild::Label(w, "UpgradeValue", go, {200, 48}, {120, 0}, "", 24);
    return go;
}

// A kept effect: its template decides how long it stays.
GameObject* BuildEffect(World& w, const std::string& name) {
    return w.CreateGameObject(name);
}

// Makes the named button call Show on target. A null panel, a missing child or a child without a
// ButtonController ends in no binding and no error, so a misspelt name shows up as a button that
// does nothing.
void BindButton(GameObject* from, const std::string& buttonName, engine::Component* target) {
    GameObject* go = from ? Extension::GetChildByName(from, buttonName, true) : nullptr;
    if (auto* button = go ? go->GetComponent<ButtonController>() : nullptr)
        button->onClick.Add(ui::MethodCall(target, "Show"));
}

}  // namespace

// The first argument of each registration is the key for LoadTemplate. Some keys have a prefix
// that the node name lacks: GunPanel/GunValueItem builds a node called GunValueItem.
void WeaponTemplates::Register(engine::Resources& r) {
    r.RegisterTemplate("GunPanel/ListGunItem",
                       [](World& w) { return BuildCell<ListGunItem>(w, "ListGunItem"); });
    r.RegisterTemplate("SecondWeaponPanel/ListSecondWeaponItem",
                       [](World& w) { return BuildCell<ListSecondWeaponItem>(w, "ListSecondWeaponItem"); });
    r.RegisterTemplate("GunPanel/GunValueItem",
                       [](World& w) { return BuildValueRow<GunValueItem>(w, "GunValueItem"); });
    r.RegisterTemplate("SecondWeaponPanel/SecondWeaponValueItem", [](World& w) {
        return BuildValueRow<SecondWeaponValueItem>(w, "SecondWeaponValueItem");
    });
    r.RegisterTemplate("GunFragsBox",
                       [](World& w) { return BuildBoxCard<GunFragsBoxController>(w, "GunFragsBox"); });
    r.RegisterTemplate("SecondWeaponFragsBox", [](World& w) {
        return BuildBoxCard<SecondWeaponFragsBoxController>(w, "SecondWeaponFragsBox");
    });
    // Each lambda owns a copy of the name, because the loop variable no longer exists if the
    // builder runs after the loop.
    for (const char* id :
         {"GunFragsBoxID_01", "GunFragsBoxID_02", "SecondWeaponFragsBoxID_01", "SecondWeaponFragsBoxID_02",
          "GemstoneChest_01", "GemstoneChest_02", "GemstoneChest_03"})
        r.RegisterTemplate(id, [name = std::string(id)](World& w) { return BuildBoxModel(w, name); });
    r.RegisterTemplate("BuyGunCompleteDialog", [](World& w) {
        return BuildBuyCompleteDialog<BuyGunCompleteDialog>(w, "BuyGunCompleteDialog");
    });
    r.RegisterTemplate("BuySecondWeaponCompleteDialog", [](World& w) {
        return BuildBuyCompleteDialog<BuySecondWeaponCompleteDialog>(w, "BuySecondWeaponCompleteDialog");
    });
    r.RegisterTemplate("BreakThroughGunCompletedDialog", [](World& w) {
        return BuildBreakthroughDialog<BreakThroughGunCompletedDialog>(w, "BreakThroughGunCompletedDialog");
    });
    r.RegisterTemplate("BreakThroughSecondWeaponCompletedDialog", [](World& w) {
        return BuildBreakthroughDialog<BreakThroughSecondWeaponCompletedDialog>(
            w, "BreakThroughSecondWeaponCompletedDialog");
    });
    // Passed without a lambda, as this builder and the next two already take a World& alone.
    r.RegisterTemplate("UpgradeSecondWeaponCompletedDialog", BuildUpgradeDialog);
    r.RegisterTemplate("WeaponBreakthroughCompleteValueItem", BuildBreakthroughRow);
    r.RegisterTemplate("SecondWeaponPanel/SecondWeaponUpgradedValueItem", BuildUpgradedRow);
    for (const char* effect :
         {"Eff_Bought", "Eff_UpgradeRecharge", "Eff_UpgradeExplosion", "Eff_UpgradeCharacter"})
        r.RegisterTemplate(effect, [name = std::string(effect)](World& w) { return BuildEffect(w, name); });
}

// The kind Gun becomes part of method names, so GunPanelController needs BuyGunButtonOnClick,
// BreakthroughGun, PrevGun and the like. The frags button does nothing until BuildOverlays binds
// it.
GameObject* WeaponTemplates::BuildGunPanel(World& w, GameObject* parent) {
    return BuildWeaponPanel<GunPanelController>(w, "GunPanel", parent, "Gun", "ListGunsGrid",
                                                "GunPanel/GunValueItem", "GetGunFragsButton");
}

// The last argument must stay equal to the name BuildOverlays searches for.
GameObject* WeaponTemplates::BuildSecondWeaponPanel(World& w, GameObject* parent) {
    return BuildWeaponPanel<SecondWeaponPanelController>(
        w, "SecondWeaponPanel", parent, "SecondWeapon", "ListSecondWeaponsGrid",
        "SecondWeaponPanel/SecondWeaponValueItem", "GetSecondWeaponFragsButton");
}

// Both frags panels are built in any case; a null weapon panel merely leaves its button unbound.
// Call it once for a pair of weapon panels, since each call builds new frags panels and adds
// another click handler.
void WeaponTemplates::BuildOverlays(World& w, GameObject* parent, GameObject* gunPanel,
                                    GameObject* secondWeaponPanel) {
    GameObject* gun = BuildFragsPanel<GetGunFragsPanel>(w, "GetGunFragsPanel", parent);
    GameObject* second = BuildFragsPanel<GetSecondWeaponFragsPanel>(w, "GetSecondWeaponFragsPanel", parent);
    BindButton(gunPanel, "GetGunFragsButton", gun->GetComponent<GetGunFragsPanel>());
    BindButton(secondWeaponPanel, "GetSecondWeaponFragsButton",
               second->GetComponent<GetSecondWeaponFragsPanel>());
}

// Reuses the show state of the common panel frame, giving it a new length and two events, so the
// panel's own animation sets the timing of the box.
GameObject* WeaponTemplates::BuildOpenBoxPanel(World& w, GameObject* parent) {
    GameObject* main = nullptr;
    GameObject* root =
        ArsenalBuild::Panel(w, "OpenBoxPanel", parent, "OpenBoxPanel", "CloseOpenBoxPanel", main);
    // Relies on ArsenalBuild::Panel having put an Animator on the root. The same one is handed to
    // OpenBoxPanel below.
    auto* anim = root->GetComponent<engine::Animator>();
    // The opening itself: the box readies, then opens (animation events).
    if (auto* state = anim->FindState("OpenBoxPanel")) {
        // For the events to fire in order within the state, kPrepareAt must come before kOpenAt
        // and both must lie within kShowSeconds.
        state->length = OpenBoxPanel::kShowSeconds;
        state->AddEvent(OpenBoxPanel::kPrepareAt, "PrepairToOpenBox");
        state->AddEvent(OpenBoxPanel::kOpenAt, "OpenBox");
    }
    UiBuild::Picture(main, w, "", {0, 0, 0, 0.8f});
    auto* panel = root->AddComponent<OpenBoxPanel>();
    panel->animator = anim;
    panel->boxContainer = UiBuild::Node(w, "BoxContainer", main, {300, 300}, {0, 40});
    panel->boxName = UiBuild::Label(w, "BoxName", main, {600, 60}, {0, -200}, "", 36);
    return root;
}
