// The running match: the clock, bots during play, item spawns, focus and the master hand-over, leavers, the
// match over and the match's remote calls.
#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/ItemShowInMatchController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "match/controller/MatchCalls.h"
#include "match/controller/MatchController.h"
#include "match/realtime/RealtimeConventions.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "match/screens/CardBonus.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/UIMatchController.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/View.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"
#include "progression/RankingDataController.h"
#include "progression/StatsDataController.h"

namespace {
const std::string& OwnID() {
    return CharacterDataController::Instance()->currentCharacterDataInMatch->ID;
}

// Null stands for an empty list or a first argument of another type; the callers then warn and
// drop the call.
const int32_t* IntArg(const realtime::Args& args) {
    return args.empty() ? nullptr : args[0].Get<int32_t>();
}
}  // namespace

// The match's remote calls on its view.

void MatchController::ListenToCalls() {
    auto warn = [](const std::string& call, const realtime::CallInfo& info) {
        engine::Debug::LogWarning("MatchController: \"" + call + "\" from player " +
                                  std::to_string(info.sender) + " carries the wrong arguments; ignored");
    };
    engine::Ref<MatchController> self(this);
    realtimeView->OnCall("PlayerJoinedMatch",
                         [self, warn](const realtime::Args& args, const realtime::CallInfo& info) {
                             const std::string* id = args.empty() ? nullptr : args[0].Get<std::string>();
                             if (!id) return warn("PlayerJoinedMatch", info);
                             if (self) self->PlayerJoinedMatch(*id);
                         });
    realtimeView->OnCall("GetRemainingTime",
                         [self, warn](const realtime::Args& args, const realtime::CallInfo& info) {
                             const int32_t* time = IntArg(args);
                             if (!time) return warn("GetRemainingTime", info);
                             if (self) self->GetRemainingTime(*time);
                         });
    realtimeView->OnCall("SendCurrentRemainingTime",
                         [self, warn](const realtime::Args& args, const realtime::CallInfo& info) {
                             const int32_t* time = IntArg(args);
                             if (!time) return warn("SendCurrentRemainingTime", info);
                             if (self) self->SendCurrentRemainingTime(*time);
                         });
    realtimeView->OnCall(
        "SpawnItem", [self, warn](const realtime::Args& args, const realtime::CallInfo& info) {
            const std::string* id = args.size() == 2 ? args[0].Get<std::string>() : nullptr;
            const engine::Vector3* at = args.size() == 2 ? args[1].Get<engine::Vector3>() : nullptr;
            if (!id || !at) return warn("SpawnItem", info);
            if (self) self->SpawnItem(*id, *at);
        });
    // Carries no arguments, so there is nothing to check; MatchOver itself drops a second arrival.
    realtimeView->OnCall("MatchOver", [self](const realtime::Args&, const realtime::CallInfo&) {
        if (self) self->MatchOver();
    });
}

// The clock.

namespace {
void ShowClock() {
    if (UIMatchController* screen = UIMatchController::Find()) screen->SetTimeRemaining();
}

// Looked up afresh at each use, so no pointer to the dialog is kept while the match-over alert is
// showing.
PickRandomBonusRewardDialog* CardBonus() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<PickRandomBonusRewardDialog>(true) : nullptr;
}
}  // namespace

// Connected devices that are not master leave the count to the master and follow its
// GetRemainingTime calls. Their repeat keeps running, so after a hand-over the new master counts
// on from the last value it received. At 1 the tick reaches 0 and ends the match, and the 0 still
// goes out to the others.
void MatchController::SetRemainingTime() {
    if (IsConnected() && !IsMaster()) return;
    --remainingTimeOfThisMatch;
    ShowClock();
    if (remainingTimeOfThisMatch <= 0) MatchOver();
    if (IsOnlineMaster()) SendToOthers("GetRemainingTime", {realtime::Value(remainingTimeOfThisMatch)});
}

void MatchController::GetRemainingTime(int32_t time) {
    remainingTimeOfThisMatch = time;
    ShowClock();
}

// Runs on the receiving device in spite of its name. It only stores the time; the clock on the
// screen changes with the master's next GetRemainingTime.
void MatchController::SendCurrentRemainingTime(int32_t newNemainingTime) {
    remainingTimeOfThisMatch = newNemainingTime;
}

// Bots during play: the checks run on the device that was master when its spawn points were ready.

void MatchController::CheckAndCreateAI() {
    const float wait = static_cast<float>(world().random().Range(kBotCheckLowSeconds, kBotCheckHighSeconds));
    Extension::WaitAndDo(
        wait,
        [this] {
            const MatchDataController::BaseData& table = MatchDataController::Instance()->baseData;
            if (table.AllowInitAIDruringMatch) {
                if (*status == Status::Over) return;
                // The size is that of the last roster refresh. With MaxPlayers 8, 7 listed
                // fighters let one bot in and 8 none.
                if (static_cast<int>(ListPlayer.size()) < table.MaxPlayers) CreateAIPlayer(true);
            }
            CheckAndCreateAI();
        },
        this);
}

// Item spawns: every device keeps the chain, whichever is master at a spawn time places the item.

void MatchController::StartSpawnItem(float time) {
    Extension::WaitAndDo(
        time,
        [this] {
            if (*status == Status::Over) return;
            if (IsMaster()) {
                const auto& items = ItemDataController::Instance()->baseData.listItem;
                // Both lists must hold something before an index is drawn. An empty one skips this
                // item only; the chain goes on below.
                if (items.empty() || listSpawnPoint.empty()) {
                    engine::Debug::LogWarning(
                        "MatchController: no item in the item table or no spawn point; "
                        "this item spawn is skipped");
                } else {
                    const std::string itemID =
                        items[static_cast<size_t>(world().random().Range(0, static_cast<int>(items.size())))]
                            ->ID;
                    // The item and the place are drawn once, on the master, and sent to the
                    // others, so that the devices do not each draw a different pickup.
                    const engine::Vector3 at = RandomSpawnPoint();
                    SpawnItem(itemID, at);
                    if (IsOnlineMaster())
                        SendToOthers("SpawnItem", {realtime::Value(itemID), realtime::Value(at)});
                }
            }
            const std::vector<int>& spawnTime = MatchDataController::Instance()->baseData.ItemSpawnTime;
            // 10 and 20 give a wait of 10 to 19 seconds; 15 and 15, or 15 alone, give 15; no
            // number gives 0.
            const int next = spawnTime.size() < 2 || spawnTime[1] <= spawnTime[0]
                                 ? (spawnTime.empty() ? 0 : spawnTime[0])
                                 : world().random().Range(spawnTime[0], spawnTime[1]);
            StartSpawnItem(static_cast<float>(next));
        },
        this);
}

void MatchController::SpawnItem(const std::string& itemID, engine::Vector3 position) {
    if (MatchCalls::Get().spawnItem)
        MatchCalls::Get().spawnItem(itemID, position);
    else
        ItemShowInMatchController::SpawnItem(itemID, position);
}

// Focus and the master hand-over.

void MatchController::SetPlayerStatus(const std::string& playerStatus) {
    // Callers must have checked that there is a client and a room. The ID goes out with the
    // status, because OnRealtimePlayerDisconnected reads it from the leaver's properties.
    realtime::Client* client = Client();
    client->SetPlayerProperties(client->localActor(), {{RealtimeConventions::PlayerIDKey, OwnID()},
                                                       {RealtimeConventions::PlayerStatusKey, playerStatus}});
}

void MatchController::CheckFocusGame(bool isFocus) {
    if (!IsConnected()) return;
    realtime::Client* client = Client();
    if (isFocus) {
        if (client->inRoom()) SetPlayerStatus(RealtimeConventions::PlayerPlaying);
        return;
    }
    canSetToOtherPlayerWhenLostForcus = false;
    timeBeforeLostFocus = engine::DateTime::FromTimePoint(world().UtcNow());
    if (characterController) characterController->status.IsActive = false;
    if (!client->inRoom()) return;
    SetPlayerStatus(RealtimeConventions::PlayerLostFocus);
    // Devices that are not master do not count the clock themselves, so a master in the background
    // could hold it up for all. Only a player marked as playing is offered the role; one without a
    // status, or who has lost focus too, is passed over.
    if (!client->isMasterClient()) return;
    for (const realtime::Player& other : client->otherPlayers()) {
        auto playerStatus = other.properties.find(RealtimeConventions::PlayerStatusKey);
        if (playerStatus == other.properties.end() ||
            playerStatus->second != RealtimeConventions::PlayerPlaying)
            continue;
        engine::Debug::Log("SetMasterClient: " + std::to_string(other.actorNumber));
        client->SetMasterClient(other.actorNumber);
        canSetToOtherPlayerWhenLostForcus = true;
    }
}

// Leavers. The service takes the leaver's networked fighters and bots away on every device; the roster
// follows them even for a leaver without "PlayerID" (one who joined by match id), who gets no feed line.

void MatchController::OnRealtimePlayerDisconnected(const realtime::Player& otherPlayer) {
    if (*status == Status::Over) return;
    std::string props;
    for (const auto& [key, value] : otherPlayer.properties)
        props += (props.empty() ? "" : ",") + key + "=" + value;
    engine::Debug::Log("Player Left: {" + props + "}");
    auto id = otherPlayer.properties.find(RealtimeConventions::PlayerIDKey);
    if (id == otherPlayer.properties.end()) {
        Extension::WaitAndDo(
            kLeftRefreshSeconds, [this] { PlayerLeftMatch(); }, this);
        return;
    }
    const std::string characterID = id->second;
    // Looked up before the refresh below, which may already drop the leaver's fighter. An ID that
    // belongs to a bot ends here, without a feed line or a refresh.
    CharacterControllerInMatch* fighter = GetPlayerById(characterID);
    if (fighter && fighter->gameObject()->GetComponent<CharacterAIController>()) return;
    GetListPlayer();
    MatchCalls::AddFeedEvent(MatchEventsLog::EventType::PlayerLeftMatch, {characterID});
    // The fighter's object may still be in the scene at this moment, so the roster and the screen
    // are brought up to date half a second later.
    Extension::WaitAndDo(
        kLeftRefreshSeconds, [this] { PlayerLeftMatch(); }, this);
}

void MatchController::PlayerLeftMatch() {
    // The match may have ended during that half second; the final roster is then left as it is.
    if (*status == Status::Over) return;
    engine::Debug::Log("Player Left Match!");
    GetListPlayer();
    if (UIMatchController* screen = UIMatchController::Find()) {
        screen->FirstSetListPlayers();
        screen->SetMiniMap();
    }
}

// The roster is not refreshed here, so ListPlayer is rebuilt only at the next GetListPlayer. An
// unknown ID only writes the log line.
void MatchController::DestroyPlayer(const std::string& id) {
    engine::Debug::Log("Destroy Player: " + id);
    if (CharacterControllerInMatch* fighter = GetPlayerById(id))
        RealtimeNetworkManager::DestroyGO(fighter->gameObject(), 0);
}

// The match over, once on each device: a second "MatchOver" (a master's end after a hand-over, or the
// call arriving after this device ended by its own clock) would report and pay the match twice.

void MatchController::ReportMatch(int kills) {
    StatsDataController* stats = StatsDataController::Instance();
    stats->GetStatisticsOnServer([kills] {
        StatsDataController* s = StatsDataController::Instance();
        s->dataOnServer.TotalKills += kills;
        s->SaveDataOnServer(
            [] {
                RankingDataController::Instance()->GetMyRanking(
                    RankingDataController::RankingType::TotalKills, nullptr, nullptr);
            },
            nullptr);
    });
    DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
        DailyQuestDataController::IDName(DailyQuestDataController::DailyQuestID::DailyQuest_KillEnemy),
        kills);
    AchievementDataController::Instance()->IncreaseProgressAchievement(
        AchievementDataController::IDName(AchievementDataController::AchievementID::Achievement_KillEnemy),
        kills);
}

// Setting the status to Over is what stops the rest: the item chain ends, joins and leavers are
// ignored, and a second call returns at once. Own kills are reported first, from the own fighter's
// statistics.
void MatchController::MatchOver() {
    if (*status == Status::Over) {
        engine::Debug::Log("Match Over again: this device has ended the match already; ignored");
        return;
    }
    engine::Debug::Log("Match Over!!");
    UIMatchController* screen = UIMatchController::Find();
    if (screen && screen->assignObjects.respawningRoot)
        screen->assignObjects.respawningRoot->SetActive(false);
    // A player still in the ready countdown has no fighter and counts no kill.
    ReportMatch(characterController && characterController->data->Stats
                    ? characterController->data->Stats->Kills
                    : 0);
    CharacterDataController::Instance()->SetPublisherData(nullptr, nullptr);
    *status = Status::Over;

    GetListPlayer();
    engine::Debug::Log("ListPlayer: " + std::to_string(ListPlayer.size()));
    for (const auto& fighter : ListPlayer) {
        if (!fighter) continue;
        fighter->LockMove();
        engine::Debug::Log(fighter->data->Name + ":" +
                           std::to_string(fighter->data->Stats ? fighter->data->Stats->Kills : 0));
    }
    if (MatchOverDialog* results = world().FindObjectOfType<MatchOverDialog>(true)) results->Set();
    // SetRemainingTime may be the caller and sends this value on when it gets control back, so the
    // others receive 0. Without the cancel the clock would count on below zero.
    remainingTimeOfThisMatch = 0;
    CancelInvoke("SetRemainingTime");
    // Set comes now because Show follows in toCardBonus, either when the alert has hidden itself
    // or at once without a screen.
    if (PickRandomBonusRewardDialog* bonus = CardBonus()) bonus->Set();
    DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
        DailyQuestDataController::IDName(DailyQuestDataController::DailyQuestID::DailyQuest_CompleteMatch),
        1);
    AchievementDataController::Instance()->IncreaseProgressAchievement(
        AchievementDataController::IDName(
            AchievementDataController::AchievementID::Achievement_CompleteMatch),
        1);
    auto toCardBonus = [] {
        AudioController::Instance()->StopBackgroundMusic();
        if (PickRandomBonusRewardDialog* bonus = CardBonus()) bonus->Show();
    };
    if (screen)
        screen->ShowMatchOverAlert(toCardBonus);
    else
        toCardBonus();
    // Only the online master passes the end on. Receivers that are not master run this same method
    // but fail this test, so they do not send the call round again.
    if (IsOnlineMaster()) {
        RoomManager* room = RoomManager::Instance();
        room->roomProperties.Status = std::string(StatusName(Status::Over));
        room->SetRoomProperties();
        SendToOthers("MatchOver", {});
    }
}
