#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Body.h"

namespace backend {

// The fields of a request body. A missing required field or a value of the wrong type throws RequestError
// with InvalidParams and a text that names the field; a JSON null counts as missing. A value body is read
// where it lies; a text body is parsed here.
class Params {
public:
    struct Limits {
        int maxDepth = 32;
        std::size_t maxTextBytes = 0;  // 0: no limit
    };

    // Reads the body; an empty text is {}. Anything but a JSON object is refused, and so is a body nested
    // deeper than `limits.maxDepth` (InvalidParams) or a text longer than `limits.maxTextBytes` (TooLarge):
    // such a tree is never built nor copied.
    Params(const Body& body, const Limits& limits);
    Params(const Params&) = delete;
    Params& operator=(const Params&) = delete;

    std::string Text(const char* name) const;
    std::optional<std::string> OptionalText(const char* name) const;
    std::int64_t Integer(const char* name) const;
    std::optional<std::int64_t> OptionalInteger(const char* name) const;
    bool Flag(const char* name, bool fallback) const;
    std::optional<std::vector<std::string>> OptionalTextList(const char* name) const;
    // An object field, where it lies in the body; null when missing.
    const nlohmann::json* OptionalObject(const char* name) const;
    // An array field, where it lies in the body; null when missing.
    const nlohmann::json* OptionalArray(const char* name) const;

    // Reads an integer out of any JSON value, naming `what` in the error.
    static std::int64_t IntegerOf(const nlohmann::json& value, const std::string& what);
    static std::string TextOf(const nlohmann::json& value, const std::string& what);

private:
    const nlohmann::json* Find(const char* name) const;

    nlohmann::json parsed_;  // a text body's value
    const nlohmann::json* body_ = nullptr;
};

}  // namespace backend
