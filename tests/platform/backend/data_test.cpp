/*
 * Checks how the backend stores and guards three kinds of data: a player's private data, publisher
 * data that other players may read, and title data that is set on the service itself. Two players
 * are logged in for each test, so that one can try to read or write what belongs to the other.
 * Most tests write through a request, then read the whole data back to show that a change took
 * effect or that a refused one left nothing behind. The last test sends raw request bodies to
 * check how badly formed input is answered.
 */
#include "BackendTest.h"

namespace {

class DataTest : public BackendTest {
protected:
    void SetUp() override {
        Open();
        me = Login("device-me");
        other = Login("device-other");
    }

    Player me;
    Player other;
};

TEST_F(DataTest, PlayerDataReadUpdateRemove) {
    Ok("UpdateUserData", me.ticket,
       {{"Data", {{"Guns_2.0", R"({"listGun":[]})"}, {"Character", "{}"}, {"Empty", ""}}}});
    // Moves the test's clock on between the two updates. The second one names Character alone, so
    // that key gets the later time, while the other keys keep both value and LastUpdated: an
    // update merges and does not replace the set.
    now += std::chrono::minutes(5);
    Ok("UpdateUserData", me.ticket, {{"Data", {{"Character", R"({"Level":2})"}}}});

    json data = Ok("GetUserData", me.ticket)["Data"];
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data["Guns_2.0"]["Value"], R"({"listGun":[]})");
    EXPECT_EQ(data["Guns_2.0"]["LastUpdated"], "2026-12-29T04:06:47Z");
    EXPECT_EQ(data["Character"]["Value"], R"({"Level":2})");
    EXPECT_EQ(data["Character"]["LastUpdated"], "2026-12-29T04:11:47Z");
    EXPECT_EQ(data["Empty"]["Value"], "");

    // A braced list of plain strings becomes a JSON array, whereas a list of pairs becomes an
    // object. Requested keys that do not exist are left out of the answer without an error.
    const json listed = Ok("GetUserData", me.ticket, {{"Keys", {"Character", "Missing"}}})["Data"];
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed.contains("Character"));

    // A null value and KeysToRemove both remove; removing a missing key is no error.
    Ok("UpdateUserData", me.ticket,
       {{"Data", {{"Guns_2.0", nullptr}}}, {"KeysToRemove", {"Empty", "Missing"}}});
    data = Ok("GetUserData", me.ticket)["Data"];
    EXPECT_EQ(data.size(), 1u);
    EXPECT_TRUE(data.contains("Character"));
    EXPECT_EQ(Ok("GetUserData", other.ticket)["Data"], json::object());
}

TEST_F(DataTest, PlayerDataIsPrivateAndABadUpdateWritesNothing) {
    Ok("UpdateUserData", me.ticket, {{"Data", {{"Items", "[1]"}}}});
    EXPECT_EQ(Error("GetUserData", other.ticket, {{"PlayerId", me.id}}), "NotAuthorized");
    EXPECT_EQ(Error("UpdateUserData", other.ticket, {{"PlayerId", me.id}, {"Data", {{"Items", "[]"}}}}),
              "NotAuthorized");

    // Every update pairs a valid change to Items with one bad entry. Since nlohmann::json keeps
    // object keys sorted, Items comes before Zbad, so a service that wrote entries as it checked
    // them would already have stored "[2]".
    for (const json& data : {json{{"Items", "[2]"}, {"Zbad", 3}}, json{{"Items", "[2]"}, {"", "x"}},
                             json{{"Items", "[2]"}, {"Zbad", {{"nested", true}}}}}) {
        EXPECT_EQ(Error("UpdateUserData", me.ticket, {{"Data", data}}), "InvalidParams") << data.dump();
    }
    EXPECT_EQ(Error("UpdateUserData", me.ticket, {{"Data", "Items"}}), "InvalidParams");
    // The Data part is valid here, but KeysToRemove is a string instead of an array, and that
    // refuses the whole request.
    EXPECT_EQ(Error("UpdateUserData", me.ticket, {{"Data", {{"Items", "[2]"}}}, {"KeysToRemove", "Items"}}),
              "InvalidParams");
    // Items still holds the first value, so none of the refused updates wrote any part of itself.
    EXPECT_EQ(Ok("GetUserData", me.ticket)["Data"],
              json({{"Items", {{"Value", "[1]"}, {"LastUpdated", "2026-12-29T04:06:47Z"}}}}));
}

// A request may name another player to read publisher data, but not to write it. Values come back
// as plain strings, without the Value and LastUpdated pair that private player data has.
TEST_F(DataTest, PublisherDataOwnWritesAnyoneReads) {
    // A player who has stored nothing yet gives an empty object; an id that belongs to no player,
    // further down, is AccountNotFound.
    EXPECT_EQ(Ok("GetUserPublisherData", other.ticket, {{"PlayerId", me.id}})["Data"], json::object());

    Ok("UpdateUserPublisherData", me.ticket,
       {{"Data", {{"DisplayName", "Me"}, {"CountryCode", "VN"}, {"Level", "7"}, {"Kills", "12"}}}});
    EXPECT_EQ(Ok("GetUserPublisherData", other.ticket,
                 {{"PlayerId", me.id}, {"Keys", {"Level", "Scores"}}})["Data"],
              json({{"Level", "7"}}));
    EXPECT_EQ(Ok("GetUserPublisherData", other.ticket, {{"PlayerId", me.id}})["Data"].size(), 4u);
    EXPECT_EQ(Ok("GetUserPublisherData", me.ticket, {{"PlayerId", ""}})["Data"]["CountryCode"], "VN");

    // As with private data, the update merges: Level changes, the null removes Kills, and the two
    // keys not named stay.
    Ok("UpdateUserPublisherData", me.ticket, {{"Data", {{"Level", "8"}, {"Kills", nullptr}}}});
    EXPECT_EQ(Ok("GetUserPublisherData", me.ticket)["Data"],
              json({{"DisplayName", "Me"}, {"CountryCode", "VN"}, {"Level", "8"}}));

    EXPECT_EQ(
        Error("UpdateUserPublisherData", other.ticket, {{"PlayerId", me.id}, {"Data", {{"Level", "99"}}}}),
        "NotAuthorized");
    // Publisher values must be strings, so the number 9 is refused and Level stays at "8" for the
    // read that follows.
    EXPECT_EQ(Error("UpdateUserPublisherData", me.ticket, {{"Data", {{"Level", 9}}}}), "InvalidParams");
    EXPECT_EQ(Ok("GetUserPublisherData", other.ticket, {{"PlayerId", me.id}})["Data"]["Level"], "8");
    EXPECT_EQ(Ok("GetUserPublisherData", other.ticket)["Data"], json::object());
    EXPECT_EQ(Error("GetUserPublisherData", other.ticket, {{"PlayerId", "NOBODY"}}), "AccountNotFound");
    EXPECT_EQ(Error("GetUserPublisherData", "", {{"PlayerId", me.id}}), "NotLoggedIn");
}

TEST_F(DataTest, TitleDataIsReadOnlyForPlayers) {
    // Title data is set by a direct call on the service. Its value has to be JSON text, which is
    // why the lone brace is refused.
    ASSERT_EQ(service().SetTitleData("Version", R"({"Version":"1.0"})"), "");
    ASSERT_EQ(service().SetTitleData("Notices", "[]"), "");
    EXPECT_NE(service().SetTitleData("Broken", "{"), "");

    EXPECT_EQ(Ok("GetTitleData", me.ticket)["Data"],
              json({{"Notices", "[]"}, {"Version", R"({"Version":"1.0"})"}}));
    // One of the two requested keys comes back, so the refused Broken was not stored.
    EXPECT_EQ(Ok("GetTitleData", me.ticket, {{"Keys", {"Version", "Broken"}}})["Data"].size(), 1u);
    // Players have no request of this name at all, so the answer is UnknownRequest instead of
    // NotAuthorized.
    EXPECT_EQ(Error("SetTitleData", me.ticket, {{"Key", "Version"}, {"Value", "{}"}}), "UnknownRequest");
}

TEST_F(DataTest, MalformedRequestsAnswerClearErrors) {
    struct Case {
        const char* kind;
        const char* body;
        const char* error;
    };
    // Covers bodies that are not JSON or not an object, fields of the wrong type, an array element
    // that is not valid UTF-8, a statistic without a value and a negative start position. A
    // request kind that does not exist gets its own error, although its body is well formed.
    for (const Case& c :
         {Case{"GetUserData", "{", "InvalidParams"}, Case{"GetUserData", "[]", "InvalidParams"},
          Case{"GetUserData", "null", "InvalidParams"}, Case{"GetUserData", "\"x\"", "InvalidParams"},
          Case{"GetUserData", R"({"Keys":"Items"})", "InvalidParams"},
          Case{"GetUserData", R"({"Keys":[1]})", "InvalidParams"},
          Case{"GetUserData", "{\"Keys\":[\"\xff\"]}", "InvalidParams"},
          Case{"LoginWithCustomID", R"({"CustomId":7})", "InvalidParams"},
          Case{"LoginWithCustomID", R"({"CustomId":"a","CreateAccount":"yes"})", "InvalidParams"},
          Case{"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"K"}]})", "InvalidParams"},
          Case{"UpdatePlayerStatistics", R"({"Statistics":[3]})", "InvalidParams"},
          Case{"UpdatePlayerStatistics", "{}", "InvalidParams"},
          Case{"GetLeaderboard", R"({"StatisticName":"K","StartPosition":-1})", "InvalidParams"},
          Case{"DeleteEverything", "{}", "UnknownRequest"}}) {
        // Bodies are passed as raw text because several of them could not be built as a json
        // value.
        const auto answer = service().Call({c.kind, me.ticket, c.body});
        EXPECT_FALSE(answer.ok) << c.kind << " " << c.body;
        EXPECT_EQ(answer.error, c.error) << c.kind << " " << c.body;
        EXPECT_FALSE(answer.errorMessage.empty());
    }
    EXPECT_TRUE(service().Call({"GetUserData", me.ticket, ""}).ok);
}

}  // namespace
