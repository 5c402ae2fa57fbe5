/*
 * Runs a RoomService inside the process and gives each connection an inbox in place of a network.
 * A link's Send goes through Deliver straight into the service, whose replies are queued in
 * inboxes by the constructor's callbacks until the receiving link's Poll drains its own through
 * Take. One mutex guards the service, the inboxes and the log, and the public methods take it, so
 * the callbacks run with it already held and must not lock it again.
 */
#include "platform/realtime/LocalService.h"

namespace realtime {

namespace {
// Holds a shared pointer, so the service lives at least as long as its unclosed links.
class LocalLink : public Link {
public:
    LocalLink(std::shared_ptr<LocalService> service, RoomService::PeerId peer)
        : service_(std::move(service)), peer_(peer) {}
    ~LocalLink() override { Close(); }

    void Send(const DeviceMessage& message) override {
        if (service_) service_->Deliver(peer_, message);
    }
    void Poll(std::vector<LinkEvent>& out) override {
        if (service_) service_->Take(peer_, out);
    }
    // Dropping the pointer turns later Send and Poll calls into no-ops, and makes the second
    // Close, from the destructor, harmless.
    void Close() override {
        if (service_) service_->Close(peer_);
        service_.reset();
    }

private:
    std::shared_ptr<LocalService> service_;
    RoomService::PeerId peer_;
};
}  // namespace

std::shared_ptr<LocalService> LocalService::Make() {
    return std::make_shared<LocalService>();
}

// The callbacks look each peer up again because its inbox may already be erased. The closing one
// also checks `closed`, so a peer whose end was already recorded gets no second Closed event.
LocalService::LocalService()
    : service_(
          [this](std::span<const RoomService::PeerId> peers, const ServiceMessage& m) {
              for (RoomService::PeerId peer : peers) {
                  auto it = inboxes_.find(peer);
                  if (it != inboxes_.end())
                      it->second.events.push_back({LinkEvent::Kind::Message, m, DisconnectCause::None});
              }
          },
          [this](RoomService::PeerId peer) {
              auto it = inboxes_.find(peer);
              if (it == inboxes_.end() || it->second.closed) return;
              it->second.closed = true;
              it->second.events.push_back(
                  {LinkEvent::Kind::Closed, {}, DisconnectCause::DisconnectByService});
          },
          [this](const std::string& line) { Log(line); }, RoomLimits::InProcess()) {}

std::unique_ptr<Link> LocalService::Connect() {
    std::lock_guard lock(mutex_);
    RoomService::PeerId peer = nextPeer_++;
    Inbox& box = inboxes_[peer];
    // A failed connection still gets an inbox, marked closed, so the Failed event waits there for
    // the first poll and Take never opens the peer.
    if (!available_) {
        box.closed = true;
        box.events.push_back({LinkEvent::Kind::Failed, {}, DisconnectCause::ServiceUnavailable});
    }
    // shared_from_this needs the service to be owned by a shared_ptr already, which Make provides.
    return std::make_unique<LocalLink>(shared_from_this(), peer);
}

void LocalService::SetAvailable(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
    if (available) return;
    for (auto& [peer, box] : inboxes_) {
        if (box.closed) continue;
        // Marked closed before the service is told, so a close callback made during that call
        // finds the flag set and adds no event of its own. A link that was never polled is lost
        // here too, and its first poll reports ConnectionLost without Opened.
        box.closed = true;
        service_.Close(peer);
        box.events.push_back({LinkEvent::Kind::Closed, {}, DisconnectCause::ConnectionLost});
    }
    service_.FlushLobbies();
}

void LocalService::Deliver(RoomService::PeerId peer, DeviceMessage message) {
    std::lock_guard lock(mutex_);
    auto it = inboxes_.find(peer);
    // Messages sent before the first poll has opened the connection, or after it has closed, are
    // dropped silently.
    if (it == inboxes_.end() || it->second.closed || !it->second.opened) return;
    service_.Receive(peer, std::move(message));
    service_.FlushLobbies();
}

void LocalService::Take(RoomService::PeerId peer, std::vector<LinkEvent>& out) {
    std::lock_guard lock(mutex_);
    auto it = inboxes_.find(peer);
    if (it == inboxes_.end()) return;
    Inbox& box = it->second;
    // The first poll opens the connection. Opened goes straight to `out`, ahead of the inbox, so
    // anything the service queues for this peer during Open is read after it.
    if (!box.opened && !box.closed) {
        box.opened = true;
        service_.Open(peer);
        out.push_back({LinkEvent::Kind::Opened, {}, DisconnectCause::None});
    }
    for (auto& e : box.events) out.push_back(std::move(e));
    box.events.clear();
}

void LocalService::Close(RoomService::PeerId peer) {
    std::lock_guard lock(mutex_);
    auto it = inboxes_.find(peer);
    if (it == inboxes_.end()) return;
    // The room service hears only of peers that it was told had opened and that have not already
    // ended. The entry is erased afterwards, so callbacks made during Close can still look it up.
    if (it->second.opened && !it->second.closed) service_.Close(peer);
    inboxes_.erase(it);
    service_.FlushLobbies();
}

// The sink runs with mutex_ held, so it must not call back into this object's public methods: the
// mutex is not recursive and the thread would block on itself.
void LocalService::Log(const std::string& line) {
    log_.push_back(line);
    if (log_.size() > kLogCapacity) log_.pop_front();
    if (sink_) sink_(line);
}

std::vector<std::string> LocalService::log() const {
    std::lock_guard lock(mutex_);
    return {log_.begin(), log_.end()};
}

bool LocalService::LogContains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : log_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void LocalService::SetLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

std::size_t LocalService::roomCount() const {
    std::lock_guard lock(mutex_);
    return service_.roomCount();
}

std::vector<RoomInfo> LocalService::LobbyList(const std::string& version) const {
    std::lock_guard lock(mutex_);
    return service_.LobbyList(version);
}

}  // namespace realtime
