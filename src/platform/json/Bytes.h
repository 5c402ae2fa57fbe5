#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/json/Reader.h"
#include "platform/json/Record.h"
#include "platform/json/TokenConversion.h"
#include "platform/json/Writer.h"

// The byte-array form of records, the one that travels between devices: a MessagePack array of the record's
// name and an object of its fields (the JSON form, field by field). Bytes come from other devices, so a read
// takes only the record kinds its caller names, keeps within the limits below and answers none on anything
// else; it never throws.
namespace json {

using Bytes = std::vector<std::uint8_t>;

// What a read accepts at most.
inline constexpr std::size_t kMaxRecordBytes = 1u << 20;
inline constexpr std::size_t kMaxRecordDepth = 32;         // nested lists and objects
inline constexpr std::size_t kMaxRecordValues = 1u << 16;  // values of every level together
inline constexpr std::size_t kMaxRecordText = 1u << 16;    // bytes of one text or key

namespace detail {

Bytes WriteRecordBytes(std::string_view name, const Json& fields);
// The record's name and fields; false when the bytes are not a well-formed record within the limits.
bool ReadRecordBytes(std::span<const std::uint8_t> bytes, std::string& name, Json& fields);

template <Record T>
bool ReadAs(const std::string& name, const Json& fields, std::optional<T>& out) {
    if (name != RecordName<T>()) return false;
    T value{};
    if (!FromJson(fields, value).ok()) return false;
    out = std::move(value);
    return true;
}

}  // namespace detail

template <Record T>
Bytes ToBytes(const T& record) {
    return detail::WriteRecordBytes(RecordName<T>(), ToJson(record));
}

// The record the bytes hold when it is a T; none for empty or malformed bytes and for any other kind.
template <Record T>
std::optional<T> FromBytes(std::span<const std::uint8_t> bytes) {
    std::string name;
    detail::Json fields;
    std::optional<T> out;
    if (detail::ReadRecordBytes(bytes, name, fields)) detail::ReadAs(name, fields, out);
    return out;
}

// The same when the caller takes any of several kinds.
template <Record... Ts>
std::optional<std::variant<Ts...>> FromBytesAnyOf(std::span<const std::uint8_t> bytes) {
    std::string name;
    detail::Json fields;
    std::optional<std::variant<Ts...>> out;
    if (!detail::ReadRecordBytes(bytes, name, fields)) return out;
    (
        [&] {
            if (out) return;
            std::optional<Ts> one;
            if (detail::ReadAs(name, fields, one)) out.emplace(std::in_place_type<Ts>, std::move(*one));
        }(),
        ...);
    return out;
}

// The record name the bytes carry; none when they are malformed.
std::optional<std::string> RecordNameOfBytes(std::span<const std::uint8_t> bytes);

// The list form: records in order in one byte array, each given in its byte-array form (empty or malformed
// bytes: no record in that place). Each element reads back as the bytes of its record, empty for none; the
// whole is none when the bytes are not a well-formed list within the limits or an element is not a
// well-formed record.
Bytes ToBytesList(std::span<const Bytes> items);
std::optional<std::vector<Bytes>> FromBytesList(std::span<const std::uint8_t> bytes);

}  // namespace json
