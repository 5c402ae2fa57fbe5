#include "platform/json/Reader.h"

namespace json::detail {

bool KeyMatches(std::string_view field, std::string_view key, bool exact) {
    if (exact) return field == key;
    if (field.size() != key.size()) return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (lower(field[i]) != lower(key[i])) return false;
    }
    return true;
}

std::string ExceptionText(const std::exception& error) {
    // nlohmann prefixes its texts with "[json.exception.<kind>.<id>] ".
    std::string_view text = error.what();
    if (text.starts_with("[json.exception.")) {
        if (const auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

}  // namespace json::detail
