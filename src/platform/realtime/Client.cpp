/*
 * Runs the realtime connection of one world: requests become messages to the service, and what
 * comes back becomes room state, view calls and events. Queue puts messages in the outbox and
 * Flush sends them; link events and answers made locally go through the inbox to Drain and Handle.
 * Pump, called by the frame hook that Install places, drives both directions. Offline mode uses
 * the same room state but queues nothing for sending. State is changed before the matching event
 * is emitted, so a callback sees the new state.
 */
#include "platform/realtime/Client.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/Callbacks.h"
#include "platform/realtime/Registry.h"
#include "platform/realtime/View.h"

namespace realtime {

namespace {
// The world's client and whether its hooks are in place.
const char kClientSlot = 0;
// Like the slot above, this serves only by its address, as a key to the world's local storage; its
// value is not read.
const char kHookSlot = 0;

// The actor of the offline room.
constexpr int32_t kOfflineActor = 1;

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}
}  // namespace

// Faults.

void Client::SetFault(const std::string& operation, Fault fault) {
    // Zero times removes the plan for the operation; another value replaces the plan already
    // there, count included.
    if (fault.times == 0) {
        faults_.erase(operation);
        return;
    }
    faults_[operation] = fault;
}

std::optional<Client::Fault> Client::TakeFault(std::string_view operation) {
    auto it = faults_.find(operation);
    if (it == faults_.end()) return std::nullopt;
    Fault f = it->second;
    // A positive count is used up: with 2, the first call leaves 1 and the second removes the
    // entry. A negative count is not lowered, so that fault lasts until SetFault changes it. The
    // copy above is needed because the entry may be erased here.
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return f;
}

// Set-up.

Client::Client(engine::World& world, Connector connector, ClientSettings settings)
    : world_(world), connector_(std::move(connector)), settings_(std::move(settings)) {}

// A posted Drain can outlive the client, for instance when Install puts another in its place.
// Clearing the flag makes that Drain do nothing.
Client::~Client() {
    *alive_ = false;
    if (link_) link_->Close();
}

Client& Client::Install(engine::World& world, Connector connector, ClientSettings settings) {
    auto& slot = world.Local<std::shared_ptr<Client>>(&kClientSlot, nullptr);
    slot = std::make_shared<Client>(world, std::move(connector), std::move(settings));
    // The hooks are added once per world and look the client up in its slot each time they run. A
    // second Install therefore swaps the client without a second Pump per frame, and the hooks
    // hold no pointer to the old one.
    bool& hooked = world.Local<bool>(&kHookSlot, false);
    if (!hooked) {
        hooked = true;
        engine::World* w = &world;
        world.AddFrameHook(engine::FramePhase::Animators, [w] {
            if (const auto& c = w->Local<std::shared_ptr<Client>>(&kClientSlot, nullptr)) c->Pump();
        });
        world.sceneLoaded.Add([w](const std::string&) {
            const auto& c = w->Local<std::shared_ptr<Client>>(&kClientSlot, nullptr);
            // Only a pause begun by PauseForSceneLoad ends here; a queue stopped directly through
            // SetMessageQueueRunning stays stopped when a scene loads.
            if (c && c->sceneLoading_) {
                c->sceneLoading_ = false;
                c->SetMessageQueueRunning(true);
            }
        });
    }
    return *slot;
}

Client* Client::Of(engine::World& world) {
    return world.Local<std::shared_ptr<Client>>(&kClientSlot, nullptr).get();
}

// Events.

template <class F>
void Client::Emit(F&& event) {
    // Callbacks may enable, disable or destroy components, so the loop walks a copy and checks
    // each entry against the registry just before calling it. If the first of three disables the
    // third, the third is skipped; one enabled during the event does not get it.
    Registry& registry = world_.Module<Registry>();
    std::vector<Callbacks*> snapshot = registry.callbacks();
    for (Callbacks* c : snapshot)
        if (registry.Has(c)) event(*c);
}

// Connection.

bool Client::ConnectUsingSettings() {
    if (connected() || connecting()) {
        world_.console().Log("Realtime: already connected or connecting; the request is ignored");
        return false;
    }
    state_ = State::Connecting;
    link_ = connector_ ? connector_() : nullptr;
    // The caller still gets true and learns of the failure through OnFailedToConnect and then
    // OnDisconnected. Until that event is handled the state stays Connecting, so another request
    // is ignored.
    if (!link_) {  // nothing to reach: fails in a later frame
        Incoming in;
        in.event = {LinkEvent::Kind::Failed, {}, DisconnectCause::ServiceUnavailable};
        inbox_.push_back(std::move(in));
    }
    return true;
}

bool Client::Reconnect() {
    return ConnectUsingSettings();
}

void Client::Disconnect() {
    const bool wasUp = offline_ || state_ != State::Disconnected;
    if (!wasUp && disconnectPending_) return;  // one event answers both requests
    offline_ = false;
    // The state is torn down at once, but OnDisconnected comes later through the inbox. The mark
    // on the event tells Handle that the reset is already done.
    ResetConnection();
    Incoming in;
    in.event = {LinkEvent::Kind::Closed, {}, DisconnectCause::DisconnectByClient};
    in.requestedDisconnect = true;
    inbox_.push_back(std::move(in));
    disconnectPending_ = true;
}

// Returns to the disconnected state and emits nothing itself; telling the callbacks is left to the
// callers. Requested disconnects stay in the inbox, because their OnDisconnected is still owed.
void Client::ResetConnection() {
    if (link_) link_->Close();
    link_.reset();
    state_ = State::Disconnected;
    outbox_.clear();
    // What the old connection still had on its way in goes with it.
    std::erase_if(inbox_, [](const Incoming& in) { return !in.requestedDisconnect; });
    inLobby_ = false;
    roomList_.clear();
    LeaveRoomState();
}

void Client::set_offlineMode(bool on) {
    if (on == offline_) return;
    if (on && state_ != State::Disconnected) {
        world_.console().Warning(
            "Realtime: offline mode can be turned on only while disconnected; disconnect first");
        return;
    }
    offline_ = on;
    // Leaving offline mode drops the offline room and its networked objects without an OnLeftRoom
    // event.
    if (!on) LeaveRoomState();
}

bool Client::isMasterClient() const {
    return room_ && room_->master == localActor_;
}

// Rooms.

bool Client::CreateRoom(const std::string& name, const RoomOptions& options) {
    if (!connected() || room_) {
        world_.console().Warning("Realtime: CreateRoom " + Quoted(name) + " needs a connection and no room");
        return false;
    }
    // Offline the room is built on the spot, with this device as its only player and its master,
    // and OnJoinedRoom runs before this call returns. Online, true means only that the request was
    // queued; the room appears when a Joined message is handled.
    if (offline_) {
        Room r;
        static_cast<RoomSettings&>(r) = {name,
                                         options.maxPlayers,
                                         options.isOpen,
                                         options.isVisible,
                                         options.properties,
                                         options.lobbyKeys};
        r.players[kOfflineActor] = Player{kOfflineActor, {}};
        r.master = kOfflineActor;
        r.rules = senderRules_;
        room_ = std::move(r);
        localActor_ = kOfflineActor;
        nextViewSerial_ = 1;
        Emit([](Callbacks& c) { c.OnJoinedRoom(); });
        return true;
    }
    Queue(msg::CreateRoom{name, options, senderRules_.rules()});
    return true;
}

bool Client::JoinRoom(const std::string& name, const std::string& password) {
    if (!connected() || room_) {
        world_.console().Warning("Realtime: JoinRoom " + Quoted(name) + " needs a connection and no room");
        return false;
    }
    // The request counts as made, so it returns true, and the refusal arrives through the inbox as
    // OnJoinRoomFailed, as an online refusal does.
    if (offline_) {
        // No other room exists offline.
        Answer(msg::JoinFailed{static_cast<int32_t>(ErrorCode::RoomNotFound),
                               std::string(ErrorMessage(ErrorCode::RoomNotFound))});
        return true;
    }
    Queue(msg::JoinRoom{name, password});
    return true;
}

bool Client::LeaveRoom(bool /*becomeInactive*/) {
    if (!room_) return false;
    // Offline the room is gone when this returns and OnLeftRoom follows through the inbox. Online
    // the room and its objects stay until the Left message is handled, so room state can still be
    // read in between.
    if (offline_) {
        LeaveRoomState();
        Answer(msg::Left{});
        return true;
    }
    Queue(msg::LeaveRoom{});
    return true;
}

// Destroys the networked objects while their room still exists, then forgets the room. Views of
// the scene itself are spared. Without a room it changes nothing that matters, so it may be called
// repeatedly.
void Client::LeaveRoomState() {
    if (room_) DestroyNetworkedOf(0, true);
    room_.reset();
    localActor_ = 0;
}

const Player* Client::FindPlayer(int32_t actor) const {
    if (!room_) return nullptr;
    auto it = room_->players.find(actor);
    return it == room_->players.end() ? nullptr : &it->second;
}

std::vector<Player> Client::otherPlayers() const {
    std::vector<Player> out;
    if (room_)
        for (const auto& [actor, p] : room_->players)
            if (actor != localActor_) out.push_back(p);
    return out;
}

void Client::SetRoomProperties(const Properties& properties) {
    if (!room_) return;
    // Merged key by key, so keys not named keep their values. The local copy changes immediately,
    // without waiting for the service.
    for (const auto& [k, v] : properties) room_->properties[k] = v;
    if (!offline_) Queue(msg::SetRoomProperties{properties});
}

void Client::SetPlayerProperties(int32_t actor, const Properties& properties) {
    if (!room_) return;
    if (actor != localActor_) {
        world_.console().Warning("Realtime: a write of actor " + std::to_string(actor) +
                                 "'s properties is dropped: a player writes only its own");
        return;
    }
    for (const auto& [k, v] : properties) room_->players[actor].properties[k] = v;
    if (!offline_) Queue(msg::SetPlayerProperties{{actor, properties}});
}

bool Client::SetMasterClient(int32_t actor) {
    // Only the master may hand the role on, and only to a player in the room. Online the local
    // master does not change here but when a SetMaster message is handled; offline the sole player
    // is already master, so there is nothing to change.
    if (!room_ || !isMasterClient() || !room_->players.count(actor)) return false;
    if (offline_) return actor == localActor_;
    Queue(msg::SetMaster{actor});
    return true;
}

// Views.

int32_t Client::OwnerOf(const View& view) const {
    // A scene view has no fixed owner: it follows the master, so a change of master also changes
    // who may write its stream. Without a room the answer is 0.
    if (view.isSceneView()) return room_ ? room_->master : 0;
    return view.ownerActorNr();
}

void Client::RPC(View& view, const std::string& method, Target target, Args args) {
    if (!room_) {
        world_.console().Warning("Realtime: call " + Quoted(method) + " needs a room; dropped");
        return;
    }
    if (view.viewID() == 0) {
        world_.console().Warning("Realtime: call " + Quoted(method) + " on a view without an id; dropped");
        return;
    }
    // The right is checked before anything runs, so a call that may not be sent does not run on
    // this device either.
    Right right = room_->rules.RightFor(view.viewID(), method);
    if (!SenderRules::Allows(right, localActor_, OwnerOf(view), room_->master)) {
        world_.console().Warning("Realtime: call " + Quoted(method) + " on view " +
                                 std::to_string(view.viewID()) + " is not sent: only " +
                                 SenderRules::RightName(right) + " may send it");
        return;
    }
    // The local run must come before the arguments are moved into the message. Offline, a call
    // with any other target ends here without running.
    if (target == Target::All) view.RunCall(method, args, CallInfo{localActor_});
    if (!offline_) Queue(msg::Call{view.viewID(), method, target, std::move(args)});
}

engine::GameObject* Client::Instantiate(const std::string& templateName, engine::Vector3 position,
                                        engine::Quaternion rotation, uint8_t group, Args data) {
    return Make(templateName, position, rotation, group, std::move(data), false);
}

engine::GameObject* Client::InstantiateIfNetworked(const std::string& templateName, engine::Vector3 position,
                                                   engine::Quaternion rotation, uint8_t group, Args data) {
    return Make(templateName, position, rotation, group, std::move(data), true);
}

engine::GameObject* Client::Make(const std::string& templateName, engine::Vector3 position,
                                 engine::Quaternion rotation, uint8_t group, Args data, bool onlyWithView) {
    if (!room_) {
        world_.console().Warning("Realtime: instantiating " + Quoted(templateName) + " needs a room");
        return nullptr;
    }
    Registry& registry = world_.Module<Registry>();
    int32_t viewId = 0;
    // An id is the actor's block plus a serial that cycles from 1 to kViewIdsPerActor - 1. If the
    // block size were 1000, actor 3 with serial 7 would get 3007, and serial 999 would be followed
    // by 1. The loop tries each serial once, passing over ids still registered; serial 0 is left
    // out.
    for (int tries = 1; tries < kViewIdsPerActor && !viewId; ++tries) {
        int32_t candidate = localActor_ * kViewIdsPerActor + nextViewSerial_;
        nextViewSerial_ = nextViewSerial_ % (kViewIdsPerActor - 1) + 1;
        if (!registry.Find(candidate)) viewId = candidate;
    }
    if (!viewId) {
        world_.console().Warning("Realtime: no free view id for " + Quoted(templateName) +
                                 ": this device owns " + std::to_string(kViewIdsPerActor - 1) +
                                 " networked objects; destroy some first");
        return nullptr;
    }
    return Spawn({viewId, localActor_, templateName, position, rotation, group, std::move(data)}, true,
                 onlyWithView);
}

// Builds a networked object from its description, for this device's own objects as well as for
// those announced by the service. Returns null when the template gives no object.
engine::GameObject* Client::Spawn(const NetObject& object, bool own, bool onlyWithView) {
    engine::GameObject* go = nullptr;
    {
        // The view is set up before any creation step of the new tree runs.
        engine::World::BuildScope scope(world_);
        go = world_.Instantiate(object.templateName);
        if (!go) return nullptr;
        go->transform()->set_position(object.position);
        go->transform()->set_rotation(object.rotation);
        View* view = go->GetComponent<View>();
        // A template without a view stays a plain local object here: it gets no id and is not
        // announced to the others.
        if (!view && onlyWithView) return go;
        if (!view) view = go->AddComponent<View>();
        view->AssignNetworked(object.viewId, object.owner, object.data);
        // Our own object goes out ahead of the calls its creation steps send, so every device has it for
        // them.
        if (own && !offline_) Queue(msg::Instantiate{object});
    }
    return go;
}

void Client::Destroy(View& view) {
    // Scene views are refused without a warning, as is everything while there is no room.
    if (view.isSceneView() || !room_) return;
    if (view.ownerActorNr() != localActor_ && !isMasterClient()) {
        world_.console().Warning("Realtime: view " + std::to_string(view.viewID()) +
                                 " is not destroyed: only its owner or the master may");
        return;
    }
    // Read before the object is destroyed, since the message below needs the id when the view may
    // be gone.
    const int32_t viewId = view.viewID();
    world_.Destroy(view.gameObject());
    if (!offline_) Queue(msg::Destroy{viewId});
}

void Client::DestroyNetworkedOf(int32_t actor, bool all) {
    // Collected first and destroyed afterwards, because destroying an object can take its view out
    // of the registry being walked. With `all` set, the actor is ignored.
    std::vector<engine::GameObject*> doomed;
    for (const auto& [id, view] : world_.Module<Registry>().views())
        if (!view->isSceneView() && (all || view->ownerActorNr() == actor))
            doomed.push_back(view->gameObject());
    for (engine::GameObject* go : doomed) world_.Destroy(go);
}

// The message pause.

void Client::PauseForSceneLoad() {
    // Only handling stops: Pump goes on sending and polling, and what arrives waits in the inbox
    // in order until the sceneLoaded hook resumes it.
    sceneLoading_ = true;
    SetMessageQueueRunning(false);
}

void Client::SetMessageQueueRunning(bool running) {
    running_ = running;
}

// Traffic.

void Client::Queue(DeviceMessage m) {
    Outgoing out;
    // The name must be read before the message is moved. The fault is bound here, so a plan set
    // later does not touch messages already queued, and its count goes down per message queued,
    // not per message sent.
    out.fault = TakeFault(MessageName(m));
    out.message = std::move(m);
    out.sentFrame = world_.time().frameCount;
    // With a latency of 0.05 and a Delay fault of 2 seconds, the message is due 2.05 seconds from
    // now. Negative values count as zero.
    out.due =
        world_.time().realtimeSinceStartup + std::max(0.0f, settings_.latency) +
        (out.fault && out.fault->kind == Fault::Kind::Delay ? std::max(0.0f, out.fault->seconds) : 0.0f);
    outbox_.push_back(std::move(out));
}

// Feeds an answer made on this device into the inbox, so it is handled in turn with those from the
// link and waits out a message pause like them.
void Client::Answer(ServiceMessage m) {
    Incoming in;
    in.event = {LinkEvent::Kind::Message, std::move(m), DisconnectCause::None};
    inbox_.push_back(std::move(in));
}

void Client::Pump() {
    engine::WorldScope scope(world_);
    const double now = world_.time().realtimeSinceStartup;
    if (link_) {
        // A rate of 20 lets the outbox go at most every 0.05 seconds; zero or less tries on every
        // pump.
        if (settings_.sendRate <= 0 || engine::TimeReached(now, lastFlush_ + 1.0 / settings_.sendRate)) {
            lastFlush_ = now;
            Flush();
        }
    }
    // Asked again because a fault carried out in Flush may have closed and released the link.
    if (link_) {
        std::vector<LinkEvent> events;
        link_->Poll(events);
        for (LinkEvent& e : events) {
            // An opened link does not yet count as connected: it is answered with Hello, and the
            // state changes only when Welcome is handled. This happens here, outside the inbox, so
            // a message pause does not hold up the greeting.
            if (e.kind == LinkEvent::Kind::Opened) {
                Queue(msg::Hello{settings_.appVersion});
                continue;
            }
            if (e.kind == LinkEvent::Kind::Message) ++stats_.received;
            inbox_.push_back(Incoming{std::move(e), false});
        }
    }
    if (room_ && !offline_ && settings_.serializationRate > 0 &&
        engine::TimeReached(now, lastSerialize_ + 1.0 / settings_.serializationRate)) {
        lastSerialize_ = now;
        WriteStreams();
    }
    // At most one Drain is posted at a time. The weak pointer lets the posted call find out
    // whether the client still exists before it uses it.
    if (!inbox_.empty() && running_ && !drainPosted_) {
        drainPosted_ = true;
        std::weak_ptr<bool> alive = alive_;
        world_.Post([this, alive] {
            if (auto a = alive.lock(); a && *a) Drain();
        });
    }
}

void Client::Flush() {
    const double now = world_.time().realtimeSinceStartup;
    const int64_t frame = world_.time().frameCount;
    // No message leaves in the frame it was queued. Only the front is examined, so a delayed
    // message holds back those behind it and the order of sending is kept.
    while (link_ && !outbox_.empty() && outbox_.front().sentFrame < frame &&
           engine::TimeReached(now, outbox_.front().due)) {
        Outgoing out = std::move(outbox_.front());
        outbox_.pop_front();
        const bool hello = std::holds_alternative<msg::Hello>(out.message);
        // A Delay was already counted into the due time, so such a message is now sent like any
        // other.
        if (!out.fault || out.fault->kind == Fault::Kind::Delay) {
            link_->Send(out.message);
            ++stats_.sent;
            continue;
        }
        const std::string name(MessageName(out.message));
        switch (out.fault->kind) {
            // The message vanishes: it is not sent, not counted and not answered, so the caller
            // hears nothing.
            case Fault::Kind::Never:
                break;
            // Returns at once, since LinkDown has released the link and emptied the outbox.
            case Fault::Kind::Drop:
                LinkDown(DisconnectCause::ConnectionLost, hello);
                return;
            // The service never sees a refused message. A refused greeting ends the connection
            // attempt, refused room requests get their failure event, and other kinds leave only a
            // log line.
            case Fault::Kind::Refuse: {
                const auto code = static_cast<int32_t>(out.fault->code);
                std::string text(ErrorMessage(out.fault->code));
                if (hello) {
                    LinkDown(DisconnectCause::ServiceUnavailable, true);
                    return;
                }
                if (std::holds_alternative<msg::CreateRoom>(out.message))
                    Answer(msg::CreateFailed{code, text});
                else if (std::holds_alternative<msg::JoinRoom>(out.message))
                    Answer(msg::JoinFailed{code, text});
                else
                    world_.console().Log("Realtime: " + name + " refused by the fault plan");
                break;
            }
            case Fault::Kind::Delay:
                break;
        }
    }
}

// Closes the link but leaves the room and the connection state alone. They are reset when the
// event queued here is handled, after the messages that had already arrived before it.
void Client::LinkDown(DisconnectCause cause, bool failedToConnect) {
    if (link_) link_->Close();
    link_.reset();
    outbox_.clear();
    Incoming in;
    in.event = {failedToConnect ? LinkEvent::Kind::Failed : LinkEvent::Kind::Closed, {}, cause};
    inbox_.push_back(std::move(in));
}

void Client::WriteStreams() {
    // With no other player there is nobody to read the streams. The room must exist, which Pump
    // checks before calling.
    if (room_->players.size() < 2) return;
    for (const auto& [id, view] : world_.Module<Registry>().views()) {
        // Only the owner writes a view; for scene views that is the current master. A writer that
        // adds no values causes no message.
        if (!view->onSerialize || OwnerOf(*view) != localActor_) continue;
        Stream s = Stream::Writing();
        view->onSerialize(s);
        if (!s.values().empty()) Queue(msg::Stream{id, std::move(s.values())});
    }
}

void Client::Drain() {
    // Cleared before the loop, so that Pump can post another Drain for whatever a pause leaves in
    // the inbox.
    drainPosted_ = false;
    while (running_ && !inbox_.empty()) {
        // Moved out before handling, because a callback may call Disconnect, which erases entries
        // from the inbox. The running flag is tested before each message, so a callback that
        // pauses the queue stops the next one.
        Incoming in = std::move(inbox_.front());
        inbox_.pop_front();
        Handle(in);
    }
}

void Client::Handle(Incoming& in) {
    LinkEvent& e = in.event;
    switch (e.kind) {
        case LinkEvent::Kind::Opened:
            break;
        case LinkEvent::Kind::Message:
            HandleMessage(e.message);
            break;
        case LinkEvent::Kind::Failed:
        case LinkEvent::Kind::Closed: {
            // A requested disconnect did its reset when it was asked for. Resetting again here
            // would tear down a connection begun since, as when Disconnect is followed directly by
            // Reconnect. A link that failed or closed by itself is reset now, before the events go
            // out.
            if (in.requestedDisconnect) {
                disconnectPending_ = false;
            } else {
                ResetConnection();
            }
            const DisconnectCause cause = e.cause;
            // A failed attempt gives two events, OnFailedToConnect and then OnDisconnected; a
            // closed connection gives only the second.
            if (e.kind == LinkEvent::Kind::Failed) {
                world_.console().Log("Realtime: could not connect: " + std::string(CauseName(cause)));
                Emit([&](Callbacks& c) { c.OnFailedToConnect(cause); });
            }
            Emit([&](Callbacks& c) { c.OnDisconnected(cause); });
            break;
        }
    }
}

void Client::HandleMessage(ServiceMessage& message) {
    std::visit(
        [&](auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, msg::Welcome>) {
                state_ = State::Connected;
                Emit([](Callbacks& c) { c.OnConnectedToMaster(); });
            } else if constexpr (std::is_same_v<M, msg::RoomList>) {
                roomList_ = std::move(m.rooms);
                // The first full list received outside a room marks the entry into the lobby, so
                // OnJoinedLobby comes before its OnRoomListUpdate. Later lists only update.
                if (!inLobby_ && !room_) {
                    inLobby_ = true;
                    Emit([](Callbacks& c) { c.OnJoinedLobby(); });
                }
                Emit([](Callbacks& c) { c.OnRoomListUpdate(); });
            } else if constexpr (std::is_same_v<M, msg::RoomListChanged>) {
                // Changes apply to a full list received earlier, so they are ignored outside the
                // lobby. Removals go first: a room named in both parts ends up listed.
                if (!inLobby_) return;
                for (const std::string& name : m.removed)
                    std::erase_if(roomList_, [&](const RoomInfo& r) { return r.name == name; });
                for (RoomInfo& info : m.changed) {
                    auto it = std::find_if(roomList_.begin(), roomList_.end(),
                                           [&](const RoomInfo& r) { return r.name == info.name; });
                    if (it != roomList_.end())
                        *it = std::move(info);
                    else
                        roomList_.push_back(std::move(info));
                }
                Emit([](Callbacks& c) { c.OnRoomListUpdate(); });
            } else if constexpr (std::is_same_v<M, msg::Joined>) {
                Room r;
                static_cast<RoomSettings&>(r) = std::move(m.room);
                for (Player& p : m.players) r.players[p.actorNumber] = std::move(p);
                r.master = m.master;
                r.rules = SenderRules(std::move(m.rules));
                room_ = std::move(r);
                localActor_ = m.actor;
                nextViewSerial_ = 1;
                // Cleared so that the first full list after the room is left emits OnJoinedLobby
                // again.
                inLobby_ = false;
                Emit([](Callbacks& c) { c.OnJoinedRoom(); });
            } else if constexpr (std::is_same_v<M, msg::JoinFailed>) {
                Emit([&](Callbacks& c) { c.OnJoinRoomFailed(m.code, m.message); });
            } else if constexpr (std::is_same_v<M, msg::CreateFailed>) {
                Emit([&](Callbacks& c) { c.OnCreateRoomFailed(m.code, m.message); });
            } else if constexpr (std::is_same_v<M, msg::Left>) {
                LeaveRoomState();
                Emit([](Callbacks& c) { c.OnLeftRoom(); });
            } else if constexpr (std::is_same_v<M, msg::PlayerJoined>) {
                if (room_) room_->players[m.player.actorNumber] = std::move(m.player);
            } else if constexpr (std::is_same_v<M, msg::PlayerLeft>) {
                if (!room_) return;
                auto it = room_->players.find(m.actor);
                if (it == room_->players.end()) return;
                // Taken out of the map before the erase, because the event still passes the leaver
                // with its properties after the room has forgotten it.
                Player leaver = std::move(it->second);
                room_->players.erase(it);
                DestroyNetworkedOf(m.actor, false);
                Emit([&](Callbacks& c) { c.OnPlayerLeftRoom(leaver); });
            } else if constexpr (std::is_same_v<M, msg::SetMaster>) {
                if (!room_ || !room_->players.count(m.actor)) return;
                room_->master = m.actor;
                // A copy, since a callback that disconnects resets the room while later callbacks
                // still need the player.
                Player master = room_->players[m.actor];
                Emit([&](Callbacks& c) { c.OnMasterClientSwitched(master); });
            } else if constexpr (std::is_same_v<M, msg::SetRoomProperties>) {
                if (room_)
                    for (auto& [k, v] : m.properties) room_->properties[k] = v;
            } else if constexpr (std::is_same_v<M, msg::SetPlayerProperties>) {
                const int32_t actor = m.player.actorNumber;
                // Without this check the indexing below would add an unknown actor to the room as
                // a new player.
                if (room_ && room_->players.count(actor))
                    for (auto& [k, v] : m.player.properties) room_->players[actor].properties[k] = v;
            } else if constexpr (std::is_same_v<M, msg::CallArrived>) {
                View* view = world_.Module<Registry>().Find(m.viewId);
                if (!view) {
                    world_.console().Warning("Realtime: call " + Quoted(m.method) + " to unknown view " +
                                             std::to_string(m.viewId) + " dropped");
                    return;
                }
                view->RunCall(m.method, m.args, CallInfo{m.sender});
            } else if constexpr (std::is_same_v<M, msg::Instantiate>) {
                if (room_ && !Spawn(m.object))
                    world_.console().Warning("Realtime: networked object " + Quoted(m.object.templateName) +
                                             " of view " + std::to_string(m.object.viewId) + " not built");
            } else if constexpr (std::is_same_v<M, msg::Destroy>) {
                // An id with no registered view is passed over silently, so an object already gone
                // here needs no special case.
                if (View* view = world_.Module<Registry>().Find(m.viewId)) world_.Destroy(view->gameObject());
            } else if constexpr (std::is_same_v<M, msg::StreamArrived>) {
                View* view = world_.Module<Registry>().Find(m.viewId);
                // Stream values for an unknown view, or one without a serializer, are dropped
                // without the warning that a lost call gets.
                if (!view || !view->onSerialize) return;
                Stream s = Stream::Reading(std::move(m.values));
                view->onSerialize(s);
            }
        },
        message);
}

}  // namespace realtime
