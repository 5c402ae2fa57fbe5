/*
 * Checks how JSON text becomes a record: which keys match, which tokens a field accepts, what null
 * and missing keys do, and how errors are worded. Most tests call Deserialize, which parses and
 * fills a new record, and then look at the value or the error. A table of tokens drives the
 * converter checks. The later tests use FromJson on an existing record, which is replaced on
 * success and left alone on failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestRecords.h"
#include "platform/json/Json.h"

namespace json_test {
namespace {

TEST(JsonReadTest, EmptyObjectGivesAFreshRecord) {
    auto read = json::Deserialize<Settings>("{}");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), Settings{});
}

TEST(JsonReadTest, KeysMatchExactlyFirstThenIgnoringCase) {
    // Two keys differ from their fields in case and still match, while the unknown key is skipped
    // together with its nested value.
    auto read = json::Deserialize<Settings>(R"({"count":1,"RATE":0.5,"unknown":[1,{}],"name":"n"})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().Count, 1);
    EXPECT_EQ(read.value().Rate, 0.5f);
    EXPECT_TRUE(read.value().Enabled);  // absent: keeps its default
    EXPECT_EQ(read.value().Name, "n");
}

TEST(JsonReadTest, ExactKeyIsPreferredOverACaseVariant) {
    // The fields differ only in case. Taking the first match that ignores case would put the 2
    // into the wrong one.
    struct Two {
        int value = 0;
        int Value = 0;
        JSON_RECORD(Two, JSON_FIELD(value), JSON_FIELD(Value))
    };
    auto read = json::Deserialize<Two>(R"({"Value":2})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().value, 0);
    EXPECT_EQ(read.value().Value, 2);
}

// Reading {"<field>": <token>} into Converted; `written` is the field's JSON after the read, empty when the
// read must fail.
struct TokenCase {
    const char* field;
    const char* token;
    const char* written;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter in its
// messages.
void PrintTo(const TokenCase& c, std::ostream* os) {
    *os << c.field << " <- " << c.token;
}

class ConverterReadTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ConverterReadTest, ConvertsOrRefusesTheToken) {
    const TokenCase& c = GetParam();
    // The token is pasted in as raw JSON, so a text token has to bring its own quotes.
    const std::string text = std::string(R"({")") + c.field + R"(":)" + c.token + "}";
    auto read = json::Deserialize<Converted>(text);
    if (std::string(c.written).empty()) {
        ASSERT_FALSE(read.ok()) << text;
        // With position 0, rfind tests for a prefix. The rest of the message differs by case, for
        // instance with an index after the field name.
        EXPECT_EQ(read.error().rfind(std::string("Converted.") + c.field, 0), 0u) << read.error();
    } else {
        ASSERT_TRUE(read.ok()) << text << ": " << read.error();
        // Only the field in question is compared, so the defaults of the others don't matter.
        EXPECT_EQ(json::Dump(json::ToJson(read.value())[c.field]), c.written) << text;
    }
}

// Half to even turns 2.5 into 2 and 3.5 into 4. The number 2.5 is accepted for an int but the text
// "2.5" is not, and 2147483648 is one above the maximum and fails. For floats the text "NaN" is
// read while "inf" is refused. Null fails for every converter.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ConverterReadTest,
    ::testing::Values(
        // ToInt: numbers, numeric texts, booleans; floats round half to even.
        TokenCase{"i", "5", "5"}, TokenCase{"i", "-5", "-5"}, TokenCase{"i", "2.5", "2"},
        TokenCase{"i", "3.5", "4"}, TokenCase{"i", "-2.5", "-2"}, TokenCase{"i", "2.6", "3"},
        TokenCase{"i", R"("42")", "42"}, TokenCase{"i", R"(" -7 ")", "-7"}, TokenCase{"i", "true", "1"},
        TokenCase{"i", "2147483647", "2147483647"}, TokenCase{"i", "-2147483648", "-2147483648"},
        TokenCase{"i", "2147483648", ""}, TokenCase{"i", "1e10", ""}, TokenCase{"i", R"("2.5")", ""},
        TokenCase{"i", R"("abc")", ""}, TokenCase{"i", R"("")", ""}, TokenCase{"i", "[1]", ""},
        TokenCase{"i", "{}", ""}, TokenCase{"i", "null", ""},
        TokenCase{"big", "9223372036854775807", "9223372036854775807"},
        TokenCase{"big", "9223372036854775808", ""},
        TokenCase{"big", "-9223372036854775808", "-9223372036854775808"}, TokenCase{"big", "null", ""},
        TokenCase{"e", "7", "7"}, TokenCase{"e", R"("1")", "1"}, TokenCase{"e", "null", ""},
        TokenCase{"ai", "[1,\"2\",2.5]", "[1,2,2]"}, TokenCase{"ai", "3", ""}, TokenCase{"ai", "null", ""},
        TokenCase{"ai", "[null]", ""},
        // ToFloat
        TokenCase{"f", "2", "2.0"}, TokenCase{"f", "0.1", "0.1"}, TokenCase{"f", R"("1.5")", "1.5"},
        TokenCase{"f", R"("1e3")", "1000.0"}, TokenCase{"f", R"("-0.25")", "-0.25"},
        TokenCase{"f", "true", "1.0"}, TokenCase{"f", "3.4028235e38", "3.4028235e+38"},
        TokenCase{"f", "1e39", ""}, TokenCase{"f", R"("NaN")", R"("NaN")"}, TokenCase{"f", R"("x")", ""},
        TokenCase{"f", R"("inf")", ""}, TokenCase{"f", "[]", ""}, TokenCase{"f", "null", ""},
        TokenCase{"d", "0.1", "0.1"}, TokenCase{"d", "1e300", "1e+300"}, TokenCase{"d", "null", ""},
        TokenCase{"af", "[1,\"0.5\"]", "[1.0,0.5]"}, TokenCase{"af", "1", ""}, TokenCase{"af", "null", ""},
        // ToBool: true/false in any case, numbers as non-zero.
        TokenCase{"b", "true", "true"}, TokenCase{"b", "1", "true"}, TokenCase{"b", "0", "false"},
        TokenCase{"b", "0.5", "true"}, TokenCase{"b", R"("TRUE")", "true"},
        TokenCase{"b", R"(" False ")", "false"}, TokenCase{"b", R"("yes")", ""}, TokenCase{"b", R"("1")", ""},
        TokenCase{"b", "{}", ""}, TokenCase{"b", "null", ""}, TokenCase{"ab", "[true,0]", "[true,false]"},
        TokenCase{"ab", "true", ""}, TokenCase{"ab", "null", ""},
        // ToString: any scalar to text.
        TokenCase{"s", R"("abc")", R"("abc")"}, TokenCase{"s", "7", R"("7")"},
        TokenCase{"s", "-3", R"("-3")"}, TokenCase{"s", "2.5", R"("2.5")"},
        TokenCase{"s", "true", R"("True")"}, TokenCase{"s", "false", R"("False")"},
        TokenCase{"s", "null", ""}, TokenCase{"s", "[]", ""}, TokenCase{"s", "{}", ""},
        TokenCase{"as", R"(["a",1])", R"(["a","1"])"}, TokenCase{"as", R"("a")", ""},
        TokenCase{"as", "null", ""}, TokenCase{"as", "[null]", ""},
        // The list converters: an array or nothing.
        TokenCase{"li", "[]", "[]"}, TokenCase{"li", R"([1,"2",2.5])", "[1,2,2]"}, TokenCase{"li", "5", ""},
        TokenCase{"li", "null", ""}, TokenCase{"li", "[null]", ""}, TokenCase{"li", "[[1]]", ""},
        TokenCase{"lb", R"([true,0,"false"])", "[true,false,false]"}, TokenCase{"lb", "true", ""},
        TokenCase{"lb", "null", ""}, TokenCase{"ls", R"(["a",1,true])", R"(["a","1","True"])"},
        TokenCase{"ls", R"("a")", ""}, TokenCase{"ls", "null", ""}, TokenCase{"ls", "[null]", ""},
        TokenCase{"sli", "[4]", "[4]"}, TokenCase{"sli", "4", ""}, TokenCase{"sli", "null", ""}));

TEST(JsonReadTest, NullWithoutConverterGivesTheEmptyValueOrFails) {
    // Null replaces the declared default: s becomes empty instead of "x", and rec becomes a new
    // RewardData instead of Gold with 9. The shared pointers end up pointing at empty objects, not
    // null.
    auto read = json::Deserialize<Plain>(R"({"s":null,"li":null,"m":null,"rec":null,"sl":null,"sr":null})");
    ASSERT_TRUE(read.ok()) << read.error();
    const Plain& p = read.value();
    EXPECT_EQ(p.s, "");
    EXPECT_TRUE(p.li.empty());
    EXPECT_TRUE(p.m.empty());
    EXPECT_EQ(p.rec, RewardData{});
    ASSERT_NE(p.sl, nullptr);
    EXPECT_TRUE(p.sl->empty());
    ASSERT_NE(p.sr, nullptr);
    EXPECT_EQ(*p.sr, RewardData{});

    // Numbers, booleans and enums have no empty value to fall back on, so null is an error for
    // them.
    for (const char* field : {"i", "f", "b", "e"}) {
        auto refused = json::Deserialize<Plain>(std::string(R"({")") + field + R"(":null})");
        EXPECT_EQ(refused.error(), std::string("Plain.") + field + ": null is not allowed");
    }
}

TEST(JsonReadTest, FieldsWithoutConverterReadScalarsLeniently) {
    // Scalars convert as they do with a converter, inside lists and maps too: "12" gives 12, 7
    // gives "7" and the list element 2.5 gives 2.
    auto read =
        json::Deserialize<Plain>(R"({"i":"12","f":"0.5","b":"false","s":7,"li":["1",2.5],"m":{"a":"3"}})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().i, 12);
    EXPECT_EQ(read.value().f, 0.5f);
    EXPECT_FALSE(read.value().b);
    EXPECT_EQ(read.value().s, "7");
    EXPECT_EQ(read.value().li, (std::vector<int>{1, 2}));
    EXPECT_EQ(read.value().m, (std::map<std::string, int>{{"a", 3}}));

    // The leniency ends at the shape: a lone number is no list, an array is no map and a text is
    // no record.
    EXPECT_FALSE(json::Deserialize<Plain>(R"({"li":1})").ok());
    EXPECT_FALSE(json::Deserialize<Plain>(R"({"m":[]})").ok());
    EXPECT_FALSE(json::Deserialize<Plain>(R"({"rec":"Gold"})").ok());
}

TEST(JsonReadTest, NestedRecordKeepsItsDeclaredDefaultsForAbsentKeys) {
    // RewardID keeps "Gold" from the default that Plain declares, not the empty text a new
    // RewardData would have. Null for the whole record, in contrast, drops that default.
    auto read = json::Deserialize<Plain>(R"({"rec":{"Quantity":1}})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().rec, (RewardData{"Gold", 1}));
}

TEST(JsonReadTest, ErrorNamesTheRecordAndThePathToTheField) {
    EXPECT_EQ(json::Deserialize<RewardData>(R"({"Quantity":null})").error(),
              "RewardData.Quantity: null is not allowed");
    // The key is written in lower case here, but the error gives the field's declared name.
    EXPECT_EQ(json::Deserialize<RewardData>(R"({"quantity":"lots"})").error(),
              R"(RewardData.Quantity: "lots" is not a whole number)");
    // List positions count from 0. The empty first element is fine, so the error points at [1].
    EXPECT_EQ(json::Deserialize<Inventory>(R"({"listReward":[{},{"RewardID":null}]})").error(),
              "Inventory.listReward[1].RewardID: null is not allowed");
    EXPECT_EQ(json::Deserialize<Inventory>(R"({"levels":{"a":[1,"x"]}})").error(),
              R"(Inventory.levels["a"][1]: "x" is not a whole number)");
    EXPECT_EQ(json::Deserialize<Inventory>(R"({"best":{"Quantity":3000000000}})").error(),
              "Inventory.best.Quantity: 3000000000 is out of range");
}

TEST(JsonReadTest, BadTextsFailWithAClearError) {
    // The text has 14 characters, so the parser misses the rest at column 15.
    const auto unfinished = json::Deserialize<RewardData>(R"({"Quantity":1,)");
    EXPECT_EQ(unfinished.error().rfind("RewardData: parse error at line 1, column 15", 0), 0u)
        << unfinished.error();
    const auto secondLine = json::Deserialize<RewardData>("{\n  \"Quantity\": x}");
    EXPECT_NE(secondLine.error().find("line 2, column"), std::string::npos) << secondLine.error();
    // A second value after a complete object is refused rather than ignored.
    EXPECT_FALSE(json::Deserialize<RewardData>(R"({} {})").ok());

    EXPECT_EQ(json::Deserialize<RewardData>("").error(), "RewardData: empty text");
    EXPECT_EQ(json::Deserialize<RewardData>("null").error(), "RewardData: no value (null)");
    EXPECT_EQ(json::Deserialize<RewardData>("[]").error(), "RewardData: expected an object, got an array");
    EXPECT_EQ(json::Deserialize<RewardData>(R"("x")").error(), R"(RewardData: expected an object, got "x")");
}

TEST(JsonReadTest, DeepAndWideTextsAreReadWithinBoundedCost) {
    // Nested far below the fields: refused while parsing, before any walk of the tree.
    const std::string deep =
        R"({"RewardID":"Gold","x":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
    // The key x matches no field and would otherwise be skipped, but the depth limit applies to
    // the whole text.
    EXPECT_EQ(json::Deserialize<RewardData>(deep).error(), "RewardData: nested deeper than 64 levels");

    // A map of twenty thousand keys, one of them repeated: read whole, the last value of a key winning.
    std::string wide = R"({"levels":{)";
    // Each entry ends with a comma, so the repeated k7 added below completes the object without a
    // special case for the last one.
    for (int k = 0; k < 20000; ++k) wide += "\"k" + std::to_string(k) + "\":[" + std::to_string(k) + "],";
    wide += R"("k7":[-7]}})";
    const auto read = json::Deserialize<Inventory>(wide);
    ASSERT_TRUE(read.ok()) << read.error();
    // The text holds 20001 entries, but the repeated key adds none to the map.
    EXPECT_EQ(read.value().levels.size(), 20000u);
    EXPECT_EQ(read.value().levels.at("k7"), std::vector<int>{-7});
    EXPECT_EQ(read.value().levels.at("k19999"), std::vector<int>{19999});
}

TEST(JsonReadTest, CommentsAreAllowed) {
    auto read = json::Deserialize<RewardData>("{ // gold\n\"RewardID\":\"Gold\" /* id */ }");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().RewardID, "Gold");
}

TEST(JsonReadTest, FailedReadLeavesTheTargetUnchanged) {
    Inventory target;
    target.owner = "kept";
    target.listReward = {{"Gold", 1}};
    // The first two keys are valid and come before the bad stamp. Writing straight into the target
    // would have changed owner and emptied the list before the failure.
    const auto document = nlohmann::ordered_json::parse(R"({"owner":"new","listReward":[],"stamp":"soon"})");
    const json::Status status = json::FromJson(document, target);
    EXPECT_EQ(status.error(), R"(Inventory.stamp: "soon" is not a whole number)");
    EXPECT_EQ(target.owner, "kept");
    EXPECT_EQ(target.listReward.size(), 1u);

    ASSERT_TRUE(json::FromJson(nlohmann::ordered_json::parse(R"({"owner":"new"})"), target).ok());
    EXPECT_EQ(target.owner, "new");
    EXPECT_TRUE(target.listReward.empty());  // read from a fresh record, not onto the old one
}

TEST(JsonReadTest, ReadReplacesASharedObjectInsteadOfChangingIt) {
    auto read = json::Deserialize<Inventory>(R"({"shared":[{"RewardID":"Gem"}]})");
    ASSERT_TRUE(read.ok()) << read.error();
    Inventory target = read.value();
    // This second owner keeps the old list alive. Were the read to fill the list in place, the
    // holder would see it become empty.
    const auto heldElsewhere = target.shared;
    ASSERT_TRUE(json::FromJson(nlohmann::ordered_json::parse(R"({"shared":[]})"), target).ok());
    EXPECT_EQ(heldElsewhere->size(), 1u);
    EXPECT_TRUE(target.shared->empty());
}

TEST(JsonReadTest, ResultCarriesValueOrError) {
    // A result is built directly from either a plain value or an Error, and ok tells which of them
    // it holds.
    json::Result<int> good = 3;
    json::Result<int> bad = json::Error{"broken"};
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 3);
    EXPECT_EQ(good.error(), "");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "broken");
    // The fallback is used only because this result holds an error.
    EXPECT_EQ(bad.value_or(8), 8);
    // Asking a failed result for its value ends the process with the error text, so callers have
    // to check ok first or use value_or.
    EXPECT_DEATH((void)bad.value(), "broken");
}

}  // namespace
}  // namespace json_test
