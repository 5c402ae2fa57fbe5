/*
 * Converts a body between its value and text forms; the value, when there is one, wins over the
 * text.
 */
#include "platform/backend/Body.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace backend {

Body::Body(nlohmann::json value) : value_(std::make_shared<nlohmann::json>(std::move(value))) {}

Body::Body(std::string text) : text_(std::move(text)) {}

std::shared_ptr<nlohmann::json> Body::TakeValue() {
    auto value = std::move(value_);
    // Our moved pointer counts as one, so a count of 2 means another body still reads the value
    // and must not see it changed.
    if (value && value.use_count() > 1) return std::make_shared<nlohmann::json>(*value);
    return value;
}

std::string Body::ToText() const {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    if (value_) return value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text_;
}

nlohmann::json Body::ToJson() const {
    if (value_) return *value_;
    // Blank text is the empty body {}, not a JSON null.
    if (text_.find_first_not_of(" \t\r\n") == std::string::npos) return nlohmann::json::object();
    auto parsed = nlohmann::json::parse(text_, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

}  // namespace backend
