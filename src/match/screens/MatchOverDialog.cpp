/*
 * Fills the results screen, then runs its double-rewards offer and its exits. Set comes before
 * Show: it decides the verdict first, because the quest and achievement steps depend on it, and
 * reveals the content that Awake hid. Whether the battle has a played level selects the reward
 * table, the row template and the column layout. The offer takes one answer, a watched video or
 * Continue; either sets isX2OfferClosed and leads to StartIncreaseEXP. The exits leave the
 * realtime service before they load a scene or open a dialog.
 */
#include "match/screens/MatchOverDialog.h"

#include "arsenal/CharacterControllerInMenu.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "core/services/AdsController.h"
#include "core/services/FacebookController.h"
#include "core/ui/DialogController.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/ResultsRow.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "progression/AchievementDataController.h"
#include "progression/CurrencyController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"

using engine::GameObject;

namespace {

// Every way out leaves the realtime service and its offline mode first.
void LeaveRealtime() {
    realtime::Client* client = RealtimeNetworkManager::Client();
    if (!client) return;
    if (client->connected()) client->Disconnect();
    // Cleared even when the client was not connected, since offline mode can be on without a
    // connection.
    client->set_offlineMode(false);
}

}  // namespace

// The content stays hidden until Set has results to put in it.
void MatchOverDialog::Awake() {
    if (GameObject* main = Extension::GetChildByName(gameObject(), "Main", true)) main->SetActive(false);
}

// Empty both without a battle and for a battle that was not on a level, so callers need only one
// test.
std::optional<Battle::PlayedLevel> MatchOverDialog::PlayedLevel() {
    Battle* battle = Battle::Current();
    return battle ? battle->Level() : std::nullopt;
}

bool MatchOverDialog::InZombieMatch() {
    return PlayedLevel().has_value();
}

// Returns a reference into the shared reward tables, not a copy: a change made through them would
// reach every later match.
const RewardDataController::RewardBaseDataInMatch& MatchOverDialog::ModeReward() {
    const auto& tables = RewardDataController::Instance()->baseData;
    return InZombieMatch() ? tables.rewardInZombieMatch : tables.rewardInMatch;
}

// Does nothing when the dialog has no Animator, so a screen without animations still works.
void MatchOverDialog::Play(const std::string& state, int layer) {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(state, layer);
}

// Filling and payment.

void MatchOverDialog::Set() {
    CheckVictory();
    CharacterDataController* character = CharacterDataController::Instance();
    // Taken before SetRewards pays, so that the level from before this match's EXP stays known.
    levelBefore = character->dataOnServer.Level;
    if (GameObject* main = Extension::GetChildByName(gameObject(), "Main", true)) main->SetActive(true);
    WriteRoomMatchOver();
    if (assignObjects.playerName) assignObjects.playerName->set_text(character->currentCharacterData.Name);
    SetListPlayers();
    SetBonus();
    SetRewards();
    // The menu character is refreshed only after the rewards are in, and only if the scene has
    // one.
    if (auto* menuCharacter = world().FindObjectOfType<CharacterControllerInMenu>(true))
        menuCharacter->SetCharacter();
    if (isVictory) {
        DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
            DailyQuestDataController::IDName(
                DailyQuestDataController::DailyQuestID::DailyQuest_VictoryInMatch),
            1);
        AchievementDataController::Instance()->IncreaseProgressAchievement(
            AchievementDataController::IDName(
                AchievementDataController::AchievementID::Achievement_VictoryInMatch),
            1);
    }
    ItemDataController::Instance()->ResetItem();
}

// Marks the room as finished for the other clients. Only the master client of an online room
// writes, so the properties are set once and not by every player; offline or outside a room
// nothing is sent.
void MatchOverDialog::WriteRoomMatchOver() {
    realtime::Client* client = RealtimeNetworkManager::Client();
    if (!client || client->offlineMode() || !client->inRoom() || !client->isMasterClient()) return;
    using Attr = RoomManager::RoomAttributes;
    client->SetRoomProperties({
        {RoomManager::AttributeName(Attr::MapID), *MatchController::currentMapID},
        {RoomManager::AttributeName(Attr::GameMode),
         std::to_string(static_cast<int>(*MatchController::currentGameMode))},
        {RoomManager::AttributeName(Attr::Status), RoomManager::RoomStatus::MatchOver},
    });
}

void MatchOverDialog::CheckVictory() {
    isVictory = false;
    MatchController* match = MatchController::Instance();
    Battle* battle = Battle::Current();
    // This tests whether a verdict exists, not whether it is a win: a verdict of false still
    // enters the branch and counts as lost. Only a battle without a verdict, or no battle at all,
    // falls through to the rules of the game mode.
    if (std::optional<bool> verdict = battle ? battle->Victory() : std::nullopt) {
        isVictory = *verdict;
        const CharacterControllerInMatch* own = battle->OwnFighter();
        myRank = own ? battle->PlaceOf(own->data->ID) : 0;
    } else if (match) {
        switch (*MatchController::currentGameMode) {
            case MatchController::GameMode::FreeKilling: {
                CharacterControllerInMatch* own = match->characterController.get();
                // In this mode one kill is enough for victory, whatever the place. The rank is
                // asked for with the rank condition on, so it can be lower than the plain place in
                // the list, or 0.
                if (own && PlayerRowLook::KillsOf(*own->data) > 0) {
                    isVictory = true;
                    myRank = match->GetPlayerRank(own->data->ID, true);
                }
                break;
            }
            case MatchController::GameMode::TeamDeathmatch:
                // A draw counts as lost: 10 to 10 shows the defeat title, 11 to 10 the victory
                // title.
                isVictory = match->totalKillsLeft > match->totalKillsRight;
                break;
            default:
                break;
        }
    } else {
        engine::Debug::LogWarning("MatchOverDialog: no battle in the scene; the match counts as lost");
    }
    if (assignObjects.victoryTitleRoot) assignObjects.victoryTitleRoot->SetActive(isVictory);
    if (assignObjects.loseTitleRoot) assignObjects.loseTitleRoot->SetActive(!isVictory);
}

// The players.

void MatchOverDialog::SetListPlayers() {
    // Both columns are emptied first, so filling the screen again does not add a second set of
    // rows.
    Extension::ClearAllChilds(assignObjects.listPlayerLeftRoot.get());
    Extension::ClearAllChilds(assignObjects.listPlayerRightRoot.get());
    if (InZombieMatch()) return AddLevelRows();
    AddPvPRows();
    TopUpWithEmptyRows(assignObjects.listPlayerLeftRoot.get());
    TopUpWithEmptyRows(assignObjects.listPlayerRightRoot.get());
}

void MatchOverDialog::AddPvPRows() {
    MatchController* match = MatchController::Instance();
    if (!match) return;
    const Record& own = *CharacterDataController::Instance()->currentCharacterDataInMatch;
    const CharacterControllerInMatch* ownFighter = match->characterController.get();
    // The own fighter is recognised by its pointer, so it is tested before the team; otherwise it
    // would come out as its own teammate.
    auto roleOf = [&](const CharacterControllerInMatch* fighter) {
        if (fighter == ownFighter) return PlayerRole::Me;
        return fighter->data->Team == own.Team ? PlayerRole::Teammate : PlayerRole::Enemy;
    };
    GameObject* left = assignObjects.listPlayerLeftRoot.get();
    GameObject* right = assignObjects.listPlayerRightRoot.get();
    switch (*MatchController::currentGameMode) {
        case MatchController::GameMode::FreeKilling: {
            if (match->ListPlayer.empty()) return;
            // Rows alternate between the columns, and the starting side is chosen so that the
            // player's own row lands on the left. At place 2 the first row goes right and the
            // second left; at place 3 the rows go left, right, left.
            bool onLeft = match->GetPlayerRank(own.ID, false) % 2 == 1;
            for (const auto& fighter : match->ListPlayer) {
                if (!fighter) continue;
                AddRow(onLeft ? left : right, *fighter->data, roleOf(fighter.get()));
                onLeft = !onLeft;
            }
            break;
        }
        case MatchController::GameMode::TeamDeathmatch: {
            // Only teams 1 and 2 are expected here: an own team of 2, or any other number, makes
            // team 1 the opponent.
            const int otherTeam = own.Team == 1 ? 2 : 1;
            for (CharacterControllerInMatch* fighter : match->GetListPlayerByTeam(own.Team))
                AddRow(left, *fighter->data, roleOf(fighter));
            for (CharacterControllerInMatch* fighter : match->GetListPlayerByTeam(otherTeam))
                AddRow(right, *fighter->data, roleOf(fighter));
            break;
        }
        default:
            break;
    }
}

void MatchOverDialog::AddLevelRows() {
    Battle* battle = Battle::Current();
    GameObject* column = assignObjects.listPlayerLeftRoot.get();
    const engine::TemplatePtr& templ = assignObjects.listPlayerItemInZombieMatch;
    if (!battle || !column || !templ) {
        engine::Debug::LogWarning(
            "MatchOverDialog: the level's row template or its column is missing; no rows");
        return;
    }
    const CharacterControllerInMatch* own = battle->OwnFighter();
    // The rows ask the battle for the places, which re-sorts its fighters: they walk a copy.
    const std::vector<CharacterControllerInMatch*> fighters = battle->Fighters();
    // Counts the rows actually filled and doubles as the place given to each row. A fighter whose
    // row could not be built takes no number, so the places on screen have no gaps.
    int rows = 0;
    for (const CharacterControllerInMatch* fighter : fighters) {
        GameObject* go = Extension::AddChild(column, templ);
        auto* row = go ? go->GetComponent<ResultsRow>() : nullptr;
        if (!row) continue;
        row->Set(*fighter->data, fighter == own ? PlayerRole::Me : PlayerRole::Teammate, ++rows);
    }
    // Three fighters get rows 1 to 3 and two empty rows follow. More than five fighters all keep
    // their rows, since nothing is cut. The counter rises even if a row cannot be built, so the
    // loop ends.
    for (; rows < kZombieRows; ++rows)
        if (GameObject* go = Extension::AddChild(column, templ))
            if (auto* row = go->GetComponent<ResultsRow>()) row->SetNoPlayer();
}

// A missing column, template or row component costs only this one row: the warning names the
// player and the caller goes on with the next.
void MatchOverDialog::AddRow(GameObject* column, const Record& record, PlayerRole role) {
    GameObject* row = column && assignObjects.listPlayerItem
                          ? Extension::AddChild(column, assignObjects.listPlayerItem)
                          : nullptr;
    auto* item = row ? row->GetComponent<ListPlayerInMatchOverItem>() : nullptr;
    if (!item) {
        engine::Debug::LogWarning("MatchOverDialog: the row template or its column is missing; no row for " +
                                  record.ID);
        return;
    }
    item->Set(record, role);
    engine::Debug::Log(record.Name + "|" + std::to_string(PlayerRowLook::KillsOf(record)));
}

void MatchOverDialog::TopUpWithEmptyRows(GameObject* column) {
    if (!column || !assignObjects.listPlayerItem) return;
    // Each column holds half of the match's players: with MaxPlayers at 10 that is 5 rows, so a
    // column with 3 players gets 2 empty ones.
    const int half = MatchDataController::Instance()->baseData.MaxPlayers / 2;
    int rows = 0;
    for (engine::Transform* child : column->transform()->children())
        if (!child->gameObject()->IsPendingDestroy()) ++rows;
    for (; rows < half; ++rows)
        if (GameObject* row = Extension::AddChild(column, assignObjects.listPlayerItem))
            if (auto* item = row->GetComponent<ListPlayerInMatchOverItem>()) item->SetNoPlayer();
}

// Showing and the double rewards.

void MatchOverDialog::Show() {
    Play("ShowMatchOverDialog", 0);
    // The offer appears 3.5 seconds after the screen starts to play in, on an animator layer of
    // its own, so its states do not replace the screen's state on layer 0.
    Extension::WaitAndDo(kX2OfferAfterShow,
                         engine::WhileAlive(this,
                                            [](MatchOverDialog* self) {
                                                AudioController::Instance()->PlaySound("snd_showHide", -1,
                                                                                       true);
                                                self->Play("ShowX2RewardsButtonMatchOver", kX2Layer);
                                            }),
                         this);
}

void MatchOverDialog::x2RewardsButtonOnClick() {
    // The tap itself does not close the offer; only the video's success does. A failed video
    // therefore leaves the button usable for another try.
    if (isX2OfferClosed) {
        engine::Debug::Log("MatchOverDialog: the double-rewards offer is closed; the tap is ignored");
        return;
    }
    AdsController::Instance()->ShowRewardedVideo(
        engine::WhileAlive(this, [](MatchOverDialog* self) { self->X2RewardsEarned(); }),
        engine::WhileAlive(this, [](MatchOverDialog* self) { self->X2RewardsFailed(); }));
}

// A second watched video (a tap while the offer closes) would pay everything a third time: the offer is
// answered once.
void MatchOverDialog::X2RewardsEarned() {
    if (isX2OfferClosed) {
        engine::Debug::LogWarning(
            "MatchOverDialog: the rewards were doubled already; this video pays nothing more");
        return;
    }
    // Set before anything is paid, so a further success callback stops at the test above and a tap
    // on Continue no longer starts the bar.
    isX2OfferClosed = true;
    Play("CloseX2RewardsButtonMatchOver", kX2Layer);
    RewardDataController::CurrentRewardInMatch& reward =
        RewardDataController::Instance()->currentRewardInMatch;
    CurrencyController* currency = CurrencyController::Instance();
    // Set has already paid these amounts once, so adding them once more doubles them. This has to
    // happen before the fields are doubled below: with 120 gold earned, 120 more is paid and 240
    // is shown, while doubling first would pay 240 more.
    currency->set_Gold(currency->Gold() + static_cast<int>(reward.GoldEarned));
    currency->set_Gem(currency->Gem() + gemEarn);
    CharacterDataController* character = CharacterDataController::Instance();
    const std::vector<int> gained =
        character->GotEXP(static_cast<int>(reward.EXPEarned), character->currentCharacterData.Level, false);
    // The first number is added, because levels from this payment come on top of those from the
    // first. The second replaces remainingEXP, because it already describes the state after both
    // payments.
    newLevel += gained[0];
    remainingEXP = gained[1];

    // The shared reward record is doubled too, so later readers of it see the total and not the
    // first payment.
    reward.EXPEarned *= 2;
    reward.GoldEarned *= 2;
    gemEarn *= 2;
    if (assignObjects.expEarn)
        assignObjects.expEarn->set_text(std::to_string(static_cast<int>(reward.EXPEarned)));
    if (assignObjects.goldEarn)
        assignObjects.goldEarn->set_text(std::to_string(static_cast<int>(reward.GoldEarned)));
    if (assignObjects.gemEarn) assignObjects.gemEarn->set_text(std::to_string(gemEarn));

    AudioController::Instance()->PlaySound("snd_getReward_3", -1, true);
    PlayRewardEffects();
    // The short wait lets the reward effects be seen before the level bar begins to move.
    Extension::WaitAndDo(
        kBarAfterX2, engine::WhileAlive(this, [](MatchOverDialog* self) { self->StartIncreaseEXP(); }), this);
}

void MatchOverDialog::PlayRewardEffects() {
    const auto& reward = RewardDataController::Instance()->currentRewardInMatch;
    const auto& effects = assignObjects.rewardEffects;
    auto replay = [](engine::ParticleSystem* effect, bool earned) {
        if (!effect || !earned) return;
        // Rewinds the effect to its start before playing, so one that has run before shows in full
        // again.
        effect->Simulate(0, true, true);
        effect->Play();
    };
    replay(effects.gold.get(), reward.GoldEarned > 0);
    replay(effects.gem.get(), gemEarn > 0);
    replay(effects.exp.get(), reward.EXPEarned > 0);
}

void MatchOverDialog::X2RewardsFailed() {
    // Once the offer has been answered, a late failure stays silent; offering another try would
    // make no sense then.
    if (isX2OfferClosed) return;
    DialogController::ShowConfirmAlertDialog("Watch video failed!", "Watch video failed, please try again!",
                                             true, false, nullptr, nullptr, "Yes", "No");
}

// Declines the doubling. The flag makes a second tap harmless: without it the bar would be started
// again while it is filling.
void MatchOverDialog::ContinueButtonOnClick() {
    if (isX2OfferClosed) return;
    isX2OfferClosed = true;
    Play("CloseX2RewardsButtonMatchOver", kX2Layer);
    StartIncreaseEXP();
}

// The ways out.

void MatchOverDialog::MenuButtonOnClick() {
    LeaveRealtime();
    LoadScene::Load("Menu", "", "", "", nullptr, kLoadBonusSeconds, true);
}

// Opens the battle dialog over this scene instead of loading another one, so only the realtime
// state has to be left here.
void MatchOverDialog::QuickMatchButtonOnClick() {
    LeaveRealtime();
    DialogController::Show("GoToBattleDialog");
}

void MatchOverDialog::Replay() {
    LeaveRealtime();
    const std::optional<Battle::PlayedLevel> level = PlayedLevel();
    if (!level) {
        engine::Debug::LogWarning("MatchOverDialog: no level was played; there is no level to replay");
        return;
    }
    // The selection's energy test again, so that a replay never takes the energy below 0.
    if (EnergyDataController::Instance()->dataOnServer.CurrentEnegies < level->energy) {
        DialogController::Show("BuyEnergyDialog", std::nullopt, nullptr, true, 1, false);
        return;
    }
    // A solo match (team size below 2) replays at once, a team match after a team search.
    if (level->teamSize < 2)
        doReplay();
    else
        GoToFindTeam();
}

void MatchOverDialog::GoToFindTeam() {
    // Drops a search still pending from an earlier tap, so that two timers cannot both start a
    // replay.
    CancelInvoke("FoundTeam");
    isFindingTeam = true;
    // The callback undoes both halves of the search, the timer and the flag, so a cancelled search
    // does not load the level.
    DialogController::ShowLoadingAlertDialog("Finding Team...", true,
                                             engine::WhileAlive(this, [](MatchOverDialog* self) {
                                                 self->CancelInvoke("FoundTeam");
                                                 self->isFindingTeam = false;
                                             }));
    // The upper end of an integer range is exclusive, hence the + 1: the wait is a whole number
    // from 3 to 9 seconds. No players are looked for; the wait itself is the search.
    const int seconds = world().random().Range(kFindTeamLowSeconds, kFindTeamHighSeconds + 1);
    Invoke("FoundTeam", static_cast<float>(seconds));
}

void MatchOverDialog::FoundTeam() {
    // The flag is tested again when the timer fires, so a search cancelled in the meantime ends
    // here.
    if (isFindingTeam) doReplay();
}

void MatchOverDialog::doReplay() {
    // The level, the difficulty and the team size of the match just played stay chosen.
    if (const std::optional<Battle::PlayedLevel> level = PlayedLevel())
        ReplayLevel(*level);
    else
        engine::Debug::LogWarning("MatchOverDialog: no level was played; there is no level to replay");
}

// Needs no dialog, only the level's own data. The fourth argument is the level's id with a suffix:
// an id of "L3" gives "L3_Feature".
void MatchOverDialog::ReplayLevel(const Battle::PlayedLevel& level) {
    LoadScene::Load(level.mapID, level.levelName, level.difficultyName, level.levelID + "_Feature", nullptr,
                    kLoadBonusSeconds, true);
}

// Unlike the exits above, sharing leaves the realtime connection and the scene as they are.
void MatchOverDialog::ShareFacebook() {
    FacebookController::Instance()->FeedShare(nullptr, nullptr);
}
