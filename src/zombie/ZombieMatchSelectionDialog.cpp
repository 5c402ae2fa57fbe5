/*
 * Lets the player pick a zombie level and a difficulty, and starts the match with them. The choice
 * lives in currentLevelData and currentDifficultMode: OnShowDialog resets it, a pick changes it,
 * and SetLevelDetail redraws the texts, rewards, locks and prices from it. GoToSolo and
 * GoToFindTeam both go through OfferShop, which compares the energy and opens the shop; the shop's
 * go button then continues to StartMatch, for a team after a random wait. StartMatch hands the
 * choice to ZombieMatchController's static values before it loads the level's scene.
 */
#include "zombie/ZombieMatchSelectionDialog.h"

#include "arsenal/FragsIcon.h"
#include "arsenal/GemstoneIcon.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "live/ShopDialog.h"
#include "platform/engine/Console.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "progression/CharacterDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"
#include "zombie/ZombieLevelSelectionButton.h"
#include "zombie/ZombieMatchController.h"

using engine::GameObject;
using TutorialID = TutorialDataController::TutorialID;
using localization::LocalizationManager;

namespace {
// Null until the table is loaded, so callers test it. The pointer is borrowed from baseData and
// should not be kept, since a new load replaces that object.
const ZombieMatchDataController::BaseData* LevelTable() {
    return ZombieMatchDataController::Instance()->baseData.get();
}

bool Done(TutorialID id) {
    return TutorialDataController::Instance()->IsTutorialDone(id);
}

// The pieces of a reward id split at "_".
std::vector<std::string> Pieces(const std::string& id) {
    // Empty pieces are kept: "a__b" gives "a", "" and "b". An id without "_" comes back whole as
    // the one piece.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = id.find('_', start)) != std::string::npos; start = end + 1)
        out.push_back(id.substr(start, end - start));
    out.push_back(id.substr(start));
    return out;
}

// True only when the whole text is a number that fits an int. std::stoi throws on "x" or an
// overflow, and stops early on "12a"; that last case returns false with out already set to 12, so
// read out only after true.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        out = std::stoi(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}
}  // namespace

// Showing.

void ZombieMatchSelectionDialog::OnShowDialog() {
    DialogController::OnShowDialog();
    const ZombieMatchDataController::BaseData* table = LevelTable();
    currentLevelData = nullptr;
    // The first parameter, when given, is the id of the level to open with; an unknown id falls
    // through to the first level of the table.
    if (table && parameters && !parameters->empty()) {
        currentLevelData = ZombieMatchDataController::Instance()->GetLevelDataByLevelID(parameters->front());
        if (!currentLevelData)
            engine::Debug::LogWarning("ZombieMatchSelectionDialog: no level \"" + parameters->front() +
                                      "\" in the level table; the first level is selected");
    }
    // The list holds pointers, so its first entry can itself be null; the check after this covers
    // that as well as an empty or unloaded table.
    if (!currentLevelData && table && !table->ListLevelData.empty())
        currentLevelData = table->ListLevelData.front();
    if (!currentLevelData)
        engine::Debug::LogWarning("ZombieMatchSelectionDialog: the level table has no level");
    // A harder mode picked in an earlier showing does not carry over.
    currentDifficultMode = DifficultMode::Easy;
    Set();
}

void ZombieMatchSelectionDialog::Set() {
    // The buttons come first, because SetLevelDetail looks up the chosen level's button in the map
    // filled here.
    SetListSelectionButton();
    // The empty id means keep the level already in currentLevelData and just redraw it.
    SetLevelDetail("");
    Invoke("CheckTutorial", kTutorialDelay);
}

void ZombieMatchSelectionDialog::SetListSelectionButton() {
    // Emptied together with the grid, so that the map holds just the buttons of the list being
    // built.
    listZombieLevelSelectionButtons.clear();
    Extension::ClearAllChilds(assignObjects.levelSelectionButtonGrid.get());
    const ZombieMatchDataController::BaseData* table = LevelTable();
    if (!table || !assignObjects.levelSelectionButtonGrid) return;
    const engine::TemplatePtr templ = world().LoadTemplate("ZombieLevelSelectionButton");
    for (const auto& level : table->ListLevelData) {
        if (!level) continue;
        GameObject* go = Extension::AddChild(assignObjects.levelSelectionButtonGrid.get(), templ);
        auto* button = go ? go->GetComponent<ZombieLevelSelectionButton>() : nullptr;
        if (!button) continue;
        go->set_name(level->LevelID);
        // One under the other from the top of the list.
        if (auto* rect = go->GetComponent<ui::RectTransform>())
            rect->set_anchoredPosition(
                {0, kFirstLevelButtonY -
                        kLevelButtonStep * static_cast<float>(listZombieLevelSelectionButtons.size())});
        button->Set(level);
        // Added after the placing above, which takes the map's size as the row: with two entries
        // present, the third button sits two steps below the first. Skipped levels therefore leave
        // no gap, and the rows advance only if the level ids differ.
        listZombieLevelSelectionButtons[level->LevelID] = button;
    }
}

void ZombieMatchSelectionDialog::CheckTutorial() {
    // The level step is tied to the find-team tutorial, which OfferShop marks as done. Until then
    // the step is shown again whenever the dialog is set up.
    if (!Done(TutorialID::Tutorial_FindTeamInZombieMatch))
        TutorialController::Show(TutorialID::Tutorial_SelectZombieLevel);
}

// The detail of the level and its difficulties.

const ZombieMatchSelectionDialog::LevelData::DetailData* ZombieMatchSelectionDialog::PlayableDetail() const {
    // Decides whether the choice can be played at all: null without a level, without an entry for
    // the difficulty, or with an entry that has no waves. The player's level is not part of it;
    // SetLevelDetail compares that. The result points into currentLevelData.
    const auto index = static_cast<size_t>(currentDifficultMode);
    if (!currentLevelData || index >= currentLevelData->ListDetailData.size()) return nullptr;
    const LevelData::DetailData& detail = currentLevelData->ListDetailData[index];
    return detail.ListZombieWave.empty() ? nullptr : &detail;
}

void ZombieMatchSelectionDialog::SetLevelDetail(const std::string& levelID) {
    // An empty or unknown id leaves the present selection in place.
    if (!levelID.empty()) {
        if (auto level = ZombieMatchDataController::Instance()->GetLevelDataByLevelID(levelID))
            currentLevelData = level;
    }
    if (!currentLevelData) return;
    const LevelData& level = *currentLevelData;
    const auto index = static_cast<size_t>(currentDifficultMode);
    auto& d = assignObjects.levelDetail;
    if (d.levelName) d.levelName->set_text(LocalizationManager::GetTermTranslation(level.LevelID + "_Name"));
    if (d.currentDifficult) {
        d.currentDifficult->set_text(LocalizationManager::GetTermTranslation(
            std::string(ZombieMatchDataController::DifficultModeName(currentDifficultMode))));
        // The label borrows the colour of the matching button's title. The button list is separate
        // from the modes and may be shorter, hence the bound check.
        if (index < assignObjects.difficultModeButtons.size() &&
            assignObjects.difficultModeButtons[index].title)
            d.currentDifficult->set_color(assignObjects.difficultModeButtons[index].title->color());
    }
    if (d.levelBG) d.levelBG->set_sprite(ui::Sprite::Load(world(), level.LevelID + "_Feature"));
    const LevelData::DetailData* detail = PlayableDetail();
    if (detail) {
        if (d.maxTime) d.maxTime->set_text(Master::ConvertSecondsToMinutes(detail->LimitTime));
        SetRewardPreview(*detail);
    } else {
        engine::Debug::LogWarning(
            "ZombieMatchSelectionDialog: the level \"" + level.LevelID + "\" has no " +
            std::string(ZombieMatchDataController::DifficultModeName(currentDifficultMode)) +
            " difficulty with waves; it stays locked");
        // SetRewardPreview, which normally clears the grid, is not called on this path; without
        // this the rewards of the previous selection would stay on view.
        Extension::ClearAllChilds(d.rewardGrid.get());
    }
    auto selected = listZombieLevelSelectionButtons.find(level.LevelID);
    if (selected != listZombieLevelSelectionButtons.end() && selected->second) selected->second->Select();
    SetDifficultMode();

    const int characterLevel = CharacterDataController::Instance()->currentCharacterData.Level;
    // Locked for either of two reasons: nothing to play, or too low a character level. With
    // UnlockAtLevel 5, level 4 is locked and level 5 is open.
    const bool locked = !detail || characterLevel < detail->UnlockAtLevel;
    if (assignObjects.buttons) assignObjects.buttons->SetActive(!locked);
    if (assignObjects.unlockAtLevel) {
        // The notice is the parent object of the number's text. It is shown only when there is a
        // level to name, so a difficulty without waves is locked with no notice.
        if (engine::Transform* notice = assignObjects.unlockAtLevel->transform()->parent())
            notice->gameObject()->SetActive(locked && detail);
        if (detail) assignObjects.unlockAtLevel->set_text(std::to_string(detail->UnlockAtLevel));
    }
    if (detail && assignObjects.energyRequireForSOLO)
        assignObjects.energyRequireForSOLO->set_text(std::to_string(detail->EnergyRequireForSOLO));
    if (detail && assignObjects.energyRequireForTeam)
        assignObjects.energyRequireForTeam->set_text(std::to_string(detail->EnergyRequireForTeam));
}

void ZombieMatchSelectionDialog::SetRewardPreview(const LevelData::DetailData& detail) {
    std::string gunBox, secondWeaponBox;
    std::vector<std::string> gemstones;
    // One box of each kind is kept, a later one replacing an earlier one, while every gemstone
    // reward is collected.
    for (const auto& reward : detail.bonusRewardsWhenComplete.RandomPickRewards.ListRewardDetail) {
        if (reward.RewardID.find("SecondWeaponFragsBox") != std::string::npos)
            secondWeaponBox = reward.RewardID;
        else if (reward.RewardID.find("GunFragsBox") != std::string::npos)
            gunBox = reward.RewardID;
        if (reward.RewardID.find("Gemstone") != std::string::npos) gemstones.push_back(reward.RewardID);
    }
    GameObject* grid = assignObjects.levelDetail.rewardGrid.get();
    Extension::ClearAllChilds(grid);
    if (!grid) return;
    std::vector<std::string> frags;
    // A box is previewed by the frags listed for it, not by an icon of the box itself. Gun frags
    // come before those of the second weapon.
    if (!gunBox.empty()) frags = GunDataController::Instance()->GetListFragsInGunFragsBox(gunBox);
    if (!secondWeaponBox.empty())
        for (const std::string& id :
             SecondWeaponDataController::Instance()->GetListFragsInSecondWeaponFragsBox(secondWeaponBox))
            frags.push_back(id);
    const engine::TemplatePtr fragsIcon = world().LoadTemplate("FragsIcon");
    for (const std::string& id : frags)
        if (GameObject* go = Extension::AddChild(grid, fragsIcon))
            if (auto* icon = go->GetComponent<FragsIcon>()) icon->Set(id, false, 1, kFragsIconScale);
    const engine::TemplatePtr gemstoneIcon = world().LoadTemplate("GemstoneIcon");
    for (const std::string& id : gemstones) {
        const std::vector<std::string> pieces = Pieces(id);
        int low = 0, high = 0;
        // "Gemstone_A_1_3" splits into four pieces and is shown as "Gemstone_A" with the range 1
        // to 3. "Gemstone_A_1" has three pieces, so it is logged and skipped while the remaining
        // rewards still appear.
        if (pieces.size() != 4 || !ParseInt(pieces[2], low) || !ParseInt(pieces[3], high)) {
            engine::Debug::LogWarning("ZombieMatchSelectionDialog: the gemstone reward \"" + id +
                                      "\" is not Gemstone_<type>_<lowest>_<highest>; it is not previewed");
            continue;
        }
        if (GameObject* go = Extension::AddChild(grid, gemstoneIcon))
            if (auto* icon = go->GetComponent<GemstoneIcon>())
                icon->SetGemstoneLevelInRange(pieces[0] + "_" + pieces[1], low, high);
    }
}

void ZombieMatchSelectionDialog::SetDifficultMode() {
    const int characterLevel = CharacterDataController::Instance()->currentCharacterData.Level;
    for (size_t i = 0; i < assignObjects.difficultModeButtons.size(); ++i) {
        const auto& button = assignObjects.difficultModeButtons[i];
        // The same test as PlayableDetail, made for each button's difficulty instead of the
        // selected one.
        const bool exists = currentLevelData && i < currentLevelData->ListDetailData.size() &&
                            !currentLevelData->ListDetailData[i].ListZombieWave.empty();
        // The order matters: the entry's UnlockAtLevel is read only once exists has proved that
        // the level and the index are there.
        const bool locked = !exists || characterLevel < currentLevelData->ListDetailData[i].UnlockAtLevel;
        if (button.lockIcon) button.lockIcon->SetActive(locked);
    }
    EnableDifficultMode(static_cast<int>(currentDifficultMode));
}

void ZombieMatchSelectionDialog::EnableDifficultMode(int index) {
    // All marks go off before one goes on, so at most one is lit; an index without a button leaves
    // none lit.
    DisableAllDifficultMode();
    if (index >= 0 && static_cast<size_t>(index) < assignObjects.difficultModeButtons.size())
        if (const auto& icon = assignObjects.difficultModeButtons[static_cast<size_t>(index)].activeIcon)
            icon->SetActive(true);
}

void ZombieMatchSelectionDialog::DisableAllDifficultMode() {
    for (const auto& button : assignObjects.difficultModeButtons)
        if (button.activeIcon) button.activeIcon->SetActive(false);
}

void ZombieMatchSelectionDialog::DifficultModeSelected(int index) {
    // The index is the enumerator's value, and the cast checks nothing. Later code compares it
    // with the list sizes, so a value out of range shows up as a difficulty that cannot be played.
    // A locked difficulty can be selected too; its details are shown with the start buttons
    // hidden.
    currentDifficultMode = static_cast<DifficultMode>(index);
    SetLevelDetail("");
}

// Starting.

void ZombieMatchSelectionDialog::OfferShop(int energyNeeded, std::function<void()> go) {
    // Energy is compared here, not deducted, and having exactly the needed amount is enough. When
    // it falls short, go is dropped, so the player has to press the start button again after
    // buying.
    if (EnergyDataController::Instance()->dataOnServer.CurrentEnegies < energyNeeded) {
        DialogController::Show("BuyEnergyDialog", std::nullopt, nullptr, true, 1, false);
        return;
    }
    GameObject* shopObject =
        DialogController::Show("ShopDialog", std::vector<std::string>{ShopDialog::BuffItems});
    // go is moved into the shop's go button and runs only when that is pressed; closing the shop
    // otherwise starts nothing from here. The shop is held through a Ref and tested, as the press
    // comes later than this call.
    if (auto* shop = shopObject ? shopObject->GetComponent<ShopDialog>() : nullptr)
        shop->ShowGoButton(true, [shop = engine::Ref<ShopDialog>(shop), go = std::move(go)] {
            if (shop) shop->CloseImmediately();
            // The tutorial on screen and the one recorded differ: pressing go during
            // Tutorial_GoToMatch marks Tutorial_FindTeamInZombieMatch as done, which is the one
            // CheckTutorial asks about. It is recorded before go, which may load another scene.
            if (*TutorialController::currentTutorialID == TutorialID::Tutorial_GoToMatch) {
                TutorialController::HideCurrentTutorial(true, false);
                TutorialController::DoneTutorial(TutorialID::Tutorial_FindTeamInZombieMatch);
            }
            go();
        });
}

void ZombieMatchSelectionDialog::GoToSolo() {
    const LevelData::DetailData* detail = PlayableDetail();
    if (!detail) return;
    // The 1 is the player limit of a solo match. The callback is bound to this dialog through
    // WhileAlive because it runs later, from the shop's button.
    OfferShop(detail->EnergyRequireForSOLO,
              engine::WhileAlive(this, [](ZombieMatchSelectionDialog* self) { self->StartMatch(1); }));
}

void ZombieMatchSelectionDialog::GoToFindTeam() {
    // Only hidden here; marking it as done is left to OfferShop's go button.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_FindTeamInZombieMatch)
        TutorialController::HideCurrentTutorial(false, false);
    const LevelData::DetailData* detail = PlayableDetail();
    if (!detail) return;
    OfferShop(detail->EnergyRequireForTeam, engine::WhileAlive(this, [](ZombieMatchSelectionDialog* self) {
                  // Drops a call still pending from an earlier start, so that a single FoundTeam
                  // is waiting.
                  self->CancelInvoke("FoundTeam");
                  self->isFindingTeam = true;
                  DialogController::ShowLoadingAlertDialog(
                      kFindingTeam, true, engine::WhileAlive(self, [](ZombieMatchSelectionDialog* dialog) {
                          // Withdraws both the timer and the flag, so that FoundTeam can no longer
                          // start the match once this callback has run.
                          dialog->CancelInvoke("FoundTeam");
                          dialog->isFindingTeam = false;
                      }));
                  // No players are looked for: the search is just this wait. The upper bound of
                  // Range is exclusive, hence the + 1; bounds of 3 and 6 would give 3, 4, 5 or 6
                  // whole seconds.
                  const int seconds =
                      self->world().random().Range(kFindTeamLowSeconds, kFindTeamHighSeconds + 1);
                  self->Invoke("FoundTeam", static_cast<float>(seconds));
              }));
}

void ZombieMatchSelectionDialog::FoundTeam() {
    // A second guard besides CancelInvoke: a call arriving after the flag was cleared does
    // nothing.
    if (!isFindingTeam) return;
    const ZombieMatchDataController::BaseData* table = LevelTable();
    // The fallback of 5 equals the default of MaxPlayersInTeam in the table's record.
    StartMatch(table ? table->MaxPlayersInTeam : 5);
}

void ZombieMatchSelectionDialog::StartMatch(int maxPlayers) {
    // The choice is read now, not when the start button was pressed, and FoundTeam comes here
    // without asking PlayableDetail again.
    if (!currentLevelData) return;
    *ZombieMatchController::levelID = currentLevelData->LevelID;
    *ZombieMatchController::difficultMode = currentDifficultMode;
    *ZombieMatchController::maxPlayer = maxPlayers;
    *Master::currentGameMode = Master::GameMode::Zombie;
    // The values above have to be set before this call, since they carry the choice into the
    // level's scene. MapID names that scene; the translated level name, the difficulty and the
    // "_Feature" picture match what the dialog showed.
    LoadScene::Load(currentLevelData->MapID,
                    LocalizationManager::GetTermTranslation(currentLevelData->LevelID + "_Name"),
                    LocalizationManager::GetTermTranslation(
                        std::string(ZombieMatchDataController::DifficultModeName(currentDifficultMode))),
                    currentLevelData->LevelID + "_Feature", nullptr, kLoadBonusSeconds, true);
}
