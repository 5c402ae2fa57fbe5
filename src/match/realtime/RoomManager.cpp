/*
 * Finds, creates, joins and leaves rooms, and keeps a list of the characters present and a copy of
 * the room's properties. A quick match takes the first listed room that fits; it and a creation
 * both end in JoinOrCreateCompleted, which announces this player and refreshes the copy before the
 * caller's action runs. Joining by match id has its own path, with a code for each kind of
 * refusal. Requests go through RealtimeNetworkManager, and the chosen map and mode are kept in
 * MatchController's shared values, which room creation and the scene load read.
 */
#include "match/realtime/RoomManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "core/framework/Master.h"
#include "match/realtime/RealtimeConventions.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/View.h"
#include "progression/MatchDataController.h"

engine::WorldLocal<engine::Ref<RoomManager>> RoomManager::instance_;

namespace {

using Attr = RoomManager::RoomAttributes;

// Takes the whole text or nothing: "4" gives 4, while "4a", " 4" and an empty text give none.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) return std::nullopt;
    return value;
}

// A missing property and an empty one both read as an empty string, so a room that lists no
// password counts as unlocked.
std::string Property(const realtime::Properties& properties, Attr attribute) {
    auto it = properties.find(RoomManager::AttributeName(attribute));
    return it == properties.end() ? std::string() : it->second;
}

// A count as the room lists it; a missing or malformed one reads as 0, with a warning.
int CountProperty(const realtime::Properties& properties, Attr attribute, const std::string& room) {
    const std::string text = Property(properties, attribute);
    std::optional<int> value = ParseCount(text);
    if (!value) {
        engine::Debug::LogWarning("Room " + room + ": \"" + RoomManager::AttributeName(attribute) +
                                  "\" is \"" + text + "\", not a number; read as 0");
        // With both counts read as 0 a room looks full to either search: 0 < 0 fails in
        // SearchRoom, and 0 >= 0 holds in JoinRoomWithRoomName.
        return 0;
    }
    return *value;
}

bool IsFinished(const std::string& status) {
    // Either of two texts marks a finished match, the room's own constant or the match
    // controller's name for Over, so both are compared.
    return status == RoomManager::RoomStatus::MatchOver ||
           status == MatchController::StatusName(MatchController::Status::Over);
}

}  // namespace

// The macro makes one case for each entry of ROOM_ATTRIBUTES and returns its spelling, so MapID
// gives "MapID". These texts are the property keys that other devices look up, so renaming an
// entry changes the key that is sent.
std::string RoomManager::AttributeName(RoomAttributes attribute) {
    switch (attribute) {
#define ROOM_ATTRIBUTE_CASE(name) \
    case RoomAttributes::name:    \
        return #name;
        ROOM_ATTRIBUTES(ROOM_ATTRIBUTE_CASE)
#undef ROOM_ATTRIBUTE_CASE
    }
    return "";
}

RoomManager* RoomManager::Instance() {
    return RealtimeConventions::FindOrMakeWithView(*instance_, "RoomManager");
}

void RoomManager::Awake() {
    world().DontDestroyOnLoad(gameObject());
    realtimeView = gameObject()->GetComponent<realtime::View>();
    if (!realtimeView) realtimeView = gameObject()->AddComponent<realtime::View>();
    realtimeView->set_viewID(RealtimeConventions::kRoomManagerViewID);
    // The handlers stay registered with the view, so they hold a Ref and test it rather than
    // relying on this object still being there.
    engine::Ref<RoomManager> self(this);
    // A missing or wrongly typed first argument becomes an empty span, which leaves the refusal to
    // the decoding in the handlers. The span points into the call's arguments, so it must not be
    // kept after the handler returns.
    auto bytesOf = [](const realtime::Args& args) -> std::span<const std::uint8_t> {
        const json::Bytes* bytes = args.empty() ? nullptr : args[0].Get<json::Bytes>();
        return bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>();
    };
    realtimeView->OnCall("PlayerJoinedRoom",
                         [self, bytesOf](const realtime::Args& args, const realtime::CallInfo&) {
                             if (self) self->PlayerJoinedRoom(bytesOf(args));
                         });
    realtimeView->OnCall("PlayerLeftRoom",
                         [self, bytesOf](const realtime::Args& args, const realtime::CallInfo&) {
                             if (self) self->PlayerLeftRoom(bytesOf(args));
                         });
    realtimeView->OnCall("StartMatch", [self](const realtime::Args&, const realtime::CallInfo&) {
        if (self) self->StartMatch();
    });
}

// Quick match.

void RoomManager::JoinRoom(const std::string& mapID, MatchController::GameMode gameMode,
                           bool ignorePlayingRoom, Action onComplete, Action onFail) {
    engine::Debug::Log("Join Room");
    realtime::Client* client = RealtimeNetworkManager::Client();
    if (client && client->connected()) {
        engine::Debug::Log("doJoinRoom when Realtime connected!");
        // Offline mode is switched off before the search on both paths, here and in the delayed
        // one below, so that the join is not made in offline mode.
        client->set_offlineMode(false);
        SearchRoom(mapID, gameMode, ignorePlayingRoom, std::move(onComplete), std::move(onFail));
        return;
    }
    engine::Debug::Log("doJoinRoom when Realtime not connected!");
    RealtimeNetworkManager* network = RealtimeNetworkManager::Instance();
    engine::Ref<RoomManager> self(this);
    // A connection alone is not enough to search, because the rooms arrive with a later event. The
    // search therefore waits in the room list slot, filled before connecting so that the first
    // list finds it, and Connect gets no completion action.
    network->onReceivedRoomListUpdate = [self, mapID, gameMode, ignorePlayingRoom, onComplete, onFail] {
        if (!self) return;
        if (realtime::Client* c = RealtimeNetworkManager::Client()) c->set_offlineMode(false);
        self->SearchRoom(mapID, gameMode, ignorePlayingRoom, onComplete, onFail);
    };
    // The search above captured its own copy of onFail, so moving it here lets a failed connection
    // and a search without a result both report.
    network->Connect(nullptr, std::move(onFail), false);
}

void RoomManager::SearchRoom(const std::string& mapID, MatchController::GameMode gameMode,
                             bool ignorePlayingRoom, Action onComplete, Action onFail) {
    realtime::Client* client = RealtimeNetworkManager::Client();
    const std::vector<realtime::RoomInfo> rooms =
        client ? client->roomList() : std::vector<realtime::RoomInfo>{};
    // Rooms are tried in the order they are listed and the first that passes every test is taken,
    // with no preference for fuller or emptier ones.
    for (const realtime::RoomInfo& room : rooms) {
        const realtime::Properties& p = room.properties;
        // A quick match has no password to offer, so locked rooms are passed over.
        if (!Property(p, Attr::Password).empty()) continue;
        const std::string roomMap = Property(p, Attr::MapID);
        const std::optional<MatchController::GameMode> roomMode =
            MatchController::ParseGameMode(Property(p, Attr::GameMode));
        const int currentPlayers = CountProperty(p, Attr::CurrentPlayers, room.name);
        const int maxPlayers = CountProperty(p, Attr::MaxPlayers, room.name);
        engine::Debug::Log("currentPlayers:" + std::to_string(currentPlayers));
        const std::string status = Property(p, Attr::Status);
        // AskToCreate lists a new room as Playing from the start, so with ignorePlayingRoom set
        // such a room is passed over until its status changes.
        if (ignorePlayingRoom && status == RoomStatus::Playing) continue;
        // A finished match takes nobody in.
        if (IsFinished(status)) continue;
        // A room whose mode text names no known mode is skipped even when a random mode was asked
        // for, since there would be no value to store as the current mode.
        if (!roomMode) continue;
        // A request for the "Random" map and mode fits a room with 3 of 4 players whatever it
        // plays, while 4 of 4 fails on the count alone.
        const bool fits = currentPlayers < maxPlayers && (mapID == "Random" || mapID == roomMap) &&
                          (gameMode == MatchController::GameMode::Random || gameMode == *roomMode);
        if (!fits) continue;
        // The room's own map and mode are stored, not the requested ones, which may be Random and
        // could not name a scene to load.
        MatchController::currentMapID = roomMap;
        MatchController::currentGameMode = *roomMode;
        engine::Ref<RoomManager> self(this);
        RealtimeNetworkManager::Instance()->JoinRoom(
            room.name,
            [self, onComplete] {
                if (self) self->JoinOrCreateCompleted(onComplete);
            },
            std::move(onFail));
        // The loop ends after one attempt: a refused join goes to onFail, not on to the next room.
        // This return also ensures that onFail is moved only once.
        return;
    }
    // Reached when no listed room fits, which includes an empty list and a world without a client.
    if (onFail) onFail();
}

// Join by match id: not found, then a wrong password, then full. A locked room lists only that it has a
// password, so the service's answer to the join tells whether the password is right; when the room counts as
// full, that answer comes before the full refusal, and a join it lets through is left again at once.

void RoomManager::JoinRoomWithRoomName(const std::string& roomName, const std::string& password,
                                       Action onComplete, std::function<void(int)> onFail) {
    bool found = false;
    bool passwordRight = false;
    bool passwordUnknown = false;
    bool full = false;
    realtime::Client* client = RealtimeNetworkManager::Client();
    const std::vector<realtime::RoomInfo> rooms =
        client ? client->roomList() : std::vector<realtime::RoomInfo>{};
    for (const realtime::RoomInfo& room : rooms) {
        const realtime::Properties& p = room.properties;
        if (Property(p, Attr::RoomName) != roomName) continue;
        found = true;
        const std::string listed = Property(p, Attr::Password);
        const bool right = listed == password;
        // Equal texts are right, including two empty ones for an open room. Two different texts
        // that are both filled prove nothing and are left to the service. If just one is empty, it
        // is a plain mismatch: a password given for an open room, or none given for a locked one.
        const bool unknown = !right && !listed.empty() && !password.empty();
        if (!right && !unknown) continue;
        // The flags gather over every listed room whose RoomName property matches, so one match
        // with a possible password is enough to go on.
        passwordRight = passwordRight || right;
        passwordUnknown = passwordUnknown || unknown;
        // The count matters only for a room whose password is not already ruled out; 4 of 4 counts
        // as full, and so does anything above the maximum.
        if (CountProperty(p, Attr::CurrentPlayers, room.name) >=
            CountProperty(p, Attr::MaxPlayers, room.name))
            full = true;
    }
    auto fail = [onFail](JoinCode code) {
        if (onFail) onFail(static_cast<int>(code));
    };
    if (!found) return fail(JoinCode::NotFound);
    if (!passwordRight && !passwordUnknown) return fail(JoinCode::WrongPassword);
    if (full && passwordRight) return fail(JoinCode::Full);

    engine::Ref<RoomManager> self(this);
    RealtimeNetworkManager* network = RealtimeNetworkManager::Instance();
    network->JoinRoom(
        roomName,
        [self, onComplete, full, fail] {
            if (!self) return;
            if (full) {
                // Goes to the network manager's LeaveRoom and not to this class's own, because
                // this player was not announced to the room and has no entry to take back.
                RealtimeNetworkManager::Instance()->LeaveRoom(nullptr);
                return fail(JoinCode::Full);
            }
            // The copy must be refreshed first, because the map and mode below are read from it. A
            // mode text that cannot be parsed leaves the current mode as it was.
            self->GetRoomProperties();
            MatchController::currentMapID = self->roomProperties.MapID;
            if (auto mode = MatchController::ParseGameMode(self->roomProperties.GameMode))
                MatchController::currentGameMode = *mode;
            if (onComplete) onComplete();
        },
        [fail, full] {
            // A failed connection leaves the code at 0, so it ends as Refused, or as Full when the
            // list showed the room full.
            RealtimeNetworkManager* n = RealtimeNetworkManager::Instance();
            if (n->joinRoomFailCode == static_cast<int32_t>(realtime::ErrorCode::WrongPassword))
                return fail(JoinCode::WrongPassword);
            fail(full ? JoinCode::Full : JoinCode::Refused);
        },
        password);
}

// Creation.

void RoomManager::CreateRoom(const std::string& mapID, MatchController::GameMode gameMode,
                             const std::string& password, int maxPlayers, int currentPlayers, bool isVisible,
                             Action onComplete, Action onFail) {
    const MatchDataController::BaseData& table = MatchDataController::Instance()->baseData;
    engine::Random& random = world().random();
    // Only "Random" changes the map here. AskToCreate reads MatchController::currentMapID, so a
    // caller wanting a certain map must have stored it there beforehand; the same holds for the
    // game mode. The draw starts at index 1, so row 0 is never drawn and a table needs at least
    // two rows.
    if (mapID == "Random") {
        if (table.listMap.size() < 2)
            engine::Debug::LogWarning("CreateRoom: the match table lists no map to draw; the map stays " +
                                      *MatchController::currentMapID);
        else
            MatchController::currentMapID =
                table.listMap[static_cast<size_t>(random.Range(1, static_cast<int>(table.listMap.size())))]
                    ->ID;
    }
    if (gameMode == MatchController::GameMode::Random) {
        if (table.listGameMode.size() < 2) {
            engine::Debug::LogWarning("CreateRoom: the match table lists no game mode to draw");
        } else {
            const std::string& id = table
                                        .listGameMode[static_cast<size_t>(
                                            random.Range(1, static_cast<int>(table.listGameMode.size())))]
                                        ->ID;
            // An ID that names no known mode leaves the current mode unchanged, and the room is
            // still created with it.
            if (auto mode = MatchController::ParseGameMode(id))
                MatchController::currentGameMode = *mode;
            else
                engine::Debug::LogWarning("CreateRoom: the match table's mode \"" + id +
                                          "\" is not a game mode");
        }
    }
    // Only -1 stands for the table's limit; other values, 0 included, are passed on as given.
    if (maxPlayers == -1) maxPlayers = table.MaxPlayers;
    AskToCreate(password, maxPlayers, currentPlayers, isVisible, std::move(onComplete), std::move(onFail), 1);
}

void RoomManager::AskToCreate(const std::string& password, int maxPlayers, int currentPlayers, bool isVisible,
                              Action onComplete, Action onFail, int draw) {
    realtime::Client* client = RealtimeNetworkManager::Client();
    const int listed = client ? static_cast<int>(client->roomList().size()) : 0;
    // The number of listed rooms is added to the draw, so 1500 with 12 rooms listed gives "1512".
    // The name can still be in use, which the failure action below handles.
    const std::string roomName = std::to_string(world().random().Range(1000, 3000) + listed);

    realtime::RoomOptions options;
    options.maxPlayers = maxPlayers;
    options.isVisible = isVisible;
    // Every property travels as text, so the counts are written as numbers in text form and read
    // back through CountProperty.
    options.properties = {
        {AttributeName(Attr::RoomName), roomName},
        {AttributeName(Attr::MapID), *MatchController::currentMapID},
        {AttributeName(Attr::GameMode),
         std::string(MatchController::GameModeName(*MatchController::currentGameMode))},
        {AttributeName(Attr::Status), RoomStatus::Playing},
        {AttributeName(Attr::Password), password},
        {AttributeName(Attr::MaxPlayers), std::to_string(maxPlayers)},
        {AttributeName(Attr::CurrentPlayers), std::to_string(currentPlayers)},
    };
    // Both searches read a room's properties from the room list, where a key that is not listed
    // would read as empty, or as 0 for a count.
    for (Attr key : kLobbyKeys) options.lobbyKeys.push_back(AttributeName(key));
    // The network manager registers these rights when it wakes, but only if the world has a client
    // by then, so they are set again before the room exists.
    if (client) RealtimeConventions::RegisterSenderRights(*client);

    engine::Ref<RoomManager> self(this);
    RealtimeNetworkManager::Instance()->CreateRoom(
        roomName, options,
        [self, onComplete] {
            if (self) self->JoinOrCreateCompleted(onComplete);
        },
        [self, password, maxPlayers, currentPlayers, isVisible, onComplete, onFail, draw] {
            // The network manager resets this code to 0 for each request, so a failed connection
            // is not mistaken for a taken name.
            const bool taken = RealtimeNetworkManager::Instance()->createRoomFailCode ==
                               static_cast<int32_t>(realtime::ErrorCode::NameTaken);
            // Only a taken name is worth another draw. The count starts at 1 for the first name,
            // so at most kMaxRoomNameDraws names are tried before onFail runs.
            if (self && taken && draw < kMaxRoomNameDraws) {
                self->AskToCreate(password, maxPlayers, currentPlayers, isVisible, onComplete, onFail,
                                  draw + 1);
                return;
            }
            if (taken)
                engine::Debug::LogWarning("CreateRoom: " + std::to_string(draw) +
                                          " room names drawn were all taken; try again later");
            if (onFail) onFail();
        });
}

void RoomManager::JoinOrCreateCompleted(const Action& onComplete) {
    realtime::Client* client = RealtimeNetworkManager::Client();
    const auto& own = CharacterDataController::Instance()->currentCharacterDataInMatch;
    if (client)
        client->SetPlayerProperties(
            client->localActor(),
            {{RealtimeConventions::PlayerIDKey, own ? own->ID : std::string()},
             {RealtimeConventions::PlayerStatusKey, RealtimeConventions::PlayerPlaying}});
    // The call goes to this device too, so its own character enters PlayersInThisRoom through the
    // same handler as everyone else's; adding it here by hand would list it twice.
    realtimeView->RPC("PlayerJoinedRoom", realtime::Target::All,
                      {realtime::Value(Master::ObjectToByteArray(own))});
    // Refreshed before the caller's action runs, so that the action sees this room's properties
    // and not those of an earlier one.
    GetRoomProperties();
    if (onComplete) onComplete();
}

// The property copy.

void RoomManager::GetRoomProperties() {
    engine::Debug::Log("GetRoomProperties");
    realtime::Client* client = RealtimeNetworkManager::Client();
    const realtime::Client::Room* room = client ? client->room() : nullptr;
    // Built aside and then put in place as a whole, so nothing of an earlier room remains, even
    // when this device is in no room.
    RoomProperties copy;
    if (room) {
        const realtime::Properties& p = room->properties;
        copy.RoomName = Property(p, Attr::RoomName);
        copy.Status = Property(p, Attr::Status);
        copy.Password = Property(p, Attr::Password);
        copy.CurrentPlayers = CountProperty(p, Attr::CurrentPlayers, room->name);
        copy.MaxPlayers = CountProperty(p, Attr::MaxPlayers, room->name);
        copy.MapID = Property(p, Attr::MapID);
        copy.GameMode = Property(p, Attr::GameMode);
    } else {
        engine::Debug::LogWarning("GetRoomProperties: not in a room; the copy is empty");
    }
    roomProperties = std::move(copy);
    engine::Debug::Log("DoneGetRoomProperties: " + roomProperties.RoomName);
}

void RoomManager::SetRoomProperties() {
    realtime::Client* client = RealtimeNetworkManager::Client();
    // On a device that is not the master the call does nothing and logs nothing. On the master it
    // writes the whole local copy, so an outdated copy would overwrite newer values; refresh it
    // with GetRoomProperties before changing a field.
    if (!client || !client->isMasterClient()) return;
    client->SetRoomProperties({
        {AttributeName(Attr::RoomName), roomProperties.RoomName},
        {AttributeName(Attr::MapID), roomProperties.MapID},
        {AttributeName(Attr::GameMode), roomProperties.GameMode},
        {AttributeName(Attr::Status), roomProperties.Status},
        {AttributeName(Attr::Password), roomProperties.Password},
        {AttributeName(Attr::MaxPlayers), std::to_string(roomProperties.MaxPlayers)},
        {AttributeName(Attr::CurrentPlayers), std::to_string(roomProperties.CurrentPlayers)},
    });
}

// Leaving and the room's calls.

void RoomManager::LeaveRoom(Action) {
    const auto& own = CharacterDataController::Instance()->currentCharacterDataInMatch;
    // Sent while this device is still a member, since it cannot call into a room it has left. It
    // goes to the others only, because the own entry is removed below once the leave is confirmed.
    realtimeView->RPC("PlayerLeftRoom", realtime::Target::Others,
                      {realtime::Value(Master::ObjectToByteArray(own))});
    engine::Ref<RoomManager> self(this);
    // The ID is copied now, so the later removal does not depend on the current character still
    // being set or being the same one.
    const std::string ownID = own ? own->ID : std::string();
    RealtimeNetworkManager::Instance()->LeaveRoom([self, ownID] {
        if (!self) return;
        auto& players = self->PlayersInThisRoom;
        auto it = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.ID == ownID; });
        if (it != players.end()) players.erase(it);
    });
}

void RoomManager::PlayerJoinedRoom(std::span<const std::uint8_t> byteCharacterData) {
    auto record = RealtimeConventions::ByteArrayToCharacter(byteCharacterData);
    if (!record) {
        engine::Debug::LogWarning(
            "PlayerJoinedRoom: the bytes hold no character record; the call is ignored");
        return;
    }
    PlayersInThisRoom.push_back(*record);
    engine::Debug::Log("Player Joined Room: " + record->Name);
    // Runs after the list has grown, so the callback already finds the newcomer in it.
    if (OnPlayerJoinedRoom) OnPlayerJoinedRoom();
}

void RoomManager::PlayerLeftRoom(std::span<const std::uint8_t> byteCharacterData) {
    auto record = RealtimeConventions::ByteArrayToCharacter(byteCharacterData);
    if (!record) {
        engine::Debug::LogWarning("PlayerLeftRoom: the bytes hold no character record; the call is ignored");
        return;
    }
    // Compared by ID and not by the whole record, since other fields such as Team may have changed
    // since the player joined. An unknown ID leaves the list as it is.
    auto it = std::find_if(PlayersInThisRoom.begin(), PlayersInThisRoom.end(),
                           [&](const auto& p) { return p.ID == record->ID; });
    if (it != PlayersInThisRoom.end()) PlayersInThisRoom.erase(it);
}

void RoomManager::StartMatch() {
    // Dropped before the scene changes, so that a join announced later does not call back into the
    // scene being left.
    Instance()->OnPlayerJoinedRoom = nullptr;
    // The client is paused before the load is asked for, so it is already held when the scenes
    // begin to change.
    if (realtime::Client* client = RealtimeNetworkManager::Client()) client->PauseForSceneLoad();
    // The map ID doubles as the scene name. The call carries no map, so each device loads the one
    // in its own currentMapID, which must be set by then.
    world().LoadScene(*MatchController::currentMapID);
}

// Writes the team into this device's own record and sends nothing, so the other devices learn it
// only when that record is next sent.
void RoomManager::SetTeam() {
    auto& own = CharacterDataController::Instance()->currentCharacterDataInMatch;
    if (!own) return;
    switch (*MatchController::currentGameMode) {
        case MatchController::GameMode::FreeKilling:
            // The number is one past the size of the list: 1 for an empty list, 4 when three
            // characters are listed.
            own->Team = static_cast<int>(PlayersInThisRoom.size()) + 1;
            break;
        case MatchController::GameMode::TeamDeathmatch: {
            if (PlayersInThisRoom.empty()) {
                own->Team = 1;
                break;
            }
            const auto team = [&](int t) {
                return std::count_if(PlayersInThisRoom.begin(), PlayersInThisRoom.end(),
                                     [t](const auto& p) { return p.Team == t; });
            };
            // The smaller team gets the player and a tie goes to team 1: with three in team 1 and
            // two in team 2 the result is 2, with two in each it is 1.
            own->Team = team(2) < team(1) ? 2 : 1;
            break;
        }
        // Random names no mode with teams of its own, so the record keeps the team it had.
        case MatchController::GameMode::Random:
            break;
    }
}
