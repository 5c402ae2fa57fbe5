// What a hostile player can send: bodies nested deep, reads of another player's private details, values out
// of range, and texts beyond the size limits. Each gets a clear error and changes nothing.
#include <string>
#include <vector>

#include "BackendTest.h"

namespace {

// Logs in two players on a freshly opened service for each test: one sends the odd requests, the
// other owns data that must stay hidden or untouched.
class HostileTest : public BackendTest {
protected:
    void SetUp() override {
        Open();
        me = Login("device-me");
        other = Login("device-other");
    }

    // The error of a request sent as a value (the in-process form) rather than as text.
    std::string ValueError(const std::string& kind, const std::string& ticket, json body) {
        // The body is moved, because copying a json array copies its elements by recursion, which
        // a tree 100,000 levels deep may not survive.
        const auto answer = service().Call({kind, ticket, backend::Body(std::move(body))});
        EXPECT_FALSE(answer.ok) << kind;
        EXPECT_FALSE(answer.errorMessage.empty());
        return answer.error;
    }

    Player me;
    Player other;
};

// 100,000 levels of arrays around one value.
std::string Deep(int levels) {
    // Deep(2) gives [[1]]. The brackets balance, so the text is valid JSON and depth is the one
    // reason left to refuse it.
    return std::string(static_cast<std::size_t>(levels), '[') + "1" +
           std::string(static_cast<std::size_t>(levels), ']');
}

TEST_F(HostileTest, DeeplyNestedBodiesAreRefusedAsTextAndAsValues) {
    const std::string deep = Deep(100000);
    // The deep array stands in for a single value in the first three bodies and for the whole Data
    // or Keys container in the last two, so the depth check has to hold wherever the nesting
    // starts.
    const std::vector<std::pair<std::string, std::string>> bodies{
        {"UpdateUserData", R"({"Data":{"Character":)" + deep + "}}"},
        {"UpdateUserPublisherData", R"({"Data":{"Level":)" + deep + "}}"},
        {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"TotalKills","Value":)" + deep + "}]}"},
        {"UpdateUserData", "{\"Data\":" + deep + "}"},
        {"GetUserData", "{\"Keys\":" + deep + "}"},
    };
    for (const auto& [kind, text] : bodies) {
        SCOPED_TRACE(kind);
        const auto answer = service().Call({kind, me.ticket, text});
        EXPECT_EQ(answer.error, "InvalidParams");
        EXPECT_NE(answer.errorMessage.find("nested deeper than 32 levels"), std::string::npos)
            << answer.errorMessage;
        // The same tree handed over as a value (the parser builds it without recursion).
        json tree = json::parse(text);
        // Text and value must give the same error code. The tree is not needed afterwards, so
        // handing over its root avoids a deep copy.
        EXPECT_EQ(ValueError(kind, me.ticket, std::move(tree)), "InvalidParams");
    }
    // Bodies within the limit are read as before.
    Ok("UpdateUserData", me.ticket, {{"Data", {{"Character", "{}"}}}});
    // One key and no statistics: the refused bodies above left nothing behind.
    EXPECT_EQ(Ok("GetUserData", me.ticket)["Data"].size(), 1u);
    EXPECT_EQ(Ok("GetPlayerStatistics", me.ticket)["Statistics"], json::array());
}

// What is returned depends on who asks. The owner sees all four keys, while another player sees
// DisplayName and Level and gets no error for the rest.
TEST_F(HostileTest, AnotherPlayersPublisherDataIsAnsweredWithThePublicKeysOnly) {
    Ok("UpdateUserPublisherData", other.ticket,
       {{"Data", {{"DisplayName", "Other"}, {"Level", "7"}, {"DeviceToken", "secret"}, {"Email", "o@x"}}}});
    const json all = {{"DisplayName", "Other"}, {"Level", "7"}, {"DeviceToken", "secret"}, {"Email", "o@x"}};
    const json open = {{"DisplayName", "Other"}, {"Level", "7"}};

    EXPECT_EQ(Ok("GetUserPublisherData", other.ticket)["Data"], all);
    EXPECT_EQ(Ok("GetUserPublisherData", me.ticket, {{"PlayerId", other.id}})["Data"], open);
    // Asking for a private key by name does not reveal it: DeviceToken is silently dropped and
    // Level is still answered.
    EXPECT_EQ(Ok("GetUserPublisherData", me.ticket,
                 {{"PlayerId", other.id}, {"Keys", {"DeviceToken", "Level"}}})["Data"],
              json({{"Level", "7"}}));
    // The owner naming their own PlayerId still gets the private key, so the filter goes by whose
    // data it is and not by whether a PlayerId was sent.
    EXPECT_EQ(
        Ok("GetUserPublisherData", other.ticket, {{"PlayerId", other.id}, {"Keys", {"DeviceToken"}}})["Data"],
        json({{"DeviceToken", "secret"}}));
}

TEST_F(HostileTest, StatisticsOutsideThirtyTwoBitsAreRefusedAndBoardsStayReadable) {
    Ok("UpdatePlayerStatistics", other.ticket,
       {{"Statistics", {{{"StatisticName", "TotalKills"}, {"Value", 5}}}}});
    // The first two values lie one step outside the 32-bit range at either end; the third, 2 to
    // the power 62, would become 0 if it were cut to its low 32 bits.
    for (const std::int64_t value :
         {std::int64_t{2147483648}, std::int64_t{-2147483649}, std::int64_t{1} << 62}) {
        // The valid TotalWins entry comes first on purpose: if entries were kept one by one, it
        // would remain after TotalKills is refused.
        const json body = {{"Statistics",
                            {{{"StatisticName", "TotalWins"}, {"Value", 1}},
                             {{"StatisticName", "TotalKills"}, {"Value", value}}}}};
        EXPECT_EQ(Error("UpdatePlayerStatistics", me.ticket, body), "InvalidParams") << value;
    }
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // two values of the list must have the same type.
    for (const int value : {2147483647, -2147483647 - 1}) {
        Ok("UpdatePlayerStatistics", me.ticket,
           {{"Statistics", {{{"StatisticName", "Edge"}, {"Value", value}}}}});
    }
    // Nothing of the refused updates was kept, and every board still reads.
    EXPECT_EQ(
        Ok("GetPlayerStatistics", me.ticket, {{"StatisticNames", {"TotalWins", "TotalKills"}}})["Statistics"],
        json::array());
    EXPECT_EQ(Ok("GetLeaderboard", other.ticket, {{"StatisticName", "TotalKills"}})["Leaderboard"].size(),
              1u);
    // Both edge values went to the same statistic, so the board shows the later one, the minimum.
    EXPECT_EQ(Ok("GetLeaderboard", other.ticket, {{"StatisticName", "Edge"}})["Leaderboard"][0]["StatValue"],
              -2147483647 - 1);
}

TEST_F(HostileTest, TextsBeyondTheSizeLimitsAreRefusedWithTheLimitNamed) {
    // Small limits keep the test bodies short. Each case below goes past one of them, by a single
    // byte except for the whole-body case.
    settings.maxKeyBytes = 16;
    settings.maxValueBytes = 1000;
    settings.maxNameBytes = 12;
    settings.maxCustomIdBytes = 20;
    settings.maxRequestBytes = 5000;
    // The fixture has already opened a service with the earlier limits, so this opens one with the
    // new settings and logs both players in again.
    SetUp();
    const std::string longKey(17, 'k');
    // The setting is the name the error message must contain; "request body" marks the case where
    // the total size is at fault and a phrase is looked for instead.
    struct Case {
        std::string kind;
        json body;
        std::string setting;
    };
    // In the last case each value has 900 bytes, under the 1000 allowed, but six of them make 5400
    // and pass the 5000 allowed for the request.
    const std::vector<Case> cases{
        {"UpdateUserData", {{"Data", {{longKey, "x"}}}}, "maxKeyBytes"},
        {"UpdateUserData", {{"Data", {{"Character", std::string(1001, 'v')}}}}, "maxValueBytes"},
        {"UpdateUserPublisherData", {{"Data", {{longKey, "x"}}}}, "maxKeyBytes"},
        {"UpdateUserPublisherData", {{"Data", {{"Level", std::string(1001, 'v')}}}}, "maxValueBytes"},
        {"UpdatePlayerStatistics",
         {{"Statistics", {{{"StatisticName", longKey}, {"Value", 1}}}}},
         "maxKeyBytes"},
        {"UpdateUserTitleDisplayName", {{"DisplayName", "ThirteenBytes"}}, "maxNameBytes"},
        {"LoginWithCustomID",
         {{"CustomId", std::string(21, 'd')}, {"CreateAccount", true}},
         "maxCustomIdBytes"},
        {"UpdateUserData",
         {{"Data",
           {{"A", std::string(900, 'v')},
            {"B", std::string(900, 'v')},
            {"C", std::string(900, 'v')},
            {"D", std::string(900, 'v')},
            {"E", std::string(900, 'v')},
            {"F", std::string(900, 'v')}}}},
         "request body"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.setting);
        const auto answer = Call(c.kind, me.ticket, c.body);
        EXPECT_EQ(answer.error, "TooLarge");
        EXPECT_NE(answer.errorMessage.find(c.setting == "request body" ? "the request body is" : c.setting),
                  std::string::npos)
            << answer.errorMessage;
    }
    // At the limits everything is taken.
    Ok("UpdateUserData", me.ticket, {{"Data", {{std::string(16, 'k'), std::string(1000, 'v')}}}});
    Ok("UpdateUserTitleDisplayName", me.ticket, {{"DisplayName", "TwelveBytes!"}});
    Login(std::string(20, 'd'));
    // The single key is the 16-byte one just written, so none of the refused updates was stored.
    EXPECT_EQ(Ok("GetUserData", me.ticket)["Data"].size(), 1u);
    EXPECT_EQ(Ok("GetUserPublisherData", me.ticket)["Data"], json::object());
}

}  // namespace

// Two separate bounds are checked with the default settings: 100 keys in one request and 1000 keys
// stored for a player. User data and publisher data are counted apart, since the second round
// fills its own 1000 after the first.
TEST_F(HostileTest, KeyCountsAreBoundedPerRequestAndPerPlayer) {
    auto keys = [](int from, int count) {
        json data = json::object();
        for (int i = from; i < from + count; ++i) data["k" + std::to_string(i)] = "v";
        return data;
    };
    for (const char* kind : {"UpdateUserData", "UpdateUserPublisherData"}) {
        SCOPED_TRACE(kind);
        // The player has no keys of this kind yet, so the refusal can come from the request bound
        // alone.
        EXPECT_EQ(Error(kind, me.ticket, {{"Data", keys(0, 101)}}), "TooLarge") << "one request of 101 keys";
        // Ten requests of 100 keys write k0 to k999, which brings the player exactly to the bound;
        // k1000 is then one too many.
        for (int i = 0; i < 10; ++i) Ok(kind, me.ticket, {{"Data", keys(i * 100, 100)}});
        EXPECT_EQ(Error(kind, me.ticket, {{"Data", keys(1000, 1)}}), "TooLarge") << "the player's 1001st key";
        Ok(kind, me.ticket, {{"Data", keys(0, 1)}});  // an existing key is still written
        Ok(kind, other.ticket, {{"Data", keys(5000, 1)}});
    }
    EXPECT_EQ(Ok("GetUserData", me.ticket)["Data"].size(), 1000u) << "the refused updates changed nothing";
}

// The message must stay short and leave out the kind it was sent, however long that is: here
// 100,008 bytes go in and fewer than 100 come back.
TEST_F(HostileTest, AnUnknownKindIsNotEchoed) {
    const std::string kind = "<script>" + std::string(100000, 'x');
    const auto answer = service().Call({kind, me.ticket, "{}"});
    EXPECT_EQ(answer.error, "UnknownRequest");
    EXPECT_EQ(answer.errorMessage.find("<script>"), std::string::npos);
    EXPECT_LT(answer.errorMessage.size(), 100u);
}
