// The match's set-up road and its roster.
#include "match/controller/MatchController.h"

#include <algorithm>
#include <charconv>

#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/CameraPlayerController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "match/controller/MatchCalls.h"
#include "match/feed/MatchEventsLog.h"
#include "match/realtime/RealtimeConventions.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "match/screens/UIMatchController.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/pathgraph/Pathfinder.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/Registry.h"
#include "platform/realtime/View.h"
#include "progression/EnergyDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"
#include "progression/RewardDataController.h"
#include "progression/StatsDataController.h"

engine::WorldLocal<std::string> MatchController::currentMapID{std::string("Map_City")};
engine::WorldLocal<MatchController::GameMode> MatchController::currentGameMode{
    MatchController::GameMode::FreeKilling};
engine::WorldLocal<bool> MatchController::useAI{false};
engine::WorldLocal<bool> MatchController::isPrivateMatch{false};
engine::WorldLocal<bool> MatchController::isCreateAIFromStartMatch{false};

// Indexed by the value of PlayerRole, so the order matters: 0 is yellow for Me, 1 green for
// Teammate, 2 red for Enemy.
const std::array<engine::Color, 3> MatchController::PlayerRoleColors = {
    engine::Color{1, 0.9215686f, 0.0156863f, 1}, engine::Color{0, 1, 0, 1}, engine::Color{1, 0, 0, 1}};

namespace {
int KillsOf(const CharacterControllerInMatch* f) {
    return f && f->data && f->data->Stats ? f->data->Stats->Kills : 0;
}

CharacterDataController::CharacterDataInMatch& Own() {
    return *CharacterDataController::Instance()->currentCharacterDataInMatch;
}

// A whole number from low up to high - 1; low when the range is empty.
int Draw(engine::Random& random, int low, int high) {
    // Draw(random, 10, 20) gives 10 to 19; Draw(random, 5, 5) gives 5 without a draw.
    return high > low ? random.Range(low, high) : low;
}
}  // namespace

MatchController* MatchController::Instance() {
    // The slot is kept per world, so two worlds do not share a controller. A search that finds
    // nothing leaves it empty, and the next call searches again.
    static engine::WorldLocal<engine::Ref<MatchController>> instance;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Ref<MatchController>& slot = instance.Get();
    if (!slot) slot = world->FindObjectOfType<MatchController>();
    return slot.get();
}

// The realtime client as the device sees it. Without a client the device is alone and its own master.

realtime::Client* MatchController::Client() const {
    return realtime::Client::Of(world());
}

bool MatchController::IsConnected() const {
    const realtime::Client* c = Client();
    return c && c->connected();
}

bool MatchController::IsOffline() const {
    const realtime::Client* c = Client();
    return c && c->offlineMode();
}

// Without a client or a room the device counts as master, so the code that places bots and items
// runs in a local match too. IsOnlineMaster is the narrower test, for steps that write to the
// room.
bool MatchController::IsMaster() const {
    const realtime::Client* c = Client();
    return !c || !c->inRoom() || c->isMasterClient();
}

// The method must be a name that ListenToCalls registers. This device is left out, so a caller
// that needs the effect here applies it itself, as StartSpawnItem does.
void MatchController::SendToOthers(const std::string& method, realtime::Args args) {
    if (realtimeView) realtimeView->RPC(method, realtime::Target::Others, std::move(args));
}

// Creation and start.

void MatchController::Awake() {
    Enter(*this);
    ItemDataController::Instance()->ResetItem();
    *Master::currentGameMode = Master::GameMode::Classic;
    *status = Status::Ready;
    // The view must exist before ListenToCalls, which registers its handlers on it. The fixed id
    // is how SendOnSceneView finds this view.
    realtimeView = gameObject()->GetComponent<realtime::View>();
    if (!realtimeView) realtimeView = gameObject()->AddComponent<realtime::View>();
    realtimeView->set_viewID(RealtimeConventions::kMatchControllerViewID);
    ListenToCalls();

    const MatchDataController::BaseData& table = MatchDataController::Instance()->baseData;
    // A match opened with bots takes its length from the table, any other starts at 1500 seconds.
    // On a device that is not the master this is only a first value, which the master's time
    // replaces.
    remainingTimeOfThisMatch = *isCreateAIFromStartMatch ? table.MaxTime : kClockOfCreatedRoom;
    engine::Debug::Log(std::string("useAI:") + (*useAI ? "True" : "False") + "|" +
                       std::to_string(remainingTimeOfThisMatch));

    StatsDataController::Instance()->statsInMatch->Kills = 0;
    StatsDataController::Instance()->statsInMatch->Dead = 0;
    RewardDataController::CurrentRewardInMatch& reward =
        RewardDataController::Instance()->currentRewardInMatch;
    reward.EXPEarned = reward.GoldEarned = reward.GemEarned = 0;

    if (const realtime::Client::Room* room = Client() ? Client()->room() : nullptr) {
        auto name = room->properties.find(RoomManager::AttributeName(RoomManager::RoomAttributes::RoomName));
        if (name != room->properties.end()) matchID = name->second;
    }
    // The cost is charged as a negative change on entering the scene, before any fighter exists.
    EnergyDataController::Instance()->UpdateEnergy(-table.EnergyRequire, true);
    if (engine::GameObject* overHead = world().Find("OverHeadPosition"))
        overHeadPosition = overHead->transform()->position();
}

void MatchController::Start() {
    PlayMusic();
    if (isAutoNavigateToLogin && !world().FindObjectOfType<RealtimeNetworkManager>())
        world().LoadScene("Login");

    engine::Vector3 center;
    if (engine::GameObject* point = world().Find("CenterPoint"))
        center = point->transform()->position();
    else
        engine::Debug::LogWarning(
            "MatchController: the scene has no \"CenterPoint\"; spawn points are searched "
            "from the origin");
    // Must be set before getSpawnPoint starts: the routine calls it at its end, and CreatePlayer
    // needs the points to place the opening bots.
    onGetSpawnPointCompleted = [this] {
        CreatePlayer();
        const std::vector<int>& spawnTime = MatchDataController::Instance()->baseData.ItemSpawnTime;
        if (spawnTime.size() < 2)
            engine::Debug::LogWarning(
                "MatchController: ItemSpawnTime of the match table is not two numbers; "
                "no item is spawned");
        else
            StartSpawnItem(static_cast<float>(Draw(world().random(), spawnTime[0], spawnTime[1])));
    };
    StartCoroutine(getSpawnPoint(center));
    // The clock starts here and not when the fighter enters, so the path search, the ready wait
    // and the countdown all use up match time. Every device runs the repeat; SetRemainingTime
    // decides who counts.
    InvokeRepeating("SetRemainingTime", 0, 1);
    StatsDataController::set_PlayedMatchTimes(StatsDataController::PlayedMatchTimes() + 1);
}

void MatchController::PlayMusic() {
    AudioController* audio = AudioController::Instance();
    if (*currentMapID == "Map_Halloween")
        audio->PlayBackgroundMusic("bg_gameplay_halloween", -1);
    else
        audio->PlayBackgroundMusic("bg_gameplay_" + std::to_string(world().random().Range(1, 3)),
                                   kOtherMusicVolume);
}

// The point is taken by value because the routine outlives Start: a reference to Start's local
// would dangle after the wait.
engine::Routine MatchController::getSpawnPoint(engine::Vector3 startPoint) {
    listSpawnPoint.clear();
    lastPath = pathgraph::Pathfinder::Of(world()).StartConstantPath(startPoint, kSpawnPathCost);
    co_await engine::AsyncOperationPtr(lastPath);
    const auto& nodes = lastPath->allNodes;
    // Takes every 60th node from the last one down: 150 nodes give the indices 149, 89 and 29, so
    // three points. The index is signed because it must fall below zero to end the loop; an empty
    // list starts at -1 and adds nothing.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; i -= kSpawnNodeStep)
        listSpawnPoint.push_back(nodes[static_cast<size_t>(i)].position);
    if (listSpawnPoint.empty())
        engine::Debug::LogWarning(
            "MatchController: the path graph reaches no node from the centre; the match "
            "has no spawn point and no fighter can enter");
    // Called even when no point was found, so the ready phase still runs; OwnFighterEntersMatch
    // tests for the empty list.
    if (onGetSpawnPointCompleted) onGetSpawnPointCompleted();
}

// The set-up road.

void MatchController::CreatePlayer() {
    if (IsMaster() && *useAI) {
        if (*isCreateAIFromStartMatch) {
            // With 2 and 5 in the table, 2, 3 or 4 bots are made; fewer than two numbers give
            // none. These bots are local objects, as CreateAIPlayer(false) does not go through the
            // room.
            const std::vector<int>& amount = MatchDataController::Instance()->baseData.InitAIAmount;
            const int k = amount.size() < 2 ? 0 : Draw(world().random(), amount[0], amount[1]);
            for (int i = 0; i < k; ++i) CreateAIPlayer(false);
        }
        CheckAndCreateAI();
    }
    // Runs on every device, master or not. The opening bots come first, so they are in the scene
    // when ReadyPhase refreshes the roster.
    Extension::WaitAndDo(
        kReadyWaitSeconds, [this] { ReadyPhase(); }, this);
}

void MatchController::ReadyPhase() {
    GetListPlayer();
    // The team must be on the record before the fighter enters: online, OwnFighterEntersMatch
    // packs the record into the instantiation data, and a later change would not be in it.
    Own().Team = GetTeam();
    auto entersMatch = engine::WhileAlive(this, [](MatchController* self) { self->OwnFighterEntersMatch(); });
    UIMatchController* screen = UIMatchController::Find();
    if (!screen) {
        // A scene without its screen plays on at once.
        entersMatch();
        return;
    }
    screen->FirstSetListPlayers();
    screen->SetMiniMap();
    screen->SetMatchStats();
    screen->ShowReadyAlert(std::move(entersMatch));
}

engine::Vector3 MatchController::RandomSpawnPoint() {
    // With no point the default position is returned. Bots are still placed there, while
    // OwnFighterEntersMatch stops before it asks.
    if (listSpawnPoint.empty()) return {};
    return listSpawnPoint[static_cast<size_t>(
        world().random().Range(0, static_cast<int>(listSpawnPoint.size())))];
}

void MatchController::OwnFighterEntersMatch() {
    *status = Status::Started;
    if (listSpawnPoint.empty()) {
        engine::Debug::LogWarning(
            "MatchController: no spawn point; the own fighter does not enter the match");
        return;
    }
    const engine::Vector3 at = RandomSpawnPoint();
    // Copied before the own fighter is made, because a roster refresh replaces ListPlayer. The
    // copy holds the fighters known until now, whose head info is set again once the own record is
    // in place.
    const std::vector<engine::Ref<CharacterControllerInMatch>> before = ListPlayer;
    const std::shared_ptr<CharacterDataController::CharacterDataInMatch> record =
        CharacterDataController::Instance()->currentCharacterDataInMatch;
    engine::GameObject* go = nullptr;
    // A local match makes the offline template and moves it afterwards. In a room the position and
    // the packed record go with the call. Client() cannot be null there, because IsConnected() has
    // tested it.
    if (!IsConnected() || IsOffline()) {
        go = world().Instantiate("CharacterInMatchOffline");
        if (go) go->transform()->set_position(at);
    } else {
        go = Client()->Instantiate("CharacterInMatchOnline", at, engine::Quaternion::identity(), 0,
                                   {realtime::Value(Master::ObjectToByteArray(*record))});
    }
    CharacterControllerInMatch* own = go ? go->GetComponent<CharacterControllerInMatch>() : nullptr;
    if (!own) {
        engine::Debug::LogError("MatchController: the own fighter's template is missing; no fighter enters");
        return;
    }
    // A networked fighter reads an equal copy of the record from its instantiation data; the player's own
    // record object stays the fighter's, so the match's statistics keep sharing it.
    characterController = own;
    CharacterDataController::Instance()->currentCharacterDataInMatch = record;
    ItemDataController::Instance()->listItem = record->ItemsHaving;
    own->data = record;
    if (CameraPlayerController* rig = CameraPlayerController::Find()) rig->character = go;
    if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find()) picker->Set();
    for (const auto& fighter : before)
        if (fighter) fighter->SetHeadInfo();
    // A refresh during the steps above may have listed the fighter already; the search keeps it
    // from appearing twice. The next GetListPlayer sorts it in.
    if (std::find(ListPlayer.begin(), ListPlayer.end(), characterController) == ListPlayer.end())
        ListPlayer.push_back(characterController);
}

CharacterControllerInMatch* MatchController::CreateAIPlayer(bool isOnline) {
    std::vector<std::string> names;
    for (const auto& fighter : ListPlayer)
        if (fighter && fighter->data) names.push_back(fighter->data->Name);
    std::shared_ptr<CharacterDataController::CharacterDataInMatch> record =
        CharacterDataController::Instance()->GetCharacterDataForAI(names);
    record->Team = GetTeam();
    const engine::Vector3 at = RandomSpawnPoint();
    engine::GameObject* go = nullptr;
    realtime::Client* client = Client();
    // A bot goes through the room only if that is asked for and there is a room; otherwise the
    // request falls back to the offline template.
    if (isOnline && client && client->inRoom()) {
        go = client->Instantiate("CharacterAIInMatchOnline", at, engine::Quaternion::identity(), 0,
                                 {realtime::Value(Master::ObjectToByteArray(*record))});
    } else {
        go = world().Instantiate("CharacterAIInMatchOffline");
        if (go) go->transform()->set_position(at);
    }
    CharacterControllerInMatch* bot = go ? go->GetComponent<CharacterControllerInMatch>() : nullptr;
    if (!bot) {
        engine::Debug::LogError("MatchController: the bot's template is missing; no bot is added");
        return nullptr;
    }
    bot->data = record;
    bot->SetInfoByData();

    // The deflection follows the player's own level, not the bot's. Both ends of a range count:
    // level 5 matches 1 to 5. If ranges overlap the last match wins, as the loop runs on; with no
    // match 3.5 stays.
    float deflection = kDefaultDeflection;
    const int level = Own().Level;
    for (const auto& rating : CharacterDataController::Instance()->baseData.AIBaseData.RatingForEachLevel)
        if (rating.Level.size() >= 2 && rating.Level[0] <= level && level <= rating.Level[1])
            deflection = rating.DeflectionValue;
    if (auto* brain = go->GetComponent<CharacterAIController>()) brain->deflectionValue = deflection;
    return bot;
}

// Arrives through AnnounceFighterJoined. A device whose own fighter has not entered yet, or whose
// match is over, ignores it.
void MatchController::PlayerJoinedMatch(const std::string& playerID) {
    if (*status == Status::Over || !characterController) return;
    GetListPlayer();
    CharacterControllerInMatch* joined = GetPlayerById(playerID);
    if (!joined) return;
    engine::Debug::Log("Player Joined Match: " + joined->data->Name);
    characterController->SendChangeFullData();
    if (UIMatchController* screen = UIMatchController::Find()) {
        screen->FirstSetListPlayers();
        screen->SetMatchStats();
        screen->SetMiniMap();
    }
    if (realtimeView && realtimeView->isMine())
        MatchCalls::AddFeedEvent(MatchEventsLog::EventType::PlayerJoinedMatch, {playerID});
    // Only the master counts the newcomer; otherwise every device would write the number. With 3
    // players stored, 4 is written.
    if (IsOnlineMaster()) {
        RoomManager* room = RoomManager::Instance();
        const int before = room->roomProperties.CurrentPlayers;
        room->roomProperties.CurrentPlayers = before + 1;
        room->SetRoomProperties();
        engine::Debug::Log("Add Player: " + std::to_string(before) + " - " + std::to_string(before + 1));
        // The newcomer's clock began at a starting value of its own, so the master sends the
        // current time without waiting for the next tick.
        SendToOthers("SendCurrentRemainingTime", {realtime::Value(remainingTimeOfThisMatch)});
    }
}

// The roster.

void MatchController::GetListPlayer() {
    // Rebuilt from the scene at each call, so fighters that left drop out and new ones come in.
    // GetPlayerRank reads places straight from this order, so a rank is as fresh as the last
    // refresh.
    std::vector<CharacterControllerInMatch*> found = world().FindObjectsOfType<CharacterControllerInMatch>();
    std::stable_sort(
        found.begin(), found.end(),
        [](CharacterControllerInMatch* a, CharacterControllerInMatch* b) { return KillsOf(a) > KillsOf(b); });
    ListPlayer.assign(found.begin(), found.end());
}

CharacterControllerInMatch* MatchController::GetPlayerById(const std::string& characterID) const {
    for (const auto& player : ListPlayer)
        if (player && player->data->ID == characterID) return player.get();
    return nullptr;
}

CharacterControllerInMatch* MatchController::OwnFighter() const {
    return characterController.get();
}

std::vector<CharacterControllerInMatch*> MatchController::Fighters() const {
    std::vector<CharacterControllerInMatch*> out;
    for (const auto& player : ListPlayer)
        if (player) out.push_back(player.get());
    return out;
}

std::optional<float> MatchController::RespawnSeconds() const {
    return static_cast<float>(MatchDataController::Instance()->baseData.PlayerRespawnTime);
}

// Writes on this device only. The others get the line from AnnounceEnemyKilled, so a kill that
// should show in every feed needs both calls.
void MatchController::EnemyKilled(const std::string& killerID, const std::string& victimID) {
    if (MatchEventsLog* feed = MatchEventsLog::Find())
        feed->AddEvent(MatchEventsLog::EventType::KilledEnemy, {killerID, victimID});
}

namespace {

// A call on one of the scene's fixed views for the fighter `who`; a missing view is logged.
void SendOnSceneView(engine::World& world, const std::string& who, int32_t viewID, const char* method,
                     realtime::Target target, realtime::Args args) {
    realtime::View* view = world.Module<realtime::Registry>().Find(viewID);
    if (!view) {
        engine::Debug::LogWarning("The fighter \"" + who + "\" finds no view " + std::to_string(viewID) +
                                  " for \"" + method + "\"; the others do not hear of it");
        return;
    }
    view->RPC(method, target, std::move(args));
}

}  // namespace

// Target::All includes this device, so PlayerJoinedMatch runs here too, by way of the handler set
// in ListenToCalls.
void MatchController::AnnounceFighterJoined(const std::string& characterID) {
    SendOnSceneView(world(), characterID, RealtimeConventions::kMatchControllerViewID, "PlayerJoinedMatch",
                    realtime::Target::All, {characterID});
}

void MatchController::AnnounceEnemyKilled(const std::string& killerID, const std::string& victimID) {
    SendOnSceneView(
        world(), killerID, RealtimeConventions::kMatchEventsLogViewID, "AddEvent", realtime::Target::Others,
        MatchEventsLog::AddEventArgs(MatchEventsLog::EventType::KilledEnemy, {killerID, victimID}));
}

std::vector<CharacterControllerInMatch*> MatchController::GetListPlayerByTeam(int team) const {
    std::vector<CharacterControllerInMatch*> out;
    for (const auto& player : ListPlayer)
        if (player && player->data->Team == team) out.push_back(player.get());
    // Sorted again because kills may have changed since ListPlayer was last put in order.
    std::stable_sort(
        out.begin(), out.end(),
        [](CharacterControllerInMatch* a, CharacterControllerInMatch* b) { return KillsOf(a) > KillsOf(b); });
    return out;
}

int MatchController::GetTeam() {
    // The refresh makes the counts below current, and it replaces ListPlayer for the caller as
    // well.
    GetListPlayer();
    switch (*currentGameMode) {
        case GameMode::FreeKilling:
            // Draws from 1 to 9998 give every fighter a number of its own, most likely.
            return static_cast<int>(ListPlayer.size()) + world().random().Range(1, 9999) + 1;
        case GameMode::TeamDeathmatch: {
            if (ListPlayer.empty()) return 1;
            const auto count = [&](int team) {
                return std::count_if(ListPlayer.begin(), ListPlayer.end(),
                                     [team](const auto& p) { return p && p->data->Team == team; });
            };
            // The smaller team gets the newcomer and a tie goes to team 1: 3 against 2 gives team
            // 2, 2 against 2 gives team 1.
            return count(2) < count(1) ? 2 : 1;
        }
        case GameMode::Random:
            break;
    }
    return 1;
}

// The place is the index in ListPlayer plus one, and empty entries still take up a place. With
// onlyInRankCondition second place counts only with at least 6 in the list: second of 5 gives 0,
// second of 6 gives 2. Third and below give 0.
int MatchController::GetPlayerRank(const std::string& playerID, bool onlyInRankCondition) const {
    int place = 1;
    for (size_t i = 0; i < ListPlayer.size(); ++i) {
        if (!ListPlayer[i] || ListPlayer[i]->data->ID != playerID) continue;
        // A fighter without a kill has no rank, whatever its place and the flag.
        if (KillsOf(ListPlayer[i].get()) == 0) return 0;
        place = static_cast<int>(i) + 1;
        break;
    }
    if (!onlyInRankCondition) return place;
    if (place == 1) return 1;
    if (place == 2) return ListPlayer.size() >= 6 ? 2 : 0;
    return 0;
}

// Left is the player's side, right the opposing one. In free killing that is the own kills against
// the best of the rest: own 4, others 6 and 2, gives 4 and 6. In a team match the two sums are
// turned round for a player of team 2: 5 kills for team 1 and 3 for team 2 give 3 and 5.
void MatchController::GetKills() {
    GetListPlayer();
    totalKillsLeft = totalKillsRight = 0;
    const CharacterDataController::CharacterDataInMatch& own = Own();
    switch (*currentGameMode) {
        case GameMode::FreeKilling:
            for (const auto& p : ListPlayer)
                if (p && p->data->ID != own.ID) totalKillsRight = std::max(totalKillsRight, KillsOf(p.get()));
            if (characterController) totalKillsLeft = KillsOf(characterController.get());
            break;
        case GameMode::TeamDeathmatch: {
            int team1 = 0, team2 = 0;
            for (const auto& p : ListPlayer) {
                if (!p) continue;
                if (p->data->Team == 1) team1 += KillsOf(p.get());
                if (p->data->Team == 2) team2 += KillsOf(p.get());
            }
            if (own.Team == 1) totalKillsLeft = team1, totalKillsRight = team2;
            if (own.Team == 2) totalKillsLeft = team2, totalKillsRight = team1;
            break;
        }
        case GameMode::Random:
            break;
    }
}

// Names of the enumerations.

std::string_view MatchController::GameModeName(GameMode mode) {
    switch (mode) {
#define MATCH_NAME_CASE(name, value) \
    case GameMode::name:             \
        return #name;
        MATCH_GAME_MODES(MATCH_NAME_CASE)
#undef MATCH_NAME_CASE
    }
    return "";
}

// Names are tried first and must match exactly, letter case included. A number must take up the
// whole text: "2" gives TeamDeathmatch, while "2x" gives none, as does "7", which belongs to no
// mode.
std::optional<MatchController::GameMode> MatchController::ParseGameMode(std::string_view text) {
#define MATCH_PARSE_NAME(name, value) \
    if (text == #name) return GameMode::name;
    MATCH_GAME_MODES(MATCH_PARSE_NAME)
#undef MATCH_PARSE_NAME
    int number = 0;
    const char* end = text.data() + text.size();
    // The empty text needs its own test: from_chars would stop at once at its end, which looks
    // like a full read.
    if (text.empty() || std::from_chars(text.data(), end, number).ptr != end) return std::nullopt;
#define MATCH_PARSE_NUMBER(name, value) \
    if (number == value) return GameMode::name;
    MATCH_GAME_MODES(MATCH_PARSE_NUMBER)
#undef MATCH_PARSE_NUMBER
    return std::nullopt;
}
