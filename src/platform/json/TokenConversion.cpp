#include "platform/json/TokenConversion.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace json::detail {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string Expected(std::string_view what, const Json& token) {
    return "expected " + std::string(what) + ", got " + Describe(token);
}

// Optional sign and decimal digits, nothing else.
bool ParseWholeText(std::string_view text, Whole& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = {negative, magnitude};
    return true;
}

bool ParseDoubleText(std::string_view text, double& out) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "NaN")) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(text, "-Infinity")) {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    // from_chars takes no '+' and would also take "inf" and "nan(...)": allow only plain decimal forms.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
        if (!allowed) return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Describe(const Json& token) {
    if (token.is_null()) return "null";
    if (token.is_array()) return "an array";
    if (token.is_object()) return "an object";
    std::string text = token.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t kMaxLength = 40;
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

bool TokenToWhole(const Json& token, Whole& out, std::string& problem) {
    switch (token.type()) {
        case Json::value_t::number_unsigned:
            out = {false, token.get<std::uint64_t>()};
            return true;
        case Json::value_t::number_integer: {
            const auto value = token.get<std::int64_t>();
            out = {value < 0,
                   value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)};
            return true;
        }
        case Json::value_t::number_float: {
            // Halves go to the even neighbour under the default rounding mode.
            const double rounded = std::nearbyint(token.get<double>());
            constexpr double kLimit = 18446744073709551616.0;  // 2^64
            if (!(std::fabs(rounded) < kLimit)) {
                problem = Describe(token) + " is out of range";
                return false;
            }
            out = {rounded < 0, static_cast<std::uint64_t>(std::fabs(rounded))};
            return true;
        }
        case Json::value_t::boolean:
            out = {false, token.get<bool>() ? 1u : 0u};
            return true;
        case Json::value_t::string:
            if (ParseWholeText(token.get_ref<const std::string&>(), out)) return true;
            problem = Describe(token) + " is not a whole number";
            return false;
        default:
            problem = Expected("a number", token);
            return false;
    }
}

bool TokenToDouble(const Json& token, double& out, std::string& problem) {
    switch (token.type()) {
        case Json::value_t::number_unsigned:
            out = static_cast<double>(token.get<std::uint64_t>());
            return true;
        case Json::value_t::number_integer:
            out = static_cast<double>(token.get<std::int64_t>());
            return true;
        case Json::value_t::number_float:
            out = token.get<double>();
            return true;
        case Json::value_t::boolean:
            out = token.get<bool>() ? 1.0 : 0.0;
            return true;
        case Json::value_t::string:
            if (ParseDoubleText(token.get_ref<const std::string&>(), out)) return true;
            problem = Describe(token) + " is not a number";
            return false;
        default:
            problem = Expected("a number", token);
            return false;
    }
}

bool DoubleToFloat(double value, float& out, std::string& problem) {
    // Values below 2^128 - 2^103 still round to the largest float.
    constexpr double kLimit = 0x1.ffffffp127;
    if (std::isfinite(value) && std::fabs(value) >= kLimit) {
        problem = ShortestText(value) + " is out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool TokenToBool(const Json& token, bool& out, std::string& problem) {
    switch (token.type()) {
        case Json::value_t::boolean:
            out = token.get<bool>();
            return true;
        case Json::value_t::number_unsigned:
            out = token.get<std::uint64_t>() != 0;
            return true;
        case Json::value_t::number_integer:
            out = token.get<std::int64_t>() != 0;
            return true;
        case Json::value_t::number_float:
            out = token.get<double>() != 0.0;
            return true;
        case Json::value_t::string: {
            const std::string_view text = Trim(token.get_ref<const std::string&>());
            if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) {
                out = EqualsIgnoreCase(text, "true");
                return true;
            }
            problem = Describe(token) + " is not a bool";
            return false;
        }
        default:
            problem = Expected("a bool", token);
            return false;
    }
}

bool TokenToText(const Json& token, std::string& out, std::string& problem) {
    switch (token.type()) {
        case Json::value_t::string:
            out = token.get<std::string>();
            return true;
        case Json::value_t::number_unsigned:
            out = std::to_string(token.get<std::uint64_t>());
            return true;
        case Json::value_t::number_integer:
            out = std::to_string(token.get<std::int64_t>());
            return true;
        case Json::value_t::number_float:
            out = ShortestText(token.get<double>());
            return true;
        case Json::value_t::boolean:
            out = token.get<bool>() ? "True" : "False";
            return true;
        default:
            problem = Expected("a text", token);
            return false;
    }
}

std::string ShortestText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return ShortestText(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0.0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

Json DoubleToJson(double value) {
    if (!std::isfinite(value)) return ShortestText(value);
    return value;
}

}  // namespace json::detail
