/*
 * Helpers over ENet that set up the library, cap a host's packet sizes, send one message to
 * several peers and split a typed address.
 */
#include "platform/realtime/Enet.h"

#include <enet/enet.h>

#include <charconv>
#include <cstdlib>
#include <mutex>

#include "platform/realtime/Wire.h"

namespace realtime::enet {

void EnsureInitialized() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Cleanup at process exit is registered only when initialization succeeded.
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}

void LimitPackets(ENetHost* host) {
    // ENet checks this limit on sending too, so enet_peer_send refuses a larger packet.
    host->maximumPacketSize = wire::kMaxMessageBytes;
    // Fragments of a few messages may wait for their rest at once.
    host->maximumWaitingData = 4 * wire::kMaxMessageBytes;
}

void SendBytes(std::span<ENetPeer* const> peers, const json::Bytes& bytes, bool stream) {
    if (peers.empty()) return;
    ENetPacket* packet = enet_packet_create(
        bytes.data(), bytes.size(), stream ? ENET_PACKET_FLAG_UNSEQUENCED : ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    // Each successful send adds a reference, and ENet frees the packet when the last one is
    // released.
    for (ENetPeer* peer : peers) enet_peer_send(peer, stream ? kStreamChannel : kReliableChannel, packet);
    if (packet->referenceCount == 0) enet_packet_destroy(packet);  // no peer took it
}

bool ParseAddress(const std::string& text, std::string& host, uint16_t& port) {
    // Splitting at the last colon lets the host contain colons: "::1:7777" gives "::1" and 7777.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    unsigned value = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Requiring the whole tail to parse rejects "host:80x"; on failure both outputs stay
    // untouched.
    if (ec != std::errc() || end != last || first == last || value == 0 || value > 65535) return false;
    host = text.substr(0, colon);
    port = static_cast<uint16_t>(value);
    return true;
}

}  // namespace realtime::enet
