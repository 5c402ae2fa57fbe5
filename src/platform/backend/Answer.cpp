/*
 * Reads an answer's result as JSON whether it came as a value or as text, parsing only the text
 * form.
 */
#include "platform/backend/Answer.h"

#include <nlohmann/json.hpp>

namespace backend {

namespace {

std::shared_ptr<nlohmann::json> ParsedAnswerText(const std::string& text) {
    // Blank text gives a JSON null, which is not the null pointer returned for text that fails to
    // parse.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::make_shared<nlohmann::json>();
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return nullptr;
    return std::make_shared<nlohmann::json>(std::move(parsed));
}

}  // namespace

std::shared_ptr<const nlohmann::json> Answer::Result() const {
    if (auto value = result.shared()) return value;
    return ParsedAnswerText(result.text());
}

std::shared_ptr<nlohmann::json> Answer::TakeResult() {
    if (auto value = result.TakeValue()) return value;
    auto parsed = ParsedAnswerText(result.text());
    // Drops the text too, so a second take gives a JSON null.
    result = Body();
    return parsed;
}

}  // namespace backend
