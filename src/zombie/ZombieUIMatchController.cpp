/*
 * Shows the state of a zombie match on the scene's widgets, asking ZombieMatchController for it at
 * each call. A repeating call refreshes the clock and wave texts, while alerts are switched on at
 * once and off by a delayed call. ShowRespawning sets the flag that lets Update fill the respawn
 * bar. FirstSetListPlayer builds the fighters' cards, and SetListPlayer then ranks the fighters
 * and refreshes those cards. Head elements sit in a list, a key list and a place map that must
 * change together.
 */
#include "zombie/ZombieUIMatchController.h"

#include <algorithm>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/backend/GameContrants.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/ui/DialogController.h"
#include "match/screens/ScreenParts.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/minimap/MapCanvas.h"
#include "platform/minimap/MapMarker.h"
#include "platform/ui/Canvas.h"
#include "progression/CharacterDataController.h"
#include "zombie/PlayerInfoInZombieMatch.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieMatchDataController.h"

using engine::GameObject;

namespace {
// Scene references may be unset, so an empty one is passed over.
void SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The start of the respawn display and its per-frame fill both take their length from here, so
// they agree. Ten seconds stand in while there is no base data.
int RespawnSeconds() {
    const auto& table = ZombieMatchDataController::Instance()->baseData;
    return table ? table->PlayerRespawnTime : 10;
}
}  // namespace

// The index counts from 0 and the text from 1: index 2 of 5 waves gives "Wave 3/5". A wave passed
// by the caller is printed as it is, so it must already count from 1. Without a match the text is
// empty.
std::string ZombieUIMatchController::WaveText(int wave) {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match) return "";
    if (wave == -1) wave = match->currentWaveIndex + 1;
    return "Wave " + std::to_string(wave) + "/" + std::to_string(match->Waves().size());
}

// Creation and start.

void ZombieUIMatchController::Awake() {
    Enter(*this);
    // A template assigned beforehand wins; the named one is only the fallback.
    if (!assignObjects.playerInfoItem)
        assignObjects.playerInfoItem = world().LoadTemplate("PlayerInfoInZombieMatch");
}

void ZombieUIMatchController::Start() {
    // The method is found by its name, so the string must match the ENGINE_METHOD entry in the
    // header.
    InvokeRepeating("CurrentMatchInfo", kMatchInfoPeriod, kMatchInfoPeriod);
}

void ZombieUIMatchController::CurrentMatchInfo() {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match) return;
    if (assignObjects.timeRemaining)
        assignObjects.timeRemaining->set_text(Master::ConvertSecondsToMinutes(match->currentTime));
    if (assignObjects.currentWave) assignObjects.currentWave->set_text(WaveText(-1));
}

// Alerts.

void ZombieUIMatchController::ShowWaveAlert(int wave) {
    AudioController::Instance()->PlaySound(kWaveSound);
    if (assignObjects.waveAlertText) assignObjects.waveAlertText->set_text(WaveText(wave));
    SetActive(assignObjects.waveAlert, true);
    // The wait outlasts this call, so WhileAlive guards the use of self in case the controller is
    // destroyed first.
    Extension::WaitAndDo(
        kWaveAlertSeconds,
        engine::WhileAlive(
            this, [](ZombieUIMatchController* self) { SetActive(self->assignObjects.waveAlert, false); }),
        this);
}

void ZombieUIMatchController::ShowTextAlert(const std::string& text) {
    ScreenParts::ShowTextAlert(*this, assignObjects.textAlert, text);
}

// Common path of the victory and defeat alerts. The alert is hidden before onComplete runs, so
// whatever follows starts with it gone; an empty onComplete is allowed.
void ZombieUIMatchController::ShowResultAlert(const engine::Ref<GameObject>& alert, Action onComplete) {
    SetActive(alert, true);
    // The lambda holds its own copy of the alert handle, because the parameter is only a reference
    // and the callback runs after this method has returned.
    Extension::WaitAndDo(
        kResultAlertSeconds,
        [alert, onComplete = std::move(onComplete)] {
            SetActive(alert, false);
            if (onComplete) onComplete();
        },
        this);
}

void ZombieUIMatchController::ShowGameCompletedAlert(Action onComplete) {
    ShowResultAlert(assignObjects.gameCompletedAlert, std::move(onComplete));
}

void ZombieUIMatchController::ShowGameOverAlert(Action onComplete) {
    ShowResultAlert(assignObjects.gameOverAlert, std::move(onComplete));
}

void ZombieUIMatchController::ShowReadyAlert(Action onComplete) {
    ScreenParts::ShowReadyDialog(world(), std::move(onComplete), "ZombieUIMatchController");
}

// The respawn bar.

void ZombieUIMatchController::ShowRespawning(bool isShow) {
    ScreenParts::ShowRespawning(
        *this,
        {assignObjects.respawningRoot, assignObjects.respawningBar, assignObjects.respawningRemainingTime},
        isShow, RespawnSeconds(), currentRespawningTime);
    // Update does nothing until this is true, and hiding the bar sets it back to false.
    isStartedRespawn = isShow;
}

void ZombieUIMatchController::Update() {
    if (!isStartedRespawn) return;
    // A true result means the bar has run its course; hiding it clears the flag, so the next frame
    // returns early.
    if (ScreenParts::FillRespawnBar(assignObjects.respawningBar, RespawnSeconds(), world().time().deltaTime))
        ShowRespawning(false);
}

// Steps the remaining-time text only; the bar itself is filled by Update.
void ZombieUIMatchController::IntervalRespawning() {
    ScreenParts::CountRespawnDown(assignObjects.respawningRemainingTime, currentRespawningTime);
}

// Items and cards.

void ZombieUIMatchController::SetListItems() {
    ScreenParts::SetBuffIcons(assignObjects.listItemRoot.get(), "ZombieUIMatchController");
}

void ZombieUIMatchController::SetListItemInMatch() {
    ScreenParts::SetItemButtons(assignObjects.listItemInMatchRoot.get(), "ZombieUIMatchController");
}

// Rebuilds the cards from nothing, so calling it again leaves no duplicates. The clearing comes
// before the match check, so without a match the lists end up empty.
void ZombieUIMatchController::FirstSetListPlayer() {
    Extension::ClearAllChilds(assignObjects.playerRoot.get());
    Extension::ClearAllChilds(assignObjects.listOtherPlayerRoot.get());
    listPlayerInfo.clear();
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match) return;
    const CharacterControllerInMatch* own = match->characterController.get();
    for (CharacterControllerInMatch* fighter : match->Fighters()) {
        // Fighters are compared by data ID, not by address. With no own fighter, every card goes
        // under the other players' root.
        const bool mine = own && fighter->data->ID == own->data->ID;
        GameObject* root = mine ? assignObjects.playerRoot.get() : assignObjects.listOtherPlayerRoot.get();
        GameObject* card = root ? Extension::AddChild(root, assignObjects.playerInfoItem) : nullptr;
        auto* info = card ? card->GetComponent<PlayerInfoInZombieMatch>() : nullptr;
        // A missing root, or a card without the component, costs only this fighter its card.
        if (!info) continue;
        // This comes before the card is listed because SetListPlayer finds a card by its
        // playerData ID and skips one that has no playerData.
        info->Set(fighter->data->ID);
        listPlayerInfo.push_back(info);
    }
    SetListPlayer();
}

void ZombieUIMatchController::SetListPlayer() {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match) return;
    // Sorting must come before the fighters are read, since the position in that list becomes the
    // rank: index 0 gets rank 1.
    match->SortPlayerRank();
    const std::vector<CharacterControllerInMatch*> fighters = match->Fighters();
    for (size_t i = 0; i < fighters.size(); ++i) {
        // The rank is stored before the card is refreshed, so SetInfo runs with the new value in
        // place.
        fighters[i]->data->RankPosition = static_cast<int>(i) + 1;
        for (const auto& card : listPlayerInfo)
            if (card && card->playerData && card->playerData->ID == fighters[i]->data->ID) card->SetInfo();
    }
}

void ZombieUIMatchController::SetMiniMap() {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (!match) return;
    // The map target needs an own fighter, but the markers below are coloured without one too.
    if (match->characterController)
        if (auto* canvas = world().FindObjectOfType<minimap::MapCanvas>(true))
            canvas->set_target(match->characterController->transform());
    ScreenParts::ColorMarkers(match->Fighters(),
                              CharacterDataController::Instance()->currentCharacterDataInMatch->Team);
}

// Head elements and the canvases.

GameObject* ZombieUIMatchController::AddUIGameplayElement(const engine::TemplatePtr& ui,
                                                          GameObject* /*objectToFollow*/) {
    GameObject* root = assignObjects.uiGameplayRoot ? assignObjects.uiGameplayRoot->gameObject() : nullptr;
    GameObject* element = ScreenParts::AddGameplayElement(root, listUIGameplayElement, ui);
    if (!element) return nullptr;
    // The new element was just appended to the list, so its place is the last index: the third
    // element gets place 2.
    auto [place, added] = uiGameplayElementPlace_.try_emplace(element, listUIGameplayElement.size() - 1);
    if (added) {
        // For each i, list entry i, key i and the map's value i belong to the same element;
        // removal relies on this.
        uiGameplayElementKeys_.push_back(element);
    } else {
        // A new object in the place of an element destroyed elsewhere takes that element's entry.
        listUIGameplayElement[place->second] = std::move(listUIGameplayElement.back());
        // Dropping the appended entry brings the list back to the length of the keys. With 4
        // entries and a reused place 1, entry 4 moves to 1 and the list shrinks from 5 to 4.
        listUIGameplayElement.pop_back();
    }
    return element;
}

// Removes in constant time by moving the last entry into the gap, so the order of the list is not
// kept. An element that is not listed is still destroyed.
void ZombieUIMatchController::RemoveUIGameplayElement(GameObject* element) {
    if (!element) return;
    if (auto place = uiGameplayElementPlace_.find(element); place != uiGameplayElementPlace_.end()) {
        // The index is copied first because erasing the map entry invalidates the iterator.
        const size_t i = place->second;
        uiGameplayElementPlace_.erase(place);
        // Removing place 1 of 4 moves entry 3 to place 1 and records that in the map. The last
        // entry must skip this step, or the map would get its erased key back.
        if (i + 1 != listUIGameplayElement.size()) {
            listUIGameplayElement[i] = std::move(listUIGameplayElement.back());
            uiGameplayElementKeys_[i] = uiGameplayElementKeys_.back();
            uiGameplayElementPlace_[uiGameplayElementKeys_[i]] = i;
        }
        listUIGameplayElement.pop_back();
        uiGameplayElementKeys_.pop_back();
    }
    world().Destroy(element);
}

void ZombieUIMatchController::ChangeUICameraToScreenSpaceCamera() {
    // Only these two roots are switched; the root of the head elements keeps its canvas settings.
    for (const auto& root : {assignObjects.uiDialogRoot, assignObjects.uiRoot}) {
        auto* canvas = root ? root->gameObject()->GetComponent<ui::Canvas>() : nullptr;
        if (!canvas) continue;
        canvas->set_renderMode(ui::RenderMode::ScreenSpaceCamera);
        canvas->worldCamera = assignObjects.camera;
    }
}

// Buttons.

void ZombieUIMatchController::ChangeDefaultWeaponButtonOnClick() {
    ZombieMatchController* match = ZombieMatchController::Find();
    if (match && match->characterController) match->characterController->ChangeDefaultWeapon();
}

void ZombieUIMatchController::GunSelectionButtonOnClick() {
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find())
        picker->Show(GameContrants::WeaponTypes::Gun);
}

void ZombieUIMatchController::SecondWeaponSelectionButtonOnClick() {
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find())
        picker->Show(GameContrants::WeaponTypes::SecondWeapon);
}

void ZombieUIMatchController::Setting() {
    DialogController::Show("SettingsInMatchDialog", std::nullopt, nullptr, true, 1, false);
}

// The clock and wave are read back from the widgets, so they are as old as the last
// CurrentMatchInfo, while the scores come straight from the match. A fighter without stats counts
// as 0.
BattleScreen::Scoreboard ZombieUIMatchController::Board() const {
    const auto text = [](const engine::Ref<ui::Text>& t) { return t ? t->text() : std::string(); };
    Scoreboard board{text(assignObjects.timeRemaining), text(assignObjects.currentWave), {}, {}};
    if (const ZombieMatchController* match = ZombieMatchController::Find())
        for (const CharacterControllerInMatch* f : match->Fighters())
            board.scores.push_back(f->data->Name + " " +
                                   std::to_string(f->data->Stats ? f->data->Stats->Score : 0));
    return board;
}
