/*
 * Builds the zombie mode's user interface in code, as trees of nodes with pictures, labels and
 * buttons. Each builder creates a root, adds the controlling component and stores the parts that
 * component needs in its fields, so the controller works through references and does not search
 * the tree. Register ties each builder to a template name, and those names are the link between
 * the pieces: the match screen loads its player card by name. Parts that depend on the state of
 * play, such as alerts, badges and locks, are built hidden.
 */
#include "zombie/ZombieScreenResources.h"

#include "core/ui/UiBuild.h"
#include "match/screens/MatchScreenResources.h"
#include "match/screens/ScreenParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RectTransform.h"
#include "zombie/ListPlayerInZombieMatchItem.h"
#include "zombie/PlayerInfoInZombieMatch.h"
#include "zombie/ZombieLevelSelectionButton.h"
#include "zombie/ZombieMatchSelectionDialog.h"
#include "zombie/ZombieUIMatchController.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace {
// Makes a child node and puts a picture on it in one step. Without a sprite name the picture
// starts with an empty one, which suits icons whose image depends on the player or level.
ui::Image* Picture(World& w, const std::string& name, GameObject* parent, Vector2 size, Vector2 pos,
                   const std::string& sprite = "") {
    return UiBuild::Picture(UiBuild::Node(w, name, parent, size, pos), w, sprite);
}

// Lays the children of `go` out in a grid of `columns` columns of that cell size.
GameObject* Grid(GameObject* go, Vector2 cell, int columns) {
    // The column count is fixed, so further children add rows. With cells of 260 by 70 in one
    // column, as for the other players' cards, each row starts 80 below the last: 70 for the cell
    // and 10 for the spacing.
    auto* grid = go->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {10, 10};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return go;
}

// Switches the object off and hands it back, so a part can be built, hidden and stored in a single
// expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Icon, name, health bar, score, the dead mark and the badge.
GameObject* BuildCard(World& w) {
    GameObject* go = UiBuild::Node(w, "PlayerInfoInZombieMatch", nullptr, {260, 70});
    auto* card = go->AddComponent<PlayerInfoInZombieMatch>();
    auto& a = card->assignObjects;
    a.playerIcon = Picture(w, "PlayerIcon", go, {60, 60}, {-95, 0});
    a.playerName = UiBuild::Label(w, "PlayerName", go, {160, 30}, {30, 15}, "", 22);
    a.healthBar = Picture(w, "HealthBar", go, {160, 12}, {30, -5}, "bar_health");
    // The fill amount takes effect in the Filled type, where the picture shows that share of
    // itself. At 1 the bar shows its full width of 160, at 0.5 it would show 80.
    a.healthBar->set_type(ui::Image::Type::Filled);
    a.healthBar->set_fillAmount(1);
    a.playerScore = UiBuild::Label(w, "PlayerScore", go, {160, 26}, {30, -25}, "0", 20);
    a.rank = Picture(w, "Rank", go, {36, 36}, {110, 15});
    Hidden(a.rank->gameObject());
    // The dead mark has the size and position of the player icon, so it lies over the icon once it
    // is switched on.
    a.dead = Picture(w, "Dead", go, {60, 60}, {-95, 0}, "icon_dead");
    Hidden(a.dead->gameObject());
    return go;
}

// The "---" label and the "Main" node cover the same area and both start active. The parts that
// describe a player hang under "Main", so switching that one node leaves just the placeholder and
// the background.
GameObject* BuildResultsRow(World& w) {
    GameObject* go = UiBuild::Node(w, "ListPlayerInZombieMatchItem", nullptr, {520, 70});
    auto* row = go->AddComponent<ListPlayerInZombieMatchItem>();
    row->bg = UiBuild::Picture(go, w, "bg_list_player");
    row->noPlayer = UiBuild::Label(w, "NoPlayer", go, {520, 70}, {}, "---", 26);
    GameObject* main = UiBuild::Node(w, "Main", go, {520, 70});
    row->mainRoot = main;
    row->characterIcon = Picture(w, "CharacterIcon", main, {60, 60}, {-220, 0});
    row->countryIcon = Picture(w, "CountryIcon", main, {40, 28}, {-160, 0});
    row->achievementRankIcon = Picture(w, "AchievementRankIcon", main, {36, 36}, {-115, 0});
    row->playerName = UiBuild::Label(w, "PlayerName", main, {240, 40}, {20, 0}, "", 26);
    row->score = UiBuild::Label(w, "Score", main, {90, 40}, {205, 0}, "0", 26);
    // The badge's root is hidden while the icon inside it stays active, so switching rankRoot
    // alone shows or hides the badge.
    row->rankRoot = Hidden(UiBuild::Node(w, "Rank", main, {44, 44}, {150, 0}));
    row->rankIcon = Picture(w, "RankIcon", row->rankRoot.get(), {44, 44}, {});
    return go;
}

// The clock and wave counter at the top, the cards at the left, the item rows, the respawn bar, the wave,
// text and result alerts, and the buttons.
GameObject* BuildScreen(World& w) {
    GameObject* go = UiBuild::OverlayCanvas(w, "ZombieUIMatchController", 100);
    auto* screen = go->AddComponent<ZombieUIMatchController>();
    auto& a = screen->assignObjects;
    a.uiRoot = go->GetComponent<ui::RectTransform>();
    // Dialogs share the canvas root with the screen, while the gameplay root is a separate
    // stretched child that can be switched without touching them.
    a.uiDialogRoot = a.uiRoot;
    a.uiGameplayRoot = UiBuild::Stretched(w, "UIGameplayRoot", go)->GetComponent<ui::RectTransform>();
    a.playerRoot = UiBuild::Node(w, "PlayerRoot", go, {260, 70}, {-500, 300});
    a.listOtherPlayerRoot =
        Grid(UiBuild::Node(w, "ListOtherPlayerRoot", go, {260, 300}, {-500, 110}), {260, 70}, 1);
    // The card is found by its registered name, so this text must match the one in Register, and
    // the card must be registered before a screen is built.
    a.playerInfoItem = w.LoadTemplate("PlayerInfoInZombieMatch");
    a.timeRemaining = UiBuild::Label(w, "TimeRemaining", go, {200, 50}, {0, 330}, "", 36);
    a.currentWave = UiBuild::Label(w, "CurrentWave", go, {200, 40}, {0, 285}, "", 28);
    a.listItemRoot = UiBuild::Node(w, "ListItem", go, {400, 64}, {-400, -200});
    a.listItemInMatchRoot = UiBuild::Node(w, "ListItemInMatch", go, {600, 100}, {0, -300});
    BattleScreenPieces::Respawn respawn = BattleScreenPieces::BuildRespawnPanel(w, go);
    a.respawningRoot = respawn.root;
    a.respawningBar = respawn.bar;
    a.respawningRemainingTime = respawn.remainingTime;
    a.gameCompletedAlert =
        Hidden(UiBuild::Label(w, "GameCompletedAlert", go, {600, 120}, {}, "VICTORY", 72)->gameObject());
    a.gameOverAlert =
        Hidden(UiBuild::Label(w, "GameOverAlert", go, {600, 120}, {}, "DEFEAT", 72)->gameObject());
    // The alert is switched through this node. Its label stays active inside, so the text can be
    // set before the alert is shown.
    GameObject* wave = Hidden(UiBuild::Node(w, "WaveAlert", go, {600, 120}, {0, 120}));
    a.waveAlert = wave;
    a.waveAlertText = UiBuild::Label(w, "Text", wave, {600, 120}, {}, "", 64);
    a.textAlert = ScreenParts::BuildTextAlert(w, go);
    BattleScreenPieces::BuildButtons(w, go, screen);
    return go;
}
// The button is 300 by 120 and the selection border 310 by 130, so the border stands out by 5 on
// every side.
GameObject* BuildLevelButton(World& w) {
    GameObject* go = UiBuild::Node(w, "ZombieLevelSelectionButton", nullptr, {300, 120});
    auto* button = go->AddComponent<ZombieLevelSelectionButton>();
    auto& a = button->assignObjects;
    a.bg = UiBuild::Picture(go, w, "");
    a.levelName = UiBuild::Label(w, "LevelName", go, {300, 40}, {0, -40}, "", 26);
    a.borderSelected = Hidden(UiBuild::Node(w, "BorderSelected", go, {310, 130}));
    UiBuild::Picture(a.borderSelected.get(), w, "border_selected");
    auto* press = go->AddComponent<ui::Button>();
    press->targetGraphic = a.bg;
    // The press is bound by method name, so renaming OnClick in the button's class means changing
    // this text too.
    press->onClick.Add(ui::MethodCall(button, "OnClick"));
    return go;
}

// The level list at the left; the detail (name, difficulty, picture, time, rewards) in the middle; the
// difficulty buttons, the energy prices, the unlock notice and the solo and team buttons below.
GameObject* BuildSelectionDialog(World& w) {
    // DialogFrame fills in both pointers: the content goes under `main`, while `root` is the whole
    // dialog and is what the builder must return.
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<ZombieMatchSelectionDialog>(w, "ZombieMatchSelectionDialog", root, main,
                                                               {1400, 800});
    auto& a = d->assignObjects;
    UiBuild::Label(w, "Title", main, {1200, 70}, {0, 350}, "ZOMBIE", 44);
    // This is a plain node without a grid layout, as the dialog has its own constants for placing
    // level buttons. Their step of 130 leaves a gap of 10 between buttons 120 high.
    a.levelSelectionButtonGrid = UiBuild::Node(w, "LevelSelectionButtonGrid", main, {320, 560}, {-520, 20});
    auto& detail = a.levelDetail;
    GameObject* box = UiBuild::Node(w, "LevelDetail", main, {760, 520}, {120, 60});
    detail.levelBG = Picture(w, "LevelBG", box, {760, 300}, {0, 80});
    detail.levelName = UiBuild::Label(w, "LevelName", box, {500, 50}, {0, 260}, "", 34);
    detail.currentDifficult = UiBuild::Label(w, "CurrentDifficult", box, {300, 40}, {-200, -100}, "", 28);
    detail.maxTime = UiBuild::Label(w, "MaxTime", box, {200, 40}, {200, -100}, "", 28);
    detail.rewardGrid = Grid(UiBuild::Node(w, "RewardGrid", box, {760, 120}, {0, -190}), {90, 90}, 8);
    const engine::Color colors[] = {{0.3f, 0.9f, 0.3f, 1}, {1, 0.8f, 0.2f, 1}, {1, 0.25f, 0.2f, 1}};
    // The loop index serves as the DifficultMode value, the colour index, the place in
    // difficultModeButtons and the argument of DifficultModeSelected. These four orders must stay
    // the same.
    for (int i = 0; i < 3; ++i) {
        const auto mode = static_cast<ZombieMatchDataController::DifficultMode>(i);
        const std::string name(ZombieMatchDataController::DifficultModeName(mode));
        // The centres fall at -120, 120 and 360, so the row is centred on x = 120 like the detail
        // box above it, with gaps of 20 between buttons 220 wide.
        GameObject* go = UiBuild::Node(w, name + "Button", main, {220, 70},
                                       {-120.0f + 240.0f * static_cast<float>(i), -260});
        ZombieMatchSelectionDialog::AssignObjects::DifficultModeButton button;
        button.title = UiBuild::Label(w, "Title", go, {220, 70}, {}, name, 30);
        button.title->set_color(colors[i]);
        button.activeIcon = Hidden(UiBuild::Node(w, "ActiveIcon", go, {230, 80}));
        button.lockIcon = Hidden(UiBuild::Node(w, "LockIcon", go, {40, 40}, {90, 20}));
        UiBuild::Picture(button.lockIcon.get(), w, "icon_lock");
        auto* press = go->AddComponent<ui::Button>();
        press->targetGraphic = UiBuild::Picture(go, w, "btn_yes");
        // A lambda is used because the press has to carry the index. It holds a checked reference,
        // so a press after the dialog is gone does nothing.
        press->onClick.Add([dialog = engine::Ref<ZombieMatchSelectionDialog>(d), i] {
            if (dialog) dialog->DifficultModeSelected(i);
        });
        a.difficultModeButtons.push_back(button);
    }
    GameObject* buttons = UiBuild::Node(w, "Buttons", main, {760, 90}, {120, -350});
    a.buttons = buttons;
    // The handler names here and on the team button are looked up as text and must match entries
    // in the dialog's ENGINE_CLASS_METHODS list.
    UiBuild::MethodButton(w, "SoloButton", buttons, {-200, 0}, "btn_yes", "Solo", d, "GoToSolo");
    a.energyRequireForSOLO = UiBuild::Label(w, "EnergyRequireForSOLO", buttons, {80, 40}, {-80, 0}, "", 26);
    UiBuild::MethodButton(w, "TeamButton", buttons, {120, 0}, "btn_yes", "Team", d, "GoToFindTeam");
    a.energyRequireForTeam = UiBuild::Label(w, "EnergyRequireForTeam", buttons, {80, 40}, {240, 0}, "", 26);
    // The notice has the same place and size as the "Buttons" node, so the two are meant to be
    // shown in turn. The dialog's fields hold the level number inside the notice and not the
    // notice itself.
    GameObject* notice = Hidden(UiBuild::Node(w, "UnlockNotice", main, {760, 90}, {120, -350}));
    UiBuild::Label(w, "Text", notice, {400, 40}, {-100, 0}, "Unlock at level", 26);
    a.unlockAtLevel = UiBuild::Label(w, "UnlockAtLevel", notice, {80, 40}, {150, 0}, "", 26);
    return root;
}
}  // namespace

// Passes the builder functions themselves and not finished objects. The names are lookup keys, so
// a change here must reach whoever loads the template.
void ZombieScreenResources::Register(engine::Resources& into) {
    into.RegisterTemplate("PlayerInfoInZombieMatch", BuildCard);
    into.RegisterTemplate("ListPlayerInZombieMatchItem", BuildResultsRow);
    into.RegisterTemplate("ZombieUIMatchController", BuildScreen);
    into.RegisterTemplate("ZombieLevelSelectionButton", BuildLevelButton);
    into.RegisterTemplate("ZombieMatchSelectionDialog", BuildSelectionDialog);
}
