#include "platform/backend/Answer.h"

#include <nlohmann/json.hpp>

namespace backend {

std::shared_ptr<const nlohmann::json> Answer::Result() const {
    if (auto value = result.shared()) return value;
    const std::string& text = result.text();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::make_shared<const nlohmann::json>();
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return nullptr;
    return std::make_shared<const nlohmann::json>(std::move(parsed));
}

}  // namespace backend
