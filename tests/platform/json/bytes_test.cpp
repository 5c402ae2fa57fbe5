#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "TestRecords.h"
#include "platform/json/Bytes.h"
#include "platform/json/Json.h"

namespace json_test {
namespace {

using Ordered = nlohmann::ordered_json;

json::Bytes Pack(const Ordered& value) {
    return Ordered::to_msgpack(value);
}

TEST(BytesTest, RoundTripGivesAnEqualRecordThatSharesNothing) {
    // 1e-7f needs the float's full precision.
    const Inventory source = FullInventory({0.1f, 2.0f, 1e-7f});
    const json::Bytes bytes = json::ToBytes(source);
    auto read = json::FromBytes<Inventory>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(json::Serialize(*read), json::Serialize(source));
    EXPECT_EQ(read->curves[0]->at(2), 1e-7f);
    EXPECT_NE(read->shared.get(), source.shared.get());
    read->shared->push_back({"Gem", 1});
    EXPECT_EQ(source.shared->size(), 1u);
    EXPECT_EQ(json::RecordNameOfBytes(bytes), "Inventory");
}

TEST(BytesTest, OnlyTheKindsTheCallerNamesAreRead) {
    const json::Bytes reward = json::ToBytes(RewardData{"Gold", 3});
    EXPECT_FALSE(json::FromBytes<Settings>(reward));
    auto any = json::FromBytesAnyOf<Settings, RewardData>(reward);
    ASSERT_TRUE(any);
    ASSERT_TRUE(std::holds_alternative<RewardData>(*any));
    EXPECT_EQ(std::get<RewardData>(*any), (RewardData{"Gold", 3}));
    EXPECT_FALSE((json::FromBytesAnyOf<Settings, Plain>(reward)));
}

TEST(BytesTest, EveryTruncationAndTrailingByteIsRefused) {
    const json::Bytes bytes = json::ToBytes(FullInventory({0.1f, 2.0f, 1e-7f}));
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(json::FromBytes<Inventory>(std::span(bytes.data(), size))) << "prefix of " << size;
    }
    json::Bytes longer = bytes;
    longer.push_back(0xc0);
    EXPECT_FALSE(json::FromBytes<Inventory>(longer));
}

TEST(BytesTest, MalformedStreamsAnswerNone) {
    const Ordered fields = {{"RewardID", "Gold"}, {"Quantity", 1}};
    std::vector<json::Bytes> bad{
        {},
        {0xc1},                                                  // a byte MessagePack never uses
        Pack(Ordered::array({"RewardData"})),                    // no fields
        Pack(Ordered::array({"RewardData", fields, 1})),         // one element too many
        Pack(Ordered::array({7, fields})),                       // a name that is no text
        Pack(Ordered::array({"RewardData", Ordered::array()})),  // fields that are no object
        Pack(Ordered::object({{"RewardData", fields}})),
        Pack(Ordered::array({"RewardData", {{"RewardID", nullptr}, {"Quantity", 1}}})),  // a refused null
        Pack(Ordered::array({"RewardData", {{"RewardID", "Gold"}, {"Quantity", "many"}}})),
        // An array that claims four billion entries, and one that claims more than a record may hold.
        {0x92, 0xaa, 'R', 'e', 'w', 'a', 'r', 'd', 'D', 'a', 't', 'a', 0xdd, 0xff, 0xff, 0xff, 0xff},
        {0x92, 0xaa, 'R', 'e', 'w', 'a', 'r', 'd', 'D', 'a', 't', 'a', 0xdf, 0x00, 0x01, 0x00, 0x01},
        // A text longer than the stream.
        {0x92, 0xda, 0xff, 0xff, 'R'},
        // Binary data and a duplicate key.
        {0x92, 0xc4, 0x01, 0x00, 0x80},
        {0x92, 0xaa, 'R', 'e', 'w', 'a', 'r', 'd', 'D', 'a', 't', 'a', 0x82, 0xa1, 'x', 0x01, 0xa1, 'x',
         0x02},
    };
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(json::FromBytes<RewardData>(bad[i])) << "case " << i;
}

TEST(BytesTest, DeepNestingAndOversizeStreamsStopEarly) {
    // A million nested one-element arrays: refused at the depth limit, without recursing through them.
    json::Bytes deep = {0x92, 0xaa, 'R', 'e', 'w', 'a', 'r', 'd', 'D', 'a', 't', 'a', 0x81, 0xa1, 'x'};
    deep.insert(deep.end(), 1000000, 0x91);
    deep.push_back(0x01);
    EXPECT_FALSE(json::FromBytes<RewardData>(deep));

    // One object of sixty thousand keys, within the limits: read whole.
    Plain wide;
    for (int k = 0; k < 60000; ++k) wide.m["key" + std::to_string(k)] = k;
    const auto read = json::FromBytes<Plain>(json::ToBytes(wide));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m, wide.m);

    Converted big;
    big.li.assign(json::kMaxRecordValues, 1);
    EXPECT_FALSE(json::FromBytes<Converted>(json::ToBytes(big)));
    big.li.resize(100);
    EXPECT_TRUE(json::FromBytes<Converted>(json::ToBytes(big)));
}

}  // namespace
}  // namespace json_test
