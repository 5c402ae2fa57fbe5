#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/realtime/Value.h"

// What travels between a device and the room service. Each record lists its fields once (REALTIME_FIELDS);
// the wire form walks that list. The service is generic: names, properties and calls are the game's.
#define REALTIME_FIELDS(...)          \
    auto Tie() {                      \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto Tie() const {                \
        return std::tie(__VA_ARGS__); \
    }
#define REALTIME_NO_FIELDS()   \
    std::tuple<> Tie() {       \
        return {};             \
    }                          \
    std::tuple<> Tie() const { \
        return {};             \
    }

namespace realtime {

// Room and player properties: texts by key.
using Properties = std::map<std::string, std::string>;

// Who a call goes to. All also runs it on the sender, at once.
enum class Target : uint8_t { All, Others };
inline constexpr uint8_t kTargetCount = 2;

// Who may send a call on a view: its owner (the master for scene views), the master, or any member.
enum class Right : uint8_t { Owner, Master, AnyMember };
inline constexpr uint8_t kRightCount = 3;

// Scene views have fixed ids below this; networked objects get ids from their owner's block of this size.
inline constexpr int32_t kViewIdsPerActor = 1000;

struct SenderRule {
    int32_t viewId = 0;  // 0: every view
    std::string method;  // "": every call of the view
    Right right = Right::Owner;
    REALTIME_FIELDS(viewId, method, right)
};

struct RoomOptions {
    int32_t maxPlayers = 0;  // 0: no limit
    bool isVisible = true;   // listed in the lobby
    bool isOpen = true;      // takes new players
    Properties properties;
    std::vector<std::string> lobbyKeys;  // the properties listed in the lobby
    std::string password;                // "": an open room
    REALTIME_FIELDS(maxPlayers, isVisible, isOpen, properties, lobbyKeys, password)
};

// A room as its members see it.
struct RoomSettings {
    std::string name;
    int32_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    Properties properties;
    std::vector<std::string> lobbyKeys;
    REALTIME_FIELDS(name, maxPlayers, isOpen, isVisible, properties, lobbyKeys)
};

// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    int32_t playerCount = 0;
    int32_t maxPlayers = 0;
    bool isOpen = true;
    Properties properties;  // the lobby-listed ones; the password key shows only whether there is one
    REALTIME_FIELDS(name, playerCount, maxPlayers, isOpen, properties)
};

struct Player {
    int32_t actorNumber = 0;
    Properties properties;
    REALTIME_FIELDS(actorNumber, properties)
};

// A networked object: the template every member builds, with its owner's data.
struct NetObject {
    int32_t viewId = 0;
    int32_t owner = 0;
    std::string templateName;
    engine::Vector3 position;
    engine::Quaternion rotation;
    uint8_t group = 0;
    Args data;
    REALTIME_FIELDS(viewId, owner, templateName, position, rotation, group, data)
};

namespace msg {

// From a device to the service.
struct Hello {
    std::string version;
    REALTIME_FIELDS(version)
};
struct CreateRoom {
    std::string name;
    RoomOptions options;
    std::vector<SenderRule> rules;
    REALTIME_FIELDS(name, options, rules)
};
struct JoinRoom {
    std::string name;
    std::string password;
    REALTIME_FIELDS(name, password)
};
struct LeaveRoom {
    REALTIME_NO_FIELDS()
};
struct SetRoomProperties {
    Properties properties;
    REALTIME_FIELDS(properties)
};
// The properties to merge into the player's.
struct SetPlayerProperties {
    Player player;
    REALTIME_FIELDS(player)
};
struct SetMaster {
    int32_t actor = 0;
    REALTIME_FIELDS(actor)
};
struct Call {
    int32_t viewId = 0;
    std::string method;
    Target target = Target::Others;
    Args args;
    REALTIME_FIELDS(viewId, method, target, args)
};
struct Instantiate {
    NetObject object;
    REALTIME_FIELDS(object)
};
struct Destroy {
    int32_t viewId = 0;
    REALTIME_FIELDS(viewId)
};
struct Stream {
    int32_t viewId = 0;
    Args values;
    REALTIME_FIELDS(viewId, values)
};

// From the service to a device; it also sends SetRoomProperties, SetPlayerProperties, SetMaster, Instantiate
// and Destroy, as what is now so in the room.
struct Welcome {
    REALTIME_NO_FIELDS()
};
// The lobby's rooms, as many as one message holds; `leftOut` counts the others.
struct RoomList {
    std::vector<RoomInfo> rooms;
    int32_t leftOut = 0;
    REALTIME_FIELDS(rooms, leftOut)
};
// What changed in the lobby since the last list: rooms new or changed, and rooms gone.
struct RoomListChanged {
    std::vector<RoomInfo> changed;
    std::vector<std::string> removed;
    REALTIME_FIELDS(changed, removed)
};
struct Joined {
    RoomSettings room;
    std::vector<Player> players;
    int32_t master = 0;
    int32_t actor = 0;  // the device's own
    std::vector<SenderRule> rules;
    REALTIME_FIELDS(room, players, master, actor, rules)
};
struct JoinFailed {
    int32_t code = 0;
    std::string message;
    REALTIME_FIELDS(code, message)
};
struct CreateFailed {
    int32_t code = 0;
    std::string message;
    REALTIME_FIELDS(code, message)
};
struct Left {
    REALTIME_NO_FIELDS()
};
struct PlayerJoined {
    Player player;
    REALTIME_FIELDS(player)
};
struct PlayerLeft {
    int32_t actor = 0;
    REALTIME_FIELDS(actor)
};
struct CallArrived {
    int32_t sender = 0;
    int32_t viewId = 0;
    std::string method;
    Args args;
    REALTIME_FIELDS(sender, viewId, method, args)
};
// A request the service refused, with why (a limit, a right), for the sender's log.
struct Refused {
    std::string operation;
    std::string reason;
    REALTIME_FIELDS(operation, reason)
};
struct StreamArrived {
    int32_t sender = 0;
    int32_t viewId = 0;
    Args values;
    REALTIME_FIELDS(sender, viewId, values)
};

}  // namespace msg

// The kinds each way: the one list of each. A stream goes unsequenced, everything else reliable and ordered.
// clang-format off: one kind a line, which the formatter would fold differently on every run
#define REALTIME_DEVICE_MESSAGES(X) \
    X(Hello)                        \
    X(CreateRoom)                   \
    X(JoinRoom)                     \
    X(LeaveRoom)                    \
    X(SetRoomProperties)            \
    X(SetPlayerProperties)          \
    X(SetMaster)                    \
    X(Call)                         \
    X(Instantiate)                  \
    X(Destroy)                      \
    X(Stream)
#define REALTIME_SERVICE_MESSAGES(X) \
    X(Welcome)                       \
    X(RoomList)                      \
    X(RoomListChanged)               \
    X(Joined)                        \
    X(JoinFailed)                    \
    X(CreateFailed)                  \
    X(Left)                          \
    X(PlayerJoined)                  \
    X(PlayerLeft)                    \
    X(SetMaster)                     \
    X(SetRoomProperties)             \
    X(SetPlayerProperties)           \
    X(CallArrived)                   \
    X(Instantiate)                   \
    X(Destroy)                       \
    X(StreamArrived)                 \
    X(Refused)
// clang-format on

#define REALTIME_MESSAGE_TYPE(name) , msg::name
template <class First, class... Rest>
using MessageVariant = std::variant<First, Rest...>;
using DeviceMessage = MessageVariant<std::monostate REALTIME_DEVICE_MESSAGES(REALTIME_MESSAGE_TYPE)>;
using ServiceMessage = MessageVariant<std::monostate REALTIME_SERVICE_MESSAGES(REALTIME_MESSAGE_TYPE)>;
#undef REALTIME_MESSAGE_TYPE

// The operation names (the fault plan's keys, log lines); index 0 is no message.
std::string_view MessageName(const DeviceMessage& m);
std::string_view MessageName(const ServiceMessage& m);
std::string_view DeviceMessageName(std::size_t index);

// Whether a message goes unsequenced (streams) rather than reliable and ordered.
inline bool IsStream(const DeviceMessage& m) {
    return std::holds_alternative<msg::Stream>(m);
}
inline bool IsStream(const ServiceMessage& m) {
    return std::holds_alternative<msg::StreamArrived>(m);
}

}  // namespace realtime
