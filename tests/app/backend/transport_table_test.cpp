/*
 * Plays one table of requests against the backend in four ways, in process and over HTTP on each
 * of two databases, and demands the same answers. RunRows starts a backend for one way, sends the
 * rows in order and turns each answer into a line of text, with ids, tickets and times masked.
 * Rows build on each other: logins supply the tickets and ids that later rows use, and writes are
 * read back further down. The test also refers to some rows by position, so adding or moving a row
 * means adjusting those numbers.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "BackendWays.h"
#include "platform/store/StoreReceipt.h"

namespace {

using nlohmann::json;

// Who sends a row: a logged-in player, nobody, or a ticket no service issued.
enum class Who { A, B, Nobody, Forged };

// The body is a template because ids and receipts exist only once the backend has answered the
// logins. RunRows fills in the marks just before sending.
struct Row {
    Who who;
    const char* kind;
    const char* body;  // "$A" and "$B" stand for the players' ids, "$RECEIPT" for a store receipt
};

// Every request kind and the refusals that matter, in the order a game could send them.
const Row kRows[] = {
    {Who::Nobody, "LoginWithCustomID", R"({"CustomId":"device-a","CreateAccount":true,"TitleId":"arena"})"},
    {Who::Nobody, "LoginWithCustomID", R"({"CustomId":"device-b","CreateAccount":true})"},
    {Who::Nobody, "LoginWithCustomID", R"({"CustomId":"device-c"})"},
    {Who::Nobody, "LoginWithCustomID", R"({"CustomId":"device-a","TitleId":"other"})"},
    {Who::Nobody, "LoginWithFacebook", R"({"AccessToken":"not-a-token","CreateAccount":true})"},
    {Who::A, "LinkFacebookAccount", R"({"AccessToken":"not-a-token"})"},
    {Who::A, "UpdateUserTitleDisplayName", R"({"DisplayName":"Alpha"})"},
    {Who::B, "UpdateUserTitleDisplayName", R"({"DisplayName":"Alpha"})"},
    {Who::B, "UpdateUserTitleDisplayName", R"({"DisplayName":"Bravo"})"},
    {Who::A, "GetAccountInfo", "{}"},
    {Who::B, "GetPlayerProfile", R"({"PlayerId":"$A"})"},
    {Who::A, "GetTitleData", R"({"Keys":["Version","NoSuchKey"]})"},
    {Who::A, "UpdateUserData", R"({"Data":{"Character":"{\"Level\":3}","Items":"[]"}})"},
    {Who::A, "UpdateUserData", R"({"Data":{"Items":null}})"},
    {Who::A, "GetUserData", "{}"},
    {Who::B, "GetUserData", R"({"PlayerId":"$A"})"},
    {Who::A, "UpdateUserPublisherData", R"({"Data":{"Level":"3","DisplayName":"Alpha","Private":"x"}})"},
    {Who::B, "GetUserPublisherData", R"({"PlayerId":"$A"})"},
    {Who::A, "GetUserPublisherData", "{}"},
    {Who::B, "UpdateUserPublisherData", R"({"PlayerId":"$A","Data":{"Level":"9"}})"},
    {Who::A, "AddUserVirtualCurrency", R"({"VirtualCurrency":"GO","Amount":250})"},
    {Who::A, "SubtractUserVirtualCurrency", R"({"VirtualCurrency":"GE","Amount":1000})"},
    {Who::A, "AddUserVirtualCurrency", R"({"VirtualCurrency":"XX","Amount":1})"},
    {Who::A, "GetCatalogItems", R"({"CatalogVersion":"Currency"})"},
    {Who::A, "PurchaseItem", R"({"ItemId":"nothing","VirtualCurrency":"GO","Price":1})"},
    {Who::A, "ValidateStoreReceipt",
     R"({"CatalogVersion":"Currency","ItemId":"arena.gems.60","Receipt":"$RECEIPT"})"},
    {Who::B, "ValidateStoreReceipt",
     R"({"CatalogVersion":"Currency","ItemId":"arena.gems.60","Receipt":"$RECEIPT"})"},
    {Who::A, "GetUserInventory", "{}"},
    {Who::A, "UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"TotalKills","Value":7}]})"},
    {Who::B, "UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"TotalKills","Value":9}]})"},
    {Who::A, "GetPlayerStatistics", "{}"},
    {Who::A, "GetLeaderboard", R"({"StatisticName":"TotalKills","MaxResultsCount":5})"},
    {Who::A, "GetLeaderboardAroundPlayer", R"({"StatisticName":"TotalKills","MaxResultsCount":3})"},
    {Who::B, "GetLeaderboardAroundPlayer", R"({"StatisticName":"TotalScores","MaxResultsCount":3})"},
    {Who::A, "GetTime", "{}"},
    {Who::A, "UpdateUserData", R"({"Data":{"Half":"1","":"x"}})"},
    {Who::A, "GetUserData", R"({"Keys":["Half"]})"},
    {Who::A, "GetUserData", "{"},
    {Who::A, "NoSuchRequest", "{}"},
    {Who::Forged, "GetUserData", "{}"},
    {Who::Nobody, "GetUserData", "{}"},
};

// What differs from one backend to the next by design: ids, tickets and times.
void Mask(json& value) {
    static const std::set<std::string> kVolatile{"SessionTicket", "PlayerId",    "ItemInstanceId",
                                                 "Time",          "Created",     "LastLogin",
                                                 "LastUpdated",   "PurchaseDate"};
    if (value.is_object()) {
        for (auto& [key, child] : value.items()) {
            // Just strings are masked. A missing key, or a number where a string belongs, still
            // shows up as a difference between backends.
            if (kVolatile.contains(key) && child.is_string())
                child = "*";
            else
                Mask(child);
        }
    } else if (value.is_array()) {
        for (auto& child : value) Mask(child);
    }
}

// The search goes on after the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty: an empty one is found at every position and the loop
// would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The masked answers of every row, one line each, as one backend gives them.
std::vector<std::string> RunRows(const Way& way) {
    // Declared before the backend, so the data folder's owner outlives the backend that uses it.
    engine::World device;
    WayBackend backend(way, device.dataDir().string());
    std::vector<std::string> lines;
    // No transport gives an empty list, which the caller's size check reports as a failure.
    if (!backend.transport()) return lines;
    // Slot 0 is player A and slot 1 player B, filled by the login rows.
    std::string ticket[2], player[2];
    for (const Row& row : kRows) {
        // Player A's purchase: the receipt names its buyer.
        const std::string receipt =
            store::StoreReceipt::Issue("arena.gems.60", "tx-1", player[0], kTestReceiptKey);
        // The receipt goes in last, so its text is not searched for the players' marks. It lands
        // inside a JSON string without escaping, so it must hold no quotes or backslashes.
        std::string body =
            Replace(Replace(Replace(row.body, "$A", player[0]), "$B", player[1]), "$RECEIPT", receipt);
        // Nobody sends an empty ticket, while Forged sends one that is filled in but was issued by
        // no login, so both roads to a refusal are tried.
        std::string sender = row.who == Who::A ? ticket[0] : row.who == Who::B ? ticket[1] : "";
        if (row.who == Who::Forged) sender = std::string(64, 'F');
        const backend::Answer answer =
            Ask(device, *backend.transport(), {row.kind, sender, backend::Body(body)});
        const auto read = answer.Result();
        json result = read ? *read : json(json::value_t::discarded);
        // The first successful login fills A's slot and the next fills B's. A third one would
        // overwrite B, so the table's other LoginWithCustomID rows have to be refused.
        if (answer.ok && std::string(row.kind) == "LoginWithCustomID" && result.is_object()) {
            const int slot = player[0].empty() ? 0 : 1;
            ticket[slot] = result.value("SessionTicket", "");
            player[slot] = result.value("PlayerId", "");
        }
        // Masking comes after the ticket and id are taken; the other way round, later rows would
        // send "*" as their ticket.
        Mask(result);
        // A refusal is recorded by its error code without the message, so differences in wording
        // between the ways do not count.
        lines.push_back(std::string(row.kind) + " " + (answer.ok ? "ok " + result.dump() : answer.error));
    }
    return lines;
}

}  // namespace

TEST(BackendTransports, EveryRequestKindAnswersAlikeInProcessAndOverHttpOnBothDatabases) {
    // The first flag chooses HTTP, the second PostgreSQL.
    const Way ways[] = {{"in process on SQLite", false, false},
                        {"over HTTP on SQLite", true, false},
                        {"in process on PostgreSQL", false, true},
                        {"over HTTP on PostgreSQL", true, true}};
    const std::vector<std::string> reference = RunRows(ways[0]);
    // Besides catching a backend that did not start, this makes the fixed positions below valid to
    // read.
    ASSERT_EQ(std::size(kRows), reference.size());
    // The reference itself: the refusals are the ones the rows are there for.
    EXPECT_EQ("LoginWithCustomID AccountNotFound", reference[2]);
    // Row 6 gave the name Alpha to player A, so B's request for it in row 7 must fail.
    EXPECT_EQ("UpdateUserTitleDisplayName NameNotAvailable", reference[7]);
    EXPECT_EQ("GetUserData NotAuthorized", reference[15]);
    EXPECT_EQ("ValidateStoreReceipt ok", reference[25].substr(0, 23));
    // Another player's use of the buyer's receipt: it names its buyer.
    EXPECT_EQ("ValidateStoreReceipt InvalidReceipt", reference[26]);
    // The last row sends no ticket. With 41 rows, the fifth from the end is row 36, which reads
    // Half back after row 35 tried to write it together with an empty key.
    EXPECT_EQ("GetUserData NotLoggedIn", reference.back());
    // A refused write leaves none of its rows.
    EXPECT_EQ(R"(GetUserData ok {"Data":{}})", reference[reference.size() - 5]);
    // The first way runs again on a new backend. If it differs from its own reference, something
    // that varies from run to run is not masked.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::vector<std::string> lines = RunRows(way);
        ASSERT_EQ(reference.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(reference[i], lines[i]) << "row " << i;
    }
}
