/*
 * Sends account requests to the service and compares the JSON answers or the names of the errors.
 * The tests cover guest and social login, tickets, display names, linking, player segments and the
 * clock. A login yields the ticket that later requests must carry. Changed settings reach the
 * service only through another Open, which also ends the tickets given out before; the clock, in
 * contrast, follows the test's own time value as it is moved.
 */
#include <set>

#include "BackendTest.h"
#include "platform/social/SocialToken.h"

namespace {

class AccountTest : public BackendTest {
protected:
    // A token that the social network issues to one of the game app's users.
    std::string Token(const std::string& userId) {
        // Reads the settings at the time of the call, so after a test changes the app id the same
        // helper issues tokens for the new app.
        return social::SocialToken::Issue(settings.socialAppId, userId, settings.socialTokenSecret);
    }
};

TEST_F(AccountTest, GuestLoginCreatesThenFindsTheAccount) {
    const json first = Ok("LoginWithCustomID", "",
                          {{"CustomId", "device-1"}, {"CreateAccount", true}, {"TitleId", "arena"}});
    EXPECT_TRUE(first["NewlyCreated"].get<bool>());
    // CreateAccount does not force a new account: for a known device it finds the old one and only
    // the ticket is new.
    const json again = Ok("LoginWithCustomID", "", {{"CustomId", "device-1"}, {"CreateAccount", true}});
    EXPECT_FALSE(again["NewlyCreated"].get<bool>());
    EXPECT_EQ(again["PlayerId"], first["PlayerId"]);
    EXPECT_NE(again["SessionTicket"], first["SessionTicket"]);

    // Without CreateAccount an unknown device is refused instead of being registered on the quiet.
    EXPECT_EQ(Error("LoginWithCustomID", "", {{"CustomId", "device-2"}}), "AccountNotFound");
    EXPECT_EQ(Error("LoginWithCustomID", "", {{"CustomId", "device-1"}, {"TitleId", "other"}}),
              "InvalidTitleId");
    EXPECT_EQ(Error("LoginWithCustomID", "", {{"CustomId", ""}, {"CreateAccount", true}}), "InvalidParams");
}

TEST_F(AccountTest, NewAccountStartsWithInitialBalancesAndEmptyData) {
    const Player player = Login("device-1");
    // Balance gives -1 for a currency that the answer lacks, so these numbers also show that both
    // are present.
    EXPECT_EQ(Balance(player, "GE"), 20);
    EXPECT_EQ(Balance(player, "GO"), 500);
    EXPECT_EQ(Ok("GetUserData", player.ticket, {{"PlayerId", player.id}})["Data"], json::object());
    EXPECT_EQ(Ok("GetUserPublisherData", player.ticket)["Data"], json::object());
    EXPECT_EQ(Ok("GetPlayerStatistics", player.ticket)["Statistics"], json::array());

    const json info = Ok("GetAccountInfo", player.ticket)["AccountInfo"];
    EXPECT_EQ(info["PlayerId"], player.id);
    EXPECT_EQ(info["Created"], "2026-12-29T04:06:47Z");
    EXPECT_EQ(info["CustomIdInfo"]["CustomId"], "device-1");
    // For a guest the whole entry is left out, so a reader must test for the key before using it.
    EXPECT_FALSE(info.contains("FacebookInfo"));
}

TEST_F(AccountTest, RequestsNeedTheTicketOfALogin) {
    const Player player = Login("device-1");
    EXPECT_EQ(player.ticket.size(), 64u);
    // No ticket, a made-up one, the player's id, and a real ticket with one character added. The
    // last shows that a ticket must match as a whole and not just by its beginning.
    for (const std::string& ticket : {std::string(), std::string("guess"), player.id, player.ticket + "0"}) {
        EXPECT_EQ(Error("GetUserData", ticket), "NotLoggedIn") << ticket;
        EXPECT_EQ(Error("AddUserVirtualCurrency", ticket, {{"VirtualCurrency", "GE"}, {"Amount", 5}}),
                  "NotLoggedIn");
    }
    // The refused requests each tried to add 5; the starting 20 shows that none of them took
    // effect.
    EXPECT_EQ(Balance(player, "GE"), 20);

    // Tickets live in the service: a restart asks for a new login.
    Open();
    EXPECT_EQ(Error("GetTime", player.ticket), "NotLoggedIn");
}

TEST_F(AccountTest, TicketsAreUnguessable) {
    // The set drops repeats, so 50 entries mean that 50 logins to one account gave 50 different
    // tickets.
    std::set<std::string> tickets;
    for (int i = 0; i < 50; ++i) tickets.insert(Login("device-1").ticket);
    EXPECT_EQ(tickets.size(), 50u);
}

TEST_F(AccountTest, DisplayNamesAreUniqueByExactComparison) {
    const Player bob = Login("device-bob");
    const Player other = Login("device-other");
    EXPECT_EQ(Ok("UpdateUserTitleDisplayName", bob.ticket, {{"DisplayName", "Bob"}})["DisplayName"], "Bob");
    EXPECT_EQ(Error("UpdateUserTitleDisplayName", other.ticket, {{"DisplayName", "Bob"}}),
              "NameNotAvailable");
    // The refused name has left nothing behind: the player still has an empty one.
    EXPECT_EQ(Ok("GetPlayerProfile", other.ticket)["PlayerProfile"]["DisplayName"], "");

    // Names that vary in case, in a trailing space or in an accent come back exactly as given, so
    // the service neither trims nor folds them.
    for (const std::string name : {"bob", "Bob ", "BOB", "Bób"}) {
        const Player player = Login("device-" + name);
        Ok("UpdateUserTitleDisplayName", player.ticket, {{"DisplayName", name}});
        EXPECT_EQ(
            Ok("GetPlayerProfile", bob.ticket, {{"PlayerId", player.id}})["PlayerProfile"]["DisplayName"],
            name);
    }
    // Setting one's own name again is no clash; a rename frees the old name.
    Ok("UpdateUserTitleDisplayName", bob.ticket, {{"DisplayName", "Bob"}});
    Ok("UpdateUserTitleDisplayName", bob.ticket, {{"DisplayName", "Robert"}});
    // Works only after the rename above, because until then the name is still taken.
    Ok("UpdateUserTitleDisplayName", other.ticket, {{"DisplayName", "Bob"}});
    EXPECT_EQ(Ok("GetAccountInfo", other.ticket)["AccountInfo"]["DisplayName"], "Bob");

    // A player may read another's profile by id, but naming another's id in a rename is refused,
    // and that player's name stays as it was.
    EXPECT_EQ(Error("UpdateUserTitleDisplayName", other.ticket, {{"DisplayName", "X"}, {"PlayerId", bob.id}}),
              "NotAuthorized");
    EXPECT_EQ(Ok("GetPlayerProfile", bob.ticket)["PlayerProfile"]["DisplayName"], "Robert");
}

TEST_F(AccountTest, SocialLoginUsesThePluggableVerifier) {
    const json created = Ok("LoginWithFacebook", "", {{"AccessToken", Token("42")}, {"CreateAccount", true}});
    EXPECT_TRUE(created["NewlyCreated"].get<bool>());
    // The account is known by the user id in the token, so a second login needs no CreateAccount.
    const json again = Ok("LoginWithFacebook", "", {{"AccessToken", Token("42")}});
    EXPECT_EQ(again["PlayerId"], created["PlayerId"]);
    EXPECT_EQ(Ok("GetAccountInfo", again["SessionTicket"])["AccountInfo"]["FacebookInfo"]["FacebookId"],
              "42");

    // The answer holds whether the token is good, the user id, and the reason for a refusal.
    settings.tokenVerifier = [](const std::string& token) {
        return token == "sdk-token" ? backend::Settings::Verification{true, "7", {}}
                                    : backend::Settings::Verification{false, {}, "expired"};
    };
    const std::string networkToken = Token("42");
    // The service has to be opened again to take up the new verifier. That one then replaces the
    // default check: a network token that passed before is now refused.
    Open();
    EXPECT_EQ(Error("LoginWithFacebook", "", {{"AccessToken", networkToken}, {"CreateAccount", true}}),
              "InvalidFacebookToken");
    const json viaSdk = Ok("LoginWithFacebook", "", {{"AccessToken", "sdk-token"}, {"CreateAccount", true}});
    EXPECT_EQ(Ok("GetAccountInfo", viaSdk["SessionTicket"])["AccountInfo"]["FacebookInfo"]["FacebookId"],
              "7");
}

// The default check takes only tokens that the network signed for this app, and says why in words that
// quote neither the token nor the secret.
TEST_F(AccountTest, TheDefaultTokenCheckRefusesForgedTokensAndThoseOfOtherApps) {
    const std::string genuine = Token("42");
    std::string tampered = genuine;
    // Swaps the last character for one that surely differs: '0' becomes '1', and anything else
    // becomes '0'.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    const std::string otherApps = social::SocialToken::Issue("other-app", "42", settings.socialTokenSecret);
    // Cuts from the last colon on and keeps the colon, so the result can be put straight after
    // another app and user id.
    auto signature = [](const std::string& token) { return token.substr(token.rfind(':')); };
    struct Case {
        const char* name;
        std::string token;
        const char* why;
    };
    // The expected reason tells which check refused the token. One issued for another app fails on
    // the app id; relabelled with this app's id it fails on the signature, which therefore covers
    // the app id too. The copied signature under user 43 shows the same for the user id.
    const std::vector<Case> cases{
        {"the bare id form", "fb-token:42", "not issued for this app"},
        {"no signature", "fb-token:" + settings.socialAppId + ":42", "no signature"},
        {"a changed signature", tampered, "signature"},
        {"another user under a copied signature",
         "fb-token:" + settings.socialAppId + ":43" + signature(genuine), "signature"},
        {"a self-made signature", social::SocialToken::Issue(settings.socialAppId, "42", "guessed-secret"),
         "signature"},
        {"another app's token", otherApps, "not issued for this app"},
        {"another app's token relabelled", "fb-token:" + settings.socialAppId + ":42" + signature(otherApps),
         "signature"},
        {"not a token", "42", "not valid"},
        {"empty", "", "not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses Call, since the test needs the error's message as well as its name.
        const auto answer =
            Call("LoginWithFacebook", "", {{"AccessToken", c.token}, {"CreateAccount", true}});
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.error, "InvalidFacebookToken");
        EXPECT_NE(answer.errorMessage.find(c.why), std::string::npos) << answer.errorMessage;
        EXPECT_EQ(answer.errorMessage.find(settings.socialTokenSecret), std::string::npos);
        // An empty string is found at the start of any text, so this check would fail for the
        // empty token whatever the message said.
        if (!c.token.empty()) {
            EXPECT_EQ(answer.errorMessage.find(c.token), std::string::npos);
        }
    }

    // The app id and the secret are settings: another app's service takes that app's tokens only.
    settings.socialAppId = "other-app";
    settings.socialTokenSecret = "other-secret";
    Open();
    // This token was genuine under the former settings; now neither its app id nor its signature
    // fits.
    EXPECT_EQ(Error("LoginWithFacebook", "", {{"AccessToken", genuine}, {"CreateAccount", true}}),
              "InvalidFacebookToken");
    EXPECT_TRUE(
        Ok("LoginWithFacebook", "", {{"AccessToken", Token("42")}, {"CreateAccount", true}})["NewlyCreated"]
            .get<bool>());
}

TEST_F(AccountTest, ForceLinkMovesTheIdentity) {
    const json social = Ok("LoginWithFacebook", "", {{"AccessToken", Token("42")}, {"CreateAccount", true}});
    const Player guest = Login("device-1");

    // A plain link never takes an identity away from another account.
    EXPECT_EQ(Error("LinkFacebookAccount", guest.ticket, {{"AccessToken", Token("42")}}),
              "LinkedAccountAlreadyClaimed");
    // Forcing a link does not skip the token check.
    EXPECT_EQ(Error("LinkFacebookAccount", guest.ticket, {{"AccessToken", "bad"}, {"ForceLink", true}}),
              "InvalidFacebookToken");
    Ok("LinkFacebookAccount", guest.ticket, {{"AccessToken", Token("42")}, {"ForceLink", true}});

    EXPECT_EQ(Ok("LoginWithFacebook", "", {{"AccessToken", Token("42")}})["PlayerId"], guest.id);
    // The account that lost the identity lives on: its ticket still works, and only the social
    // entry has gone.
    EXPECT_FALSE(Ok("GetAccountInfo", social["SessionTicket"])["AccountInfo"].contains("FacebookInfo"));
    // The link adds to the guest's account, which keeps its device login.
    EXPECT_EQ(Ok("GetAccountInfo", guest.ticket)["AccountInfo"]["CustomIdInfo"]["CustomId"], "device-1");

    // Linking again is a no-op; another identity replaces the old one only when forced.
    Ok("LinkFacebookAccount", guest.ticket, {{"AccessToken", Token("42")}});
    EXPECT_EQ(Error("LinkFacebookAccount", guest.ticket, {{"AccessToken", Token("43")}}),
              "AccountAlreadyLinked");
    Ok("LinkFacebookAccount", guest.ticket, {{"AccessToken", Token("43")}, {"ForceLink", true}});
    EXPECT_EQ(Ok("GetAccountInfo", guest.ticket)["AccountInfo"]["FacebookInfo"]["FacebookId"], "43");
}

TEST_F(AccountTest, SegmentListsEveryPlayer) {
    const Player a = Login("device-a");
    // Puts an hour between the two accounts, so their order and the distance between their
    // creation times can be checked.
    now += std::chrono::hours(1);
    const Player b = Login("device-b");
    Ok("UpdateUserTitleDisplayName", b.ticket, {{"DisplayName", "Bee"}});

    const auto segment = service().GetPlayersInSegment("All Players");
    ASSERT_EQ(segment.error, "");
    ASSERT_EQ(segment.players.size(), 2u);
    EXPECT_EQ(segment.players[0].playerId, a.id);
    EXPECT_EQ(segment.players[1].playerId, b.id);
    EXPECT_EQ(segment.players[1].displayName, "Bee");
    // Creation times are in seconds, so one hour is 3600.
    EXPECT_EQ(segment.players[1].created, segment.players[0].created + 3600);
    // An unknown segment gives an error, not an empty list that could pass for a segment without
    // players.
    EXPECT_NE(service().GetPlayersInSegment("Whales").error, "");
}

TEST_F(AccountTest, ServerClockIsUtcAndSettable) {
    const Player player = Login("device-1");
    EXPECT_EQ(Ok("GetTime", player.ticket)["Time"], "2026-12-29T04:06:47Z");
    // Twenty hours on from 04:06:47 is 00:06:47 of the next day, and the 999 milliseconds are cut
    // off, not rounded up to :48.
    now += std::chrono::hours(20) + std::chrono::milliseconds(999);
    EXPECT_EQ(Ok("GetTime", player.ticket)["Time"], "2026-12-30T00:06:47Z");
    // A default time point is the clock's epoch, so the service's own count of seconds must read
    // 0. From here on the new function replaces the test's time value.
    service().SetClock([] { return std::chrono::system_clock::time_point{}; });
    EXPECT_EQ(Ok("GetTime", player.ticket)["Time"], "1970-01-01T00:00:00Z");
    EXPECT_EQ(service().Now(), 0);
}

}  // namespace
