/*
 * Drives the screen of a running match by copying state from MatchController and the data
 * controllers into texts, rows and bars. FirstSetListPlayers builds the scoreboard rows, and
 * SetListPlayers later refreshes those same rows in place. ShowRespawning arms Update, which fills
 * the bar every frame and closes the panel when it is full, while IntervalRespawning changes the
 * number each second. Most methods do nothing when the match or a scene part is absent, so they
 * can be called before everything is there.
 */
#include "match/screens/UIMatchController.h"

#include <algorithm>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "match/controller/MatchController.h"
#include "match/screens/CurrentRoom.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/ReadyCountdowns.h"
#include "match/screens/ScreenParts.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/minimap/MapMarker.h"
#include "platform/ui/Canvas.h"
#include "progression/CharacterDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"

using engine::GameObject;
using PlayerRole = MatchController::PlayerRole;

namespace {

const CharacterDataController::CharacterDataInMatch& Own() {
    // Dereferenced without a check, so the player's in-match record must exist before the
    // scoreboard or minimap is set.
    return *CharacterDataController::Instance()->currentCharacterDataInMatch;
}

void SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

std::string UIMatchController::ClockText(int seconds) {
    // Division and remainder both round toward zero, so the sign is handled apart from the
    // padding: 125 gives "2:05", -5 gives "0:-05" and -65 gives "-1:-05". Minutes are not turned
    // into hours; 3600 gives "60:00".
    const int rest = seconds % 60;
    const int digits = rest < 0 ? -rest : rest;
    return std::to_string(seconds / 60) + ":" + (rest < 0 ? "-" : "") + (digits < 10 ? "0" : "") +
           std::to_string(digits);
}

// Creation and start.

void UIMatchController::Awake() {
    Enter(*this);
    if (GameObject* go = Extension::GetChildByName(nullptr, "UICamera"))
        camera = go->GetComponent<engine::Camera>();
    // Both pop-up templates are loaded here, replacing any value set before, so that the kill
    // alerts only have to instantiate them.
    assignObjects.killedEnemyAlert = world().LoadTemplate("KilledEnemyAlert");
    assignObjects.wereKilledAlert = world().LoadTemplate("WereKilledEnemyAlert");
}

void UIMatchController::Start() {
    SetListItems();
    SetListItemInMatch();
    // The totals read "0" until SetMatchStats first writes the real ones.
    if (assignObjects.killedCountLeft) assignObjects.killedCountLeft->set_text("0");
    if (assignObjects.killedCountRight) assignObjects.killedCountRight->set_text("0");
    if (assignObjects.matchID) assignObjects.matchID->set_text(CurrentRoom::RoomName("UIMatchController"));
}

void UIMatchController::SetListItems() {
    ScreenParts::SetBuffIcons(assignObjects.listItemRoot.get(), "UIMatchController");
}

void UIMatchController::SetListItemInMatch() {
    ScreenParts::SetItemButtons(assignObjects.listItemInMatchRoot.get(), "UIMatchController");
}

// The scoreboard.

void UIMatchController::FirstSetListPlayers() {
    // The row references go before the row objects, and both go before the match is looked up.
    // Without a match the board is therefore empty, and no stale row is left for SetListPlayers.
    listPlayerInGameMatchItems.clear();
    Extension::ClearAllChilds(assignObjects.listPlayerLeft.get());
    Extension::ClearAllChilds(assignObjects.listPlayerRight.get());
    MatchController* match = MatchController::Instance();
    if (!match) return;
    // Its result is not used; the call stands before the row builders because they read the
    // match's fighters next.
    match->GetListPlayer();
    switch (*MatchController::currentGameMode) {
        case MatchController::GameMode::FreeKilling:
            AddFreeKillingRows(*match);
            break;
        case MatchController::GameMode::TeamDeathmatch:
            AddTeamRows(*match);
            break;
        // Any other mode leaves both columns empty.
        default:
            break;
    }
}

void UIMatchController::AddFreeKillingRows(MatchController& match) {
    if (match.ListPlayer.empty()) return;
    // Odd places start on the left, so that a leading own fighter sits in the left column.
    int side = match.GetPlayerRank(Own().ID, false) % 2 == 1 ? 1 : 2;
    // A copy is walked, so the loop stays valid even if ListPlayer changes while the rows are
    // being made.
    const auto fighters = match.ListPlayer;
    for (const auto& fighter : fighters) {
        // A skipped entry does not switch the side, so the columns never differ by more than one
        // row.
        if (!fighter || !fighter->data) continue;
        AddRow(match, fighter->data->ID, side);
        side = side == 1 ? 2 : 1;
    }
}

void UIMatchController::AddTeamRows(MatchController& match) {
    const int own = Own().Team;
    // A team other than 1 or 2 gets no rows at all, since the opposing team could not be told from
    // it.
    if (own != 1 && own != 2) return;
    // The own team comes first and takes the left column whatever its number: for team 2 the order
    // is 2, then 1.
    for (const int team : {own, own == 1 ? 2 : 1}) {
        const int side = team == own ? 1 : 2;
        for (CharacterControllerInMatch* fighter : match.GetListPlayerByTeam(team))
            AddRow(match, fighter->data->ID, side);
    }
}

void UIMatchController::AddRow(MatchController& match, const std::string& playerID, int side) {
    GameObject* column = side == 1 ? assignObjects.listPlayerLeft.get() : assignObjects.listPlayerRight.get();
    GameObject* go = column && assignObjects.listPlayerInGameMatchItem
                         ? Extension::AddChild(column, assignObjects.listPlayerInGameMatchItem)
                         : nullptr;
    auto* row = go ? go->GetComponent<ListPlayerInGameMatchItem>() : nullptr;
    if (!row) {
        engine::Debug::LogWarning(
            "UIMatchController: the row template or its column is missing; no row for " + playerID);
        return;
    }
    // May be null when the id is not found; the role then falls to Enemy, unless the id is the
    // player's own.
    const CharacterControllerInMatch* fighter = match.GetPlayerById(playerID);
    const auto& own = Own();
    // The id is compared before the team, because the player's own fighter is also on its own team
    // and would otherwise be marked as a teammate.
    const PlayerRole role = playerID == own.ID                           ? PlayerRole::Me
                            : fighter && fighter->data->Team == own.Team ? PlayerRole::Teammate
                                                                         : PlayerRole::Enemy;
    row->Set(playerID, role, side);
    // Kept only once it has been set, so SetListPlayers refreshes complete rows.
    listPlayerInGameMatchItems.emplace_back(row);
}

void UIMatchController::SetListPlayers() {
    // Rows are neither added, moved nor removed here. A fighter who joins later, or a changed
    // order, shows only after FirstSetListPlayers runs again.
    for (const auto& row : listPlayerInGameMatchItems)
        if (row) row->SetInfo();
}

// Kill totals, minimap and clock.

void UIMatchController::SetMatchStats() {
    MatchController* match = MatchController::Instance();
    if (!match) return;
    // Must come before the totals are read, or the texts could show the values from before this
    // call.
    match->GetKills();
    if (assignObjects.killedCountLeft)
        assignObjects.killedCountLeft->set_text(std::to_string(match->totalKillsLeft));
    if (assignObjects.killedCountRight)
        assignObjects.killedCountRight->set_text(std::to_string(match->totalKillsRight));
}

void UIMatchController::SetMiniMap() {
    MatchController* match = MatchController::Instance();
    if (!match) return;
    // Until the own fighter exists the map keeps its earlier target, but the markers are still
    // coloured.
    if (match->characterController)
        if (auto* canvas = world().FindObjectOfType<minimap::MapCanvas>(true))
            canvas->set_target(match->characterController->transform());
    // Colours are applied once per call, so a marker attached afterwards needs another call to get
    // its team's colour.
    ScreenParts::ColorMarkers(match->Fighters(), Own().Team);
}

void UIMatchController::SetTimeRemaining() {
    if (assignObjects.timeRemaining)
        if (MatchController* match = MatchController::Instance())
            assignObjects.timeRemaining->set_text(ClockText(match->remainingTimeOfThisMatch));
}

// The respawn bar.

void UIMatchController::ShowRespawning(bool isShow) {
    ScreenParts::ShowRespawning(
        *this,
        {assignObjects.respawningRoot, assignObjects.respawningBar, assignObjects.respawningRemainingTime},
        isShow, MatchDataController::Instance()->baseData.PlayerRespawnTime, currentRespawningTime);
    // Set on both paths: true lets Update start filling the bar, false stops it after the panel
    // closes.
    isStartedRespawn = isShow;
}

void UIMatchController::Update() {
    if (!isStartedRespawn) return;
    // The bar, not the number, decides when the panel closes. With 5 seconds and a deltaTime of
    // 0.02, each frame adds 0.004, so it closes after about 250 frames; without a bar it closes on
    // the first one.
    if (ScreenParts::FillRespawnBar(assignObjects.respawningBar,
                                    MatchDataController::Instance()->baseData.PlayerRespawnTime,
                                    world().time().deltaTime))
        ShowRespawning(false);
}

void UIMatchController::IntervalRespawning() {
    // Reached by its name through the InvokeRepeating in ScreenParts::ShowRespawning, so renaming
    // this method means changing the string there too.
    ScreenParts::CountRespawnDown(assignObjects.respawningRemainingTime, currentRespawningTime);
}

// Pop-ups and alerts.

GameObject* UIMatchController::AddPopUp(const engine::TemplatePtr& popUp) {
    GameObject* root = assignObjects.killedDeadAlertRoot.get();
    if (!root || !popUp) {
        engine::Debug::LogWarning("UIMatchController: the pop-up root or template is missing; no pop-up");
        return nullptr;
    }
    // The root is activated before the pop-up is added and is not deactivated here afterwards.
    root->SetActive(true);
    return Extension::AddChild(root, popUp);
}

void UIMatchController::ShowKilledEnemyAlert(const std::string& enemyName, float expEarned, int goldEarned) {
    // Both kinds of pop-up carry the same component; the setter called on it decides whether it
    // reports a kill or a death.
    if (GameObject* go = AddPopUp(assignObjects.killedEnemyAlert))
        if (auto* alert = go->GetComponent<KilledEnemyAndDeadAlert>())
            alert->SetKilledEnemy(enemyName, expEarned, goldEarned);
}

void UIMatchController::ShowWereKilledByEnemyAlert(const std::string& enemyName) {
    if (GameObject* go = AddPopUp(assignObjects.wereKilledAlert))
        if (auto* alert = go->GetComponent<KilledEnemyAndDeadAlert>()) alert->SetDead(enemyName);
}

void UIMatchController::ShowReadyAlert(Action onComplete) {
    // In a scene without a ReadyDialog, onComplete runs before this call returns.
    ScreenParts::ShowReadyDialog(world(), std::move(onComplete), "UIMatchController");
}

void UIMatchController::ShowMatchOverAlert(Action onComplete) {
    SetActive(assignObjects.matchOverAlert, true);
    Extension::WaitAndDo(kMatchOverAlertSeconds,
                         engine::WhileAlive(this,
                                            [onComplete = std::move(onComplete)](UIMatchController* self) {
                                                // Hidden before the continuation runs, so whatever
                                                // onComplete opens or loads does not start with this
                                                // alert still showing. The controller comes in as a
                                                // parameter, so the callback captures no bare
                                                // pointer to it.
                                                SetActive(self->assignObjects.matchOverAlert, false);
                                                if (onComplete) onComplete();
                                            }),
                         this);
}

void UIMatchController::ShowTextAlert(const std::string& text) {
    ScreenParts::ShowTextAlert(*this, assignObjects.textAlert, text);
}

// Head elements and the canvas.

GameObject* UIMatchController::AddUIGameplayElement(const engine::TemplatePtr& ui,
                                                    GameObject* /*objectToFollow*/) {
    // The object to follow is ignored: the element is only created under the root and recorded,
    // and positioning it is left to others.
    GameObject* root = assignObjects.uiGameplayRoot ? assignObjects.uiGameplayRoot->gameObject() : nullptr;
    return ScreenParts::AddGameplayElement(root, listUIGameplayElement, ui);
}

void UIMatchController::RemoveUIGameplayElement(GameObject* uiGameplayElement) {
    // Also sweeps out references whose object is already gone: from a dead entry, A and B,
    // removing A leaves only B. A null argument does just this sweep. Erasing comes before
    // destroying, so the list does not keep the removed element.
    std::erase_if(listUIGameplayElement, [&](const auto& e) { return !e || e.get() == uiGameplayElement; });
    if (uiGameplayElement) world().Destroy(uiGameplayElement);
}

void UIMatchController::ChangeUICameraToScreenSpaceCamera() {
    auto* canvas =
        assignObjects.uiRoot ? assignObjects.uiRoot->gameObject()->GetComponent<ui::Canvas>() : nullptr;
    if (!canvas) return;
    // The mode and the camera are set together, because in this mode the canvas is drawn through
    // its worldCamera.
    canvas->set_renderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = assignObjects.camera;
}

// Buttons.

void UIMatchController::Setting() {
    // Opened by name; the dialog fills itself through its OnShowDialog.
    DialogController::Show("SettingsInMatchDialog", std::nullopt, nullptr, true, 1, false);
}

void UIMatchController::BackToMenu() {
    // Leaves without asking, unlike SettingsInMatchDialog::QuitMatch, which confirms first and
    // waits for the room to be left.
    ScreenParts::BackToMenu(world());
}

void UIMatchController::ChangeDefaultWeaponButtonOnClick() {
    MatchController* match = MatchController::Instance();
    // A press before the own fighter has been created does nothing.
    if (match && match->characterController) match->characterController->ChangeDefaultWeapon();
}

void UIMatchController::GunSelectionButtonOnClick() {
    // One picker serves both weapon buttons, and the type passed to Show tells it which weapons to
    // offer. Without a picker the press is ignored.
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find())
        picker->Show(GameContrants::WeaponTypes::Gun);
}

void UIMatchController::SecondWeaponSelectionButtonOnClick() {
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find())
        picker->Show(GameContrants::WeaponTypes::SecondWeapon);
}
