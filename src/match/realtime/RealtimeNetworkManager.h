#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldLocal.h"
#include "platform/realtime/Callbacks.h"
#include "platform/realtime/Messages.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace realtime {
class Client;
class View;
}  // namespace realtime

// The one way to the realtime room service: each request is a call of the client plus a pending action in a
// single slot per kind, run once when the matching event arrives. Kept across scene changes, network id 47.
class RealtimeNetworkManager : public realtime::Callbacks {
    ENGINE_CLASS(RealtimeNetworkManager, realtime::Callbacks)

    using Action = std::function<void()>;

    static inline const std::string VERSION = "1";

    bool online = false;
    std::string currentRoom;

    Action onConnectToMasterCompleted;
    Action onConnectToMasterFailed;
    Action onJoinRoomComplete;  // a join and a creation alike
    Action onJoinRoomFail;
    Action onCreateRoomFail;
    Action onLeftRoomComplete;
    Action onDisconnectedFromRealtime;  // stays set after it has run
    Action onReceivedRoomListUpdate;

    engine::Ref<realtime::View> realtimeView;
    int sendRateOnSerialize = 15;
    int sendRate = 20;
    bool isConnected = false;
    bool isOfflineMode = false;
    // The service's code of the last refused join and creation (0 before any), for the failure actions.
    int32_t joinRoomFailCode = 0;
    int32_t createRoomFailCode = 0;

    static RealtimeNetworkManager* Instance();
    // The world's client; none (with a log line) when the world has none.
    static realtime::Client* Client();

    void Connect(Action onComplete, Action onFail, bool isReconnect);
    void Reconnect(Action onComplete, Action onFail);
    void Disconnect(Action onDisconnectComplete);
    // A locked room takes its password with the join.
    void JoinRoom(const std::string& roomName, Action onComplete, Action onFail,
                  const std::string& password = "");
    void CreateRoom(const std::string& roomName, const realtime::RoomOptions& roomOptions, Action onComplete,
                    Action onFail);
    void LeaveRoom(Action onComplete);

    // Networked through the service when the scene's manager is `online` (this one only for a template that
    // carries a view), else a local copy; put under `parent` when one is given.
    static engine::GameObject* InstantiateGO(const std::string& name, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::GameObject* parent,
                                             realtime::Args data, uint8_t group);
    // The same at the origin, then placed at zero in `parent`, unrotated and at scale one.
    static engine::GameObject* InstantiateGO(const std::string& name, engine::GameObject* parent,
                                             realtime::Args data, uint8_t group);
    // After `time` seconds of game time: deactivated, then destroyed here, or through the service when it is
    // networked and this device owns it (another's copy stays deactivated).
    static void DestroyGO(engine::GameObject* go, float time);

    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate() override;
    void OnFailedToConnect(realtime::DisconnectCause cause) override;
    void OnDisconnected(realtime::DisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int32_t code, const std::string& message) override;
    void OnCreateRoomFailed(int32_t code, const std::string& message) override;
    void OnLeftRoom() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ConnectCompleted();
    // Runs `ask` now when connected, else once a fresh connection completes (`onFail` when it fails).
    void WhenConnected(Action ask, Action onFail);
    void AskToJoin(const std::string& roomName, const std::string& password);
    void AskToCreate(const std::string& roomName, const realtime::RoomOptions& roomOptions);
    // The action and its slot emptied before it runs, so that it may fill the slot again.
    static void RunOnce(Action& slot);

    static engine::WorldLocal<engine::Ref<RealtimeNetworkManager>> instance_;
};
