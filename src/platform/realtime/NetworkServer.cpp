/*
 * Puts a RoomService on an ENet host. Service is the pump: it turns network events into Open,
 * Receive and Close calls, then advances the room service's clock and flushes lobby changes, while
 * replies travel back through the callbacks set in the constructor. Each connection is known by a
 * number kept both in peers_ and in the ENet peer's data field, and the two must change together.
 */
#include "platform/realtime/NetworkServer.h"

#include <enet/enet.h>

#include "platform/realtime/Enet.h"
#include "platform/realtime/Wire.h"

namespace realtime {

namespace {
// The data field carries the id itself, not an address. Ids start at 1, so null can mean a peer
// without one.
RoomService::PeerId IdOf(ENetPeer* peer) {
    return static_cast<RoomService::PeerId>(reinterpret_cast<uintptr_t>(peer->data));
}
}  // namespace

std::unique_ptr<NetworkServer> NetworkServer::Open(const std::string& host, uint16_t port, LogFn log,
                                                   std::string& error, RoomLimits limits) {
    enet::EnsureInitialized();
    ENetAddress address{};
    address.port = port;
    if (host.empty()) {
        address.host = ENET_HOST_ANY;
    } else if (enet_address_set_host(&address, host.c_str()) != 0) {
        error = "cannot resolve \"" + host + "\"";
        return nullptr;
    }
    ENetHost* h = enet_host_create(&address, kMaxPeers, enet::kChannels, 0, 0);
    if (!h) {
        error = "cannot listen on " + (host.empty() ? std::string("*") : host) + ":" + std::to_string(port);
        return nullptr;
    }
    enet::LimitPackets(h);
    // The constructor is private, out of make_unique's reach, hence the plain new.
    std::unique_ptr<NetworkServer> server(new NetworkServer(h, std::move(log), limits));
    ENetAddress bound{};
    // With port 0 the system picks the port, so the real number is read back from the socket.
    if (enet_socket_get_address(h->socket, &bound) == 0) server->port_ = bound.port;
    return server;
}

NetworkServer::NetworkServer(ENetHost* host, LogFn log, RoomLimits limits)
    : host_(host),
      log_(std::move(log)),
      service_(
          [this](std::span<const RoomService::PeerId> ids, const ServiceMessage& m) {
              // Ids whose connection is already gone are skipped. The message is encoded once for
              // the whole list, and messagesOut_ counts receivers, so one message to three peers
              // adds 3.
              std::vector<ENetPeer*> to;
              to.reserve(ids.size());
              for (RoomService::PeerId id : ids)
                  if (auto it = peers_.find(id); it != peers_.end()) to.push_back(it->second);
              messagesOut_ += to.size();
              enet::SendBytes(to, wire::Encode(m), IsStream(m));
          },
          [this](RoomService::PeerId id) { Disconnect(id); }, [this](const std::string& line) { log_(line); },
          limits) {}

NetworkServer::~NetworkServer() {
    for (auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
    enet_host_flush(host_);
    enet_host_destroy(host_);
}

// Clearing data first makes Service ignore packets and the disconnect event that may still come
// from this peer. The room service is not told here: either it asked for this, or the caller has
// already closed the peer there.
void NetworkServer::Disconnect(RoomService::PeerId id) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    it->second->data = nullptr;
    enet_peer_disconnect(it->second, 0);
    peers_.erase(it);
}

void NetworkServer::Service(uint32_t timeoutMs) {
    ENetEvent event;
    // Only this first call waits. The loop goes on with enet_host_check_events, which hands out
    // events already queued without reading the network again, so steady traffic cannot hold off
    // the tick and flush below.
    int got = enet_host_service(host_, &event, timeoutMs);
    while (got > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                RoomService::PeerId id = nextPeer_++;
                char ip[64] = "";
                enet_address_get_host_ip(&event.peer->address, ip, sizeof ip);
                // A refused peer never gets an id or an entry in peers_.
                if (!service_.Open(id, ip)) {
                    enet_peer_disconnect_now(event.peer, 0);
                    break;
                }
                event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
                peers_[id] = event.peer;
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const RoomService::PeerId id = event.peer->data ? IdOf(event.peer) : 0;
                // Packets from a peer already cut off are not decoded, but they still reach the
                // destroy call below.
                if (id) {
                    ++messagesIn_;
                    auto decoded = wire::DecodeDeviceMessage({event.packet->data, event.packet->dataLength});
                    if (decoded.message) {
                        service_.Receive(id, std::move(*decoded.message));
                    } else {
                        log_("Realtime service: disconnected peer " + std::to_string(id) +
                             ": malformed message (" + decoded.error + ")");
                        // Closed in the room service first. If that already led to Disconnect
                        // through the callback, the next call finds no entry and does nothing.
                        service_.Close(id);
                        Disconnect(id);
                    }
                }
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer->data) {
                    const RoomService::PeerId id = IdOf(event.peer);
                    service_.Close(id);
                    peers_.erase(id);
                    // ENet reuses its peer slots, so an id left here could be taken for that of a
                    // later connection.
                    event.peer->data = nullptr;
                }
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        got = enet_host_check_events(host_, &event);
    }
    const auto now = std::chrono::steady_clock::now();
    // The tick gets seconds since the server started, from a steady clock that changes to the
    // system time do not move.
    service_.Tick(std::chrono::duration<double>(now - started_).count());
    // Checked once per pass: with passes of 10 ms, about twenty go by between flushes.
    if (now - lastLobbyFlush_ >= std::chrono::duration<double>(kLobbyFlushSeconds)) {
        lastLobbyFlush_ = now;
        service_.FlushLobbies();
    }
    enet_host_flush(host_);
}

// `stop` is read between passes, so an idle server notices it within about 10 ms.
void NetworkServer::Run(const std::atomic<bool>& stop) {
    while (!stop.load()) Service(10);
}

}  // namespace realtime
