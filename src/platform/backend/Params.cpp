/*
 * Turns a request body into checked, typed fields. The constructor settles size, depth and JSON
 * form once and leaves body_ pointing at an object, either the caller's value or the one parsed
 * here. The getters then look a field up through Find and convert it with a strict type check, so
 * a request handler gets a usable value or a RequestError.
 */
#include "platform/backend/Params.h"

#include "platform/backend/Errors.h"
#include "platform/backend/RequestError.h"

namespace backend {

namespace {

// Being noreturn, it can end a function that must return a value, as in IntegerOf.
[[noreturn]] void Refuse(const std::string& message) {
    throw RequestError(errors::InvalidParams, message);
}

}  // namespace

namespace {

// Whether `value` holds containers more than `depth` levels deep; stops at the limit, so the walk's own
// depth stays bounded.
bool DeeperThan(const nlohmann::json& value, int depth) {
    // Only objects and arrays use up depth. With a limit of 2, {"a":[1]} passes, while {"a":[[1]]}
    // meets its third container at depth 0 and is refused.
    if (!value.is_structured()) return false;
    if (depth <= 0) return true;
    for (const auto& child : value) {
        if (DeeperThan(child, depth - 1)) return true;
    }
    return false;
}

std::string DepthMessage(int maxDepth) {
    return "the request body is nested deeper than " + std::to_string(maxDepth) + " levels";
}

}  // namespace

Params::Params(const Body& body, const Limits& limits) {
    if (const nlohmann::json* value = body.value()) {
        if (DeeperThan(*value, limits.maxDepth)) Refuse(DepthMessage(limits.maxDepth));
        // The value is not copied, so it must outlive this object and the pointers taken from it.
        body_ = value;
    } else {
        const std::string& text = body.text();
        // Checked before parsing, so an oversized text costs no parse. The limit applies to text
        // bodies only; a value body has just the depth check.
        if (limits.maxTextBytes > 0 && text.size() > limits.maxTextBytes) {
            throw RequestError(errors::TooLarge, "the request body is " + std::to_string(text.size()) +
                                                     " bytes, more than the limit of " +
                                                     std::to_string(limits.maxTextBytes));
        }
        // The parser would refuse a blank text, so a request without parameters is made an empty
        // object here.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            parsed_ = nlohmann::json::object();
        } else {
            // The parser keeps its own stack on the heap; the callback drops everything below the limit, so
            // no deep tree is ever built.
            bool tooDeep = false;
            parsed_ = nlohmann::json::parse(
                text,
                [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
                    using Event = nlohmann::json::parse_event_t;
                    if (event != Event::object_start && event != Event::array_start) return true;
                    // The parser reports the outermost container at depth 0, so maxDepth = 32
                    // keeps depths 0 to 31 and refuses the 33rd level, the same count as
                    // DeeperThan gives.
                    if (depth < limits.maxDepth) return true;
                    tooDeep = true;
                    return false;
                },
                false);
            // Tested before the validity of the JSON, because dropping the outermost container
            // also leaves a discarded value; the depth message is the one that fits.
            if (tooDeep) Refuse(DepthMessage(limits.maxDepth));
            if (parsed_.is_discarded()) Refuse("the request body is not valid JSON");
        }
        // Points into this very object, which is why Params cannot be copied.
        body_ = &parsed_;
    }
    if (!body_->is_object()) Refuse("the request body must be a JSON object");
}

// The one place that decides what counts as missing: the required getters refuse on null, the
// optional ones return an empty result or their fallback. The pointer leads into the body and is
// valid only as long as that is.
const nlohmann::json* Params::Find(const char* name) const {
    const auto found = body_->find(name);
    if (found == body_->end() || found->is_null()) return nullptr;
    return &*found;
}

std::string Params::TextOf(const nlohmann::json& value, const std::string& what) {
    if (!value.is_string()) Refuse(what + " must be a text");
    return value.get<std::string>();
}

std::int64_t Params::IntegerOf(const nlohmann::json& value, const std::string& what) {
    // The library counts unsigned numbers as integers too, and its parser stores 5 as unsigned and
    // -5 as signed. Unsigned values therefore go to the next test, where 9223372036854775808 is
    // refused instead of wrapping to a negative number. A float such as 3.0 is refused as well.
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
    // Nothing is converted: 1 and "true" are refused like any other type.
    if (!value->is_boolean()) Refuse(std::string("\"") + name + "\" must be true or false");
    return value->get<bool>();
}

std::optional<std::vector<std::string>> Params::OptionalTextList(const char* name) const {
    const auto* value = Find(name);
    if (value == nullptr) return std::nullopt;
    if (!value->is_array()) Refuse(std::string("\"") + name + "\" must be a list of texts");
    std::vector<std::string> texts;
    // An empty array gives an empty list, not nullopt. A null inside the list is refused, since
    // Find's rule covers the field itself and not its items.
    for (const auto& item : *value) texts.push_back(TextOf(item, std::string("each of \"") + name + "\""));
    return texts;
}

const nlohmann::json* Params::OptionalObject(const char* name) const {
    const auto* value = Find(name);
    if (value != nullptr && !value->is_object()) Refuse(std::string("\"") + name + "\" must be an object");
    return value;
}

const nlohmann::json* Params::OptionalArray(const char* name) const {
    const auto* value = Find(name);
    if (value != nullptr && !value->is_array()) Refuse(std::string("\"") + name + "\" must be a list");
    return value;
}

}  // namespace backend
