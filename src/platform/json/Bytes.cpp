/*
 * Encodes records and lists of records as MessagePack and decodes them again. Both decoders first
 * pass ReadLimited, which bounds the input, and then test the shape with IsRecordForm before
 * touching the elements. Bad input comes back as false or an empty optional.
 */
#include "platform/json/Bytes.h"

#include <utility>

#include "platform/json/Parse.h"

namespace json {

namespace detail {

Bytes WriteRecordBytes(std::string_view name, const Json& fields) {
    return Json::to_msgpack(Json::array({std::string(name), fields}));
}

// A whole MessagePack value within the record limits.
static bool ReadLimited(std::span<const std::uint8_t> bytes, Json& value) {
    // The size is checked before parsing, so oversized input costs no tree.
    if (bytes.empty() || bytes.size() > kMaxRecordBytes) return false;
    constexpr ParseLimits kLimits{kMaxRecordDepth, kMaxRecordValues, kMaxRecordText, false};
    std::string problem;
    return ParseMessagePack(bytes, value, problem, kLimits);
}

// Callers index value[0] and value[1] only after this holds; the size test comes first so that
// neither index runs past the array.
static bool IsRecordForm(const Json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_object();
}

bool ReadRecordBytes(std::span<const std::uint8_t> bytes, std::string& name, Json& fields) {
    Json value;
    if (!ReadLimited(bytes, value)) return false;
    if (!IsRecordForm(value)) return false;
    // Written only after both checks, so a failed read leaves the caller's name and fields as they
    // were.
    name = value[0].get<std::string>();
    fields = std::move(value[1]);
    return true;
}

}  // namespace detail

// A list is an array of one element, the array of its items (a record is an array of two), so neither form
// reads as the other.
Bytes ToBytesList(std::span<const Bytes> items) {
    detail::Json list = detail::Json::array();
    for (const Bytes& item : items) {
        std::string name;
        detail::Json fields;
        if (item.empty() || !detail::ReadRecordBytes(item, name, fields)) {
            // The null keeps the later items at their positions; FromBytesList turns it back into
            // empty bytes.
            list.push_back(nullptr);
            continue;
        }
        list.push_back(detail::Json::array({std::move(name), std::move(fields)}));
    }
    return detail::Json::to_msgpack(detail::Json::array({std::move(list)}));
}

std::optional<std::vector<Bytes>> FromBytesList(std::span<const std::uint8_t> bytes) {
    detail::Json value;
    // The limits count for the list as a whole, not for each item.
    if (!detail::ReadLimited(bytes, value) || !value.is_array() || value.size() != 1 || !value[0].is_array())
        return std::nullopt;
    std::vector<Bytes> items;
    for (const detail::Json& item : value[0]) {
        if (item.is_null()) {
            items.emplace_back();
            continue;
        }
        // One element of another shape fails the whole list; only null stands for a missing
        // record.
        if (!detail::IsRecordForm(item)) return std::nullopt;
        items.push_back(detail::Json::to_msgpack(item));
    }
    return items;
}

std::optional<std::string> RecordNameOfBytes(std::span<const std::uint8_t> bytes) {
    std::string name;
    detail::Json fields;
    if (!detail::ReadRecordBytes(bytes, name, fields)) return std::nullopt;
    return name;
}

}  // namespace json
