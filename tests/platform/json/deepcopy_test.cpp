/*
 * Checks that a deep copy equals its source yet owns all its shared objects. The first test
 * compares the two as JSON, then changes the copy and looks for effects in the source. The second
 * covers null pointers and one object held twice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestRecords.h"
#include "platform/json/Json.h"

namespace json_test {
namespace {

TEST(JsonDeepCopyTest, CopySharesNothingWithTheSource) {
    Inventory source;
    source.listReward = {{"Gold", 1}};
    source.shared = std::make_shared<std::vector<RewardData>>(std::vector<RewardData>{{"Gem", 2}});
    source.best = std::make_shared<RewardData>(RewardData{"Gun_01", 1});
    source.byId = {{"Gold", std::make_shared<RewardData>(RewardData{"Gold", 7})}};
    source.curves = {std::make_shared<std::vector<float>>(std::vector<float>{1.0f})};
    // The JSON comparison below cannot notice this field, as it is not on the record's list, so it
    // gets a check of its own.
    source.notListed = 4;

    Inventory copy = json::DeepCopy(source);
    EXPECT_EQ(json::Serialize(copy), json::Serialize(source));
    EXPECT_EQ(copy.notListed, 4);
    // Shared pointers compare by address, so this asks for a separate object, not for different
    // contents.
    EXPECT_NE(copy.shared, source.shared);
    EXPECT_NE(copy.best, source.best);
    EXPECT_NE(copy.byId.at("Gold"), source.byId.at("Gold"));
    EXPECT_NE(copy.curves.at(0), source.curves.at(0));

    copy.listReward[0].Quantity = 100;
    copy.shared->push_back({"Energy", 3});
    copy.best->Quantity = 50;
    copy.byId.at("Gold")->Quantity = 0;
    copy.curves.at(0)->clear();
    EXPECT_EQ(source.listReward[0].Quantity, 1);
    EXPECT_EQ(source.shared->size(), 1u);
    EXPECT_EQ(source.best->Quantity, 1);
    EXPECT_EQ(source.byId.at("Gold")->Quantity, 7);
    EXPECT_EQ(source.curves.at(0)->size(), 1u);
}

TEST(JsonDeepCopyTest, KeepsNoValueAndSharingInsideTheCopy) {
    Inventory source;
    auto list = std::make_shared<std::vector<float>>(std::vector<float>{0.5f});
    source.curves = {list, list};

    const Inventory copy = json::DeepCopy(source);
    EXPECT_EQ(copy.shared, nullptr);
    EXPECT_EQ(copy.best, nullptr);
    ASSERT_EQ(copy.curves.size(), 2u);
    EXPECT_NE(copy.curves[0], list);
    EXPECT_EQ(copy.curves[0], copy.curves[1]);  // one object held twice stays one object
}

}  // namespace
}  // namespace json_test
