// The room manager between two game devices: the players who announce themselves, the leave, and the
// master's write of its copy of the room's properties.
#include "RoomsTest.h"

namespace {

// Both devices are in the same room before a test body starts, so the tests begin with one master,
// the device that created the room, and one guest.
class TwoPlayersTest : public RoomsTest {
protected:
    Device& other = net.Add([s = service] { return s->Connect(); });

    // The order counts: the room must exist before the other device searches, since the test
    // relies on quick match finding it.
    void SetUp() override {
        RoomsTest::SetUp();
        Prepare(other, "other-2", "Other");
        net.Step();
        // I create a public room; the other device finds it by quick match.
        Me([] { MatchMatchingManager::CreateMatch("", 4); });
        ASSERT_TRUE(net.RunUntil([&] { return me.client->inRoom(); }));
        other.Do([&] {
            MatchController::currentMapID = "Random";
            MatchController::currentGameMode = MatchController::GameMode::Random;
            MatchMatchingManager::Instance()->QuickMatch(false, false);
        });
        // Being in the room is not enough to go on. The guest's announcement reaches my device
        // separately, so the wait also covers my list growing to two.
        ASSERT_TRUE(net.RunUntil([&] { return other.client->inRoom() && Players(me).size() == 2; }));
        ASSERT_EQ(me.client->room()->name, other.client->room()->name);
    }

    // The list is read inside Do because RoomManager::Instance() depends on the device that is
    // current, and the IDs are copied out so the result can be compared outside it.
    static std::vector<std::string> Players(Device& d) {
        return d.Do([] {
            std::vector<std::string> ids;
            for (const auto& p : RoomManager::Instance()->PlayersInThisRoom) ids.push_back(p.ID);
            return ids;
        });
    }
    static RoomManager* Rooms(Device& d) {
        return d.Do([] { return RoomManager::Instance(); });
    }
};

}  // namespace

TEST_F(TwoPlayersTest, EachAnnouncementAddsItsRecordAndTheLeaveRemovesIt) {
    EXPECT_EQ((std::vector<std::string>{"me-1", "other-2"}), Players(me));
    EXPECT_EQ((std::vector<std::string>{"other-2"}), Players(other))
        << "an announcement before the join is missed";
    EXPECT_TRUE(me.tw.log().Contains("Player Joined Room: Other"));
    EXPECT_EQ(Local(MatchController::currentMapID), other.Do([] { return *MatchController::currentMapID; }));

    other.Do([&] { Rooms(other)->LeaveRoom(nullptr); });
    ASSERT_TRUE(net.RunUntil([&] { return Players(me).size() == 1; }));
    EXPECT_EQ((std::vector<std::string>{"me-1"}), Players(me));
    // My list shrinks before the other client is known to be out, so the two are awaited one after
    // the other. The extra steps let the leaving side clear its own list.
    ASSERT_TRUE(net.RunUntil([&] { return !other.client->inRoom(); }));
    net.Step(3);
    EXPECT_TRUE(Players(other).empty()) << "the own record goes when the room is left";
}

TEST_F(TwoPlayersTest, OnlyTheMasterWritesItsCopyAndAMalformedAnnouncementIsIgnored) {
    // The guest changes its local copy and tries to write it. The checks at the end expect the
    // master's values on both sides.
    other.Do([&] {
        Rooms(other)->roomProperties.Status = "Tampered";
        Rooms(other)->SetRoomProperties();
    });
    Me([&] {
        RoomManager* rooms = Rooms(me);
        rooms->roomProperties.CurrentPlayers = 3;
        rooms->roomProperties.Status = MatchController::StatusName(MatchController::Status::Over).data();
        rooms->SetRoomProperties();
    });
    // Just two players are in the room, so a count of "3" can come only from the master's write
    // and marks its arrival. Properties are compared as text, hence the quotes.
    ASSERT_TRUE(net.RunUntil([&] { return other.client->room()->properties.at("CurrentPlayers") == "3"; }));
    EXPECT_EQ("Over", other.client->room()->properties.at("Status"));
    EXPECT_EQ("Over", Property("Status"));

    // The handler is called directly with three bytes that form no record. The list must stay at
    // two and the log must name the reason.
    Me([&] { Rooms(me)->PlayerJoinedRoom(json::Bytes{1, 2, 3}); });
    EXPECT_EQ(2u, Players(me).size());
    EXPECT_TRUE(me.tw.log().Contains("PlayerJoinedRoom: the bytes hold no character record"));
}

// No room is joined here: the list of players is filled by hand, so SetTeam can be checked by
// itself. In team deathmatch the expected team goes 1, 2, 1 as nobody, one player and then two are
// listed; in free killing, teams 1 to 3 lead to 4.
TEST_F(RoomsTest, TheOwnTeamFollowsThePlayersAlreadyInTheRoom) {
    struct Case {
        MatchController::GameMode mode;
        std::vector<int> teams;  // of the players listed
        int expected;
    };
    const Case cases[] = {
        {MatchController::GameMode::FreeKilling, {1, 2, 3}, 4},
        {MatchController::GameMode::TeamDeathmatch, {}, 1},
        {MatchController::GameMode::TeamDeathmatch, {1}, 2},
        {MatchController::GameMode::TeamDeathmatch, {1, 2}, 1},
        {MatchController::GameMode::Random, {1, 1}, 7},
    };
    for (const Case& c : cases) {
        Me([&] {
            RoomManager* rooms = RoomManager::Instance();
            rooms->PlayersInThisRoom.clear();
            for (int team : c.teams) {
                CharacterDataController::CharacterDataInMatch p;
                p.Team = team;
                rooms->PlayersInThisRoom.push_back(p);
            }
            MatchController::currentGameMode = c.mode;
            // No case that assigns a team expects 7, so finding 7 afterwards means SetTeam left
            // the team alone, as Random expects. It also wipes the result of the case before.
            CharacterDataController::Instance()->currentCharacterDataInMatch->Team = 7;
            rooms->SetTeam();
            EXPECT_EQ(c.expected, CharacterDataController::Instance()->currentCharacterDataInMatch->Team);
        });
    }
}
