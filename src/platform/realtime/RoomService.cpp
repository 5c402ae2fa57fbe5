/*
 * Runs rooms and lobbies for connected peers. A peer enters through Open; Receive checks its
 * request rate and its greeting, then hands the message to one handler, which checks the sender's
 * rights, changes the room and forwards the result through ToOthers or Send, both ending in
 * Deliver. Rooms live in a list whose iterators are held by the name index and by the peers
 * inside, so Enter and RemoveFromRoom must keep the three in step. Lobby changes are only noted by
 * name until the owner calls FlushLobbies, and time moves only in Tick.
 */
#include "platform/realtime/RoomService.h"

#include <algorithm>
#include <utility>

#include "platform/realtime/Errors.h"
#include "platform/realtime/Wire.h"

namespace realtime {

namespace {
// Counts text only, with no encoding overhead: one property "map" = "arena" is 3 + 5 = 8 bytes.
std::size_t BytesOf(const Properties& properties) {
    std::size_t n = 0;
    for (const auto& [k, v] : properties) n += k.size() + v.size();
    return n;
}

// For log lines only: the fraction is cut off, so 2.9 reads "2 s".
std::string Seconds(double s) {
    return std::to_string(static_cast<long long>(s)) + " s";
}

// Room list messages hold entries up to this, leaving room for the kind and the counts.
constexpr std::size_t kListBytes = wire::kMaxMessageBytes - 64;
}  // namespace

RoomService::RoomService(SendFn send, DropFn drop, LogFn log, RoomLimits limits)
    : send_(std::move(send)), drop_(std::move(drop)), log_(std::move(log)), limits_(limits) {}

// The count taken here is given back in Close, so an accepted peer needs exactly one Close, which
// Drop also makes.
bool RoomService::Open(PeerId peer, const std::string& address) {
    std::size_t& count = connections_[address];
    if (limits_.connectionsPerAddress > 0 && count >= limits_.connectionsPerAddress) {
        log_("Realtime service: refused a connection from " + address + ": it has " + std::to_string(count) +
             " open, the limit per address; raise connectionsPerAddress if many devices share it");
        return false;
    }
    ++count;
    Peer p;
    p.address = address;
    // A new peer starts with a full bucket, so the calls it makes while loading are not held back.
    p.tokens = limits_.requestBurst;
    p.refilled = now_;
    peers_[peer] = std::move(p);
    // With the guard off the queue stays empty and the loop in Tick has nothing to do.
    if (limits_.greetingSeconds > 0) ungreeted_.emplace_back(now_, peer);
    return true;
}

void RoomService::Tick(double now) {
    // A time earlier than the last one is ignored; a clock going back would make the refill in
    // WithinRate negative.
    now_ = std::max(now_, now);
    // The queue is in connection order, so the loop can stop at the first peer still within its
    // time. With 5 s allowed, a peer that connected at 12 is due at the first tick at 17 or later.
    while (!ungreeted_.empty() && now_ - ungreeted_.front().first >= limits_.greetingSeconds) {
        const PeerId id = ungreeted_.front().second;
        ungreeted_.pop_front();
        // Entries are not taken out when a peer greets or closes, so one that comes due may belong
        // to a peer that is gone or has greeted; it is then just discarded.
        auto it = peers_.find(id);
        if (it != peers_.end() && !it->second.greeted)
            Drop(id, "no greeting within " + Seconds(limits_.greetingSeconds));
    }
}

// Does nothing for an unknown id, so a second Close of the same peer is harmless.
void RoomService::Close(PeerId peer) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    Peer& p = it->second;
    // The room goes first, while the peer's record still holds its room and actor number. A
    // greeted peer that was in a room is in no lobby any more, and LeaveLobby then finds nothing
    // to erase.
    if (p.room) RemoveFromRoom(p);
    if (p.greeted) LeaveLobby(peer, p);
    if (auto c = connections_.find(p.address); c != connections_.end() && --c->second == 0)
        connections_.erase(c);
    // Last, because p refers into this entry.
    peers_.erase(it);
}

void RoomService::Deliver(std::span<const PeerId> ids, const ServiceMessage& m) {
    // The check covers the message as a whole, so a refused broadcast reaches none of its
    // recipients.
    if (std::string why = wire::Refusal(m); !why.empty()) {
        log_("Realtime service: did not send " + std::string(MessageName(m)) + ": " + why +
             " would not reach the device");
        return;
    }
    send_(ids, m);
}

// For refusals the sender should hear of. Handlers that only log leave the sender without an
// answer.
void RoomService::Refuse(PeerId id, const Peer& p, std::string_view operation, const std::string& reason) {
    log_("Realtime service: refused " + std::string(operation) + " from " + Who(p) + ": " + reason);
    Send(id, msg::Refused{std::string(operation), reason});
}

// A token bucket: each request costs one token, and time refills them up to the burst. At 400 a
// second and a burst of 800, an empty bucket gains 4 tokens in 10 ms and is full after 2 s. As
// now_ stands still between ticks, the requests between two ticks share what is left.
bool RoomService::WithinRate(PeerId id, Peer& p) {
    if (limits_.requestsPerSecond <= 0) return true;
    p.tokens = std::min(limits_.requestBurst, p.tokens + (now_ - p.refilled) * limits_.requestsPerSecond);
    p.refilled = now_;
    if (p.tokens >= 1) {
        p.tokens -= 1;
        return true;
    }
    ++p.dropped;
    // The dropped count gathers between log lines and is reset only when one is written, so each
    // line tells how many were lost since the line before. The very low start value of
    // droppedLogged lets the first drop be logged at once.
    if (now_ - p.droppedLogged >= limits_.dropLogSeconds) {
        log_("Realtime service: dropped " + std::to_string(p.dropped) + " requests of peer " +
             std::to_string(id) + " over the rate of " +
             std::to_string(static_cast<int>(limits_.requestsPerSecond)) + " a second");
        p.dropped = 0;
        p.droppedLogged = now_;
    }
    return false;
}

// Close erases the peer's record, so a Peer reference held by the caller is dead on return;
// callers must return without touching it. The record is gone before drop_ runs, so a Close made
// in answer to it finds nothing.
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
    // The rate comes before the greeting check, so early messages cost tokens too, and one over
    // the rate is dropped without disconnecting the peer.
    if (!WithinRate(id, p)) return;
    if (!p.greeted && !std::holds_alternative<msg::Hello>(message)) {
        Drop(id, std::string(MessageName(message)) + " before the greeting");
        return;
    }
    // The handlers take the message by reference and may move its parts out; it is this call's own
    // copy and is not read afterwards.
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
    // Welcome goes out before the room list that JoinLobby sends.
    Send(id, msg::Welcome{});
    JoinLobby(id, p);
}

// The peer is added before the list is sent. A change still waiting for the next flush may
// therefore reach it a second time, as a full entry with the same state.
void RoomService::JoinLobby(PeerId id, Peer& p) {
    lobbies_[p.version].insert(id);
    SendLobby(id, p.version);
}

// A version's lobby goes with its last peer, so new version texts leave nothing behind.
void RoomService::LeaveLobby(PeerId id, const Peer& p) {
    auto it = lobbies_.find(p.version);
    if (it == lobbies_.end()) return;
    it->second.erase(id);
    if (it->second.empty()) lobbies_.erase(it);
}

// Unlike SendLobby this has no cap on size, as the result goes to the caller and not into a
// message.
std::vector<RoomInfo> RoomService::LobbyList(const std::string& version) const {
    std::vector<RoomInfo> list;
    for (const Room& r : roomList_)
        if (r.version == version && r.options.isVisible) list.push_back(InfoOf(r));
    return list;
}

void RoomService::SendLobby(PeerId id, const std::string& version) {
    // The rooms in creation order up to the first that does not fit; the rest are counted.
    msg::RoomList list;
    std::size_t bytes = 0;
    for (const Room& r : roomList_) {
        if (r.version != version || !r.options.isVisible) continue;
        // Once one room has been left out, later ones are not tried even if they are small enough.
        // If the eighth of ten visible rooms does not fit, the list holds seven and leftOut is 3.
        if (list.leftOut == 0 && list.rooms.size() < wire::kMaxListEntries) {
            RoomInfo info = InfoOf(r);
            const std::size_t size = wire::EncodedSize(info);
            if (bytes + size <= kListBytes) {
                bytes += size;
                list.rooms.push_back(std::move(info));
                continue;
            }
        }
        ++list.leftOut;
    }
    Send(id, std::move(list));
}

// Only the name is noted, so several changes to one room between flushes become one entry. Hidden
// rooms are never noted.
void RoomService::LobbyChanged(const Room& r) {
    if (r.options.isVisible) lobbyChanges_[r.version].insert(r.name);
}

void RoomService::FlushLobbies() {
    for (auto& [version, names] : lobbyChanges_) {
        auto lobby = lobbies_.find(version);
        if (lobby == lobbies_.end() || lobby->second.empty()) continue;
        std::vector<PeerId> peers(lobby->second.begin(), lobby->second.end());
        // As many messages as the changes take.
        msg::RoomListChanged change;
        std::size_t bytes = 0;
        for (const std::string& name : names) {
            auto room = rooms_.find(name);
            // The state is read now, not when the change was noted. A name whose room has closed,
            // or now belongs to a room of another version, goes to this lobby as removed.
            const bool changed = room != rooms_.end() && room->second->version == version;
            RoomInfo info;
            std::size_t size = name.size() + 4;
            if (changed) {
                info = InfoOf(*room->second);
                size = wire::EncodedSize(info);
            }
            const std::size_t entries = changed ? change.changed.size() : change.removed.size();
            // The entry cap is for the one list this name would join, while the bytes are shared
            // by both lists. A full message is sent before the name is added, so no change is
            // lost.
            if (entries >= wire::kMaxListEntries || bytes + size > kListBytes) {
                Deliver(peers, change);
                change = {};
                bytes = 0;
            }
            bytes += size;
            if (changed)
                change.changed.push_back(std::move(info));
            else
                change.removed.push_back(name);
        }
        if (!change.changed.empty() || !change.removed.empty()) Deliver(peers, change);
    }
    lobbyChanges_.clear();
}

RoomInfo RoomService::InfoOf(const Room& r) const {
    RoomInfo info{r.name, static_cast<int32_t>(r.members.size()), r.options.maxPlayers, r.options.isOpen, {}};
    for (const std::string& key : r.options.lobbyKeys) {
        // Handled before the general lookup, because the property itself may hold the password
        // text that OnCreate reads from it.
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
    // A taken name with the service's own prefix was replaced above, so only other names can fail
    // here. If "Room1" exists and the serial stands at 1, a nameless request tries "Room1" and
    // then gets "Room2".
    if (rooms_.count(m.name)) {
        Send(id, msg::CreateFailed{static_cast<int32_t>(ErrorCode::NameTaken),
                                   std::string(ErrorMessage(ErrorCode::NameTaken))});
        return;
    }
    std::size_t ruleBytes = 0;
    // Each rule counts its method name and a flat 8 bytes: ten rules with 12-letter methods make
    // 200.
    for (const SenderRule& rule : m.rules) ruleBytes += rule.method.size() + 8;
    if (std::string why = OverLimits(m.options, m.rules.size(), ruleBytes); !why.empty()) {
        log_("Realtime service: refused room \"" + m.name + "\" of " + Who(p) + ": " + why);
        Send(id, msg::CreateFailed{static_cast<int32_t>(ErrorCode::OverLimits),
                                   std::string(ErrorMessage(ErrorCode::OverLimits)) + ": " + why});
        return;
    }
    Room r;
    r.name = m.name;
    r.version = p.version;
    r.options = std::move(m.options);
    // A negative limit becomes 0, which OnJoin takes as no limit of the room's own.
    r.options.maxPlayers = std::max(0, r.options.maxPlayers);
    // A locked room's password is the option, or else the listed password property the creator set.
    r.password = r.options.password;
    if (r.password.empty())
        if (auto pw = r.options.properties.find(kPasswordProperty); pw != r.options.properties.end())
            r.password = pw->second;
    // Cleared only after the copy above; OnJoin and InfoOf work from r.password.
    r.options.password.clear();
    r.rules = SenderRules(std::move(m.rules));
    roomList_.push_back(std::move(r));
    // List iterators stay valid while other rooms come and go, so rooms_ and the peers can keep
    // them until this room is erased.
    RoomIt room = std::prev(roomList_.end());
    rooms_[room->name] = room;
    if (!Enter(id, p, room)) {  // the limits make this unreachable; never list a room nobody can enter
        // The index entry goes first, because its key is read from the room that the next line
        // destroys. Enter changed nothing when it failed, so there is no more to undo.
        rooms_.erase(room->name);
        roomList_.erase(room);
        Send(id, msg::CreateFailed{static_cast<int32_t>(ErrorCode::RoomTooLarge),
                                   std::string(ErrorMessage(ErrorCode::RoomTooLarge))});
    }
}

// A listed property counts towards both byte limits, and its key twice in the total: "map" =
// "arena" with "map" among the lobby keys adds 8 + 3 = 11 bytes to the total and 8 to the listed
// bytes.
std::string RoomService::OverLimits(const RoomOptions& o, std::size_t rules, std::size_t ruleBytes) const {
    std::size_t keyBytes = 0;
    for (const std::string& key : o.lobbyKeys) keyBytes += key.size();
    if (o.properties.size() > limits_.roomPropertyKeys || o.lobbyKeys.size() > limits_.roomPropertyKeys)
        return "more than " + std::to_string(limits_.roomPropertyKeys) + " room properties";
    if (BytesOf(o.properties) + keyBytes > limits_.roomPropertyBytes)
        return "room properties of more than " + std::to_string(limits_.roomPropertyBytes) + " bytes";
    std::size_t listed = 0;
    for (const std::string& key : o.lobbyKeys)
        if (auto v = o.properties.find(key); v != o.properties.end()) listed += key.size() + v->second.size();
    if (listed > limits_.listedPropertyBytes)
        return "listed properties of more than " + std::to_string(limits_.listedPropertyBytes) + " bytes";
    if (rules > limits_.rulesPerRoom || ruleBytes > limits_.ruleBytes)
        return "more than " + std::to_string(limits_.rulesPerRoom) + " sender rules or " +
               std::to_string(limits_.ruleBytes) + " bytes of them";
    return "";
}

// Takes the whole set as it would be after the write, not just the keys being written.
std::string RoomService::OverLimits(const Properties& playerProperties) const {
    if (playerProperties.size() > limits_.playerPropertyKeys)
        return "more than " + std::to_string(limits_.playerPropertyKeys) + " player properties";
    if (BytesOf(playerProperties) > limits_.playerPropertyBytes)
        return "player properties of more than " + std::to_string(limits_.playerPropertyBytes) + " bytes";
    return "";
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
    // A room of another version gets the same answer as one that does not exist.
    if (it == rooms_.end() || it->second->version != p.version) return refuse(ErrorCode::RoomNotFound);
    Room& r = *it->second;
    if (!r.options.isOpen) return refuse(ErrorCode::RoomClosed);
    // Comes before the comparison: during a wait even the right password is refused, and tries
    // made then are not counted.
    if (Waiting(r, p)) return refuse(ErrorCode::TooManyGuesses);
    // A room without a password holds an empty one, so the join must bring an empty one too.
    if (m.password != r.password) {
        CountWrongGuess(r, p);
        return refuse(ErrorCode::WrongPassword);
    }
    r.guesses.erase(p.address);
    if ((r.options.maxPlayers > 0 && static_cast<int32_t>(r.members.size()) >= r.options.maxPlayers) ||
        r.members.size() >= limits_.membersPerRoom)
        return refuse(ErrorCode::RoomFull);
    if (!Enter(id, p, it->second)) {
        log_("Realtime service: refused " + Who(p) + " the room \"" + r.name +
             "\": its join answer would not fit one message");
        return refuse(ErrorCode::RoomTooLarge);
    }
}

bool RoomService::Waiting(Room& r, const Peer& p) const {
    if (limits_.freeGuesses <= 0 || r.password.empty()) return false;
    auto g = r.guesses.find(p.address);
    return g != r.guesses.end() && now_ < g->second.until;
}

void RoomService::CountWrongGuess(Room& r, const Peer& p) {
    if (limits_.freeGuesses <= 0 || r.password.empty()) return;
    Room::Guesses& g = r.guesses[p.address];
    // With 5 free guesses the fifth wrong one starts a wait of 1 s, the sixth makes it 2 s, the
    // seventh 4 s. The seventeenth would give 4096 s and is held at 3600 s.
    if (++g.wrong < limits_.freeGuesses) return;
    g.wait =
        g.wait <= 0 ? limits_.firstGuessWaitSeconds : std::min(g.wait * 2, limits_.longestGuessWaitSeconds);
    g.until = now_ + g.wait;
    log_("Realtime service: " + std::to_string(g.wrong) + " wrong passwords for room \"" + r.name +
         "\" from " + p.address + "; it waits " + Seconds(g.wait) + " before the next");
}

// Builds the full join answer first and changes state only once it is known to fit. The first to
// enter finds master 0 and becomes master.
bool RoomService::Enter(PeerId id, Peer& p, RoomIt room) {
    Room& r = *room;
    const int32_t actor = r.nextActor;
    msg::Joined joined{{r.name, r.options.maxPlayers, r.options.isOpen, r.options.isVisible,
                        r.options.properties, r.options.lobbyKeys},
                       {},
                       r.master == 0 ? actor : r.master,
                       actor,
                       r.rules.rules()};
    for (const auto& [a, props] : r.playerProperties) joined.players.push_back({a, props});
    joined.players.push_back({actor, {}});
    if (!wire::Refusal(joined).empty()) return false;

    // From here the peer is in the room and no longer in the lobby, so flushes pass it by.
    LeaveLobby(id, p);
    p.room = room;
    // Actor numbers are not reused within a room, so a newcomer never gets the view id block of
    // someone who left.
    p.actor = r.nextActor++;
    r.members[p.actor] = id;
    r.playerProperties[p.actor] = {};
    if (r.master == 0) r.master = p.actor;
    // The joiner gets this before the networked objects below.
    Send(id, std::move(joined));
    ToOthers(r, p.actor, msg::PlayerJoined{{p.actor, {}}});
    // A late joiner gets every live networked object, in creation order, after its join.
    for (int32_t viewId : r.objectOrder) Send(id, msg::Instantiate{r.objects.at(viewId)});
    LobbyChanged(r);
    return true;
}

// Leaves the peer's record in place with no room and actor 0; the caller decides whether it
// returns to the lobby (OnLeave) or goes away (Close).
void RoomService::RemoveFromRoom(Peer& p) {
    // The iterator is copied because the reset below empties p.room.
    RoomIt room = *p.room;
    Room& r = *room;
    const int32_t actor = p.actor;
    p.room.reset();
    p.actor = 0;
    r.members.erase(actor);
    r.playerProperties.erase(actor);
    r.owned.erase(actor);
    // The leaver's objects go from the map and the order list together; Enter looks up each id in
    // the order list with at(), which throws for a missing one. The others are told by PlayerLeft,
    // not by a Destroy for each object.
    std::erase_if(r.objectOrder, [&](int32_t viewId) {
        auto o = r.objects.find(viewId);
        if (o->second.owner != actor) return false;
        r.objects.erase(o);
        return true;
    });
    if (r.members.empty()) {
        // Noted before the erase, since it reads the room's name and version. The next flush no
        // longer finds the name and reports it as removed.
        LobbyChanged(r);
        rooms_.erase(r.name);
        roomList_.erase(room);
        return;
    }
    // Actor numbers start at 1, so 0 leaves nobody out.
    ToOthers(r, 0, msg::PlayerLeft{actor});
    if (r.master == actor) {
        // Members are sorted by actor number, so the longest present takes over: when master 2
        // leaves a room of 2, 5 and 7, it is 5.
        r.master = r.members.begin()->first;
        ToOthers(r, 0, msg::SetMaster{r.master});
    }
    LobbyChanged(r);
}

void RoomService::OnLeave(PeerId id, Peer& p) {
    if (!p.room) return;
    RemoveFromRoom(p);
    // Left goes out before the room list from JoinLobby.
    Send(id, msg::Left{});
    JoinLobby(id, p);
}

void RoomService::OnRoomProperties(PeerId id, Peer& p, msg::SetRoomProperties& m) {
    if (!p.room) return;
    Room& r = **p.room;
    if (p.actor != r.master)
        return Refuse(id, p, "SetRoomProperties", "only the master writes room properties");
    // The write is merged into a copy and checked as a whole, so it is taken entirely or not at
    // all. With 30 keys set, a write of 3 new ones makes 33, over the limit of 32, and none is
    // kept.
    RoomOptions merged = r.options;
    bool listed = false;
    for (auto& [k, v] : m.properties) {
        listed = listed || std::find(r.options.lobbyKeys.begin(), r.options.lobbyKeys.end(), k) !=
                               r.options.lobbyKeys.end();
        merged.properties[k] = v;
    }
    // Rules are passed as 0 because a property write cannot change them.
    if (std::string why = OverLimits(merged, 0, 0); !why.empty())
        return Refuse(id, p, "SetRoomProperties", why);
    r.options.properties = std::move(merged.properties);
    ToOthers(r, p.actor, msg::SetRoomProperties{std::move(m.properties)});
    if (listed) LobbyChanged(r);
}

void RoomService::OnPlayerProperties(PeerId id, Peer& p, msg::SetPlayerProperties& m) {
    if (!p.room) return;
    Room& r = **p.room;
    if (m.player.actorNumber != p.actor) {
        log_("Realtime service: dropped a write of actor " + std::to_string(m.player.actorNumber) +
             "'s properties from " + Who(p) + ": a player writes only its own");
        return;
    }
    // Merged on a copy, as for room properties: a write over the limits leaves the old set
    // untouched.
    Properties merged = r.playerProperties[p.actor];
    for (auto& [k, v] : m.player.properties) merged[k] = v;
    if (std::string why = OverLimits(merged); !why.empty()) return Refuse(id, p, "SetPlayerProperties", why);
    r.playerProperties[p.actor] = std::move(merged);
    ToOthers(r, p.actor, m);
}

void RoomService::OnSetMaster(PeerId, Peer& p, msg::SetMaster& m) {
    if (!p.room) return;
    Room& r = **p.room;
    if (p.actor != r.master) {
        log_("Realtime service: dropped a master hand-over from " + Who(p) + ": only the master hands over");
        return;
    }
    // A hand-over to someone who has just left, or to the master itself, is dropped without a log
    // line.
    if (!r.members.count(m.actor) || m.actor == r.master) return;
    r.master = m.actor;
    // Goes to the old master too, which learns from it that the hand-over took effect.
    ToOthers(r, 0, msg::SetMaster{r.master});
}

std::optional<int32_t> RoomService::OwnerOf(const Room& r, int32_t viewId) const {
    // Ids below the first actor's block are scene views. They have no entry in objects, and their
    // owner changes with the master.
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
    // The right is looked up before the method name is moved into the outgoing message.
    Right right = r.rules.RightFor(m.viewId, m.method);
    if (!SenderRules::Allows(right, p.actor, *owner, r.master)) {
        log_("Realtime service: dropped call \"" + m.method + "\" on view " + std::to_string(m.viewId) +
             " from " + Who(p) + ": only " + SenderRules::RightName(right) + " may send it");
        return;
    }
    // The sender's number comes from the peer's record, not from the message. Calls are not
    // stored, so late joiners do not get earlier ones.
    ToOthers(r, p.actor, msg::CallArrived{p.actor, m.viewId, std::move(m.method), std::move(m.args)});
}

void RoomService::OnInstantiate(PeerId id, Peer& p, msg::Instantiate& m) {
    if (!p.room) return;
    Room& r = **p.room;
    const int32_t viewId = m.object.viewId;
    // Actor n may use the ids from n * kViewIdsPerActor + 1 up to the start of the next block. As
    // actors start at 1, the scene views' block can never be taken here.
    if (viewId / kViewIdsPerActor != p.actor || viewId % kViewIdsPerActor == 0 || r.objects.count(viewId)) {
        log_("Realtime service: dropped an instantiation of \"" + m.object.templateName + "\" from " +
             Who(p) + ": view id " + std::to_string(viewId) + " is not free in its block");
        return;
    }
    // Set before the size is taken, so the bytes counted here match those OnDestroy measures on
    // the stored object.
    m.object.owner = p.actor;
    Room::Owned& owned = r.owned[p.actor];
    const std::size_t bytes = wire::EncodedSize(m.object);
    if (owned.count >= limits_.objectsPerActor || owned.bytes + bytes > limits_.objectBytesPerActor)
        return Refuse(id, p, "Instantiate",
                      "a member owns at most " + std::to_string(limits_.objectsPerActor) +
                          " networked objects of " + std::to_string(limits_.objectBytesPerActor) +
                          " bytes; destroy some first");
    ++owned.count;
    owned.bytes += bytes;
    // Stored as a copy, as the original is moved into the broadcast below.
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
    // The room is given back to the object's owner, not to the master that may have asked for the
    // destruction.
    if (auto owned = r.owned.find(it->second.owner); owned != r.owned.end()) {
        --owned->second.count;
        // The min keeps the unsigned count from wrapping below zero.
        owned->second.bytes -= std::min(owned->second.bytes, wire::EncodedSize(it->second));
    }
    r.objects.erase(it);
    std::erase(r.objectOrder, m.viewId);
    ToOthers(r, p.actor, msg::Destroy{m.viewId});
}

void RoomService::OnStream(PeerId, Peer& p, msg::Stream& m) {
    if (!p.room) return;
    Room& r = **p.room;
    std::optional<int32_t> owner = OwnerOf(r, m.viewId);
    // Stricter than for calls: sender rules play no part, and even the master may not write the
    // stream of another member's object.
    if (!owner || *owner != p.actor) {
        log_("Realtime service: dropped a stream write on view " + std::to_string(m.viewId) + " from " +
             Who(p) + ": only the view's owner writes its stream");
        return;
    }
    ToOthers(r, p.actor, msg::StreamArrived{p.actor, m.viewId, std::move(m.values)});
}

// Collects the recipients so that the message goes to Deliver once for all of them. A member alone
// in its room causes no send.
void RoomService::ToOthers(const Room& r, int32_t exceptActor, const ServiceMessage& m) {
    std::vector<PeerId> peers;
    peers.reserve(r.members.size());
    for (const auto& [actor, peer] : r.members)
        if (actor != exceptActor) peers.push_back(peer);
    if (!peers.empty()) Deliver(peers, m);
}

}  // namespace realtime
