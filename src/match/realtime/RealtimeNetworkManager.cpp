/*
 * Turns requests to the realtime client into stored actions that the client's events run later. A
 * join or creation asked for while disconnected is itself stored as the connect action, so it goes
 * out when the master server or the lobby reports in, and its own slots then wait for the room
 * event. With one slot per kind, a second request made before the first is answered takes over the
 * first one's actions. The static methods spawn and destroy objects, through the service or as
 * local copies, depending on the scene's manager.
 */
#include "match/realtime/RealtimeNetworkManager.h"

#include <utility>

#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/ui/DialogController.h"
#include "match/realtime/RealtimeConventions.h"
#include "match/realtime/RoomManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/View.h"

using localization::LocalizationManager;

engine::WorldLocal<engine::Ref<RealtimeNetworkManager>> RealtimeNetworkManager::instance_;

namespace {

// Log lines name a pending action only by whether there is one.
std::string ActionText(const RealtimeNetworkManager::Action& action) {
    return action ? "Action" : "null";
}

// The room as the log shows it: a room's password never appears, only that it has one.
std::string RoomDescription(const realtime::Client::Room& room) {
    static const std::string passwordKey = RoomManager::AttributeName(RoomManager::RoomAttributes::Password);
    std::string text = "'" + room.name + "' " + std::to_string(room.players.size()) + "/" +
                       std::to_string(room.maxPlayers) + (room.isOpen ? " open" : " closed") + " props:{";
    bool first = true;
    for (const auto& [key, value] : room.properties) {
        // An empty password is printed as it is, so an unlocked room logs "Password=" and a locked
        // one "Password=***".
        const bool hidden = key == passwordKey && !value.empty();
        text += (first ? "" : ", ") + key + "=" + (hidden ? "***" : value);
        first = false;
    }
    return text + "}";
}

}  // namespace

// Asking for the instance may create the object as a side effect, when neither the slot nor the
// loaded scenes hold one.
RealtimeNetworkManager* RealtimeNetworkManager::Instance() {
    return RealtimeConventions::FindOrMakeWithView(*instance_, "RealtimeNetworkManager");
}

// The result can be null, so it has to be tested before use, as the requests below do.
realtime::Client* RealtimeNetworkManager::Client() {
    realtime::Client* client = realtime::Client::Of(engine::World::CurrentOrFail());
    if (!client)
        engine::Debug::LogError("Realtime: this device has no realtime client; install one at start-up");
    return client;
}

void RealtimeNetworkManager::Awake() {
    // A manager placed in a scene can wake before anyone has called Instance(), so the slot is
    // filled here as well; one that is already set is kept.
    if (!*instance_) *instance_ = world().FindObjectOfType<RealtimeNetworkManager>();
    realtimeView = gameObject()->GetComponent<realtime::View>();
    // An object made by FindOrMakeWithView got its view before the manager was added, but one from
    // a scene may have none.
    if (!realtimeView) realtimeView = gameObject()->AddComponent<realtime::View>();
    // The lobby is joined on every connection and scenes are never synchronised: the client does both so.
    if (realtime::Client* client = realtime::Client::Of(world())) {
        // The rates are copied into the client's settings here, so changing either field
        // afterwards does not reach the client by itself.
        client->settings().serializationRate = sendRateOnSerialize;
        client->settings().sendRate = sendRate;
        RealtimeConventions::RegisterSenderRights(*client);
    }
    world().DontDestroyOnLoad(gameObject());
    realtimeView->set_viewID(RealtimeConventions::kNetworkManagerViewID);
}

void RealtimeNetworkManager::Update() {
    // Asks Client::Of directly, because Client() would write an error line on every update in a
    // world that has no client.
    realtime::Client* client = realtime::Client::Of(world());
    isConnected = client && client->connected();
    isOfflineMode = client && client->offlineMode();
}

void RealtimeNetworkManager::RunOnce(Action& slot) {
    // Emptying the slot first matters when a creation is refused for a taken name: RoomManager's
    // failure action creates again at once and refills onCreateRoomFail, which clearing after the
    // call would wipe out. Moving the action to a local also keeps it alive while it runs.
    Action action = std::exchange(slot, nullptr);
    if (action) action();
}

void RealtimeNetworkManager::Connect(Action onComplete, Action onFail, bool isReconnect) {
    realtime::Client* client = Client();
    // When already connected, the completion runs before Connect returns, the stored actions stay
    // untouched and isReconnect has no effect.
    if (client && client->connected()) {
        if (onComplete) onComplete();
        return;
    }
    engine::Debug::Log("Realtime: Connecting to server..." + ActionText(onComplete));
    // Both slots are replaced before the client is asked, so the actions are in place whenever its
    // event arrives. A null argument clears its slot.
    onConnectToMasterCompleted = std::move(onComplete);
    onConnectToMasterFailed = std::move(onFail);
    if (!client) return;
    if (isReconnect)
        client->Reconnect();
    else
        client->ConnectUsingSettings();
}

// Unlike Connect, this does not look for an existing connection first: it replaces both actions
// and asks the client in any case.
void RealtimeNetworkManager::Reconnect(Action onComplete, Action onFail) {
    engine::Debug::Log("Realtime: Reconnecting to server...");
    onConnectToMasterCompleted = std::move(onComplete);
    onConnectToMasterFailed = std::move(onFail);
    if (realtime::Client* client = Client()) client->Reconnect();
}

void RealtimeNetworkManager::Disconnect(Action onDisconnectComplete) {
    // This action is not tied to the one request. OnDisconnected runs it on later disconnects too,
    // until another call here replaces it or clears it with null.
    onDisconnectedFromRealtime = std::move(onDisconnectComplete);
    if (realtime::Client* client = Client()) client->Disconnect();
}

// Expects a connection to be up already, which JoinRoom ensures by going through WhenConnected.
void RealtimeNetworkManager::AskToJoin(const std::string& roomName, const std::string& password) {
    engine::Debug::Log("Realtime: Joining room...");
    if (realtime::Client* client = Client()) client->JoinRoom(roomName, password);
}

void RealtimeNetworkManager::AskToCreate(const std::string& roomName,
                                         const realtime::RoomOptions& roomOptions) {
    engine::Debug::Log("Realtime: Creating room...");
    if (realtime::Client* client = Client()) client->CreateRoom(roomName, roomOptions);
}

// When connected, onFail is dropped here without a call; a refused join or creation reaches its
// caller through its own failure slot instead.
void RealtimeNetworkManager::WhenConnected(Action ask, Action onFail) {
    realtime::Client* client = Client();
    if (client && client->connected()) {
        ask();
        return;
    }
    Connect(std::move(ask), std::move(onFail), false);
}

void RealtimeNetworkManager::JoinRoom(const std::string& roomName, Action onComplete, Action onFail,
                                      const std::string& password) {
    // Reset so that the failure action can tell a refusal from a connection that failed before the
    // join was asked for. A wrong password code left from an earlier attempt would otherwise be
    // reported again.
    joinRoomFailCode = 0;
    // Copied, not moved, because the same action also goes to WhenConnected below: one copy waits
    // for a refused join, the other for a failed connection.
    onJoinRoomFail = onFail;
    onJoinRoomComplete = std::move(onComplete);
    // The pending actions live on this object, so they never outlive it.
    WhenConnected([this, roomName, password] { AskToJoin(roomName, password); }, std::move(onFail));
}

void RealtimeNetworkManager::CreateRoom(const std::string& roomName, const realtime::RoomOptions& roomOptions,
                                        Action onComplete, Action onFail) {
    createRoomFailCode = 0;
    onCreateRoomFail = onFail;
    // A creation completes through the join's slot, since OnJoinedRoom is what ends both. Asking
    // for one while the other is pending therefore takes over its completion.
    onJoinRoomComplete = std::move(onComplete);
    WhenConnected([this, roomName, roomOptions] { AskToCreate(roomName, roomOptions); }, std::move(onFail));
}

void RealtimeNetworkManager::LeaveRoom(Action onComplete) {
    engine::Debug::Log("LeaveRoom");
    onLeftRoomComplete = std::move(onComplete);
    if (realtime::Client* client = Client()) client->LeaveRoom(true);
}

namespace {
// The client when the scene's manager plays online; none for a local copy.
realtime::Client* OnlineClient(engine::World& world) {
    // Searched for without Instance(), so a scene with no manager gets local copies and no manager
    // is created. An online manager in a world without a client also ends in a local copy, after
    // Client() has logged the error.
    RealtimeNetworkManager* manager = world.FindObjectOfType<RealtimeNetworkManager>();
    return manager && manager->online ? RealtimeNetworkManager::Client() : nullptr;
}

engine::GameObject* LocalCopy(engine::World& world, const std::string& name, engine::Vector3 position,
                              engine::Quaternion rotation) {
    engine::GameObject* go = world.Instantiate(name);
    if (go) {
        go->transform()->set_position(position);
        go->transform()->set_rotation(rotation);
    }
    return go;
}
}  // namespace

engine::GameObject* RealtimeNetworkManager::InstantiateGO(const std::string& name, engine::Vector3 position,
                                                          engine::Quaternion rotation,
                                                          engine::GameObject* parent, realtime::Args data,
                                                          uint8_t group) {
    engine::World& world = engine::World::CurrentOrFail();
    realtime::Client* client = OnlineClient(world);
    engine::GameObject* go =
        client ? client->InstantiateIfNetworked(name, position, rotation, group, std::move(data))
               : LocalCopy(world, name, position, rotation);
    // The service is not given the parent, so this line attaches only this device's copy.
    if (go && parent) go->transform()->SetParent(parent->transform());
    return go;
}

engine::GameObject* RealtimeNetworkManager::InstantiateGO(const std::string& name, engine::GameObject* parent,
                                                          realtime::Args data, uint8_t group) {
    engine::World& world = engine::World::CurrentOrFail();
    const engine::Quaternion still = engine::Quaternion::identity();
    realtime::Client* client = OnlineClient(world);
    engine::GameObject* go = client ? client->Instantiate(name, {}, still, group, std::move(data))
                                    : LocalCopy(world, name, {}, still);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    if (parent) t->SetParent(parent->transform());
    // These values are relative to the parent, so they are set after the attachment; set before
    // it, they could be changed by the move to a new parent.
    t->set_localRotation(still);
    t->set_localPosition({});
    t->set_localScale({1, 1, 1});
    return go;
}

void RealtimeNetworkManager::DestroyGO(engine::GameObject* go, float time) {
    // The object may already be gone when the wait ends, so the action keeps a Ref and tests it
    // instead of holding the bare pointer.
    engine::Ref<engine::GameObject> target(go);
    Extension::WaitAndDo(
        time,
        [target] {
            if (!target) return;
            target->SetActive(false);
            realtime::View* view = target->GetComponent<realtime::View>();
            if (!view) {
                engine::World::CurrentOrFail().Destroy(target.get());
                return;
            }
            if (!view->isMine()) return;
            if (realtime::Client* client = realtime::Client::Of(engine::World::CurrentOrFail()))
                client->Destroy(*view);
        },
        Instance());
}

// The connect failure stays stored until a later Connect replaces it or a failed connection runs it.
void RealtimeNetworkManager::ConnectCompleted() {
    // Both the master server and the lobby event come here. The first to arrive runs the action,
    // and the second finds the slot empty unless a new action was stored in between.
    RunOnce(onConnectToMasterCompleted);
}

void RealtimeNetworkManager::OnConnectedToMaster() {
    if (Master::reconnectFlagWriter) Master::reconnectFlagWriter(false);
    engine::Debug::Log("Realtime: Connected To Master Server");
    ConnectCompleted();
}

void RealtimeNetworkManager::OnJoinedLobby() {
    engine::Debug::Log("Realtime: Connected To Lobby");
    ConnectCompleted();
}

void RealtimeNetworkManager::OnRoomListUpdate() {
    // RoomManager's quick match waits on this slot when it starts without a connection, as it can
    // only search once a list has arrived.
    RunOnce(onReceivedRoomListUpdate);
}

void RealtimeNetworkManager::OnFailedToConnect(realtime::DisconnectCause cause) {
    engine::Debug::Log("Failed to connect to Realtime: " + std::string(realtime::CauseName(cause)));
    // The caller's action runs before the dialog opens, and the dialog is shown whether or not
    // there was an action.
    RunOnce(onConnectToMasterFailed);
    DialogController::ShowConfirmAlertDialog(
        LocalizationManager::GetTermTranslation("AlertDialog/Connect fail"),
        LocalizationManager::GetTermTranslation("AlertDialog/Connect fail content"), true, false,
        [] { Master::Instance()->ReLogin(true); }, nullptr, "Yes", "No");
}

void RealtimeNetworkManager::OnDisconnected(realtime::DisconnectCause) {
    // A copy: the action may clear or replace its own slot.
    if (Action action = onDisconnectedFromRealtime) action();
}

void RealtimeNetworkManager::OnJoinedRoom() {
    realtime::Client* client = realtime::Client::Of(world());
    const realtime::Client::Room* room = client ? client->room() : nullptr;
    if (!room) return;
    engine::Debug::Log("Realtime: Joined Room <" + RoomDescription(*room) + ">");
    // The name is stored in both managers before the completion runs, so that the action can
    // already read it.
    currentRoom = room->name;
    RoomManager::Instance()->CurrentRoom = room->name;
    // Entering a room settles a join and a creation alike, so neither failure action may run
    // later. They are dropped before the completion runs, because that action may start a new
    // request whose failure action has to survive.
    onJoinRoomFail = nullptr;
    onCreateRoomFail = nullptr;
    RunOnce(onJoinRoomComplete);
}

void RealtimeNetworkManager::OnJoinRoomFailed(int32_t code, const std::string&) {
    // Stored before the action runs, because the action reads it to choose its message or to try
    // again.
    joinRoomFailCode = code;
    RunOnce(onJoinRoomFail);
}

void RealtimeNetworkManager::OnCreateRoomFailed(int32_t code, const std::string&) {
    createRoomFailCode = code;
    RunOnce(onCreateRoomFail);
}

void RealtimeNetworkManager::OnLeftRoom() {
    engine::Debug::Log("OnLeftRoom:" + ActionText(onLeftRoomComplete));
    // The handler leaves currentRoom as it is, so that field names the last room joined and does
    // not show whether the device is still in one.
    RunOnce(onLeftRoomComplete);
}
