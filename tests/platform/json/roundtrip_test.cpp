/*
 * Writes records to JSON text, reads them back and compares both the values and the text. One test
 * covers a record with nested records, maps and shared lists, another sweeps floats through a list
 * field, and the last uses a bare list as the top-level value. Each read is asserted to be ok
 * before its value is used, so a failed read ends the test with the reader's error message.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "platform/json/Json.h"

namespace json_test {
namespace {

TEST(JsonRoundTripTest, NestedRecordsMapsAndSharedListsComeBack) {
    const Inventory source = FullInventory();
    const std::string text = json::Serialize(source);
    EXPECT_EQ(
        text,
        R"({"owner":"Ann","listReward":[{"RewardID":"Gold","Quantity":10},{"RewardID":"Gem","Quantity":2}],)"
        R"("shared":[{"RewardID":"Energy","Quantity":5}],"best":{"RewardID":"Gun_01","Quantity":1},)"
        R"("levels":{"a":[],"b":[3,1]},"byId":{"Gold":{"RewardID":"Gold","Quantity":7}},)"
        R"("curves":[[0.1,2.0]],"slot":7,"stamp":-9000000000000000000,"ratio":0.1})");

    auto read = json::Deserialize<Inventory>(text);
    ASSERT_TRUE(read.ok()) << read.error();
    const Inventory& back = read.value();
    EXPECT_EQ(back.listReward, source.listReward);
    ASSERT_NE(back.shared, nullptr);
    // The pointees are compared, because the record read back holds objects of its own and the
    // pointers would differ.
    EXPECT_EQ(*back.shared, *source.shared);
    EXPECT_EQ(*back.best, *source.best);
    EXPECT_EQ(back.levels, source.levels);
    EXPECT_EQ(*back.byId.at("Gold"), *source.byId.at("Gold"));
    EXPECT_EQ(*back.curves.at(0), *source.curves.at(0));
    EXPECT_EQ(back.slot, Slot::Feet);
    EXPECT_EQ(back.stamp, source.stamp);
    EXPECT_EQ(back.ratio, 0.1);
    // Writing the copy again also covers fields without a check of their own, such as owner.
    EXPECT_EQ(json::Serialize(back), text);
}

TEST(JsonRoundTripTest, EveryFloatReadsBackBitForBit) {
    // A sweep over the bit patterns: denormals, both signs, every exponent.
    Converted record;
    // The counter has 64 bits so that it can pass 0xffffffff and end the loop; a 32-bit one would
    // wrap round. The step gives about 107,000 patterns.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 40009) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaN stay out, as they have no decimal digits to compare.
        if (std::isfinite(value)) record.af.push_back(value);
    }
    record.af.push_back(std::numeric_limits<float>::max());
    record.af.push_back(-std::numeric_limits<float>::denorm_min());
    // The text is the shortest one of the float, not of the double it is stored as; when that decimal is a
    // whole number up to 2^53 it is written out in full with ".0" (100000.0, not 1e+05).
    const auto written = json::ToJson(record)["af"];
    for (std::size_t i = 0; i < record.af.size(); ++i) {
        char buffer[64];
        std::string shortest(buffer, std::to_chars(buffer, buffer + sizeof buffer, record.af[i]).ptr);
        // The float's shortest text is parsed as a double to get the decimal that should be
        // written: 0.1f gives 0.1, not 0.10000000149.
        double decimal = 0.0;
        std::from_chars(shortest.data(), shortest.data() + shortest.size(), decimal);
        const std::string text = json::Dump(written[i]);
        if (std::trunc(decimal) == decimal && std::fabs(decimal) <= 0x1p53) {
            ASSERT_EQ(text.find('e'), std::string::npos) << text;
            ASSERT_TRUE(text.ends_with(".0")) << text;
            double back = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            ASSERT_EQ(back, decimal) << text;
        } else {
            if (shortest.find_first_of(".e") == std::string::npos) shortest += ".0";
            ASSERT_EQ(text, shortest);
        }
    }
    auto read = json::Deserialize<Converted>(json::Serialize(record));
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read.value().af.size(), record.af.size());
    for (std::size_t i = 0; i < record.af.size(); ++i) {
        // Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.value().af[i]),
                  std::bit_cast<std::uint32_t>(record.af[i]))
            << record.af[i];
    }
}

TEST(JsonRoundTripTest, TopLevelListsOfRecords) {
    const std::vector<RewardData> rewards{{"Gold", 1}, {"Gem", 2}};
    const std::string text = json::Serialize(rewards);
    EXPECT_EQ(text, R"([{"RewardID":"Gold","Quantity":1},{"RewardID":"Gem","Quantity":2}])");
    auto read = json::Deserialize<std::vector<RewardData>>(text);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), rewards);
    // The error names the place as a path: the list is value, its first element [0], then the
    // field.
    EXPECT_EQ(json::Deserialize<std::vector<RewardData>>(R"([{"Quantity":"x"}])").error(),
              R"(value[0].Quantity: "x" is not a whole number)");
}

}  // namespace
}  // namespace json_test
