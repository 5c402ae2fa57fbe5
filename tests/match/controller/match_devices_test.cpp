// One match played by two and three devices over the in-process realtime service, each device a world of its
// own with its own copy of every networked fighter. A created room: no opening bots, the clock at 1500 s.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "../../platform/realtime/ServerProcess.h"
#include "../RoomsTest.h"
#include "MatchTest.h"
#include "platform/realtime/NetworkLink.h"
#include "progression/StatsDataController.h"

namespace matchtest {
namespace {

class DevicesMatchTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        Ready(me, "me-1");
        RegisterGameRights(*me.client);
    }

    Device& Player(const std::string& id) {
        Device& d = net.Add(connector);
        Prepare(d, id, id);
        Ready(d, id);
        return d;
    }

    void Ready(Device& d, const std::string& id) {
        Told& t = told.emplace_back();
        toldBy[&d] = &t;
        d.Do([&] {
            PrepareMatchWorld(d.tw.world(), t, id);
            MatchController::currentMapID = "Map_City";
            MatchController::currentGameMode = Mode::FreeKilling;
            // No bot joins during these matches, so every device's roster is the players'.
            MatchDataController::Instance()->baseData.AllowInitAIDruringMatch = false;
        });
    }

    static MatchController* Match(Device& d) {
        return d.Do([] { return MatchController::Instance(); });
    }
    static Fighter* Own(Device& d) {
        MatchController* m = Match(d);
        return m ? m->characterController.get() : nullptr;
    }
    static std::vector<std::string> FighterIDs(Device& d) {
        return d.Do([&] {
            std::vector<std::string> ids;
            for (Fighter* f : d.tw->FindObjectsOfType<Fighter>()) ids.push_back(f->data->ID);
            std::sort(ids.begin(), ids.end());
            return ids;
        });
    }
    template <class T>
    static T Read(Device& d, engine::WorldLocal<T>& field) {
        return d.Do([&] { return *field; });
    }
    bool InMatch(Device& d) {
        return net.RunUntil([&] { return Own(d) != nullptr; }, 2000);
    }

    // The room is made by this device through the create dialog's road, with no password.
    void Create() {
        Me([] { MatchMatchingManager::CreateMatch("", 10); });
        ASSERT_TRUE(InMatch(me));
        roomName = me.client->room()->name;
    }
    void Join(Device& d) {
        d.Do([&] { MatchMatchingManager::JoinMatch(roomName, ""); });
        ASSERT_TRUE(InMatch(d));
    }
    // Steps to half a second after the next tick of the device's clock, when the others have its value.
    void AfterNextTick(Device& d) {
        const int now = Match(d)->remainingTimeOfThisMatch;
        ASSERT_TRUE(net.RunUntil([&] { return Match(d)->remainingTimeOfThisMatch != now; }, 40));
        net.Step(15);
    }
    // The devices reach `arena-rooms` on that port instead, in real time.
    void OverServer(uint16_t port) {
        connector = [port] { return std::make_unique<rt::NetworkLink>("127.0.0.1", port); };
        me.client = &rt::Client::Install(me.tw.world(), connector);
        RegisterGameRights(*me.client);
        net.realTime = true;
    }
    // The master's room with two players, "b-2" and "c-3", joined by match id.
    void ThreeInMatch() {
        Create();
        second = &Player("b-2");
        third = &Player("c-3");
        Join(*second);
        Join(*third);
    }
    std::deque<Told> told;
    std::map<Device*, Told*> toldBy;
    // Where the devices reach the room service: the in-process one, or `arena-rooms` over loopback.
    rt::Client::Connector connector = [s = service] { return s->Connect(); };
    std::string roomName;
    Device* second = nullptr;
    Device* third = nullptr;
};

TEST_F(DevicesMatchTest, TwoDevicesHoldEveryFighterAndFollowTheMastersClock) {
    Create();
    EXPECT_TRUE(Read(me, MatchController::useAI));
    EXPECT_FALSE(Read(me, MatchController::isCreateAIFromStartMatch));
    EXPECT_TRUE(Me([] { return Bots(engine::World::CurrentOrFail()).empty(); }))
        << "a created room opens without bots";
    Device& other = Player("other-2");
    Join(other);
    EXPECT_FALSE(Read(other, MatchController::useAI));
    ASSERT_TRUE(net.RunUntil([&] { return FighterIDs(me).size() == 2 && FighterIDs(other).size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"me-1", "other-2"}), FighterIDs(me));
    EXPECT_EQ(FighterIDs(me), FighterIDs(other));
    EXPECT_EQ(roomName, other.Do([&] { return Match(other)->matchID; }));
    // The networked own fighter keeps the player's record itself, whose counts are the match's statistics.
    other.Do([&] {
        EXPECT_EQ(CharacterDataController::Instance()->currentCharacterDataInMatch, Own(other)->data);
        EXPECT_EQ(StatsDataController::Instance()->statsInMatch, Own(other)->data->Stats);
    });

    // The master counts from 1500 and mirrors every tick; the other device never counts by itself.
    AfterNextTick(me);
    const int masterClock = Match(me)->remainingTimeOfThisMatch;
    EXPECT_LT(masterClock, 1500);
    EXPECT_GT(masterClock, 1480);
    EXPECT_EQ(masterClock, Match(other)->remainingTimeOfThisMatch);
    AfterNextTick(me);
    EXPECT_EQ(masterClock - 1, Match(me)->remainingTimeOfThisMatch);
    EXPECT_EQ(masterClock - 1, Match(other)->remainingTimeOfThisMatch);

    // Each own fighter announced itself once as it started: the master counted both in the room.
    EXPECT_EQ("2", Property("CurrentPlayers"));
    EXPECT_TRUE(me.tw.log().Contains("Player Joined Match: other-2"));
    EXPECT_TRUE(other.tw.log().Contains("Player Joined Match: other-2"));
    EXPECT_TRUE(me.tw.log().Contains("Add Player: 0 - 1"));
    EXPECT_TRUE(me.tw.log().Contains("Add Player: 1 - 2"));
    EXPECT_FALSE(me.tw.log().Contains("Add Player: 2 - 3"));
    EXPECT_FALSE(other.tw.log().Contains("Add Player:"));

    // Items: the master places them and the other device places the same.
    ASSERT_TRUE(net.RunUntil([&] { return toldBy[&other]->spawns.size() >= 2; }, 40 * 30));
    const auto& mine = toldBy[&me]->spawns;
    const auto& theirs = toldBy[&other]->spawns;
    ASSERT_GE(mine.size(), theirs.size());
    for (size_t i = 0; i < theirs.size(); ++i) {
        EXPECT_EQ(mine[i].itemID, theirs[i].itemID);
        EXPECT_EQ(mine[i].at, theirs[i].at);
    }
}

TEST_F(DevicesMatchTest, TheMasterHandsOverOnFocusLossOnlyToAPlayerWhoIsPlaying) {
    Create();
    Device& other = Player("other-2");
    Join(other);
    const int32_t otherActor = other.client->localActor();
    net.Step(5);

    // Joined by match id, the other player wrote no "Status": there is no one to hand over to.
    me.Do([&] { me.tw->RaiseApplicationFocus(false); });
    net.Step(5);
    EXPECT_TRUE(me.client->isMasterClient());
    EXPECT_FALSE(me.tw.log().Contains("SetMasterClient: "));
    EXPECT_FALSE(Own(me)->status.IsActive);
    me.Do([&] { me.tw->RaiseApplicationFocus(true); });

    // Once the other device has lost and regained focus it is "Playing", and the next loss hands over.
    other.Do([&] { other.tw->RaiseApplicationFocus(false); });
    other.Do([&] { other.tw->RaiseApplicationFocus(true); });
    ASSERT_TRUE(net.RunUntil([&] {
        const rt::Player* p = me.client->FindPlayer(otherActor);
        return p && p->properties.count("Status") && p->properties.at("Status") == "Playing";
    }));
    me.Do([&] { me.tw->RaiseApplicationFocus(false); });
    ASSERT_TRUE(net.RunUntil([&] { return other.client->isMasterClient(); }));
    EXPECT_TRUE(me.tw.log().Contains("SetMasterClient: " + std::to_string(otherActor)));

    // The new master goes on from the last value it received; the old one follows it.
    const int before = Match(other)->remainingTimeOfThisMatch;
    AfterNextTick(other);
    EXPECT_EQ(before - 1, Match(other)->remainingTimeOfThisMatch);
    EXPECT_EQ(before - 1, Match(me)->remainingTimeOfThisMatch);
}

TEST_F(DevicesMatchTest, ALeaversFightersAndBotsVanishOnEveryDevice) {
    ThreeInMatch();
    Device& b = *second;
    Device& c = *third;
    // The master adds a bot during play, as its bot check does.
    ASSERT_TRUE(me.Do([&] { return Match(me)->CreateAIPlayer(true); }));
    ASSERT_TRUE(net.RunUntil([&] { return FighterIDs(b).size() == 4 && FighterIDs(c).size() == 4; }));

    // A player who joined by match id (no "PlayerID") leaves: its fighter goes on the others, and the
    // roster follows half a second later.
    c.Do([] { RealtimeNetworkManager::Instance()->LeaveRoom(nullptr); });
    ASSERT_TRUE(net.RunUntil([&] { return FighterIDs(me).size() == 3 && FighterIDs(b).size() == 3; }));
    net.Step(20);
    for (Device* d : {&me, &b}) {
        EXPECT_TRUE(d->tw.log().Contains("Player Left: {}"));
        EXPECT_TRUE(d->tw.log().Contains("Player Left Match!"));
        EXPECT_EQ(3u, Match(*d)->ListPlayer.size());
        EXPECT_FALSE(d->Do([&] { return Match(*d)->GetPlayerById("c-3"); }));
    }

    // The master leaves: its own fighter and the bot it ran go on the device that stays, which takes over.
    me.Do([] { RealtimeNetworkManager::Instance()->LeaveRoom(nullptr); });
    ASSERT_TRUE(net.RunUntil([&] { return FighterIDs(b) == std::vector<std::string>{"b-2"}; }));
    EXPECT_TRUE(b.tw.log().Contains("Player Left: {PlayerID=me-1,Status=Playing}"));
    net.Step(20);
    ASSERT_EQ(1u, Match(b)->ListPlayer.size());
    EXPECT_EQ("b-2", Match(b)->ListPlayer[0]->data->ID);
    ASSERT_TRUE(net.RunUntil([&] { return b.client->isMasterClient(); }));
    const int before = Match(b)->remainingTimeOfThisMatch;
    AfterNextTick(b);
    EXPECT_EQ(before - 1, Match(b)->remainingTimeOfThisMatch);
}

TEST_F(DevicesMatchTest, TheMatchEndsOnceOnEveryDevice) {
    ThreeInMatch();
    Device& b = *second;
    Device& c = *third;
    me.Do([&] { Match(me)->remainingTimeOfThisMatch = 3; });
    for (Device* d : {&me, &b, &c})
        ASSERT_TRUE(net.RunUntil([&] { return Read(*d, MatchController::status) == Status::Over; }, 200));
    net.Step(5);
    EXPECT_EQ("Over", Property("Status"));
    // A second "MatchOver" (here the master's again) runs nothing again.
    me.Do([&] { Match(me)->realtimeView->RPC("MatchOver", rt::Target::All, {}); });
    net.Step(10);
    for (Device* d : {&me, &b, &c}) {
        EXPECT_EQ(0, Match(*d)->remainingTimeOfThisMatch);
        EXPECT_EQ(1, d->Do([] { return QuestProgress("DailyQuest_CompleteMatch"); }));
        EXPECT_EQ(1, d->Do([] { return AchievementProgress("Achievement_CompleteMatch"); }));
        EXPECT_TRUE(d->Do([d] { return ResultsFilled(d->tw.world()); }));
    }
    EXPECT_TRUE(b.tw.log().Contains("Match Over again"));
    // Every call of the whole match, those the fighters send as they are made included, found its object.
    EXPECT_FALSE(service->LogContains("dropped"));
}

TEST_F(DevicesMatchTest, OnlyTheMasterSetsTheClockSpawnsItemsAndEndsTheMatch) {
    Create();
    Device& other = Player("other-2");
    Join(other);
    net.Step(5);
    const int32_t otherActor = other.client->localActor();
    auto clock = [](Device& d) { return Match(d)->remainingTimeOfThisMatch; };

    // A player who is not the master: its client keeps the calls, and the service drops them when a peer
    // sends them past its client.
    other.Do([&] { Match(other)->realtimeView->RPC("MatchOver", rt::Target::All, {}); });
    EXPECT_TRUE(other.tw.log().Contains("call \"MatchOver\" on view 123 is not sent: only the master may"));
    std::unique_ptr<rt::Link> raw = service->Connect();
    std::vector<rt::LinkEvent> ignored;
    raw->Poll(ignored);
    raw->Send(rt::msg::Hello{"1"});
    raw->Send(rt::msg::JoinRoom{roomName, ""});
    const std::vector<std::pair<std::string, rt::Args>> calls = {
        {"GetRemainingTime", {rt::Value(int32_t{5})}},
        {"SendCurrentRemainingTime", {rt::Value(int32_t{5})}},
        {"SpawnItem", {rt::Value("Item_Bomb"), rt::Value(engine::Vector3{9, 9, 9})}},
        {"MatchOver", {}}};
    for (const auto& [method, args] : calls) raw->Send(rt::msg::Call{123, method, rt::Target::Others, args});
    net.Step(10);
    for (const auto& [method, args] : calls)
        EXPECT_TRUE(service->LogContains("dropped call \"" + method + "\" on view 123 from actor 3"))
            << method;
    const std::vector<std::string> log = service->log();
    EXPECT_EQ(4, std::count_if(log.begin(), log.end(), [](const std::string& line) {
                  return line.ends_with("only the master may send it");
              }));
    for (Device* d : {&me, &other}) {
        EXPECT_NE(Status::Over, Read(*d, MatchController::status));
        EXPECT_GT(clock(*d), 1400);
        for (const Told::Spawn& spawn : toldBy[d]->spawns) EXPECT_NE((engine::Vector3{9, 9, 9}), spawn.at);
    }

    // The master's are taken.
    me.Do([&] {
        Match(me)->realtimeView->RPC("SendCurrentRemainingTime", rt::Target::Others,
                                     {rt::Value(int32_t{900})});
    });
    ASSERT_TRUE(net.RunUntil([&] { return clock(other) == 900; }, 10));

    // Right after a hand-over the new master's word counts and the old one's no longer does.
    me.Do([&] { return me.client->SetMasterClient(otherActor); });
    ASSERT_TRUE(
        net.RunUntil([&] { return !me.client->isMasterClient() && other.client->isMasterClient(); }, 10));
    me.Do([&] { Match(me)->realtimeView->RPC("MatchOver", rt::Target::All, {}); });
    EXPECT_TRUE(me.tw.log().Contains("call \"MatchOver\" on view 123 is not sent: only the master may"));
    other.Do([&] {
        Match(other)->realtimeView->RPC("GetRemainingTime", rt::Target::Others, {rt::Value(int32_t{300})});
    });
    ASSERT_TRUE(net.RunUntil([&] { return clock(me) <= 300; }, 10));
    EXPECT_NE(Status::Over, Read(me, MatchController::status));
}

TEST_F(DevicesMatchTest, TwoDevicesAnnouncingOneDeathInTheSameFrameLeaveItDeadOnce) {
    ThreeInMatch();
    Device& b = *second;
    Device& c = *third;
    for (Device* d : {&me, &b, &c}) ASSERT_TRUE(net.RunUntil([&] { return FighterIDs(*d).size() == 3; }));
    // Two devices find their copy of c-3 at 0 health in one frame: each announces the death, then dies it.
    for (Device* d : {&me, &b})
        d->Do([&] {
            MatchController* match = Match(*d);
            match->GetListPlayer();
            Fighter* victim = match->GetPlayerById("c-3");
            victim->lastHitByPlayerID = "me-1";
            victim->data->CurrentHealth = 0;
            victim->CheckHealth();
        });
    net.Step(10);
    for (Device* d : {&me, &b, &c}) {
        SCOPED_TRACE(d->client->localActor());
        d->Do([&] {
            MatchController* match = Match(*d);
            match->GetListPlayer();
            Fighter* victim = match->GetPlayerById("c-3");
            EXPECT_EQ(Fighter::Actions::Dead, victim->action);
            EXPECT_EQ(1, victim->data->Stats->Dead);
            EXPECT_EQ(1, match->GetPlayerById("me-1")->data->Stats->Kills);
        });
    }
}

TEST_F(DevicesMatchTest, TwoDevicesPlayOneMatchOverTheRoomServer) {
    ServerProcess server;
    ASSERT_TRUE(server.running());
    OverServer(server.port());
    Create();
    Device& other = Player("other-2");
    Join(other);
    ASSERT_TRUE(net.RunUntil([&] { return FighterIDs(me).size() == 2 && FighterIDs(other).size() == 2; }));
    EXPECT_EQ(FighterIDs(me), FighterIDs(other));
    AfterNextTick(me);
    const int clock = Match(me)->remainingTimeOfThisMatch;
    EXPECT_LT(clock, 1500);
    ASSERT_TRUE(net.RunUntil([&] { return Match(other)->remainingTimeOfThisMatch == clock; }));
    me.Do([&] { Match(me)->remainingTimeOfThisMatch = 2; });
    ASSERT_TRUE(net.RunUntil([&] { return Read(other, MatchController::status) == Status::Over; }));
    EXPECT_EQ(Status::Over, Read(me, MatchController::status));
    EXPECT_EQ(0, Match(other)->remainingTimeOfThisMatch);
    EXPECT_EQ(1, other.Do([] { return QuestProgress("DailyQuest_CompleteMatch"); }));
    EXPECT_FALSE(server.OutputContains("dropped"));
}

}  // namespace
}  // namespace matchtest
