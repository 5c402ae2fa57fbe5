/*
 * Checks culture-dependent text handling: the separators and date patterns of each listed culture,
 * float formatting and parsing, and the static integer parsers. Cultures are looked up by name,
 * and the settings and formatting tests walk tables of inputs with their expected texts. The
 * invariant culture and de-DE are set against each other because their decimal separators differ,
 * so each refuses the other's fractions. Formatting and parsing are checked apart first and then
 * joined in a round trip over a spread of float bit patterns.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Culture.h"

namespace {

using engine::Culture;

// Dereferences the lookup without a check, so pass only names that Culture::Get knows; for others,
// such as "fr-FR", it returns null.
const Culture& Named(const char* name) {
    return *Culture::Get(name);
}

TEST(CultureTest, KnownCulturesAndTheirSettings) {
    struct Case {
        const char* name;
        const char* dateSeparator;
        const char* decimalSeparator;
        const char* general;
        const char* shortDate;
        const char* am;
        const char* pm;
    };
    const std::vector<Case> cases = {
        {"", "/", ".", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "AM", "PM"},
        {"en-US", "/", ".", "M/d/yyyy h:mm:ss tt", "M/d/yyyy", "AM", "PM"},
        {"de-DE", ".", ",", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy", "", ""},
    };
    for (const Case& c : cases) {
        const Culture* culture = Culture::Get(c.name);
        ASSERT_NE(culture, nullptr) << c.name;
        EXPECT_EQ(culture->Name(), c.name);
        EXPECT_EQ(culture->DateSeparator(), c.dateSeparator);
        EXPECT_EQ(culture->TimeSeparator(), ":");
        EXPECT_EQ(culture->DecimalSeparator(), c.decimalSeparator);
        EXPECT_EQ(culture->GeneralPattern(), c.general);
        EXPECT_EQ(culture->ShortDatePattern(), c.shortDate);
        EXPECT_EQ(culture->AMDesignator(), c.am);
        EXPECT_EQ(culture->PMDesignator(), c.pm);
    }
    EXPECT_EQ(Culture::Get(""), &Culture::Invariant());
    // Pointers are compared, so a name in other letter case must lead to the very same object.
    EXPECT_EQ(Culture::Get("DE-de"), Culture::Get("de-DE"));
    EXPECT_EQ(Culture::Get("fr-FR"), nullptr);
    // A bare language does not fall back to a region such as en-US.
    EXPECT_EQ(Culture::Get("en"), nullptr);
    EXPECT_FALSE(Named("en-US") == Culture::Invariant());
}

TEST(CultureTest, FormatFloatWritesTheShortestRoundTripText) {
    struct Case {
        float value;
        const char* invariant;
        const char* german;
    };
    // 123456789.0f is stored as 123456792, and 1.2345679E8 is the shortest text that still reads
    // back as that float, hence 123456790. Toward zero the exponent form is in use at 1E-05, while
    // 0.0001 stays plain.
    const std::vector<Case> cases = {
        {0.1f, "0.1", "0,1"},
        {2.0f, "2", "2"},
        {-60.0f, "-60", "-60"},
        {150.5f, "150.5", "150,5"},
        {1.0000001f, "1.0000001", "1,0000001"},
        {16777216.0f, "16777216", "16777216"},
        {123456789.0f, "123456790", "123456790"},
        {1e10f, "1E+10", "1E+10"},
        {0.0001f, "0.0001", "0,0001"},
        {1e-5f, "1E-05", "1E-05"},
        {-1.25e-7f, "-1.25E-07", "-1,25E-07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38", "3,4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45", "1E-45"},
        {0.0f, "0", "0"},
        {std::numeric_limits<float>::infinity(), "Infinity", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity", "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culture::Invariant().FormatFloat(c.value), c.invariant);
        EXPECT_EQ(Named("de-DE").FormatFloat(c.value), c.german);
    }
}

TEST(CultureTest, FormatFloatWithSignificantDigits) {
    struct Case {
        float value;
        const char* sevenDigits;
    };
    // Seven digits drop the last 1 of 1.0000001. The limit also decides the form: 1234567 fits and
    // stays plain, while 1e7 would need eight digits and turns to 1E+07.
    const std::vector<Case> cases = {
        {1.0000001f, "1"},
        {150.5f, "150.5"},
        {0.1f, "0.1"},
        {10.0f, "10"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {0.00012345678f, "0.0001234568"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culture::Invariant().FormatFloat(c.value, 7), c.sevenDigits);
    }
    EXPECT_EQ(Named("de-DE").FormatFloat(150.5f, 7), "150,5");
}

TEST(CultureTest, ParseFloatReadsTheCulturesForm) {
    const Culture& invariant = Culture::Invariant();
    const Culture& de = Named("de-DE");
    EXPECT_EQ(invariant.ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(de.ParseFloat("1,5"), 1.5f);
    EXPECT_EQ(invariant.ParseFloat(" -2.5e3 "), -2500.0f);
    EXPECT_EQ(invariant.ParseFloat("+.5"), 0.5f);
    EXPECT_EQ(invariant.ParseFloat("5."), 5.0f);
    EXPECT_EQ(invariant.ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(invariant.ParseFloat("1E+10"), 1e10f);
    // 1e39 is above the largest float, about 3.4E38, and gives infinity instead of an empty
    // result.
    EXPECT_EQ(invariant.ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    // A zero mantissa stays zero however large the exponent. The sign is not checked here, as -0
    // equals 0.
    EXPECT_EQ(invariant.ParseFloat("-0.000e50000"), 0.0f);
    EXPECT_EQ(invariant.ParseFloat("-1e-50"), 0.0f);
    EXPECT_EQ(invariant.ParseFloat("0.00001e-50"), 0.0f);
    // Leading zeros add nothing: the value is 1.2E100, too large for a float.
    EXPECT_EQ(invariant.ParseFloat("00012e99"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(invariant.ParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    // A refused text becomes 0 through value_or, which is not NaN, so it fails the check too.
    EXPECT_TRUE(std::isnan(invariant.ParseFloat("NaN").value_or(0)));

    for (const char* text : {"", " ", ".", "-", "1e", "1e+", "abc", "1.5x", "1..5", "--1", "1 5", "0x10"}) {
        EXPECT_FALSE(invariant.ParseFloat(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(invariant.ParseFloat("1,5"));
    EXPECT_FALSE(de.ParseFloat("1.5"));
}

TEST(CultureTest, FloatTextsReadBackBitForBit) {
    // en-US writes as the invariant culture does.
    for (const char* name : {"", "de-DE"}) {
        const Culture& culture = Named(name);
        // A stride through the bit patterns covers normals, subnormals and both signs.
        for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40009u) {
            // The loop counter has 64 bits because a 32-bit one could never exceed 0xFFFFFFFF and
            // the loop would not end.
            const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            if (!std::isfinite(value)) continue;
            const std::string text = culture.FormatFloat(value);
            const auto back = culture.ParseFloat(text);
            ASSERT_TRUE(back.has_value()) << text;
            // Comparing bits tells -0 from 0, which == on floats would not.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
        }
    }
}

TEST(CultureTest, ParseIntegers) {
    EXPECT_EQ(Culture::ParseInt("42"), 42);
    EXPECT_EQ(Culture::ParseInt(" -7 "), -7);
    EXPECT_EQ(Culture::ParseInt("+5"), 5);
    EXPECT_EQ(Culture::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(Culture::ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(Culture::ParseInt64("9223372036854775807"), INT64_MAX);
    for (const char* text : {"", "-", "+", "2147483648", "1.0", "12a", "+-1", "1 2", "0x1A"}) {
        EXPECT_FALSE(Culture::ParseInt(text)) << '"' << text << '"';
    }
    // One above INT64_MAX is refused, not clamped.
    EXPECT_FALSE(Culture::ParseInt64("9223372036854775808"));
}

}  // namespace
