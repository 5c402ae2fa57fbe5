/*
 * Builds the picker's dialog and its weapon cell in code and registers both as templates by name.
 * BuildCell makes a tappable cell, BuildPage a tab's grid, and BuildDialog puts two pages, their
 * tab buttons and a close button under "Main". The parts are tied together by strings: method
 * names for the buttons, state names for the animator, and the cell's template name. They have to
 * match the names used by the dialog's own code.
 */
#include <string>

#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/UiBuild.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MethodCall.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// Every gun of the table (12) in two rows of the page.
constexpr Vector2 kCellSize{130, 130};
// A row is 6 * 130 + 5 * 14 = 850 wide and fits the 900. Three rows are 3 * 130 + 2 * 14 = 418
// high and just fit the 420, so a page holds 18 cells and a nineteenth would run past its lower
// edge.
constexpr Vector2 kPageSize{900, 420};
constexpr int kCellsPerRow = 6;
constexpr float kCellGap = 14;

// A tapped widget that runs the target's method by name.
ui::Image* TapArea(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos,
                   const std::string& sprite, engine::Component* target, const std::string& method) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    ui::Image* img = UiBuild::Picture(go, w, sprite);
    auto* button = go->AddComponent<ButtonController>();
    button->targetGraphic = go;
    // The method is given as text, so the compiler does not check it. It has to be one that the
    // target's class lists with ENGINE_METHOD.
    button->onClick.Add(ui::MethodCall(target, method));
    return img;
}

GameObject* BuildCell(World& w) {
    GameObject* go = UiBuild::Node(w, "WeaponItemInWeaponSelection", nullptr, kCellSize);
    auto* cell = go->AddComponent<WeaponItemInWeaponSelection>();
    // The class defaults are all white, so without these colours an equipped cell would look like
    // any other owned one.
    cell->equipingColor = Color{1, 0.85f, 0.2f, 1};
    cell->normalColor = Color::white();
    cell->lockedColor = Color{0.45f, 0.45f, 0.45f, 1};
    cell->bg = UiBuild::Picture(go, w, "bg_reward_item");
    // The picture is chosen later, when Set loads the sprite named after the weapon.
    cell->icon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {104, 104}), w, "");
    cell->lockedIcon = UiBuild::Picture(UiBuild::Node(w, "LockedIcon", go, {40, 40}, {40, -40}), w, "");
    // The button has to sit on the same object as the cell, because Set looks for it there to
    // switch off locked weapons.
    auto* button = go->AddComponent<ButtonController>();
    button->targetGraphic = go;
    button->onClick.Add(ui::MethodCall(cell, "EquipWeapon"));
    return go;
}

// One tab's page and the grid its cells go into.
GameObject* BuildPage(World& w, const std::string& name, GameObject* main, ui::GridLayoutGroup*& grid) {
    GameObject* page = UiBuild::Node(w, name, main, kPageSize, {0, -40});
    // FillList empties this node before each refill, so nothing but cells should be put under it.
    GameObject* cells = UiBuild::Node(w, "Grid", page, kPageSize);
    grid = cells->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = kCellSize;
    grid->spacing = {kCellGap, kCellGap};
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    // The column count is fixed, so the rows grow downwards: 7 cells make a row of six and a row
    // of one.
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kCellsPerRow;
    return page;
}

// Closed, "Main" is inactive; the close state hides it again when it has played.
GameObject* BuildDialog(World& w) {
    GameObject* go = UiBuild::OverlayCanvas(w, "WeaponSelectionDialog", 800);
    auto* animator = go->AddComponent<engine::Animator>();
    // Show and Close on the dialog play these states by name.
    animator->AddState("Show", 0.3f);
    animator->AddState("Close", 0.3f).OnEnd([](engine::Animator& a) {
        // Show switches on the child with this same name, so renaming "Main" means changing it in
        // both places and where it is built.
        if (GameObject* main = Extension::GetChildByName(a.gameObject(), "Main", true))
            main->SetActive(false);
    });
    animator->SetDefaultState("");
    // Added before the buttons, because each TapArea call needs the dialog as its target.
    auto* dialog = go->AddComponent<WeaponSelectionDialog>();
    GameObject* main = UiBuild::Node(w, "Main", go, {1000, 600});
    UiBuild::Picture(main, w, "bg_dialog");
    dialog->bgGunButton =
        TapArea(w, "GunButton", main, {220, 70}, {-130, 250}, "btn_yes", dialog, "ShowGunButtonOnClick");
    UiBuild::Label(w, "Text", dialog->bgGunButton->gameObject(), {220, 70}, {}, "Guns", 28);
    dialog->bgSecondWeaponButton = TapArea(w, "SecondWeaponButton", main, {220, 70}, {130, 250}, "btn_yes",
                                           dialog, "ShowSecondWeaponOnClick");
    UiBuild::Label(w, "Text", dialog->bgSecondWeaponButton->gameObject(), {220, 70}, {}, "Second Weapons",
                   28);
    ui::Image* close = TapArea(w, "CloseButton", main, {110, 56}, {430, 255}, "btn_no", dialog, "Close");
    UiBuild::Label(w, "Text", close->gameObject(), {110, 56}, {}, "Close", 24);
    // BuildPage overwrites this pointer on each call, so the first grid has to be stored before
    // the second page is built.
    ui::GridLayoutGroup* grid = nullptr;
    dialog->listGunRoot = BuildPage(w, "ListGun", main, grid);
    dialog->listGunGridGroup = grid;
    dialog->listSecondWeaponRoot = BuildPage(w, "ListSecondWeapon", main, grid);
    dialog->listSecondWeaponGridGroup = grid;
    // FillList makes its cells from this template; if it is missing, it logs a warning and lists
    // nothing.
    dialog->pf_weaponItem = w.LoadTemplate("WeaponItemInWeaponSelection");
    main->SetActive(false);
    return go;
}

}  // namespace

void RegisterWeaponSelectionDialogResources(engine::Resources& r) {
    // BuildDialog loads the cell by this name, so the two strings must stay equal.
    r.RegisterTemplate("WeaponItemInWeaponSelection", BuildCell);
    r.RegisterTemplate("WeaponSelectionDialog", BuildDialog);
}
