#include "platform/backend/Body.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace backend {

Body::Body(nlohmann::json value) : value_(std::make_shared<const nlohmann::json>(std::move(value))) {}

Body::Body(std::string text) : text_(std::move(text)) {}

std::string Body::ToText() const {
    if (value_) return value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text_;
}

nlohmann::json Body::ToJson() const {
    if (value_) return *value_;
    if (text_.find_first_not_of(" \t\r\n") == std::string::npos) return nlohmann::json::object();
    auto parsed = nlohmann::json::parse(text_, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

}  // namespace backend
