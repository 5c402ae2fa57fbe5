/*
 * Declares the network callback object that searches for, joins, creates and leaves match rooms.
 * Joining, creating and leaving report through the callbacks passed in, since these methods return
 * nothing. One macro list generates the attribute enum, while the lobby order and the property
 * struct are written out separately and have to be kept in step with it. The room's state lies in
 * public fields, so other code can read and change it directly.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/controller/MatchController.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "platform/realtime/Callbacks.h"
#include "progression/CharacterDataController.h"

namespace realtime {
class View;
}

// A name added here becomes a value of `RoomAttributes`, but `kLobbyKeys` and `RoomProperties`
// list their entries by hand and need it added there too. Inserting a name in the middle shifts
// the numeric values of those after it.
#define ROOM_ATTRIBUTES(X) \
    X(RoomName) X(Status) X(MapID) X(GameMode) X(Password) X(MaxPlayers) X(CurrentPlayers)

// Finds, joins and creates the rooms of PvP matches, keeps this device's copy of the room's properties and
// the players who announced themselves. Kept across scene changes, network id 46.
class RoomManager : public realtime::Callbacks {
    ENGINE_CLASS(RoomManager, realtime::Callbacks)

    using Action = std::function<void()>;

#define ROOM_ATTRIBUTE_VALUE(name) name,
    enum class RoomAttributes { ROOM_ATTRIBUTES(ROOM_ATTRIBUTE_VALUE) };
#undef ROOM_ATTRIBUTE_VALUE
    static std::string AttributeName(RoomAttributes attribute);
    // The keys listed for the lobby, in their order.
    static constexpr RoomAttributes kLobbyKeys[] = {RoomAttributes::RoomName,      RoomAttributes::MapID,
                                                    RoomAttributes::GameMode,      RoomAttributes::Status,
                                                    RoomAttributes::Password,      RoomAttributes::MaxPlayers,
                                                    RoomAttributes::CurrentPlayers};

    struct RoomProperties {
        std::string RoomName;
        std::string Status;
        std::string Password;
        int CurrentPlayers = 0;
        int MaxPlayers = 0;
        std::string MapID;
        std::string GameMode;
        // A member takes part in the JSON form only when it is listed here, with the conversion
        // that fits its type: ToInt for the two counts, ToString for the rest.
        JSON_RECORD(RoomProperties, JSON_FIELD(RoomName, ToString), JSON_FIELD(Status, ToString),
                    JSON_FIELD(Password, ToString), JSON_FIELD(CurrentPlayers, ToInt),
                    JSON_FIELD(MaxPlayers, ToInt), JSON_FIELD(MapID, ToString),
                    JSON_FIELD(GameMode, ToString))
    };

    // `RoomProperties::Status` is a plain string, so the compiler cannot catch a misspelt state;
    // use these constants instead of literals.
    struct RoomStatus {
        static inline const std::string Waiting = "Waiting";
        static inline const std::string Playing = "Playing";
        static inline const std::string MatchOver = "MatchOver";
    };

    // Why a join by match id did not happen, as `JoinRoomWithRoomName` reports it.
    enum class JoinCode { Refused = 0, NotFound = 1, WrongPassword = 2, Full = 3 };

    RoomProperties roomProperties;
    std::vector<CharacterDataController::CharacterDataInMatch> PlayersInThisRoom;
    int maxPlayersInRoom = 10;
    engine::Ref<realtime::View> realtimeView;
    std::string CurrentRoom;
    Action OnPlayerJoinedRoom;

    static RoomManager* Instance();

    void JoinRoom(const std::string& mapID, MatchController::GameMode gameMode, bool ignorePlayingRoom,
                  Action onComplete, Action onFail);
    // The failure callback takes a plain int and a scoped enum does not convert by itself, so a
    // `JoinCode` has to be cast on the way; Full, for example, arrives as 3.
    void JoinRoomWithRoomName(const std::string& roomName, const std::string& password, Action onComplete,
                              std::function<void(int)> onFail);
    void CreateRoom(const std::string& mapID, MatchController::GameMode gameMode, const std::string& password,
                    int maxPlayers, int currentPlayers, bool isVisible, Action onComplete, Action onFail);
    void SetRoomProperties();
    void GetRoomProperties();
    void LeaveRoom(Action onComplete);

    // A span only points at the caller's bytes, so anything needed after the call has to be copied
    // out.
    void PlayerJoinedRoom(std::span<const std::uint8_t> byteCharacterData);
    void PlayerLeftRoom(std::span<const std::uint8_t> byteCharacterData);
    void StartMatch();

    void SetTeam();
    void PlayerChangeInRoom() {}

    void OnPlayerLeftRoom(const realtime::Player&) override {}

protected:
    void Awake() override;

private:
    // A taken room name is drawn again this many times before the creation counts as refused.
    static constexpr int kMaxRoomNameDraws = 8;

    void SearchRoom(const std::string& mapID, MatchController::GameMode gameMode, bool ignorePlayingRoom,
                    Action onComplete, Action onFail);
    void JoinOrCreateCompleted(const Action& onComplete);
    void AskToCreate(const std::string& password, int maxPlayers, int currentPlayers, bool isVisible,
                     Action onComplete, Action onFail, int draw);

    static engine::WorldLocal<engine::Ref<RoomManager>> instance_;
};
