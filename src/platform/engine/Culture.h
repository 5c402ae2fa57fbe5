#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device cultures the game knows: "" (invariant), "en-US" and "de-DE". Their date patterns use the
// custom format letters of DateTime::ToString, where '/' and ':' stand for the culture's separators.
class Culture {
public:
    static const Culture& Invariant();
    // Case-insensitive name lookup; nullptr for a culture the game does not know.
    static const Culture* Get(std::string_view name);

    std::string_view Name() const { return name_; }
    std::string_view DateSeparator() const { return dateSeparator_; }
    std::string_view TimeSeparator() const { return timeSeparator_; }
    std::string_view DecimalSeparator() const { return decimalSeparator_; }
    // General date and time, with seconds.
    std::string_view GeneralPattern() const { return generalPattern_; }
    // General date and time without seconds.
    std::string_view GeneralShortTimePattern() const { return generalShortTimePattern_; }
    std::string_view ShortDatePattern() const { return shortDatePattern_; }
    std::string_view AMDesignator() const { return amDesignator_; }
    std::string_view PMDesignator() const { return pmDesignator_; }

    // Shortest text that reads back to the same float, with this culture's decimal separator; exponent
    // form ("1E+10", "1E-05") beyond the digits a float shows. Infinities and NaN as "Infinity",
    // "-Infinity", "NaN".
    std::string FormatFloat(float value) const;
    // General format with at most `significantDigits` significant digits (1..9), trailing zeros dropped.
    std::string FormatFloat(float value, int significantDigits) const;
    // Optional surrounding whitespace, sign, digits with this culture's decimal separator, optional
    // exponent; "Infinity", "-Infinity" and "NaN" in any case. No group separators. Values beyond the
    // float range read as infinities.
    std::optional<float> ParseFloat(std::string_view text) const;

    // Optional surrounding whitespace and sign, then decimal digits; nullopt on anything else or overflow.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);

    friend bool operator==(const Culture& a, const Culture& b) { return a.name_ == b.name_; }

private:
    Culture(std::string_view name, std::string_view dateSeparator, std::string_view decimalSeparator,
            std::string_view generalPattern, std::string_view generalShortTimePattern,
            std::string_view shortDatePattern, std::string_view amDesignator, std::string_view pmDesignator);

    std::string_view name_;
    std::string_view dateSeparator_;
    std::string_view timeSeparator_ = ":";
    std::string_view decimalSeparator_;
    std::string_view generalPattern_;
    std::string_view generalShortTimePattern_;
    std::string_view shortDatePattern_;
    std::string_view amDesignator_;
    std::string_view pmDesignator_;
};

}  // namespace engine
