/*
 * Builds the object trees of the character screen in code. Register puts the builders of the skin
 * cell and the stat row under template paths, and BuildCharacterPanel assembles the panel, wires
 * its buttons and hands the widgets to the CharacterPanelController it adds. Labels whose content
 * depends on the player are built empty and wait for the components to fill them.
 */
#include "arsenal/CharacterTemplates.h"

#include "arsenal/ArsenalBuild.h"
#include "arsenal/CharacterPanelController.h"
#include "arsenal/CharacterValueItem.h"
#include "arsenal/ListCharacterSkinItem.h"
#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/MethodCall.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// Used both for the cell itself and for the row that holds the cells, so a change here keeps the
// two in step.
constexpr Vector2 kCell{240, 110};

GameObject* BuildSkinCell(World& w) {
    GameObject* go = UiBuild::Node(w, "ListCharacterSkinItem", nullptr, kCell);
    auto* cell = go->AddComponent<ListCharacterSkinItem>();
    cell->imgBG = UiBuild::Picture(UiBuild::Node(w, "Main", go, kCell), w, "bg_square_icon_1");
    auto* button = go->AddComponent<ButtonController>();
    button->image = cell->imgBG;
    button->onClick.Add(ui::MethodCall(cell, "OnClick"));
    cell->imgIcon = ArsenalBuild::Image(w, "Icon", go, {90, 90}, {});
    cell->lockIcon = ArsenalBuild::Image(w, "LockIcon", go, {30, 30}, {90, 35});
    return go;
}

GameObject* BuildValueRow(World& w) {
    GameObject* go = UiBuild::Node(w, "CharacterValueItem", nullptr, {520, 56});
    auto* row = go->AddComponent<CharacterValueItem>();
    // The title label below repeats this size and position so that its text lies on the
    // background.
    row->imgBgTitle = ArsenalBuild::Image(w, "TitleBg", go, {180, 48}, {-160, 0});
    row->txtTitle = UiBuild::Label(w, "Title", go, {180, 48}, {-160, 0}, "", 24);
    row->txtValue = UiBuild::Label(w, "Value", go, {140, 48}, {40, 0}, "", 24);
    row->upgradeButton =
        ArsenalBuild::Button(w, "UpgradeButton", go, {200, 0}, {100, 48}, "+", row, "UpgradeButtonOnClick");
    return go;
}

}  // namespace

void CharacterTemplates::Register(engine::Resources& r) {
    r.RegisterTemplate("CharacterPanel/ListCharacterSkinItem", BuildSkinCell);
    r.RegisterTemplate("CharacterPanel/CharacterValueItem", BuildValueRow);
}

GameObject* CharacterTemplates::BuildCharacterPanel(World& w, GameObject* parent) {
    // Starts null and is filled in by Panel; the widgets below hang under main, while the
    // controller sits on root.
    GameObject* main = nullptr;
    GameObject* root = ArsenalBuild::Panel(w, "CharacterPanel", parent, "Show", "Hide", main);
    // The x comes to -520 + 6 * 265 - 120 = 950, where 265 is the cell width plus the gap of 25.
    // The gap is written twice, here and as the last argument, and both have to change together.
    ArsenalBuild::Row(w, "ListCharacterSkinsGrid", main, {kCell.x * 12, kCell.y},
                      {-520 + 6 * (kCell.x + 25) - 0.5f * kCell.x, -260}, kCell, 25);
    auto* panel = root->AddComponent<CharacterPanelController>();
    panel->main = main;
    auto& a = panel->assignObjects;
    a.txtCharacterName = UiBuild::Label(w, "CharacterName", main, {300, 50}, {-400, 250}, "", 32);
    a.txtLevel = UiBuild::Label(w, "Level", main, {80, 50}, {-210, 250}, "", 30);
    a.maxLevelAlert = UiBuild::Label(w, "MaxLevel", main, {120, 40}, {-210, 210}, "MAX", 24)->gameObject();
    a.imgEXP = ArsenalBuild::Image(w, "EXPBar", main, {300, 14}, {-400, 215});
    // A filled image can draw just a part of itself, and the horizontal method cuts it along its
    // 300 width, which lets it serve as a progress bar.
    a.imgEXP->set_type(ui::Image::Type::Filled);
    a.imgEXP->set_fillMethod(ui::Image::FillMethod::Horizontal);
    UiBuild::Label(w, "PointsTitle", main, {120, 40}, {-460, 170}, "Points", 24);
    a.txtPoints = UiBuild::Label(w, "Points", main, {80, 40}, {-360, 170}, "", 26);
    // The cell size repeats the 520 by 56 of BuildValueRow; four such rows take 224 of the 260
    // height.
    a.goValuesRoot = ArsenalBuild::Grid(w, "ValuesRoot", main, {520, 260}, {-340, 20}, {520, 56}, 1);
    // The path has to match the one given in Register, and the compiler does not check it.
    a.pfvalueItem = w.LoadTemplate("CharacterPanel/CharacterValueItem");
    a.txtSkinName = UiBuild::Label(w, "SkinName", main, {400, 50}, {330, 250}, "", 32);
    a.txtSkinBonus = UiBuild::Label(w, "SkinBonus", main, {480, 80}, {330, 180}, "", 22);
    // Kept in a variable because the price label is made a child of this button and so moves and
    // hides with it.
    GameObject* buy = ArsenalBuild::ButtonObject(w, "BuyCharacterSkinButton", main, {330, -120}, {240, 70},
                                                 "Buy", panel, "BuyCharacterSkinButtonOnClick");
    a.txtCharacterSkinPrice = UiBuild::Label(w, "Price", buy, {120, 40}, {0, 55}, "", 24);
    a.buttons.btnBuyCharacterSkin = buy;
    a.buttons.btnUseCharacterSkin =
        ArsenalBuild::ButtonObject(w, "UseCharacterSkinButton", main, {330, -120}, {240, 70}, "Use", panel,
                                   "UseCharacterSkinButtonOnClick");
    a.buttons.btnCharacterSkinUsed =
        UiBuild::Label(w, "InUse", main, {240, 70}, {330, -120}, "In use", 28)->gameObject();
    ArsenalBuild::ButtonObject(w, "PrevCharacterSkinButton", main, {-560, -150}, {110, 56}, "<", panel,
                               "PrevCharacterSkin");
    ArsenalBuild::ButtonObject(w, "NextCharacterSkinButton", main, {-430, -150}, {110, 56}, ">", panel,
                               "NextCharacterSkin");
    return root;
}
