#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json/Parse.h"
#include "platform/json/Record.h"
#include "platform/json/Result.h"
#include "platform/json/TokenConversion.h"
#include "platform/json/Traits.h"

namespace json {

namespace detail {

// Where a read failed, built up from the field at fault outwards (".listReward[2].Quantity").
struct ReadError {
    std::string path;
    std::string problem;
};

bool KeyMatches(std::string_view field, std::string_view key, bool exact);
std::string ExceptionText(const std::exception& error);

template <class T>
bool ReadValue(const Json& token, T& out, Converter converter, ReadError& error);

template <Record T>
bool ReadRecord(const Json& object, T& out, ReadError& error) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        bool ok = true;
        for (const bool exact : {true, false}) {
            ForEachField(out, [&](std::string_view name, Converter converter, auto& member) {
                if (!KeyMatches(name, it.key(), exact)) return true;
                found = true;
                if (!ReadValue(it.value(), member, converter, error)) {
                    error.path.insert(0, "." + std::string(name));
                    ok = false;
                }
                return false;
            });
            if (found) break;
        }
        if (!ok) return false;
    }
    return true;
}

template <class T>
bool ReadValue(const Json& token, T& out, Converter converter, ReadError& error) {
    if (token.is_null()) {
        if (converter == Converter::None) {
            if constexpr (kIsText<T> || kIsVector<T> || kIsTextMap<T> || Record<T>) {
                out = T{};
                return true;
            } else if constexpr (kIsShared<T>) {
                out = std::make_shared<typename T::element_type>();
                return true;
            }
        }
        error.problem = "null is not allowed";
        return false;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return TokenToBool(token, out, error.problem);
    } else if constexpr (kIsWhole<T>) {
        Whole whole;
        return TokenToWhole(token, whole, error.problem) && FitWhole(whole, out, error.problem);
    } else if constexpr (std::is_same_v<T, float>) {
        double value = 0.0;
        return TokenToDouble(token, value, error.problem) && DoubleToFloat(value, out, error.problem);
    } else if constexpr (std::is_same_v<T, double>) {
        return TokenToDouble(token, out, error.problem);
    } else if constexpr (kIsText<T>) {
        return TokenToText(token, out, error.problem);
    } else if constexpr (kIsVector<T>) {
        if (!token.is_array()) {
            error.problem = "expected an array, got " + Describe(token);
            return false;
        }
        T list;
        list.reserve(token.size());
        for (std::size_t i = 0; i < token.size(); ++i) {
            typename T::value_type element{};
            if (!ReadValue(token[i], element, converter, error)) {
                error.path.insert(0, "[" + std::to_string(i) + "]");
                return false;
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    } else if constexpr (kIsTextMap<T>) {
        if (!token.is_object()) {
            error.problem = "expected an object, got " + Describe(token);
            return false;
        }
        T map;
        for (auto it = token.begin(); it != token.end(); ++it) {
            typename T::mapped_type element{};
            if (!ReadValue(it.value(), element, converter, error)) {
                error.path.insert(0, "[\"" + it.key() + "\"]");
                return false;
            }
            map.insert_or_assign(it.key(), std::move(element));
        }
        out = std::move(map);
        return true;
    } else if constexpr (kIsShared<T>) {
        // A new object: whoever shares the old one keeps it unchanged.
        auto fresh = std::make_shared<typename T::element_type>();
        if (!ReadValue(token, *fresh, converter, error)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (Record<T>) {
        if (!token.is_object()) {
            error.problem = "expected an object, got " + Describe(token);
            return false;
        }
        return ReadRecord(token, out, error);
    } else {
        static_assert(kAlwaysFalse<T>, "json: unsupported field type");
    }
}

template <class T>
std::string TypeName() {
    if constexpr (Record<T>) {
        return std::string(RecordName<T>());
    } else {
        return "value";
    }
}

}  // namespace detail

// Reads `token` into a default-made T (declared defaults, then each field whose key is present) and
// moves it into `out` on success; on failure `out` is left as it was and the error names the field.
template <class T>
Status FromJson(const nlohmann::ordered_json& token, T& out) {
    try {
        T fresh{};
        detail::ReadError error;
        if (token.is_null()) {
            error.problem = "no value (null)";
        } else if (detail::ReadValue(token, fresh, Converter::None, error)) {
            out = std::move(fresh);
            return {};
        }
        return Error{detail::TypeName<T>() + error.path + ": " + error.problem};
    } catch (const std::exception& e) {
        return Error{detail::TypeName<T>() + ": " + detail::ExceptionText(e)};
    }
}

// A new T read from a JSON text. Empty or malformed texts, and refused values, give an error.
template <class T>
Result<T> Deserialize(std::string_view text) {
    try {
        nlohmann::ordered_json document;
        std::string problem;
        if (!ParseText(text, document, problem)) return Error{detail::TypeName<T>() + ": " + problem};
        T value{};
        if (Status status = FromJson(document, value); !status.ok()) return Error{status.error()};
        return Result<T>(std::move(value));
    } catch (const std::exception& e) {
        return Error{detail::TypeName<T>() + ": " + detail::ExceptionText(e)};
    }
}

}  // namespace json
