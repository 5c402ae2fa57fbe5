/*
 * Connects one device to a room server through an ENet host that has a single peer. The
 * constructor only starts the attempt; Poll drives the network, so nothing is received and the
 * connection never opens unless it is called regularly. A null peer_ means there is no connection,
 * and Send and Poll both check it.
 */
#include "platform/realtime/NetworkLink.h"

#include <enet/enet.h>

#include "platform/engine/Console.h"
#include "platform/realtime/Enet.h"
#include "platform/realtime/Wire.h"

namespace realtime {

namespace {
// A server that does not answer within this is taken as unreachable.
constexpr enet_uint32 kConnectTimeoutMs = 3000;
}  // namespace

// Failure to create the host, resolve the name or start the connection all leave peer_ null, and
// are reported as one Failed event at the first poll rather than by an exception here.
NetworkLink::NetworkLink(const std::string& host, uint16_t port) {
    enet::EnsureInitialized();
    ENetAddress address{};
    address.port = port;
    host_ = enet_host_create(nullptr, 1, enet::kChannels, 0, 0);
    if (host_) enet::LimitPackets(host_);
    if (host_ && enet_address_set_host(&address, host.c_str()) == 0)
        peer_ = enet_host_connect(host_, &address, enet::kChannels, 0);
    // With minimum and maximum both at 3000 ms, an unanswered attempt ends after about three
    // seconds as a disconnect event, which Poll turns into Failed.
    if (peer_) enet_peer_timeout(peer_, 0, kConnectTimeoutMs, kConnectTimeoutMs);
    if (!peer_) pending_.push_back({LinkEvent::Kind::Failed, {}, DisconnectCause::ServiceUnavailable});
}

NetworkLink::~NetworkLink() {
    Close();
}

void NetworkLink::Send(const DeviceMessage& message) {
    // Messages are dropped, not queued, until Poll has seen the connect event.
    if (!peer_ || !opened_) return;
    json::Bytes bytes = wire::Encode(message);
    if (bytes.size() > wire::kMaxMessageBytes) {
        engine::Debug::LogWarning("Realtime: " + std::string(MessageName(message)) + " of " +
                                  std::to_string(bytes.size()) + " bytes is over the message limit of " +
                                  std::to_string(wire::kMaxMessageBytes) +
                                  " and is not sent; send less at once");
        return;
    }
    enet::SendBytes(std::span<ENetPeer* const>(&peer_, 1), bytes, IsStream(message));
}

void NetworkLink::Poll(std::vector<LinkEvent>& out) {
    // Comes before the null check because a pending event exists just when there is no peer.
    for (auto& e : pending_) out.push_back(std::move(e));
    pending_.clear();
    if (!host_ || !peer_) return;
    ENetEvent event;
    // A timeout of 0 keeps the call from blocking. peer_ is tested on each pass because a
    // malformed message or a disconnect clears it inside the loop.
    while (peer_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                opened_ = true;
                enet_peer_timeout(peer_, 0, 0, 0);  // ENet's own timeouts once connected
                out.push_back({LinkEvent::Kind::Opened, {}, DisconnectCause::None});
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                auto decoded = wire::DecodeServiceMessage({event.packet->data, event.packet->dataLength});
                // A received packet belongs to the receiver, and is freed only after decoding has
                // read its bytes.
                enet_packet_destroy(event.packet);
                if (!decoded.message) {
                    engine::Debug::LogWarning("Realtime: malformed message from the room service (" +
                                              decoded.error + "); disconnecting");
                    // enet_peer_disconnect_now raises no disconnect event, so Closed has to be
                    // reported here.
                    enet_peer_disconnect_now(peer_, 0);
                    peer_ = nullptr;
                    out.push_back({LinkEvent::Kind::Closed, {}, DisconnectCause::ConnectionLost});
                    break;
                }
                out.push_back({LinkEvent::Kind::Message, std::move(*decoded.message), DisconnectCause::None});
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT:
                // The same ENet event covers a lost connection and one that never came about;
                // opened_ tells them apart.
                out.push_back(
                    {opened_ ? LinkEvent::Kind::Closed : LinkEvent::Kind::Failed,
                     {},
                     opened_ ? DisconnectCause::ConnectionLost : DisconnectCause::ServiceUnavailable});
                peer_ = nullptr;
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    // Sends what is queued now instead of leaving it for the next poll.
    enet_host_flush(host_);
}

// The flush pushes the disconnect notice out before the reset drops the peer without waiting for
// an answer. The host goes last because it owns the peer's memory. Both pointers are cleared, so
// the destructor may call this again.
void NetworkLink::Close() {
    if (peer_) {
        enet_peer_disconnect(peer_, 0);
        enet_host_flush(host_);
        enet_peer_reset(peer_);
        peer_ = nullptr;
    }
    if (host_) enet_host_destroy(host_);
    host_ = nullptr;
}

}  // namespace realtime
