#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// The fields of a request body. A missing required field or a value of the wrong type throws RequestError
// with InvalidParams and a text that names the field; a JSON null counts as missing.
class Params {
public:
    // Parses the body text; an empty text is {}. Anything but a JSON object is refused.
    static Params Parse(const std::string& body);

    std::string Text(const char* name) const;
    std::optional<std::string> OptionalText(const char* name) const;
    std::int64_t Integer(const char* name) const;
    std::optional<std::int64_t> OptionalInteger(const char* name) const;
    bool Flag(const char* name, bool fallback) const;
    std::optional<std::vector<std::string>> OptionalTextList(const char* name) const;
    // An object field; nullopt when missing.
    std::optional<nlohmann::json> OptionalObject(const char* name) const;
    // An array field; nullopt when missing.
    std::optional<nlohmann::json> OptionalArray(const char* name) const;

    // Reads an integer out of any JSON value, naming `what` in the error.
    static std::int64_t IntegerOf(const nlohmann::json& value, const std::string& what);
    static std::string TextOf(const nlohmann::json& value, const std::string& what);

private:
    explicit Params(nlohmann::json body) : body_(std::move(body)) {}
    const nlohmann::json* Find(const char* name) const;

    nlohmann::json body_;
};

}  // namespace backend
