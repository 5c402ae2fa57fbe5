#include "platform/realtime/RoomService.h"

#include <algorithm>
#include <utility>

#include "platform/realtime/Errors.h"

namespace realtime {

RoomService::RoomService(SendFn send, DropFn drop, LogFn log)
    : send_(std::move(send)), drop_(std::move(drop)), log_(std::move(log)) {}

void RoomService::Open(PeerId peer) {
    peers_[peer] = Peer{};
}

void RoomService::Close(PeerId peer) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    Peer& p = it->second;
    if (p.room) RemoveFromRoom(p);
    if (p.greeted) lobbies_[p.version].erase(peer);
    peers_.erase(it);
}

void RoomService::Drop(PeerId id, const std::string& why) {
    log_("Realtime service: disconnected peer " + std::to_string(id) + ": " + why);
    Close(id);
    drop_(id);
}

std::string RoomService::Who(const Peer& p) const {
    return p.room ? "actor " + std::to_string(p.actor) + " of room \"" + (*p.room)->name + "\"" : "a peer";
}

void RoomService::Receive(PeerId id, DeviceMessage message) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    Peer& p = it->second;
    if (!p.greeted && !std::holds_alternative<msg::Hello>(message)) {
        Drop(id, std::string(MessageName(message)) + " before the greeting");
        return;
    }
    std::visit(
        [&](auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, msg::Hello>)
                OnHello(id, p, m);
            else if constexpr (std::is_same_v<M, msg::CreateRoom>)
                OnCreate(id, p, m);
            else if constexpr (std::is_same_v<M, msg::JoinRoom>)
                OnJoin(id, p, m);
            else if constexpr (std::is_same_v<M, msg::LeaveRoom>)
                OnLeave(id, p);
            else if constexpr (std::is_same_v<M, msg::SetRoomProperties>)
                OnRoomProperties(id, p, m);
            else if constexpr (std::is_same_v<M, msg::SetPlayerProperties>)
                OnPlayerProperties(id, p, m);
            else if constexpr (std::is_same_v<M, msg::SetMaster>)
                OnSetMaster(id, p, m);
            else if constexpr (std::is_same_v<M, msg::Call>)
                OnCall(id, p, m);
            else if constexpr (std::is_same_v<M, msg::Instantiate>)
                OnInstantiate(id, p, m);
            else if constexpr (std::is_same_v<M, msg::Destroy>)
                OnDestroy(id, p, m);
            else if constexpr (std::is_same_v<M, msg::Stream>)
                OnStream(id, p, m);
        },
        message);
}

void RoomService::OnHello(PeerId id, Peer& p, msg::Hello& m) {
    if (p.greeted) {
        Drop(id, "a second greeting");
        return;
    }
    p.greeted = true;
    p.version = std::move(m.version);
    Send(id, msg::Welcome{});
    JoinLobby(id, p);
}

void RoomService::JoinLobby(PeerId id, Peer& p) {
    lobbies_[p.version].insert(id);
    SendLobby(id, p.version);
}

std::vector<RoomInfo> RoomService::LobbyList(const std::string& version) const {
    std::vector<RoomInfo> list;
    for (const Room& r : roomList_)
        if (r.version == version && r.options.isVisible) list.push_back(InfoOf(r));
    return list;
}

void RoomService::SendLobby(PeerId id, const std::string& version) {
    Send(id, msg::RoomList{LobbyList(version)});
}

void RoomService::LobbyChanged(const Room& r) {
    if (r.options.isVisible) lobbyChanges_[r.version].insert(r.name);
}

void RoomService::FlushLobbies() {
    for (auto& [version, names] : lobbyChanges_) {
        auto lobby = lobbies_.find(version);
        if (lobby == lobbies_.end() || lobby->second.empty()) continue;
        msg::RoomListChanged change;
        for (const std::string& name : names) {
            auto room = rooms_.find(name);
            if (room != rooms_.end() && room->second->version == version)
                change.changed.push_back(InfoOf(*room->second));
            else
                change.removed.push_back(name);
        }
        std::vector<PeerId> peers(lobby->second.begin(), lobby->second.end());
        send_(peers, change);
    }
    lobbyChanges_.clear();
}

RoomInfo RoomService::InfoOf(const Room& r) const {
    RoomInfo info{r.name, static_cast<int32_t>(r.members.size()), r.options.maxPlayers, r.options.isOpen, {}};
    for (const std::string& key : r.options.lobbyKeys) {
        if (key == kPasswordProperty) {
            info.properties[key] = r.password.empty() ? "" : kLockedMark;
            continue;
        }
        auto v = r.options.properties.find(key);
        if (v != r.options.properties.end()) info.properties[key] = v->second;
    }
    return info;
}

void RoomService::OnCreate(PeerId id, Peer& p, msg::CreateRoom& m) {
    if (p.room) {
        log_("Realtime service: " + Who(p) + " asked to create a room while in one; ignored");
        return;
    }
    // A room asked for without a name gets one of the service's.
    while (m.name.empty() || (m.name.starts_with(kGivenNamePrefix) && rooms_.count(m.name)))
        m.name = kGivenNamePrefix + std::to_string(nextRoomSerial_++);
    if (rooms_.count(m.name)) {
        Send(id, msg::CreateFailed{static_cast<int32_t>(ErrorCode::NameTaken),
                                   std::string(ErrorMessage(ErrorCode::NameTaken))});
        return;
    }
    Room r;
    r.name = m.name;
    r.version = p.version;
    r.options = std::move(m.options);
    r.options.maxPlayers = std::max(0, r.options.maxPlayers);
    // A locked room's password is the option, or else the listed password property the creator set.
    r.password = r.options.password;
    if (r.password.empty())
        if (auto pw = r.options.properties.find(kPasswordProperty); pw != r.options.properties.end())
            r.password = pw->second;
    r.options.password.clear();
    r.rules = SenderRules(std::move(m.rules));
    roomList_.push_back(std::move(r));
    RoomIt room = std::prev(roomList_.end());
    rooms_[room->name] = room;
    Enter(id, p, room);
}

void RoomService::OnJoin(PeerId id, Peer& p, msg::JoinRoom& m) {
    if (p.room) {
        log_("Realtime service: " + Who(p) + " asked to join a room while in one; ignored");
        return;
    }
    auto refuse = [&](ErrorCode c) {
        Send(id, msg::JoinFailed{static_cast<int32_t>(c), std::string(ErrorMessage(c))});
    };
    auto it = rooms_.find(m.name);
    if (it == rooms_.end() || it->second->version != p.version) return refuse(ErrorCode::RoomNotFound);
    Room& r = *it->second;
    if (!r.options.isOpen) return refuse(ErrorCode::RoomClosed);
    if (m.password != r.password) return refuse(ErrorCode::WrongPassword);
    if (r.options.maxPlayers > 0 && static_cast<int32_t>(r.members.size()) >= r.options.maxPlayers)
        return refuse(ErrorCode::RoomFull);
    Enter(id, p, it->second);
}

void RoomService::Enter(PeerId id, Peer& p, RoomIt room) {
    Room& r = *room;
    lobbies_[p.version].erase(id);
    p.room = room;
    p.actor = r.nextActor++;
    r.members[p.actor] = id;
    r.playerProperties[p.actor] = {};
    if (r.master == 0) r.master = p.actor;

    msg::Joined joined{{r.name, r.options.maxPlayers, r.options.isOpen, r.options.isVisible,
                        r.options.properties, r.options.lobbyKeys},
                       {},
                       r.master,
                       p.actor,
                       r.rules.rules()};
    for (const auto& [actor, props] : r.playerProperties) joined.players.push_back({actor, props});
    Send(id, std::move(joined));
    ToOthers(r, p.actor, msg::PlayerJoined{{p.actor, {}}});
    // A late joiner gets every live networked object, in creation order, after its join.
    for (int32_t viewId : r.objectOrder) Send(id, msg::Instantiate{r.objects.at(viewId)});
    LobbyChanged(r);
}

void RoomService::RemoveFromRoom(Peer& p) {
    RoomIt room = *p.room;
    Room& r = *room;
    const int32_t actor = p.actor;
    p.room.reset();
    p.actor = 0;
    r.members.erase(actor);
    r.playerProperties.erase(actor);
    std::erase_if(r.objectOrder, [&](int32_t viewId) {
        auto o = r.objects.find(viewId);
        if (o->second.owner != actor) return false;
        r.objects.erase(o);
        return true;
    });
    if (r.members.empty()) {
        LobbyChanged(r);
        rooms_.erase(r.name);
        roomList_.erase(room);
        return;
    }
    ToOthers(r, 0, msg::PlayerLeft{actor});
    if (r.master == actor) {
        r.master = r.members.begin()->first;
        ToOthers(r, 0, msg::SetMaster{r.master});
    }
    LobbyChanged(r);
}

void RoomService::OnLeave(PeerId id, Peer& p) {
    if (!p.room) return;
    RemoveFromRoom(p);
    Send(id, msg::Left{});
    JoinLobby(id, p);
}

void RoomService::OnRoomProperties(PeerId, Peer& p, msg::SetRoomProperties& m) {
    if (!p.room) return;
    Room& r = **p.room;
    bool listed = false;
    for (auto& [k, v] : m.properties) {
        listed = listed || std::find(r.options.lobbyKeys.begin(), r.options.lobbyKeys.end(), k) !=
                               r.options.lobbyKeys.end();
        r.options.properties[k] = v;
    }
    ToOthers(r, p.actor, msg::SetRoomProperties{std::move(m.properties)});
    if (listed) LobbyChanged(r);
}

void RoomService::OnPlayerProperties(PeerId, Peer& p, msg::SetPlayerProperties& m) {
    if (!p.room) return;
    Room& r = **p.room;
    if (m.player.actorNumber != p.actor) {
        log_("Realtime service: dropped a write of actor " + std::to_string(m.player.actorNumber) +
             "'s properties from " + Who(p) + ": a player writes only its own");
        return;
    }
    for (auto& [k, v] : m.player.properties) r.playerProperties[p.actor][k] = v;
    ToOthers(r, p.actor, m);
}

void RoomService::OnSetMaster(PeerId, Peer& p, msg::SetMaster& m) {
    if (!p.room) return;
    Room& r = **p.room;
    if (p.actor != r.master) {
        log_("Realtime service: dropped a master hand-over from " + Who(p) + ": only the master hands over");
        return;
    }
    if (!r.members.count(m.actor) || m.actor == r.master) return;
    r.master = m.actor;
    ToOthers(r, 0, msg::SetMaster{r.master});
}

std::optional<int32_t> RoomService::OwnerOf(const Room& r, int32_t viewId) const {
    if (viewId > 0 && viewId < kViewIdsPerActor) return r.master;
    auto it = r.objects.find(viewId);
    if (it == r.objects.end()) return std::nullopt;
    return it->second.owner;
}

void RoomService::OnCall(PeerId, Peer& p, msg::Call& m) {
    if (!p.room) return;
    Room& r = **p.room;
    std::optional<int32_t> owner = OwnerOf(r, m.viewId);
    if (!owner) {
        log_("Realtime service: dropped call \"" + m.method + "\" from " + Who(p) + ": no view " +
             std::to_string(m.viewId));
        return;
    }
    Right right = r.rules.RightFor(m.viewId, m.method);
    if (!SenderRules::Allows(right, p.actor, *owner, r.master)) {
        log_("Realtime service: dropped call \"" + m.method + "\" on view " + std::to_string(m.viewId) +
             " from " + Who(p) + ": only " + SenderRules::RightName(right) + " may send it");
        return;
    }
    ToOthers(r, p.actor, msg::CallArrived{p.actor, m.viewId, std::move(m.method), std::move(m.args)});
}

void RoomService::OnInstantiate(PeerId, Peer& p, msg::Instantiate& m) {
    if (!p.room) return;
    Room& r = **p.room;
    const int32_t viewId = m.object.viewId;
    if (viewId / kViewIdsPerActor != p.actor || viewId % kViewIdsPerActor == 0 || r.objects.count(viewId)) {
        log_("Realtime service: dropped an instantiation of \"" + m.object.templateName + "\" from " +
             Who(p) + ": view id " + std::to_string(viewId) + " is not free in its block");
        return;
    }
    m.object.owner = p.actor;
    r.objects[viewId] = m.object;
    r.objectOrder.push_back(viewId);
    ToOthers(r, p.actor, msg::Instantiate{std::move(m.object)});
}

void RoomService::OnDestroy(PeerId, Peer& p, msg::Destroy& m) {
    if (!p.room) return;
    Room& r = **p.room;
    auto it = r.objects.find(m.viewId);
    if (it == r.objects.end()) return;
    if (it->second.owner != p.actor && p.actor != r.master) {
        log_("Realtime service: dropped the destruction of view " + std::to_string(m.viewId) + " from " +
             Who(p) + ": only its owner or the master may destroy it");
        return;
    }
    r.objects.erase(it);
    std::erase(r.objectOrder, m.viewId);
    ToOthers(r, p.actor, msg::Destroy{m.viewId});
}

void RoomService::OnStream(PeerId, Peer& p, msg::Stream& m) {
    if (!p.room) return;
    Room& r = **p.room;
    std::optional<int32_t> owner = OwnerOf(r, m.viewId);
    if (!owner || *owner != p.actor) {
        log_("Realtime service: dropped a stream write on view " + std::to_string(m.viewId) + " from " +
             Who(p) + ": only the view's owner writes its stream");
        return;
    }
    ToOthers(r, p.actor, msg::StreamArrived{p.actor, m.viewId, std::move(m.values)});
}

void RoomService::ToOthers(const Room& r, int32_t exceptActor, const ServiceMessage& m) {
    std::vector<PeerId> peers;
    peers.reserve(r.members.size());
    for (const auto& [actor, peer] : r.members)
        if (actor != exceptActor) peers.push_back(peer);
    if (!peers.empty()) send_(peers, m);
}

}  // namespace realtime
