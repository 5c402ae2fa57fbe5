/*
 * Checks which types count as records, which converters a field type accepts and how ForEachField
 * walks a record. The type questions are static_asserts, so a wrong answer stops the build before
 * a test can run. The tests then walk records at run time, through to the end and cut short by the
 * visitor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecords.h"
#include "platform/json/Json.h"

namespace json_test {
namespace {

static_assert(json::Record<RewardData>);
static_assert(!json::Record<int>);
static_assert(!json::Record<std::vector<RewardData>>);
static_assert(json::RecordName<Inventory>() == "Inventory");

// Converters a field type refuses at compile time (the JSON_FIELD would not build).
static_assert(json::ConverterFits<std::vector<int>>(json::Converter::ToInt));
static_assert(json::ConverterFits<std::shared_ptr<std::vector<bool>>>(json::Converter::ToListBool));
static_assert(!json::ConverterFits<int>(json::Converter::ToListInt));
static_assert(!json::ConverterFits<std::string>(json::Converter::ToInt));
static_assert(!json::ConverterFits<float>(json::Converter::ToInt));
static_assert(!json::ConverterFits<std::vector<std::string>>(json::Converter::ToListInt));
static_assert(!json::ConverterFits<RewardData>(json::Converter::ToString));

TEST(JsonRecordTest, ForEachFieldGivesNamesConvertersAndMembersInOrder) {
    Settings settings;
    std::vector<std::string> seen;
    json::ForEachField(settings, [&](std::string_view name, json::Converter converter, auto& member) {
        seen.push_back(std::string(name) + ":" + std::string(json::ConverterName(converter)));
        // The type test limits the write to int members. Count reading 42 afterwards shows that
        // member refers into the record itself, not to a copy.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, int>) member = 42;
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Count:ToInt", "Rate:ToFloat", "Enabled:ToBool", "Name:ToString"}));
    EXPECT_EQ(settings.Count, 42);

    const Plain plain;
    std::string names;
    json::ForEachField(plain, [&](std::string_view name, json::Converter converter, const auto&) {
        EXPECT_EQ(converter, json::Converter::None);
        names += name;
    });
    // The names i, f, b, s, li, m, rec, sl, sr and e run together, so a lost or moved field
    // changes the string.
    EXPECT_EQ(names, "ifbslimrecslsre");
}

TEST(JsonRecordTest, VisitorReturningFalseStopsTheWalk) {
    const Settings settings;
    int visited = 0;
    const bool completed =
        json::ForEachField(settings, [&](std::string_view name, json::Converter, const auto&) {
            ++visited;
            return name != "Rate";
        });
    EXPECT_FALSE(completed);
    // Count is the first call and Rate the second; the false returned there leaves Enabled and
    // Name unvisited.
    EXPECT_EQ(visited, 2);
}

}  // namespace
}  // namespace json_test
