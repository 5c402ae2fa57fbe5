/*
 * Turns floats into text and text into numbers under a culture's decimal separator, laying floats
 * out as .NET's general format does. Formatting takes three steps: a scientific text, its split
 * into bare digits and a scale, and a layout that picks plain or exponent form. Float parsing goes
 * the other way and rebuilds the input with a '.' for from_chars. The cultures are function-local
 * statics, built on first use and handed out by reference or pointer, so callers own nothing.
 */
#include "platform/engine/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Folds ASCII letters only, so the result does not depend on the process locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Lays out decimal digits d1d2... meaning 0.d1d2... x 10^scale the way .NET's general format does.
std::string LayOutGeneral(bool negative, const std::string& digits, int scale, int maxDigits,
                          std::string_view decimalSeparator) {
    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // The scale counts the digits before the point. 0.0001 is digit "1" with scale -3 and stays
    // plain; 0.00001 has scale -4 and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += decimalSeparator;
            out.append(digits, 1);
        }
        // One digit stands before the separator here, while the scale is meant for 0.ddd, hence
        // one less.
        const int exponent = scale - 1;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += buffer;
        return out;
    }
    if (scale <= 0) {
        out += "0";
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
        return out;
    }
    // No fraction is left: digit "6" with scale 2 is filled up to "60" and gets no separator.
    if (scale >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(scale - count), '0');
        return out;
    }
    // The point falls inside the digits: "125" with scale 1 gives "1.25".
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out += decimalSeparator;
    out.append(digits, static_cast<std::size_t>(scale));
    return out;
}

// Splits "d.ddde+XX" into its digits (trailing zeros dropped) and the scale of 0.ddd x 10^scale.
void SplitScientific(std::string_view text, std::string& digits, int& scale) {
    // Both callers pass scientific text, so an 'e' is there. "1.250e+02" gives digits "125" and
    // scale 3.
    const std::size_t e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars does not accept a leading '+', and the exponent would stay 0.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    scale = exponent + 1;
}

// Zero is answered here too, since it has no leading digit to scale by; its sign is kept as "-0".
std::optional<std::string> NonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    return std::nullopt;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes '-' but not '+', so the plus is removed by hand. The second check refuses
    // "+-5", which would otherwise read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12a"; a number too large for T comes back
    // as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Only views are stored, so the texts passed in must outlive the culture; the literals used below
// do.
Culture::Culture(std::string_view name, std::string_view dateSeparator, std::string_view decimalSeparator,
                 std::string_view generalPattern, std::string_view generalShortTimePattern,
                 std::string_view shortDatePattern, std::string_view amDesignator,
                 std::string_view pmDesignator)
    : name_(name),
      dateSeparator_(dateSeparator),
      decimalSeparator_(decimalSeparator),
      generalPattern_(generalPattern),
      generalShortTimePattern_(generalShortTimePattern),
      shortDatePattern_(shortDatePattern),
      amDesignator_(amDesignator),
      pmDesignator_(pmDesignator) {}

const Culture& Culture::Invariant() {
    static const Culture invariant("", "/", ".", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy",
                                   "AM", "PM");
    return invariant;
}

const Culture* Culture::Get(std::string_view name) {
    static const Culture enUS("en-US", "/", ".", "M/d/yyyy h:mm:ss tt", "M/d/yyyy h:mm tt", "M/d/yyyy", "AM",
                              "PM");
    static const Culture deDE("de-DE", ".", ",", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy", "",
                              "");
    if (name.empty()) return &Invariant();
    for (const Culture* culture : {&enUS, &deDE}) {
        if (EqualsIgnoreCase(name, culture->name_)) return culture;
    }
    return nullptr;
}

std::string Culture::FormatFloat(float value) const {
    if (auto special = NonFinite(value)) return *special;
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that read back to the same float. The
    // sign is left out here and put back by the layout.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string digits;
    int scale = 0;
    SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), digits, scale);
    // Short digit strings keep plain notation up to nine places ("-60", not "-6E+01").
    const int maxDigits = std::max(static_cast<int>(digits.size()), 9);
    return LayOutGeneral(value < 0, digits, scale, maxDigits, decimalSeparator_);
}

std::string Culture::FormatFloat(float value, int significantDigits) const {
    if (auto special = NonFinite(value)) return *special;
    significantDigits = std::clamp(significantDigits, 1, 9);
    char buffer[48];
    // One digit stands before the point, so the precision is one less than the digits wanted.
    // 1234.5 at three digits prints as "1.23e+03", and its scale 4 exceeds 3, giving "1.23E+03".
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1,
                                     std::fabs(static_cast<double>(value)));
    std::string digits;
    int scale = 0;
    SplitScientific(std::string_view(buffer, static_cast<std::size_t>(length)), digits, scale);
    return LayOutGeneral(value < 0, digits, scale, significantDigits, decimalSeparator_);
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign is already off, so one comparison serves both infinities.
    if (EqualsIgnoreCase(text, "Infinity")) {
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<float>::quiet_NaN();

    // Rebuild the number in the form from_chars reads, checking its shape on the way.
    std::string plain;
    std::size_t i = 0;
    int integerDigits = 0, fractionDigits = 0, leadingZeros = 0;
    bool seenNonZero = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (text[i] != '0') seenNonZero = true;
        plain += text[i++];
        ++integerDigits;
    }
    if (text.substr(i).starts_with(decimalSeparator_)) {
        i += decimalSeparator_.size();
        plain += '.';
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (text[i] != '0') seenNonZero = true;
            // Counts the zeros between the point and the first other digit; they matter only for
            // the out-of-range decision below.
            if (!seenNonZero) ++leadingZeros;
            plain += text[i++];
            ++fractionDigits;
        }
    }
    // ".5" and "5." pass; a lone separator or an empty text does not.
    if (integerDigits + fractionDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        plain += 'e';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        std::size_t exponentDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Growth stops below one million, far outside the float range, so a long exponent
            // cannot overflow; plain still receives all its digits.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
        // The character just before the exponent digits is '-', '+' or the 'e' itself.
        if (plain[plain.size() - exponentDigits - 1] == '-') exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    float value = 0.0f;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports the same error for too large and too small values and leaves value
    // unchanged.
    if (result.ec == std::errc::result_out_of_range) {
        // Magnitude of the leading digit decides between overflow and underflow.
        const std::size_t integerZeros = std::min(plain.find_first_not_of('0'), std::size_t(integerDigits));
        const long long significantInteger = integerDigits - static_cast<long long>(integerZeros);
        // For "1e39" this is 39 + 1 = 40, so infinity; for "0.001e-50" it is -50 - 2 = -52, so
        // zero.
        const long long magnitude = exponent + (significantInteger > 0 ? significantInteger : -leadingZeros);
        value = magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int32_t> Culture::ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> Culture::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

}  // namespace engine
