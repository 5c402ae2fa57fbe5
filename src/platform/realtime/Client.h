#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/realtime/Errors.h"
#include "platform/realtime/Link.h"
#include "platform/realtime/Messages.h"
#include "platform/realtime/SenderRules.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace realtime {

class View;

struct ClientSettings {
    std::string appVersion = "1";
    // Seconds of the world's real time a message takes to reach the service; its answers come in the
    // completions of a later frame.
    float latency = 0.0f;
    // Outgoing flushes per second; 0 flushes every frame.
    int sendRate = 20;
    // Writes of the owned state streams per second.
    int serializationRate = 15;
};

// The room service's client of one world (device), one API over three ways of reaching a service: its
// offline mode (the room exists only here), the in-process service, the network server.
//
// Requests go out in order and are answered in the completions pass of a later frame, never inside the
// call; "at once" are only calls to All on the sender, networked instantiation, and in offline mode the
// connection and the creation of the room. Incoming messages and events wait while the queue is paused
// (a scene load), and are handled in order once it runs again. Every disconnect request and every failed
// connection ends in exactly one disconnected event.
class Client {
public:
    using Connector = std::function<std::unique_ptr<Link>()>;

    // What the fault plan does to a message of an operation (its message name: "Hello" is the connection,
    // "CreateRoom", "JoinRoom", "LeaveRoom", "Call", "Stream", ...).
    struct Fault {
        enum class Kind {
            Refuse,  // answered as refused: a failed connection, or a failed join or creation with `code`
            Drop,    // the connection drops when the message would leave
            Delay,   // leaves `seconds` of real time late; later messages wait behind it
            Never,   // lost on the way, never answered
        };
        Kind kind = Kind::Refuse;
        ErrorCode code = ErrorCode::ServiceUnavailable;
        float seconds = 0.0f;
        int times = -1;  // how many of the next messages of the operation it hits; -1: all

        static Fault Refuse(ErrorCode code = ErrorCode::ServiceUnavailable) { return {Kind::Refuse, code}; }
        static Fault Drop() { return {Kind::Drop}; }
        static Fault Delay(float seconds) { return {Kind::Delay, ErrorCode::ServiceUnavailable, seconds}; }
        static Fault Never() { return {Kind::Never}; }
        Fault Times(int n) const {
            Fault f = *this;
            f.times = n;
            return f;
        }
    };

    struct Room : RoomSettings {
        std::map<int32_t, Player> players;  // by actor number
        int32_t master = 0;
        SenderRules rules;
    };

    struct Stats {
        uint64_t sent = 0;
        uint64_t received = 0;
    };

    Client(engine::World& world, Connector connector, ClientSettings settings = {});
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Makes the world's client, replacing an earlier one.
    static Client& Install(engine::World& world, Connector connector, ClientSettings settings = {});
    static Client* Of(engine::World& world);

    ClientSettings& settings() { return settings_; }

    // Connection. Connect starts a fresh connection and answers false (with a log line) while connected
    // or connecting; the lobby is joined once connected.
    bool ConnectUsingSettings();
    bool Reconnect();
    void Disconnect();
    bool connected() const { return offline_ || state_ == State::Connected; }
    bool connecting() const { return state_ == State::Connecting; }
    bool inLobby() const { return inLobby_; }
    bool inRoom() const { return room_.has_value(); }
    bool isMasterClient() const;
    // Offline: the client counts as connected and its room exists only on this device. Turned on only
    // while disconnected; turning it off drops the offline room.
    bool offlineMode() const { return offline_; }
    void set_offlineMode(bool on);

    const std::vector<RoomInfo>& roomList() const { return roomList_; }

    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name, const std::string& password = "");
    // The service keeps no inactive members: the leaver is gone at once whatever it asks.
    bool LeaveRoom(bool becomeInactive = true);
    const Room* room() const { return room_ ? &*room_ : nullptr; }
    int32_t localActor() const { return localActor_; }
    const Player* FindPlayer(int32_t actor) const;
    // The other players in actor order.
    std::vector<Player> otherPlayers() const;
    // Merged into the current ones.
    void SetRoomProperties(const Properties& properties);
    void SetPlayerProperties(int32_t actor, const Properties& properties);
    bool SetMasterClient(int32_t actor);

    // Who may send which call; the rules of the rooms this device creates.
    SenderRules& senderRules() { return senderRules_; }

    void RPC(View& view, const std::string& method, Target target, Args args);
    // Builds the template here at once, owned by this device, with its view's id, owner and data set before
    // its creation step; the other members build their copies. None when not in a room.
    engine::GameObject* Instantiate(const std::string& templateName, engine::Vector3 position,
                                    engine::Quaternion rotation, uint8_t group, Args data);
    // The same for a template that carries a view; one without stays a plain object of this device alone.
    engine::GameObject* InstantiateIfNetworked(const std::string& templateName, engine::Vector3 position,
                                               engine::Quaternion rotation, uint8_t group, Args data);
    void Destroy(View& view);

    // The pause of a scene load: messages wait from now until the next scene has loaded.
    void PauseForSceneLoad();
    void SetMessageQueueRunning(bool running);
    bool isMessageQueueRunning() const { return running_; }
    std::size_t heldCount() const { return inbox_.size(); }

    void SetFault(const std::string& operation, Fault fault);
    void ClearFaults() { faults_.clear(); }

    const Stats& stats() const { return stats_; }

private:
    enum class State { Disconnected, Connecting, Connected };
    struct Outgoing {
        DeviceMessage message;
        std::optional<Fault> fault;
        int64_t sentFrame = 0;
        double due = 0;
    };
    struct Incoming {
        LinkEvent event;
        bool requestedDisconnect = false;  // the event of a Disconnect request; the state is reset already
    };

    void Pump();
    void Flush();
    void WriteStreams();
    void Drain();
    void Handle(Incoming& in);
    void HandleMessage(ServiceMessage& m);
    void Queue(DeviceMessage m);
    void Answer(ServiceMessage m);
    void LinkDown(DisconnectCause cause, bool failedToConnect);
    void ResetConnection();
    void LeaveRoomState();
    engine::GameObject* Make(const std::string& templateName, engine::Vector3 position,
                             engine::Quaternion rotation, uint8_t group, Args data, bool onlyWithView);
    // Builds a networked object here; `own`: made by this device, which tells the others.
    engine::GameObject* Spawn(const NetObject& object, bool own = false, bool onlyWithView = false);
    void DestroyNetworkedOf(int32_t actor, bool all);
    int32_t OwnerOf(const View& view) const;
    std::optional<Fault> TakeFault(std::string_view operation);
    template <class F>
    void Emit(F&& event);

    engine::World& world_;
    Connector connector_;
    ClientSettings settings_;
    std::unique_ptr<Link> link_;
    State state_ = State::Disconnected;
    bool offline_ = false;
    bool inLobby_ = false;
    bool disconnectPending_ = false;
    std::vector<RoomInfo> roomList_;
    std::optional<Room> room_;
    int32_t localActor_ = 0;
    int32_t nextViewSerial_ = 1;
    SenderRules senderRules_;
    std::deque<Outgoing> outbox_;
    std::deque<Incoming> inbox_;
    bool running_ = true;
    bool sceneLoading_ = false;
    bool drainPosted_ = false;
    double lastFlush_ = -1e9;
    double lastSerialize_ = -1e9;
    std::map<std::string, Fault, std::less<>> faults_;
    Stats stats_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace realtime
