#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

// Conversion of single JSON tokens to field values in the invariant culture, and the number forms the
// writer emits. Each reader returns false with a short problem text when the token does not convert.
namespace json::detail {

using Json = nlohmann::ordered_json;

// A whole number of any sign that fits 64 bits of magnitude; narrowed by FitWhole.
struct Whole {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// Integers as they are, floats rounded half to even, numeric texts, true and false as 1 and 0.
bool TokenToWhole(const Json& token, Whole& out, std::string& problem);
// Numbers, numeric texts ("NaN", "Infinity" and "-Infinity" too), true and false as 1 and 0.
bool TokenToDouble(const Json& token, double& out, std::string& problem);
// Refuses finite values beyond the single-precision range.
bool DoubleToFloat(double value, float& out, std::string& problem);
// true and false, texts spelling them in any case, numbers as non-zero.
bool TokenToBool(const Json& token, bool& out, std::string& problem);
// Any scalar but null: numbers as their shortest text, booleans as "True" and "False".
bool TokenToText(const Json& token, std::string& out, std::string& problem);

// Floats as the shortest decimal that reads back to the same float, stored as the double of that decimal so
// that the dump shows it (0.1, 2.0). Non-finite values become the texts "NaN", "Infinity", "-Infinity",
// which read back, since JSON has no number for them.
Json FloatToJson(float value);
Json DoubleToJson(double value);
std::string ShortestText(double value);

// A short rendering of a token for error texts.
std::string Describe(const Json& token);

template <class T>
bool FitWhole(const Whole& whole, T& out, std::string& problem) {
    using U =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<U>::max());
    U value{};
    if (!whole.negative) {
        if (whole.magnitude > kMax) {
            problem = std::to_string(whole.magnitude) + " is out of range";
            return false;
        }
        value = static_cast<U>(whole.magnitude);
    } else if (whole.magnitude != 0) {
        if constexpr (std::is_signed_v<U>) {
            if (whole.magnitude > kMax + 1) {
                problem = "-" + std::to_string(whole.magnitude) + " is out of range";
                return false;
            }
            value = static_cast<U>(-static_cast<std::int64_t>(whole.magnitude - 1) - 1);
        } else {
            problem = "-" + std::to_string(whole.magnitude) + " is out of range";
            return false;
        }
    }
    out = static_cast<T>(value);
    return true;
}

}  // namespace json::detail
