#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "platform/json/Record.h"
#include "platform/json/TokenConversion.h"
#include "platform/json/Traits.h"

namespace json {

namespace detail {

template <class T>
Json WriteValue(const T& value);

// Adds a key the object does not hold yet, without searching it (a record's fields and a map's keys are
// distinct), so that writing a large map stays linear.
void AppendMember(Json& object, const std::string& key, Json value);

template <Record T>
Json WriteRecord(const T& record) {
    Json object = Json::object();
    ForEachField(record, [&](std::string_view name, Converter, const auto& member) {
        AppendMember(object, std::string(name), WriteValue(member));
    });
    return object;
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleToJson(value);
    } else if constexpr (kIsText<T>) {
        return Json(value);
    } else if constexpr (kIsVector<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(WriteValue<typename T::value_type>(element));
        return array;
    } else if constexpr (kIsTextMap<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) AppendMember(object, key, WriteValue(element));
        return object;
    } else if constexpr (kIsShared<T>) {
        // No value is written as the empty value of its type, never null, so that it reads back.
        using Pointee = typename T::element_type;
        return value ? WriteValue(*value) : WriteValue(Pointee{});
    } else if constexpr (Record<T>) {
        return WriteRecord(value);
    } else {
        static_assert(kAlwaysFalse<T>, "json: unsupported field type");
    }
}

}  // namespace detail

// The JSON form of a record (or of any supported value): keys in declaration order.
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    return detail::WriteValue(value);
}

// Compact text (no spaces, no line breaks). A float number that is a whole number up to 2^53 is written
// with ".0" ("100000.0", not "1e+05"); any other in the shortest form that reads back (nlohmann's own dump
// sometimes gives more digits than needed). Invalid UTF-8 in a text is replaced, not thrown.
std::string Dump(const nlohmann::ordered_json& value);

// The compact JSON text of a record (or of any supported value).
template <class T>
std::string Serialize(const T& value) {
    return Dump(ToJson(value));
}

}  // namespace json
