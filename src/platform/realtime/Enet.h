#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/json/Bytes.h"

typedef struct _ENetPeer ENetPeer;
typedef struct _ENetHost ENetHost;

namespace realtime::enet {

// Channel 0 carries calls, properties and room traffic reliably and in order; channel 1 the streams,
// unsequenced.
inline constexpr std::size_t kChannels = 2;
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kStreamChannel = 1;

// ENet is set up once per process, before the first host.
void EnsureInitialized();
// Packets up to the message limit, so that nothing larger is ever reassembled.
void LimitPackets(ENetHost* host);
// One packet for all the peers.
void SendBytes(std::span<ENetPeer* const> peers, const json::Bytes& bytes, bool stream);
// "HOST:PORT" into its parts; false when it is not of that form.
bool ParseAddress(const std::string& text, std::string& host, uint16_t& port);

}  // namespace realtime::enet
