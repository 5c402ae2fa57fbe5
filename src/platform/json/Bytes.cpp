#include "platform/json/Bytes.h"

#include <utility>

#include "platform/json/Parse.h"

namespace json {

namespace detail {

Bytes WriteRecordBytes(std::string_view name, const Json& fields) {
    return Json::to_msgpack(Json::array({std::string(name), fields}));
}

bool ReadRecordBytes(std::span<const std::uint8_t> bytes, std::string& name, Json& fields) {
    if (bytes.empty() || bytes.size() > kMaxRecordBytes) return false;
    constexpr ParseLimits kLimits{kMaxRecordDepth, kMaxRecordValues, kMaxRecordText, false};
    Json value;
    std::string problem;
    if (!ParseMessagePack(bytes, value, problem, kLimits)) return false;
    if (!value.is_array() || value.size() != 2 || !value[0].is_string() || !value[1].is_object())
        return false;
    name = value[0].get<std::string>();
    fields = std::move(value[1]);
    return true;
}

}  // namespace detail

std::optional<std::string> RecordNameOfBytes(std::span<const std::uint8_t> bytes) {
    std::string name;
    detail::Json fields;
    if (!detail::ReadRecordBytes(bytes, name, fields)) return std::nullopt;
    return name;
}

}  // namespace json
