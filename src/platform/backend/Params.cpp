#include "platform/backend/Params.h"

#include "platform/backend/Errors.h"
#include "platform/backend/RequestError.h"

namespace backend {

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw RequestError(errors::InvalidParams, message);
}

}  // namespace

Params Params::Parse(const std::string& body) {
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return Params(nlohmann::json::object());
    auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) Refuse("the request body is not valid JSON");
    if (!parsed.is_object()) Refuse("the request body must be a JSON object");
    return Params(std::move(parsed));
}

const nlohmann::json* Params::Find(const char* name) const {
    const auto found = body_.find(name);
    if (found == body_.end() || found->is_null()) return nullptr;
    return &*found;
}

std::string Params::TextOf(const nlohmann::json& value, const std::string& what) {
    if (!value.is_string()) Refuse(what + " must be a text");
    return value.get<std::string>();
}

std::int64_t Params::IntegerOf(const nlohmann::json& value, const std::string& what) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= INT64_MAX) {
        return value.get<std::int64_t>();
    }
    Refuse(what + " must be a whole number");
}

std::string Params::Text(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) Refuse(std::string("\"") + name + "\" is missing");
    return TextOf(*value, std::string("\"") + name + "\"");
}

std::optional<std::string> Params::OptionalText(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) return std::nullopt;
    return TextOf(*value, std::string("\"") + name + "\"");
}

std::int64_t Params::Integer(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) Refuse(std::string("\"") + name + "\" is missing");
    return IntegerOf(*value, std::string("\"") + name + "\"");
}

std::optional<std::int64_t> Params::OptionalInteger(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) return std::nullopt;
    return IntegerOf(*value, std::string("\"") + name + "\"");
}

bool Params::Flag(const char* name, bool fallback) const {
    const auto* value = Find(name);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Refuse(std::string("\"") + name + "\" must be true or false");
    return value->get<bool>();
}

std::optional<std::vector<std::string>> Params::OptionalTextList(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) return std::nullopt;
    if (!value->is_array()) Refuse(std::string("\"") + name + "\" must be a list of texts");
    std::vector<std::string> texts;
    for (const auto& item : *value) texts.push_back(TextOf(item, std::string("each of \"") + name + "\""));
    return texts;
}

std::optional<nlohmann::json> Params::OptionalObject(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) return std::nullopt;
    if (!value->is_object()) Refuse(std::string("\"") + name + "\" must be an object");
    return *value;
}

std::optional<nlohmann::json> Params::OptionalArray(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) return std::nullopt;
    if (!value->is_array()) Refuse(std::string("\"") + name + "\" must be a list");
    return *value;
}

}  // namespace backend
