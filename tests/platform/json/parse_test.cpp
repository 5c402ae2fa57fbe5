/*
 * Checks how JSON text and MessagePack bytes are parsed into an ordered document, and when they
 * are refused. Both entry points answer true or false and give the reason through a string. The
 * tests cover depth, repeated keys, limits set by the caller and the wording of errors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/json/Parse.h"

namespace json_test {
namespace {

using Ordered = nlohmann::ordered_json;

// Nested(2) gives "[[]]", so the argument is exactly the number of levels.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// {"k0":0,"k1":1,...} with `keys` keys, then `tail` before the closing brace.
std::string Wide(int keys, const std::string& tail = "") {
    std::string text = "{";
    for (int k = 0; k < keys; ++k)
        text += (k ? ",\"k" : "\"k") + std::to_string(k) + "\":" + std::to_string(k);
    return text + tail + "}";
}

TEST(ParseTest, NestingIsTakenUpToTheLimitAndRefusedBeyondIt) {
    Ordered out;
    std::string problem;
    EXPECT_TRUE(json::ParseText(Nested(json::kMaxTextDepth), out, problem)) << problem;
    EXPECT_FALSE(json::ParseText(Nested(json::kMaxTextDepth + 1), out, problem));
    EXPECT_EQ(problem, "nested deeper than 64 levels");
    // Fifty thousand levels inside an object: refused while reading, without recursing.
    problem.clear();
    EXPECT_FALSE(json::ParseText("{\"a\":" + Nested(50000) + "}", out, problem));
    EXPECT_EQ(problem, "nested deeper than 64 levels");
}

TEST(ParseTest, RepeatedKeysKeepTheirFirstPlaceAndTheLastValue) {
    // Small objects are searched in place, large ones through an index: both ways give the same answer.
    for (const int keys : {3, 200}) {
        Ordered out;
        std::string problem;
        // The tail repeats k1 before k0, so their order would change if a repeated key moved to
        // its new place. The size must still equal the number of different keys.
        ASSERT_TRUE(json::ParseText(Wide(keys, ",\"k1\":-1,\"k0\":-2"), out, problem)) << problem;
        ASSERT_EQ(out.size(), static_cast<std::size_t>(keys));
        EXPECT_EQ(out.begin().key(), "k0");
        EXPECT_EQ(out["k0"], -2);
        EXPECT_EQ(out["k1"], -1);
        EXPECT_EQ(out.back(), keys - 1);
    }
}

TEST(ParseTest, LimitsOfTheCallerAreKept) {
    // The cases show 3 levels, 5 values and texts of 4 bytes. A container counts as a value as
    // well: [1,2,3] makes four and passes, while five numbers and their array make six.
    const json::ParseLimits limits{3, 5, 4, false};
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string problem;  // a part of the reason; empty when the bytes read
    };
    const std::vector<Case> cases{
        {Ordered::to_msgpack(Ordered::array({1, 2, 3})), ""},
        {Ordered::to_msgpack(Ordered::array({1, 2, 3, 4, 5})), "more than 5 values"},
        {Ordered::to_msgpack(Ordered::parse("[[[[]]]]")), "nested deeper than 3 levels"},
        {Ordered::to_msgpack(Ordered::array({"abcde"})), "a text or key is longer than 4 bytes"},
        {{0x82, 0xa1, 'x', 0x01, 0xa1, 'x', 0x02}, "the key \"x\" appears twice"},
        {{0xc4, 0x01, 0x00}, "binary values are not read"},
        {{0x92, 0x01}, "unexpected end of input"},
        {{0x01, 0x01}, "expected end of input"},
    };
    for (const Case& c : cases) {
        Ordered out;
        std::string problem;
        const bool read = json::ParseMessagePack(c.bytes, out, problem, limits);
        EXPECT_EQ(read, c.problem.empty()) << problem;
        // Searching for an empty text succeeds at position 0, so the case that reads passes this
        // line too.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(ParseTest, BadTextsSayWhy) {
    // The starting value is a marker: a failed parse must leave it alone, even for "[1] 2", where
    // a complete array comes before the error.
    Ordered out = 7;
    std::string problem;
    EXPECT_FALSE(json::ParseText("", out, problem));
    EXPECT_EQ(problem, "empty text");
    EXPECT_FALSE(json::ParseText("[1] 2", out, problem));
    EXPECT_NE(problem.find("parse error at line 1"), std::string::npos) << problem;
    EXPECT_EQ(out, 7);  // left as it was
    EXPECT_TRUE(json::ParseText("/* note */ {\"a\": [1, 2]} // end", out, problem));
    EXPECT_EQ(out.dump(), R"({"a":[1,2]})");
}

}  // namespace
}  // namespace json_test
