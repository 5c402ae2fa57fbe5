/*
 * Builds the object trees of the battle setup in code and registers the builder of each under its
 * template name. A builder creates the nodes, stores the ones its dialog or item works with in
 * that component's references, and returns the root. Buttons and fields are tied to the component
 * by method name, as strings, so a name given here has to match one the class lists through
 * ENGINE_METHOD or inherits. Texts that depend on data are left empty at this stage.
 */
#include "match/setup/MatchSetupDialogs.h"

#include "core/ui/UiBuild.h"
#include "match/setup/CreateMatchDialog.h"
#include "match/setup/GoToBattleDialog.h"
#include "match/setup/JoinMatchDialog.h"
#include "match/setup/ListGameModeItem.h"
#include "match/setup/ListMapItem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// A small button that takes its whole size from its label.
GameObject* SmallButton(World& w, const std::string& name, GameObject* parent, Vector2 pos,
                        const std::string& label, engine::Component* target, const std::string& method) {
    GameObject* go = UiBuild::Node(w, name, parent, {80, 80}, pos);
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = UiBuild::Picture(go, w, "btn_yes");
    button->onClick.Add(ui::MethodCall(target, method));
    UiBuild::Label(w, "Text", go, {80, 80}, {}, label, 36);
    return go;
}

// A field with its background as the target graphic and its text under "Text".
ui::InputField* Field(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos) {
    GameObject* go = UiBuild::Node(w, name, parent, size, pos);
    auto* field = go->AddComponent<ui::InputField>();
    // JoinMatchDialog reaches the background through this reference to tint it; without it a
    // refused match id would show only the hint.
    field->targetGraphic = UiBuild::Picture(go, w, "");
    field->textComponent = UiBuild::Label(w, "Text", go, size, {}, "", 30);
    return field;
}

GameObject* BuildGameModeItem(World& w) {
    GameObject* root = w.CreateGameObject("ListGameModeItem");
    root->AddComponent<ui::RectTransform>()->set_sizeDelta({360, 80});
    auto* item = root->AddComponent<ListGameModeItem>();
    // The two icons have the same size and place, and SetSelected switches them in opposite ways.
    // Both are active as built, so a new row needs one SetSelected call before it looks right.
    item->activeIcon = UiBuild::Node(w, "ActiveIcon", root, {360, 80});
    UiBuild::Picture(item->activeIcon.get(), w, "btn_yes");
    item->inActiveIcon = UiBuild::Node(w, "InActiveIcon", root, {360, 80});
    UiBuild::Picture(item->inActiveIcon.get(), w, "btn_no");
    item->gameModeName = UiBuild::Label(w, "GameModeName", root, {360, 80}, {}, "", 30);
    auto* button = root->AddComponent<ui::Button>();
    button->onClick.Add(ui::MethodCall(item, "OnClick"));
    return root;
}

GameObject* BuildMapItem(World& w) {
    GameObject* root = w.CreateGameObject("ListMapItem");
    root->AddComponent<ui::RectTransform>()->set_sizeDelta({280, 200});
    auto* item = root->AddComponent<ListMapItem>();
    // Picture and name share the card's height of 200: 160 units raised by 20 cover -60 to 100,
    // and 40 units lowered by 80 cover -100 to -60.
    item->image = UiBuild::Picture(UiBuild::Node(w, "Image", root, {280, 160}, {0, 20}), w, "");
    item->mapName = UiBuild::Label(w, "MapName", root, {280, 40}, {0, -80}, "", 28);
    item->tickIcon = UiBuild::Node(w, "TickIcon", root, {40, 40}, {110, 70});
    // A new card starts unticked, at its normal scale, which matches SetSelected(false).
    item->tickIcon->SetActive(false);
    auto* button = root->AddComponent<ui::Button>();
    button->targetGraphic = item->image;
    button->onClick.Add(ui::MethodCall(item, "OnClick"));
    return root;
}

// DialogFrame hands back two objects through its reference parameters: the content goes under
// main, while root is what the template has to return.
GameObject* BuildGoToBattleDialog(World& w) {
    GameObject *root, *main;
    // Within the phone's screen: the modes at the left, the strip of maps (cut to its viewport) at the right.
    auto* d = UiBuild::DialogFrame<GoToBattleDialog>(w, "GoToBattleDialog", root, main, {1240, 700});
    UiBuild::Label(w, "Title", main, {700, 70}, {0, 300}, "BATTLE", 44);
    d->listGameModeRoot = UiBuild::Node(w, "ListGameMode", main, {340, 300}, {-420, 80});
    auto* modes = d->listGameModeRoot->AddComponent<ui::GridLayoutGroup>();
    // One column of rows, 90 units apart from top to top. Three rows take 3 * 80 + 2 * 10 = 260 of
    // the node's 300 units; a fourth would bring them to 350.
    modes->cellSize = {340, 80};
    modes->spacing = {0, 10};
    modes->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    modes->constraintCount = 1;
    // One card every 300 units along the strip; the strip's anchor lies left of the viewport so that the
    // chosen card (its cell's centre 10 units left of the strip's position) sits in the viewport's middle.
    constexpr Vector2 kViewport{690, 240};
    // The viewport covers x from -150 to 540, which leaves room for the 80-unit arrow buttons at
    // -200 and 580; the right one ends at 620, half the frame's width of 1240.
    GameObject* viewport = UiBuild::Node(w, "ListMapViewport", main, kViewport, {195, 90});
    viewport->AddComponent<ui::Mask>();
    d->listMapRoot =
        UiBuild::Node(w, "ListMap", viewport, {300, 240}, {GoToBattleDialog::kFirstListMapGridPositionX, 0});
    // The fraction is (592.5603 - 10) / 690 = 0.844, so the anchor is about -0.344, or 237.56
    // units left of the viewport's left edge. From there 592.56 - 10 units to the right is 345,
    // half the viewport's width.
    const float anchor = 0.5f - (GoToBattleDialog::kFirstListMapGridPositionX - 10) / kViewport.x;
    auto* strip = ui::RectTransform::Of(d->listMapRoot.get());
    // Equal minimum and maximum anchors make a point, so the strip keeps its own size whatever the
    // viewport measures. The position is given again afterwards because it counts from this
    // anchor.
    strip->set_anchorMin({anchor, 0.5f});
    strip->set_anchorMax({anchor, 0.5f});
    strip->set_anchoredPosition({GoToBattleDialog::kFirstListMapGridPositionX, 0});
    auto* cards = d->listMapRoot->AddComponent<ui::GridLayoutGroup>();
    cards->cellSize = {280, 200};
    // The gap is derived so that a cell and its gap make one kMapCardStep: 300 - 280 = 20. The 280
    // repeats the cell width above; change both together, or the cards no longer stand where a
    // strip moved by kMapCardStep expects them.
    cards->spacing = {GoToBattleDialog::kMapCardStep - 280, 0};
    cards->constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
    cards->constraintCount = 1;
    SmallButton(w, "PrevMapButton", main, {-200, 90}, "<", d, "PrevMap");
    SmallButton(w, "NextMapButton", main, {580, 90}, ">", d, "NextMap");
    UiBuild::Label(w, "EnergyLabel", main, {200, 50}, {-100, -60}, "Energy", 30);
    d->txtEnergyRequire = UiBuild::Label(w, "EnergyRequire", main, {100, 50}, {40, -60}, "", 30);
    UiBuild::MethodButton(w, "QuickMatchButton", main, {-300, -260}, "btn_yes", "Quick Match", d,
                          "QuickMatchButtonOnClick");
    UiBuild::MethodButton(w, "CreateMatchButton", main, {0, -260}, "btn_yes", "Create", d, "CreateMatch");
    UiBuild::MethodButton(w, "JoinMatchButton", main, {300, -260}, "btn_yes", "Join", d, "JoinMatch");
    UiBuild::MethodButton(w, "CloseButton", main, {490, 295}, "btn_no", "Close", d, "Close");
    return root;
}

GameObject* BuildCreateMatchDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<CreateMatchDialog>(w, "CreateMatchDialog", root, main, {800, 620});
    auto& a = d->assignObjects;
    UiBuild::Label(w, "Title", main, {700, 70}, {0, 250}, "CREATE MATCH", 40);
    a.gameMode = UiBuild::Label(w, "GameMode", main, {600, 50}, {0, 170}, "", 30);
    a.map = UiBuild::Label(w, "Map", main, {600, 50}, {0, 110}, "", 30);
    a.maxPlayers = Field(w, "MaxPlayers", main, {160, 70}, {0, 20});
    // The number is reported when editing ends and not at each change, so a half-typed value is
    // not handed on.
    a.maxPlayers->onEndEdit.Add(ui::MethodCall(d, "MaxPlayerInputChanged"));
    // The dialog keeps the button's Image, not the button itself, so the component is fetched from
    // the object that SmallButton returns.
    a.decreaseMaxPlayersButton =
        SmallButton(w, "DecreaseMaxPlayersButton", main, {-140, 20}, "-", d, "DescreaseMaxPlayers")
            ->GetComponent<ui::Image>();
    a.increaseMaxPlayersButton =
        SmallButton(w, "IncreaseMaxPlayersButton", main, {140, 20}, "+", d, "IncreaseMaxPlayers")
            ->GetComponent<ui::Image>();
    a.password = Field(w, "Password", main, {500, 70}, {0, -80});
    UiBuild::MethodButton(w, "CreateButton", main, {140, -230}, "btn_yes", "Create", d, "Create");
    UiBuild::MethodButton(w, "CloseButton", main, {-140, -230}, "btn_no", "Close", d, "Close");
    return root;
}

GameObject* BuildJoinMatchDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<JoinMatchDialog>(w, "JoinMatchDialog", root, main, {800, 520});
    auto& a = d->assignObjects;
    UiBuild::Label(w, "Title", main, {700, 70}, {0, 200}, "JOIN MATCH", 40);
    a.matchID = Field(w, "MatchID", main, {500, 70}, {0, 90});
    // This one listens to each change, so the mark of a refused id goes with the first character
    // typed.
    a.matchID->onValueChanged.Add(ui::MethodCall(d, "OnMatchIDInputTextChanged"));
    a.password = Field(w, "Password", main, {500, 70}, {0, -10});
    // The label's whole object is kept, since the dialog shows and hides the hint with SetActive.
    a.blankMatchIDHint = UiBuild::Label(w, "BlankMatchIDHint", main, {700, 40}, {0, -80},
                                        JoinMatchDialog::kBlankMatchIDHint, 26)
                             ->gameObject();
    a.blankMatchIDHint->SetActive(false);
    UiBuild::MethodButton(w, "JoinButton", main, {140, -180}, "btn_yes", "Join", d, "Join");
    UiBuild::MethodButton(w, "CloseButton", main, {-140, -180}, "btn_no", "Close", d, "Close");
    return root;
}

}  // namespace

// What is registered is the function, so no object is built by this call.
void MatchSetupDialogs::Register(engine::Resources& into) {
    into.RegisterTemplate("GoToBattleDialog", BuildGoToBattleDialog);
    into.RegisterTemplate("ListGameModeItem", BuildGameModeItem);
    into.RegisterTemplate("ListMapItem", BuildMapItem);
    into.RegisterTemplate("CreateMatchDialog", BuildCreateMatchDialog);
    into.RegisterTemplate("JoinMatchDialog", BuildJoinMatchDialog);
}
