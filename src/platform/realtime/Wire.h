#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/json/Bytes.h"
#include "platform/realtime/Messages.h"

// The network form of the messages. Bytes come from peers we do not trust: a read takes only the kinds of
// its direction, keeps within the limits below, reads every byte exactly and answers none with a reason on
// anything else; it never throws.
namespace realtime::wire {

// A packet carries one message; 256 KiB holds ten fighters' records with room to spare.
inline constexpr std::size_t kMaxMessageBytes = 256u * 1024u;
// Texts: names, keys, property values and text arguments.
inline constexpr std::size_t kMaxTextBytes = 16u * 1024u;
// A byte-array argument: one record in its byte-array form.
inline constexpr std::size_t kMaxBytesArgument = 128u * 1024u;
// Entries of one list, property map, player or room list.
inline constexpr std::size_t kMaxListEntries = 1024u;
// Lists inside lists (a list of lists of vectors is the deepest the game sends).
inline constexpr std::size_t kMaxValueDepth = 4u;

json::Bytes Encode(const DeviceMessage& m);
json::Bytes Encode(const ServiceMessage& m);

// Why a device would refuse this message (a limit above it breaks), or "" when it reads.
std::string Refusal(const ServiceMessage& m);
// The bytes an entry takes in a message, to fill a message up to the limit.
std::size_t EncodedSize(const RoomInfo& info);
std::size_t EncodedSize(const NetObject& object);

template <class M>
struct Decoded {
    std::optional<M> message;
    std::string error;  // why not, when none
};
Decoded<DeviceMessage> DecodeDeviceMessage(std::span<const std::uint8_t> bytes);
Decoded<ServiceMessage> DecodeServiceMessage(std::span<const std::uint8_t> bytes);

}  // namespace realtime::wire
