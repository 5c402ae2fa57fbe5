#pragma once

#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/json/Bytes.h"
#include "platform/json/Json.h"

// What every record fuzz target checks: a text or bytes read as an error (with its reason) or as a record
// that writes back the same.
namespace fuzzcheck {

template <class T>
void JsonRoundTrip(std::string_view text) {
    const auto read = json::Deserialize<T>(text);
    if (!read.ok()) {
        if (read.error().empty()) std::abort();
        return;
    }
    const std::string written = json::Serialize(read.value());
    const auto back = json::Deserialize<T>(written);
    if (!back.ok() || json::Serialize(back.value()) != written) std::abort();
}

// A record read from `readSize` bytes writes bytes that read back to it. Only a write larger than the read
// may fall outside the limits (a null shared record is written whole).
template <class T>
void BytesRoundTrip(const T& record, std::size_t readSize) {
    const json::Bytes bytes = json::ToBytes(record);
    const auto back = json::FromBytes<T>(bytes);
    if (!back) {
        if (bytes.size() <= readSize) std::abort();
        return;
    }
    if (json::Serialize(*back) != json::Serialize(record)) std::abort();
}

template <class T>
void BytesRoundTrip(std::span<const std::uint8_t> bytes) {
    if (const auto read = json::FromBytes<T>(bytes)) BytesRoundTrip(*read, bytes.size());
}

}  // namespace fuzzcheck
