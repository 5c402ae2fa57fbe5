/*
 * Pins down the exact text the writer produces for field order, floats, doubles, empty shared
 * values and escaped strings. The number tests set one field, take it out of the ToJson result and
 * dump it alone, so the rest of the record does not matter. The other tests mostly compare the
 * whole serialized line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestRecords.h"
#include "platform/json/Json.h"

namespace json_test {
namespace {

TEST(JsonWriteTest, OneCompactLineInDeclarationOrder) {
    Settings settings;
    settings.Name = "a b";
    EXPECT_EQ(json::Serialize(settings), R"({"Count":5,"Rate":2.0,"Enabled":true,"Name":"a b"})");
}

struct FloatCase {
    float value;
    const char* text;
};

// GoogleTest finds this overload by argument lookup and prints the expected text for a parameter
// instead of its raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.text;
}

class FloatWriteTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatWriteTest, ShortestTextThatReadsBack) {
    Converted record;
    record.f = GetParam().value;
    // Comparing texts also works for NaN, which as a value would not equal itself.
    EXPECT_EQ(json::Dump(json::ToJson(record)["f"]), GetParam().text);
}

// 100000 is whole and below 2^53, so it is written in full, while 1e20 lies above and keeps its
// exponent. NaN and infinity become quoted texts, since JSON has no numbers for them.
INSTANTIATE_TEST_SUITE_P(
    Floats, FloatWriteTest,
    ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{2.0f, "2.0"}, FloatCase{0.3f, "0.3"},
                      FloatCase{1.0f / 3.0f, "0.33333334"}, FloatCase{1e-7f, "1e-07"},
                      FloatCase{3.4028235e38f, "3.4028235e+38"}, FloatCase{-1.5f, "-1.5"},
                      FloatCase{-0.0f, "-0.0"}, FloatCase{16777216.0f, "16777216.0"},
                      FloatCase{1e-45f, "1e-45"}, FloatCase{100000.0f, "100000.0"},
                      FloatCase{-3e15f, "-3000000000000000.0"}, FloatCase{1e20f, "1e+20"},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), R"("NaN")"},
                      FloatCase{-std::numeric_limits<float>::infinity(), R"("-Infinity")"}));

TEST(JsonWriteTest, DoublesKeepDoublePrecision) {
    Inventory record;
    record.ratio = 1.0 / 3.0;
    // Sixteen digits are kept here, where the same third held in a float gives 0.33333334.
    EXPECT_EQ(json::Dump(json::ToJson(record)["ratio"]), "0.3333333333333333");
    record.ratio = 4.0;
    EXPECT_EQ(json::Dump(json::ToJson(record)["ratio"]), "4.0");
    // Whole numbers are written out up to 2^53, where a double stops holding every whole number.
    record.ratio = 9007199254740992.0;
    EXPECT_EQ(json::Dump(json::ToJson(record)["ratio"]), "9007199254740992.0");
    record.ratio = 1e17;
    EXPECT_EQ(json::Dump(json::ToJson(record)["ratio"]), "1e+17");
}

TEST(JsonWriteTest, MissingSharedValuesAreWrittenAsEmptyValuesAndReadBack) {
    const Plain plain;  // sl and sr hold nothing
    const std::string text = json::Serialize(plain);
    EXPECT_EQ(
        text,
        R"({"i":3,"f":1.5,"b":true,"s":"x","li":[1],"m":{"k":1},"rec":{"RewardID":"Gold","Quantity":9},)"
        R"("sl":[],"sr":{"RewardID":"","Quantity":0},"e":1})");
    // A shared value that holds nothing must not show up as null anywhere in the line.
    EXPECT_EQ(text.find("null"), std::string::npos);
    auto read = json::Deserialize<Plain>(text);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(json::Serialize(read.value()), text);

    Converted converted;  // a converted shared list too
    EXPECT_EQ(json::ToJson(converted)["sli"].dump(), "[]");
    EXPECT_TRUE(json::Deserialize<Converted>(json::Serialize(converted)).ok());
}

TEST(JsonWriteTest, TextsAreEscapedAndInvalidUtf8DoesNotThrow) {
    RewardData reward{"say \"hi\"\n\xc3\xa9", 1};
    EXPECT_EQ(json::Serialize(reward), "{\"RewardID\":\"say \\\"hi\\\"\\n\xc3\xa9\",\"Quantity\":1}");
    reward.RewardID = "bad\xff";
    // The byte ff cannot occur in UTF-8, so it is replaced by U+FFFD, whose bytes are ef bf bd.
    // The valid pair c3 a9 above passes through unescaped.
    EXPECT_EQ(json::Serialize(reward), "{\"RewardID\":\"bad\xef\xbf\xbd\",\"Quantity\":1}");
}

}  // namespace
}  // namespace json_test
