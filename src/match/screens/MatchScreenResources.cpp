/*
 * Builds the screens of a match in code and registers the builder functions under template names.
 * A builder creates the objects, stores the parts in the screen component's fields and binds
 * buttons to its methods by name. Some builders load other templates, so
 * RegisterMatchScreenResources has to run before a screen is built. Panels that open and close
 * keep their animator on an outer object, while ShowWith switches the inner content as states
 * enter and end. The BattleScreenPieces functions at the end are parts that the builders call with
 * their own parent objects.
 */
#include "match/screens/MatchScreenResources.h"

#include <string>
#include <utility>

#include "combat/input/PowerUpButtonController.h"
#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/RewardItem.h"
#include "core/ui/UiBuild.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/MiniMapGUI.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/ReadyCountdowns.h"
#include "match/screens/ScreenParts.h"
#include "match/screens/SettingsInMatchDialog.h"
#include "match/screens/UIMatchController.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {

// A scoreboard row of the heads-up screen, and a row of the results and the ready dialog's lists.
constexpr Vector2 kInGameRow{360, 46};
constexpr Vector2 kResultsRow{520, 64};
constexpr float kRowGap = 4;
// The backdrop behind the card bonus and the results: wider and taller than any window's canvas.
constexpr float kBackdropSide = 16384;
// The alpha of 0.92 lets a trace of the screen behind show through.
constexpr engine::Color kBackdrop{0.02f, 0.03f, 0.06f, 0.92f};

// The panel's content shows while its show state plays and goes when its close state ends: the animator on
// the panel's own object keeps running, its content comes and goes.
void ShowWith(engine::Animator& animator, const std::string& showState, const std::string& closeState,
              int layer, GameObject* content) {
    // The handlers hold a reference instead of the bare pointer, so they can test whether the
    // content still exists when the state plays.
    engine::Ref<GameObject> target(content);
    // The state must have been added before this call. A name that isn't found gets no handler and
    // gives no message, and the content then stays as it was.
    if (auto* show = animator.FindState(showState, layer))
        show->OnEnter([target](engine::Animator&) {
            if (target) target->SetActive(true);
        });
    // Hiding waits for the end of the state; doing it on entry would cut off the closing
    // animation.
    if (auto* close = animator.FindState(closeState, layer))
        close->OnEnd([target](engine::Animator&) {
            if (target) target->SetActive(false);
        });
}

// Lays the children added at run time out one after another: in one column (rows of a list) or one row.
void Stack(GameObject* go, Vector2 cell, float gap, bool column,
           ui::TextAnchor alignment = ui::TextAnchor::UpperCenter) {
    auto* grid = go->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    // The gap goes on the axis along which the children follow one another; the other axis has a
    // single row or column and needs none.
    grid->spacing = column ? Vector2{0, gap} : Vector2{gap, 0};
    grid->constraint = column ? ui::GridLayoutGroup::Constraint::FixedColumnCount
                              : ui::GridLayoutGroup::Constraint::FixedRowCount;
    // One column or one row, however many children arrive later. A longer list runs past its node
    // instead of wrapping.
    grid->constraintCount = 1;
    grid->childAlignment = alignment;
}

// The order follows the rank: the picture for rank 1 is at index 0 and the one for rank 2 at index
// 1.
std::vector<ui::Sprite> Medals(World& w) {
    return {ui::Sprite::Load(w, "icon_rank_1"), ui::Sprite::Load(w, "icon_rank_2")};
}

GameObject* BuildInGameRow(World& w) {
    GameObject* go = w.CreateGameObject("ListPlayerInGameMatchItem");
    go->AddComponent<ui::RectTransform>()->set_sizeDelta(kInGameRow);
    auto* row = go->AddComponent<ListPlayerInGameMatchItem>();
    // One side's name and achievement rank show: rank, face, name, medal, kills from the left.
    row->imgcharacterIcon = UiBuild::Picture(w, "CharacterIcon", go, {44, 44}, {-122, 0});
    // The left and right names share one position, as do the two achievement icons below, so the
    // row must show one of each pair according to the player's side.
    row->txtCharacterNameLeft = UiBuild::Label(w, "NameLeft", go, {190, 40}, {-5, 0}, "", 22);
    row->txtCharacterNameRight = UiBuild::Label(w, "NameRight", go, {190, 40}, {-5, 0}, "", 22);
    row->achievementRankLeftIcon = UiBuild::Picture(w, "AchievementRankLeft", go, {32, 32}, {-162, 0});
    row->achievementRankRightIcon = UiBuild::Picture(w, "AchievementRankRight", go, {32, 32}, {-162, 0});
    row->txtKilledCount = UiBuild::Label(w, "KilledCount", go, {44, 40}, {156, 0}, "0", 24);
    row->rankRoot = UiBuild::Node(w, "Rank", go, {32, 32}, {110, 0});
    row->rankIcon = UiBuild::Picture(w, "RankIcon", row->rankRoot.get(), {32, 32});
    row->rankSprites = Medals(w);
    // The medal is hidden until the row is given a rank that has one.
    row->rankRoot->SetActive(false);
    return go;
}

GameObject* BuildMatchOverRow(World& w) {
    GameObject* go = w.CreateGameObject("ListPlayerInMatchOverItem");
    go->AddComponent<ui::RectTransform>()->set_sizeDelta({520, 70});
    auto* row = go->AddComponent<ListPlayerInMatchOverItem>();
    // The background sits on the row's own object, so it stays when Main is hidden for an empty
    // place.
    row->bg = go->AddComponent<ui::Image>();
    row->bg->set_sprite(ui::Sprite::Load(w, "bg_list_player"));
    // A sibling of Main, not a child: the row can swap "no player" for the whole player block by
    // switching the two.
    row->noPlayer = UiBuild::Label(w, "NoPlayer", go, {520, 70}, {}, "---", 26);
    GameObject* main = UiBuild::Node(w, "Main", go, {520, 70});
    row->mainRoot = main;
    row->characterIcon = UiBuild::Picture(w, "CharacterIcon", main, {60, 60}, {-220, 0});
    row->countryIcon = UiBuild::Picture(w, "CountryIcon", main, {40, 28}, {-160, 0});
    row->achievementRankIcon = UiBuild::Picture(w, "AchievementRankIcon", main, {36, 36}, {-115, 0});
    row->playerName = UiBuild::Label(w, "PlayerName", main, {240, 40}, {20, 0}, "", 26);
    row->killCount = UiBuild::Label(w, "KillCount", main, {60, 40}, {220, 0}, "0", 26);
    row->rankRoot = UiBuild::Node(w, "Rank", main, {44, 44}, {170, 0});
    row->rankIcon = UiBuild::Picture(w, "RankIcon", row->rankRoot.get(), {44, 44});
    row->rankSprites = Medals(w);
    row->rankRoot->SetActive(false);
    return go;
}

// The pop-up; the death template shows the killer's name only.
GameObject* BuildKillAlert(World& w, const std::string& name, bool withEarnings) {
    // Serves both kill templates. Without earnings the EXP and gold fields stay unset, so code
    // that fills the alert must allow for that.
    GameObject* go = w.CreateGameObject(name);
    go->AddComponent<ui::RectTransform>()->set_sizeDelta({500, 120});
    auto* animation = go->AddComponent<engine::Animator>();
    // Four seconds for the whole pop-up, far longer than the half second or less of the dialogs'
    // states, as the name and the earnings have to be read within it.
    animation->AddState("Show", 4);
    auto* alert = go->AddComponent<KilledEnemyAndDeadAlert>();
    auto& a = alert->assignObjects;
    a.enemyName = UiBuild::Label(w, "EnemyName", go, {480, 44}, {0, 30}, "", 30);
    if (withEarnings) {
        a.expEarn = UiBuild::Label(w, "EXPEarn", go, {200, 36}, {-100, -25}, "", 24);
        a.goldEarn = UiBuild::Label(w, "GoldEarn", go, {200, 36}, {100, -25}, "", 24);
    }
    return go;
}

GameObject* BuildReadyDialog(World& w) {
    GameObject* go = UiBuild::OverlayCanvas(w, "ReadyDialog", 900);
    auto* animator = go->AddComponent<engine::Animator>();
    // The names are played as strings from the dialog's side, and ShowWith below looks them up, so
    // these calls have to come before it.
    animator->AddState("ShowReadyDialog", 0.4f);
    animator->AddState("CloseReadyDialog", 0.4f);
    animator->SetDefaultState("");
    auto* dialog = go->AddComponent<ReadyDialog>();
    GameObject* main = UiBuild::Stretched(w, "Main", go);
    ShowWith(*animator, "ShowReadyDialog", "CloseReadyDialog", 0, main);
    // Hidden until "ShowReadyDialog" is entered. The outer object has to stay active, since its
    // animator is what brings Main back.
    main->SetActive(false);
    auto& a = dialog->assignObjects;
    a.matchID = UiBuild::Label(w, "MatchID", main, {600, 50}, {0, 300}, "", 28);
    a.listPlayerLeftRoot = UiBuild::Node(w, "ListPlayerLeft", main, {520, 400}, {-300, 0});
    a.listPlayerRightRoot = UiBuild::Node(w, "ListPlayerRight", main, {520, 400}, {300, 0});
    // The rows come in at run time; the grid places them in a column of 520 by 64 cells. Five rows
    // with four gaps take 5 x 64 + 4 x 4 = 336 of the 400 in height.
    Stack(a.listPlayerLeftRoot.get(), kResultsRow, kRowGap, true);
    Stack(a.listPlayerRightRoot.get(), kResultsRow, kRowGap, true);
    a.listPlayerItem = w.LoadTemplate("ListPlayerInMatchOverItem");
    a.timeRemaining = UiBuild::Label(w, "TimeRemaining", main, {300, 120}, {0, -280}, "", 80);
    // The clock has an animator of its own, so the countdown's alert can play without disturbing
    // the dialog's show and close states.
    auto* pulse = a.timeRemaining->gameObject()->AddComponent<engine::Animator>();
    pulse->AddState("Alert", 0.5f);
    pulse->SetDefaultState("");
    a.timeRemainingAnimator = pulse;
    return go;
}

GameObject* BuildReadyAlert(World& w) {
    GameObject* go = w.CreateGameObject("ReadyAlert");
    go->AddComponent<ui::RectTransform>()->set_sizeDelta({300, 300});
    auto* animation = go->AddComponent<engine::Animator>();
    animation->AddState("ReadyAlertShow", 0.5f);
    animation->AddState("ReadyAlertHide", 0.5f);
    animation->SetDefaultState("");
    auto* alert = go->AddComponent<ReadyAlert>();
    // The pulse runs on this inner node, while the outer animator shows and hides the alert. With
    // both on one object the pulse would take the place of the show state.
    GameObject* number = UiBuild::Node(w, "Number", go, {300, 160});
    number->AddComponent<engine::Animator>()->AddState("Pulse", 0.5f);
    alert->timeRemaining = UiBuild::Label(w, "TimeRemaining", number, {300, 160}, {}, "", 96);
    return go;
}

// One builder for the PvP and the zombie match card, which differ here in nothing but the object's
// name.
GameObject* BuildCard(World& w, const std::string& name) {
    GameObject* go = w.CreateGameObject(name);
    go->AddComponent<ui::RectTransform>()->set_sizeDelta({180, 240});
    UiBuild::Picture(w, "Back", go, {180, 240}, {}, "bg_reward_item");
    go->AddComponent<engine::Animator>()->AddState("Open", 0.4f);
    go->GetComponent<engine::Animator>()->SetDefaultState("");
    auto* card = go->AddComponent<RandomBonusRewardItem>();
    auto& a = card->assignObjects;
    // Five units wider than the card on every side (190 by 250 round 180 by 240), so that it shows
    // as a frame.
    a.borderOpenedByPlayer = UiBuild::Node(w, "BorderOpenedByPlayer", go, {190, 250});
    UiBuild::Label(w, "Picked", a.borderOpenedByPlayer.get(), {180, 36}, {0, -105}, "Picked", 24);
    a.title = UiBuild::Label(w, "Title", go, {180, 40}, {0, 95}, "", 24);
    // When the cell can't be made, rewardItem stays unset and the card is still returned.
    if (GameObject* cell = w.Instantiate("RewardItemBig", go))
        a.rewardItem = cell->GetComponent<RewardItem>();
    a.effectRoot = UiBuild::Node(w, "Effect", go, {180, 240});
    a.soundRoot = UiBuild::Node(w, "Sound", go, {1, 1});
    auto* button = go->AddComponent<ButtonController>();
    // The call names a method of the card component, so that component has to be added before the
    // button is bound.
    button->onClick.Add(ui::MethodCall(card, "OpenByPlayer"));
    return go;
}

GameObject* BuildCardBonus(World& w) {
    GameObject* go = UiBuild::OverlayCanvas(w, "PickRandomBonusRewardDialog", 950);
    auto* animator = go->AddComponent<engine::Animator>();
    // The button has its own layer because it comes and goes while the cards stay in their shown
    // state.
    const int buttonLayer = animator->AddLayer("Button");
    for (const char* state : {"Show", "Close", "ShowInZombieMatch", "CloseInZombieMatch"})
        animator->AddState(state, 0.5f);
    animator->SetDefaultState("");
    for (const char* state : {"ShowButton", "CloseButton", "ShowButtonZombieMatch", "CloseButtonZombieMatch"})
        animator->AddState(state, 0.4f, false, buttonLayer);
    animator->SetDefaultState("", buttonLayer);
    GameObject* main = UiBuild::Node(w, "Main", go, {1100, 600});
    // The match's end lies under the cards: a dark backdrop over any screen keeps them apart.
    BattleScreenPieces::Backdrop(w, main);
    // The cards are added at run time and centred in one row. Four of them take 4 x 180 + 3 x 40 =
    // 840 of the 1000 in width.
    Stack(UiBuild::Node(w, "ListRandomBonusRewardItems", main, {1000, 260}), {180, 240}, 40, false,
          ui::TextAnchor::MiddleCenter);
    auto* txt = UiBuild::Label(w, "TimeRemaining", main, {120, 60}, {0, 230}, "", 44);
    GameObject* cont = UiBuild::Node(w, "ContinueButton", main, {240, 80}, {0, -230});
    UiBuild::Picture(cont, w, "btn_continue");
    UiBuild::Label(w, "Text", cont, {240, 80}, {}, "Continue", 30);
    auto* dialog = go->AddComponent<PickRandomBonusRewardDialog>();
    dialog->txtTimeRemaining = txt;
    cont->AddComponent<ButtonController>()->onClick.Add(ui::MethodCall(dialog, "Continue"));
    // The PvP states, then the zombie match's.
    using States = std::pair<const char*, const char*>;
    // Both pairs drive the same content, so a PvP and a zombie match share one dialog and differ
    // in the states they play.
    for (const States& states : {States{"Show", "Close"}, States{"ShowInZombieMatch", "CloseInZombieMatch"}})
        ShowWith(*animator, states.first, states.second, 0, main);
    for (const States& states :
         {States{"ShowButton", "CloseButton"}, States{"ShowButtonZombieMatch", "CloseButtonZombieMatch"}})
        ShowWith(*animator, states.first, states.second, buttonLayer, cont);
    // Hidden until one of the button states is entered, so the player can't continue before the
    // dialog offers it.
    cont->SetActive(false);
    return go;
}

// The buff-item icon: the picture goes on "Icon".
GameObject* BuildItemIcon(World& w) {
    // Built without a parent; whoever makes the icon places it. The background comes before the
    // picture so that the picture lies on top.
    GameObject* go = UiBuild::Node(w, "ItemIcon", nullptr, {64, 64});
    UiBuild::Picture(w, "BG", go, {64, 64}, {}, "bg_item_icon");
    UiBuild::Picture(w, "Icon", go, {52, 52});
    return go;
}

// The power-up button: its bar fills with the own fighter's energy; a click starts the power-up.
void BuildPowerUpButton(World& w, GameObject* screen) {
    // Beside the shoot stick, left of it, over the item buttons' row end.
    GameObject* go = UiBuild::Node(w, "PowerUpButton", screen, {110, 110}, {322, -250});
    // This form of Picture puts the image on the button's own object and makes no child, so the
    // click area and the picture are the same.
    UiBuild::Picture(go, w, "btn_power_up");
    UiBuild::Label(w, "Text", go, {110, 110}, {0, 6}, "Power Up", 26);
    auto* animator = go->AddComponent<engine::Animator>();
    for (const char* state : {"No-Animation", "Alert", "Highlight"}) animator->AddState(state, 0.5f);
    GameObject* bar = UiBuild::Node(w, "EnergyProgressBar", go, {110, 16}, {0, -66});
    ui::Image* fill = UiBuild::Picture(bar, w, "bar_power_up");
    // A filled image is cut by its fill amount instead of being resized: 0 shows nothing, 0.5 the
    // left or right half, 1 the whole bar.
    fill->set_type(ui::Image::Type::Filled);
    fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
    fill->set_fillAmount(0);
    // The bar is decoration, so it mustn't catch the pointer.
    fill->set_raycastTarget(false);
    // The component comes before the button, since the click is bound to its OnClick.
    auto* power = go->AddComponent<PowerUpButtonController>();
    power->energyProgressBar = fill;
    go->AddComponent<ButtonController>()->onClick.Add(ui::MethodCall(power, "OnClick"));
}

// The minimap overlay: the map canvas the screen points at the own fighter, and its picture in the corner.
GameObject* BuildMiniMap(World& w) {
    GameObject* go = w.CreateGameObject("MiniMap");
    go->AddComponent<minimap::MapCanvas>();
    auto* gui = go->AddComponent<MiniMapGUI>();
    // The screen component is given resource names, not the objects, so these strings must match
    // the names under which the texture and material are stored.
    gui->miniMapTexture = "MiniMapTexture";
    gui->miniMapMaterial = "MiniMapMaterial";
    return go;
}

// The heads-up screen: clock and kill totals at the top, the scoreboard columns at the sides, buff icons
// and item buttons below, the respawn bar, pop-ups and alerts in the middle.
GameObject* BuildMatchScreen(World& w) {
    GameObject* go = UiBuild::OverlayCanvas(w, "UIMatchController", 100);
    auto* screen = go->AddComponent<UIMatchController>();
    auto& a = screen->assignObjects;
    a.uiRoot = go->GetComponent<ui::RectTransform>();
    a.uiGameplayRoot = UiBuild::Stretched(w, "UIGameplayRoot", go)->GetComponent<ui::RectTransform>();
    // The scoreboard columns down the sides, from under the top row to above the weapon buttons.
    a.listPlayerLeft = UiBuild::Node(w, "ListPlayerLeft", go, {kInGameRow.x, 260}, {-450, 110});
    a.listPlayerRight = UiBuild::Node(w, "ListPlayerRight", go, {kInGameRow.x, 260}, {450, 110});
    Stack(a.listPlayerLeft.get(), kInGameRow, kRowGap, true);
    Stack(a.listPlayerRight.get(), kInGameRow, kRowGap, true);
    // Loaded as a template, so the registry must know it by then; the rows themselves are made
    // from it later.
    a.listPlayerInGameMatchItem = w.LoadTemplate("ListPlayerInGameMatchItem");
    a.timeRemaining = UiBuild::Label(w, "TimeRemaining", go, {200, 50}, {0, 330}, "", 36);
    a.killedCountLeft = UiBuild::Label(w, "KilledCountLeft", go, {100, 50}, {-150, 330}, "0", 36);
    a.killedCountRight = UiBuild::Label(w, "KilledCountRight", go, {100, 50}, {150, 330}, "0", 36);
    a.matchID = UiBuild::Label(w, "MatchID", go, {400, 30}, {-400, 340}, "", 20);
    a.listItemRoot = UiBuild::Node(w, "ListItem", go, {400, 64}, {-400, 280});
    a.listItemInMatchRoot = UiBuild::Node(w, "ListItemInMatch", go, {600, 100}, {0, -300});
    // The lists get their grids from a shared function, so buff icons and item buttons look alike
    // wherever those lists are used.
    BattleScreenPieces::LayOutItemLists(a.listItemRoot.get(), a.listItemInMatchRoot.get());

    // The panel comes back as a small struct because its parts belong to fields of the screen that
    // asked for it.
    BattleScreenPieces::Respawn respawn = BattleScreenPieces::BuildRespawnPanel(w, go);
    a.respawningRoot = respawn.root;
    a.respawningBar = respawn.bar;
    a.respawningRemainingTime = respawn.remainingTime;

    a.killedDeadAlertRoot = UiBuild::Node(w, "KilledDeadAlert", go, {500, 300}, {0, 120});
    a.matchOverAlert =
        UiBuild::Label(w, "MatchOverAlert", go, {600, 120}, {}, "MATCH OVER", 72)->gameObject();
    // Hidden from the start; it shares the middle of the screen with the fight and is meant for
    // the match's end.
    a.matchOverAlert->SetActive(false);
    a.textAlert = ScreenParts::BuildTextAlert(w, go);

    // MethodButton takes no size, so the button and its label are resized afterwards.
    BattleScreenPieces::Resize(
        UiBuild::MethodButton(w, "BackButton", go, {450, 320}, "btn_back", "Back", screen, "BackToMenu"),
        {170, 64});
    BattleScreenPieces::BuildButtons(w, go, screen);
    return go;
}

// Two switches, the info blocks of a PvP and a zombie match, resume and quit.
GameObject* BuildSettingsInMatchDialog(World& w) {
    // Both pointers are filled in by DialogFrame: root is the object to return, main the window
    // that takes the content.
    GameObject* main = nullptr;
    GameObject* root = nullptr;
    auto* d = UiBuild::DialogFrame<SettingsInMatchDialog>(w, "SettingsInMatchDialog", root, main, {720, 520});
    auto& a = d->assignObjects;
    UiBuild::Label(w, "Title", main, {600, 60}, {0, 210}, "SETTINGS", 40);
    GameObject* pvp = UiBuild::Node(w, "MatchInfo", main, {600, 150}, {0, 80});
    a.matchInfo.root = pvp;
    a.matchInfo.matchID = UiBuild::Label(w, "MatchID", pvp, {600, 40}, {0, 50}, "", 26);
    a.matchInfo.gameMode = UiBuild::Label(w, "GameMode", pvp, {600, 40}, {0, 0}, "", 26);
    a.matchInfo.players = UiBuild::Label(w, "Players", pvp, {600, 40}, {0, -50}, "", 26);
    // Stands exactly where the PvP block does. It starts hidden, and the dialog has to swap the
    // two for a zombie match; showing both would lay the texts over each other.
    GameObject* zombie = UiBuild::Node(w, "ZombieMatchInfo", main, {600, 150}, {0, 80});
    a.zombieMatchInfo.root = zombie;
    a.zombieMatchInfo.gameMode = UiBuild::Label(w, "GameMode", zombie, {600, 40}, {0, 50}, "", 26);
    a.zombieMatchInfo.map = UiBuild::Label(w, "Map", zombie, {600, 40}, {0, 0}, "", 26);
    a.zombieMatchInfo.players = UiBuild::Label(w, "Players", zombie, {600, 40}, {0, -50}, "", 26);
    zombie->SetActive(false);
    GameObject* music =
        UiBuild::MethodButton(w, "MusicButton", main, {-150, -60}, "btn_menu", "Music", d, "ToggleMusic");
    // The on and off labels share one spot and are both built active, so the dialog must show one
    // according to the setting. The sound button works the same way.
    a.musicOnIcon = UiBuild::Label(w, "MusicOn", music, {60, 30}, {70, 0}, "Music On", 22)->gameObject();
    a.musicOffIcon = UiBuild::Label(w, "MusicOff", music, {60, 30}, {70, 0}, "Music Off", 22)->gameObject();
    GameObject* sound =
        UiBuild::MethodButton(w, "SoundButton", main, {150, -60}, "btn_menu", "Sound", d, "ToggleSound");
    a.soundOnIcon = UiBuild::Label(w, "SoundOn", sound, {60, 30}, {70, 0}, "Sound On", 22)->gameObject();
    a.soundOffIcon = UiBuild::Label(w, "SoundOff", sound, {60, 30}, {70, 0}, "Sound Off", 22)->gameObject();
    UiBuild::MethodButton(w, "ResumeButton", main, {-150, -180}, "btn_menu", "Resume", d, "ResumeMatch");
    UiBuild::MethodButton(w, "QuitButton", main, {150, -180}, "btn_menu", "Quit", d, "QuitMatch");
    return root;
}

}  // namespace

// Puts the templates into the registry the whole game shares; the other form takes a registry, so
// a caller can fill a separate one.
void RegisterMatchScreenResources() {
    RegisterMatchScreenResources(engine::Resources::Global());
}

// Passes functions, not finished objects. The names are what LoadTemplate and Instantiate ask for
// elsewhere, so a changed name must be changed in those calls too.
void RegisterMatchScreenResources(engine::Resources& r) {
    r.RegisterTemplate("ListPlayerInGameMatchItem", BuildInGameRow);
    r.RegisterTemplate("ListPlayerInMatchOverItem", BuildMatchOverRow);
    // A builder is expected to take the world alone; the lambda supplies the name and the choice
    // of earnings that BuildKillAlert needs besides.
    r.RegisterTemplate("KilledEnemyAlert",
                       [](World& w) { return BuildKillAlert(w, "KilledEnemyAlert", true); });
    r.RegisterTemplate("WereKilledEnemyAlert",
                       [](World& w) { return BuildKillAlert(w, "WereKilledEnemyAlert", false); });
    r.RegisterTemplate("ReadyDialog", BuildReadyDialog);
    r.RegisterTemplate("ReadyAlert", BuildReadyAlert);
    // The card has two names so that each kind of match can ask for its own, although both come
    // from BuildCard.
    r.RegisterTemplate("RandomBonusRewardItem",
                       [](World& w) { return BuildCard(w, "RandomBonusRewardItem"); });
    r.RegisterTemplate("RandomBonusRewardItemZombieMatch",
                       [](World& w) { return BuildCard(w, "RandomBonusRewardItemZombieMatch"); });
    r.RegisterTemplate("PickRandomBonusRewardDialog", BuildCardBonus);
    r.RegisterTemplate("MatchOverDialog", BuildMatchOverDialog);
    r.RegisterTemplate("ItemIcon", BuildItemIcon);
    r.RegisterTemplate("UIMatchController", BuildMatchScreen);
    r.RegisterTemplate("MiniMap", BuildMiniMap);
    r.RegisterTemplate("SettingsInMatchDialog", BuildSettingsInMatchDialog);
    RegisterWeaponSelectionDialogResources(r);
}

// Root, bar and remaining time are handed to the caller. The root carries the animator and stays
// active, while the inner panel holds the visible parts and is switched by the states.
BattleScreenPieces::Respawn BattleScreenPieces::BuildRespawnPanel(World& w, GameObject* screen) {
    Respawn out;
    GameObject* respawn = UiBuild::Node(w, "Respawning", screen, {500, 80}, {0, -120});
    auto* respawnAnimator = respawn->AddComponent<engine::Animator>();
    respawnAnimator->AddState("ShowRespawning", 0.3f);
    respawnAnimator->AddState("CloseRespawning", 0.3f);
    respawnAnimator->SetDefaultState("");
    out.root = respawn;
    GameObject* respawnPanel = UiBuild::Stretched(w, "Panel", respawn);
    // Must follow the AddState calls above, or the states wouldn't be found and the panel would
    // stay hidden.
    ShowWith(*respawnAnimator, "ShowRespawning", "CloseRespawning", 0, respawnPanel);
    respawnPanel->SetActive(false);
    ui::Image* bar = UiBuild::Picture(w, "Bar", respawnPanel, {480, 30}, {}, "bar_respawning");
    bar->set_type(ui::Image::Type::Filled);
    bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    // Starts empty; the screen sets the fraction while the fighter waits.
    bar->set_fillAmount(0);
    out.bar = bar;
    out.remainingTime = UiBuild::Label(w, "RemainingTime", respawnPanel, {100, 40}, {0, 35}, "", 30);
    return out;
}

// The screen is passed as a plain component and its methods are bound by name, so any screen with
// the methods named here can use these buttons.
void BattleScreenPieces::BuildButtons(World& w, GameObject* go, engine::Component* screen) {
    Resize(UiBuild::MethodButton(w, "SettingButton", go, {590, 320}, "btn_setting", "Settings", screen,
                                 "Setting"),
           {90, 64});
    // The weapon buttons in a row above the shoot stick.
    const Vector2 weapon{112, 60};
    Resize(UiBuild::MethodButton(w, "ChangeWeaponButton", go, {574, -60}, "btn_change_weapon", "Switch",
                                 screen, "ChangeDefaultWeaponButtonOnClick"),
           weapon);
    Resize(UiBuild::MethodButton(w, "GunSelectionButton", go, {334, -60}, "btn_gun_selection", "Gun", screen,
                                 "GunSelectionButtonOnClick"),
           weapon);
    Resize(
        UiBuild::MethodButton(w, "SecondWeaponSelectionButton", go, {454, -60}, "btn_second_weapon_selection",
                              "Melee", screen, "SecondWeaponSelectionButtonOnClick"),
        weapon);
    BuildPowerUpButton(w, go);
}

// Call it before adding the rest of the content, since what is added later is drawn over it. It
// doesn't catch the pointer, so it dims what lies behind without blocking clicks.
void BattleScreenPieces::Backdrop(World& w, GameObject* content) {
    UiBuild::Picture(UiBuild::Node(w, "Backdrop", content, {kBackdropSide, kBackdropSide}), w, "", kBackdrop)
        ->set_raycastTarget(false);
}

void BattleScreenPieces::Resize(GameObject* button, Vector2 size) {
    ui::RectTransform::Of(button)->set_sizeDelta(size);
    // The label has a size of its own and wouldn't follow the button; a button without a "Text"
    // child is resized alone.
    if (GameObject* label = Extension::GetChildByName(button, "Text"))
        ui::RectTransform::Of(label)->set_sizeDelta(size);
}

// Buff icons gather at the left, item buttons round the middle. In the match screen's nodes six
// icons fit (6 x 56 + 5 x 6 = 366 of 400) and five buttons (5 x 96 + 4 x 10 = 520 of 600); more
// would run past the node.
void BattleScreenPieces::LayOutItemLists(GameObject* buffs, GameObject* items) {
    Stack(buffs, {56, 56}, 6, false, ui::TextAnchor::MiddleLeft);
    Stack(items, {96, 96}, 10, false, ui::TextAnchor::MiddleCenter);
}
