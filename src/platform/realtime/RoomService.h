#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/realtime/Messages.h"
#include "platform/realtime/RoomLimits.h"
#include "platform/realtime/SenderRules.h"

namespace realtime {

// The room service itself, the same behind every way of reaching it: a lobby per application version with
// its room list, rooms with players, properties, a master, networked objects and sender rules. It knows no
// game: it keeps and forwards what devices send, within the rights the room's creator registered.
//
// Single-threaded; the caller feeds it one message at a time and carries its answers (Send) in order. Its
// clock is the owner's (Tick), so the timed guards can be tested on a stepped clock. It never sends a
// message that a device's reader would refuse.
class RoomService {
public:
    using PeerId = uint32_t;
    // One message to one or several peers (a broadcast is encoded once).
    using SendFn = std::function<void(std::span<const PeerId>, const ServiceMessage&)>;
    using DropFn = std::function<void(PeerId)>;
    using LogFn = std::function<void(const std::string&)>;

    // The listed property that shows only whether a room is locked ("*") or not (""), never the password.
    static constexpr const char* kPasswordProperty = "Password";
    // Later issue: the room manager's join by match id must leave the password check to the service.
    static constexpr const char* kLockedMark = "*";
    // The names the service gives rooms asked for without one.
    static constexpr const char* kGivenNamePrefix = "Room";

    RoomService(SendFn send, DropFn drop, LogFn log, RoomLimits limits = {});

    // A new connection from `address`; false (and nothing kept) when that address has its share already.
    bool Open(PeerId peer, const std::string& address = "");
    // The service's clock, in seconds: drops the peers that have not greeted in time.
    void Tick(double now);
    void Receive(PeerId peer, DeviceMessage message);
    // The connection is gone: the peer leaves its room at once.
    void Close(PeerId peer);

    // Sends the lobbies what changed since the last flush, one message per lobby. The owner calls it after
    // each message (in-process) or a few times a second (network), so a busy server does not tell every
    // browsing peer of every single join.
    void FlushLobbies();

    std::size_t roomCount() const { return rooms_.size(); }
    std::size_t peerCount() const { return peers_.size(); }
    std::size_t lobbyCount() const { return lobbies_.size(); }
    const RoomLimits& limits() const { return limits_; }
    // What the lobby of that version lists now.
    std::vector<RoomInfo> LobbyList(const std::string& version) const;

private:
    struct Room {
        std::string name;
        std::string version;
        RoomOptions options;
        std::string password;
        std::map<int32_t, PeerId> members;  // by actor number
        std::map<int32_t, Properties> playerProperties;
        int32_t master = 0;
        int32_t nextActor = 1;
        std::map<int32_t, NetObject> objects;  // by view id
        std::vector<int32_t> objectOrder;      // creation order, for late joiners
        struct Owned {
            std::size_t count = 0;
            std::size_t bytes = 0;
        };
        std::map<int32_t, Owned> owned;  // by actor: its networked objects
        SenderRules rules;
        struct Guesses {
            int wrong = 0;
            double wait = 0;
            double until = 0;
        };
        std::unordered_map<std::string, Guesses> guesses;  // wrong passwords by address
    };
    using RoomIt = std::list<Room>::iterator;
    struct Peer {
        bool greeted = false;
        std::string version;
        std::optional<RoomIt> room;
        int32_t actor = 0;
        std::string address;
        double tokens = 0;  // requests it may send now
        double refilled = 0;
        uint64_t dropped = 0;  // requests over the rate since the last log line
        double droppedLogged = -1e9;
    };

    void OnHello(PeerId id, Peer& p, msg::Hello& m);
    void OnCreate(PeerId id, Peer& p, msg::CreateRoom& m);
    void OnJoin(PeerId id, Peer& p, msg::JoinRoom& m);
    void OnLeave(PeerId id, Peer& p);
    void OnRoomProperties(PeerId id, Peer& p, msg::SetRoomProperties& m);
    void OnPlayerProperties(PeerId id, Peer& p, msg::SetPlayerProperties& m);
    void OnSetMaster(PeerId id, Peer& p, msg::SetMaster& m);
    void OnCall(PeerId id, Peer& p, msg::Call& m);
    void OnInstantiate(PeerId id, Peer& p, msg::Instantiate& m);
    void OnDestroy(PeerId id, Peer& p, msg::Destroy& m);
    void OnStream(PeerId id, Peer& p, msg::Stream& m);

    // False when the room's join answer would not fit a message; nothing changes then.
    bool Enter(PeerId id, Peer& p, RoomIt room);
    void RemoveFromRoom(Peer& p);
    void JoinLobby(PeerId id, Peer& p);
    void LeaveLobby(PeerId id, const Peer& p);
    bool WithinRate(PeerId id, Peer& p);
    // Whether a wrong password from this address waits now; counts a wrong one.
    bool Waiting(Room& r, const Peer& p) const;
    void CountWrongGuess(Room& r, const Peer& p);
    // Why the room's properties and rules are over the limits, or "".
    std::string OverLimits(const RoomOptions& options, std::size_t rules, std::size_t ruleBytes) const;
    std::string OverLimits(const Properties& playerProperties) const;
    void Refuse(PeerId id, const Peer& p, std::string_view operation, const std::string& reason);
    // Every message leaves here: one the devices would refuse is logged and not sent.
    void Deliver(std::span<const PeerId> ids, const ServiceMessage& m);
    void SendLobby(PeerId id, const std::string& version);
    // Notes for the lobby of the room's version that its entry changed or is gone.
    void LobbyChanged(const Room& r);
    void Send(PeerId id, const ServiceMessage& m) { Deliver(std::span<const PeerId>(&id, 1), m); }
    // The owner of a view in the room: the master for scene views; none for an unknown object.
    std::optional<int32_t> OwnerOf(const Room& r, int32_t viewId) const;
    void ToOthers(const Room& r, int32_t exceptActor, const ServiceMessage& m);
    RoomInfo InfoOf(const Room& r) const;
    void Drop(PeerId id, const std::string& why);
    std::string Who(const Peer& p) const;

    SendFn send_;
    DropFn drop_;
    LogFn log_;
    RoomLimits limits_;
    double now_ = 0;
    std::unordered_map<PeerId, Peer> peers_;
    std::deque<std::pair<double, PeerId>> ungreeted_;           // in the order they connected
    std::unordered_map<std::string, std::size_t> connections_;  // by address
    std::list<Room> roomList_;                                  // creation order, the lobby's order
    std::unordered_map<std::string, RoomIt> rooms_;
    std::map<std::string, std::set<PeerId>> lobbies_;  // by version: peers in the lobby, not in a room
    std::map<std::string, std::set<std::string>> lobbyChanges_;
    uint64_t nextRoomSerial_ = 1;  // by version: rooms changed or gone
};

}  // namespace realtime
