/*
 * Drives the event feed of one device and compares the rich text of the lines on screen with what
 * is expected. Events enter through AddEvent, directly or through the view's call handler, and are
 * resolved against the roster that FeedDevice fills. Two things are watched side by side: the
 * lines still visible and the currentLogs list, which can hold entries whose lines have gone. An
 * own fighter has to be registered first, because events that come earlier are dropped.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "match/feed/FeedTest.h"
#include "support/WorldTest.h"

namespace {

using EventType = MatchEventsLog::EventType;

// A name's colour depends on who is looking: yellow for the own fighter, green for its team, red
// for the others. The spaces around "killed" lie inside its colour tag, so they have to match
// exactly.
constexpr const char* kMe = "<color=#FFF800FF>Me</color>";
constexpr const char* kMate = "<color=#00FF2CFF>Mate</color>";
constexpr const char* kFoe = "<color=#FF0000FF>Foe</color>";
constexpr const char* kKilled = "<color=#FF9900FF> killed </color>";

class MatchEventsLogTest : public testsupport::WorldTest {
protected:
    FeedDevice device{world()};
    MatchEventsLog* log() { return device.log; }

    // Two fighters on team 1 and one on team 2 give one name for each of the three colours.
    void WithFighters() {
        device.Fighter("p-me", "Me", 1, true);
        device.Fighter("p-mate", "Mate", 1);
        device.Fighter("p-foe", "Foe", 2);
    }
    void Kill(const std::string& killer, const std::string& victim) {
        log()->AddEvent(EventType::KilledEnemy, {killer, victim});
    }
};

TEST_F(MatchEventsLogTest, LinesShowTheNamesInTheirTeamColours) {
    WithFighters();
    // Five cases are as many as the feed holds. A sixth would push the first line out before the
    // comparison at the end.
    struct Case {
        EventType type;
        std::vector<std::string> ids;
        std::string line;
    } cases[] = {
        {EventType::KilledEnemy, {"p-me", "p-foe"}, std::string(kMe) + kKilled + kFoe},
        {EventType::KilledEnemy, {"p-mate", "p-foe"}, std::string(kMate) + kKilled + kFoe},
        {EventType::KilledEnemy, {"p-foe", "p-me"}, std::string(kFoe) + kKilled + kMe},
        {EventType::PlayerJoinedMatch, {"p-foe"}, std::string(kFoe) + " joined match"},
        {EventType::PlayerLeftMatch, {"p-mate"}, std::string(kMate) + " left match"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        log()->AddEvent(c.type, c.ids);
        expected.push_back(c.line);
    }
    Step();
    EXPECT_EQ(device.Lines(), expected);
}

TEST_F(MatchEventsLogTest, FreeKillingShowsEveryOtherFighterRed) {
    // The three team numbers differ, as they do in this mode, so no fighter counts as a team mate
    // and green never appears.
    device.Fighter("p-me", "Me", 4711, true);
    device.Fighter("p-a", "Anna", 52);
    device.Fighter("p-b", "Bob", 9000);
    Kill("p-a", "p-b");
    Step();
    EXPECT_EQ(device.Lines(), std::vector<std::string>{std::string("<color=#FF0000FF>Anna</color>") +
                                                       kKilled + "<color=#FF0000FF>Bob</color>"});
}

TEST_F(MatchEventsLogTest, AtMostFiveLinesInOrderEachGoneAfterSevenSeconds) {
    WithFighters();
    // Six kills a second apart: the sixth pushes the first out.
    std::vector<std::string> victims = {"p-foe", "p-mate", "p-foe", "p-mate", "p-foe", "p-mate"};
    // The second kill is timed because the first line is pushed out by the sixth kill and never
    // reaches its seven seconds.
    double secondKillAt = 0;
    for (size_t i = 0; i < victims.size(); ++i) {
        if (i) RunFor(1.0f);
        if (i == 1) secondKillAt = world().time().time;
        Kill("p-me", victims[i]);
        Step();
        EXPECT_EQ(device.Lines().size(), std::min<size_t>(i + 1, 5)) << i;
    }
    std::vector<std::string> lines = device.Lines();
    ASSERT_EQ(lines.size(), 5u);
    // With the first kill gone, lines[0] is the second kill, whose victim is Mate. Even places
    // therefore name Mate and odd ones Foe.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i], std::string(kMe) + kKilled + (i % 2 ? kFoe : kMate)) << i;
    EXPECT_EQ(log()->currentLogs.size(), 5u);

    // Seven seconds after the second kill its line is gone and the four newer ones stay.
    RunFor(static_cast<float>(secondKillAt + 7 - world().time().time) - 0.1f);
    EXPECT_EQ(device.Lines().size(), 5u);
    RunFor(0.2f);
    EXPECT_EQ(device.Lines().size(), 4u);
    // The last kill came about 4 s after the second, so its line ends about 11 s after it. This
    // run reaches about 12 s.
    RunFor(5.0f);
    EXPECT_TRUE(device.Lines().empty());
    // Gone lines stay listed until newer events push them out.
    EXPECT_EQ(log()->currentLogs.size(), 5u);
    // The list is full of entries without a line. The new kill takes the place of one of them, so
    // one line shows while the count stays at five.
    Kill("p-mate", "p-foe");
    Step();
    EXPECT_EQ(device.Lines(), std::vector<std::string>{std::string(kMate) + kKilled + kFoe});
    EXPECT_EQ(log()->currentLogs.size(), 5u);
}

TEST_F(MatchEventsLogTest, TheOwnJoinOrLeaveShowsNothingYetPushesTheOldestOut) {
    WithFighters();
    // The five kills fall into one moment and the test ends long before seven seconds, so a lower
    // count can come only from the push and not from lines running out.
    for (int i = 0; i < 5; ++i) Kill("p-mate", "p-foe");
    Step();
    ASSERT_EQ(device.Lines().size(), 5u);
    // Only a full list makes room: the second one finds four entries and changes nothing.
    for (EventType own : {EventType::PlayerJoinedMatch, EventType::PlayerLeftMatch}) {
        SCOPED_TRACE(MatchEventsLog::EventTypeName(own));
        log()->AddEvent(own, {"p-me"});
        Step();
        EXPECT_EQ(device.Lines().size(), 4u);
        EXPECT_EQ(log()->currentLogs.size(), 4u);
    }
}

TEST_F(MatchEventsLogTest, EventsBeforeTheOwnFighterExistsAreDropped) {
    device.Fighter("p-mate", "Mate", 1);
    device.Fighter("p-foe", "Foe", 2);
    Kill("p-mate", "p-foe");
    // Another device's player with this device's id is no own fighter.
    device.Fighter("p-me", "Me", 1);
    Kill("p-mate", "p-foe");
    Step();
    EXPECT_TRUE(device.Lines().empty());
    // A dropped event is not listed either, so it takes no place among the five and is not shown
    // later.
    EXPECT_TRUE(log()->currentLogs.empty());
}

TEST_F(MatchEventsLogTest, AnEventNamingNoFighterOrTooFewIdsIsLoggedWithoutALine) {
    WithFighters();
    struct Case {
        // A kill needs two ids, a join or a leave one. In the first case one of the two ids is
        // known, and still no partial line appears.
        EventType type;
        std::vector<std::string> ids;
        std::string logged;
    } cases[] = {
        {EventType::KilledEnemy, {"p-me", "p-ghost"}, "no fighter of the match has the id \"p-ghost\""},
        {EventType::PlayerLeftMatch, {"p-ghost"}, "no fighter of the match has the id \"p-ghost\""},
        {EventType::KilledEnemy, {"p-me"}, "KilledEnemy needs 2 ids, got [p-me]"},
        {EventType::PlayerJoinedMatch, {}, "PlayerJoinedMatch needs 1 ids, got []"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        log()->AddEvent(c.type, c.ids);
        EXPECT_TRUE(device.Logged(c.logged));
    }
    Step();
    EXPECT_TRUE(device.Lines().empty());
}

TEST_F(MatchEventsLogTest, ABadAddEventCallIsLoggedWithoutALine) {
    WithFighters();
    namespace rt = realtime;
    struct Case {
        // The arguments go wrong step by step: none at all, no id list, a plain number where an
        // enum value is needed, an enum value outside the known types, and a list with a number
        // among its ids.
        rt::Args args;
        std::string logged;
    } cases[] = {
        {{}, "is not an event type and a list of ids"},
        {{rt::Value::Of(EventType::KilledEnemy)}, "is not an event type and a list of ids"},
        {{rt::Value(0), rt::Value::ListOf(std::vector<std::string>{"p-me", "p-foe"})},
         "is not an event type and a list of ids"},
        {{rt::Value(rt::Enum{7}), rt::Value::ListOf(std::vector<std::string>{"p-me", "p-foe"})},
         "names no event type (7)"},
        {{rt::Value::Of(EventType::KilledEnemy), rt::Value(rt::Value::List{rt::Value("p-me"), rt::Value(3)})},
         "has an id that is not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // RunCall returns true for bad arguments too: the call counts as handled and the problem
        // goes to the log, with the sender's number from CallInfo.
        EXPECT_TRUE(log()->realtimeView->RunCall("AddEvent", c.args, rt::CallInfo{2}));
        EXPECT_TRUE(device.Logged("\"AddEvent\" from player 2 " + c.logged));
    }
    // A well-formed call after the bad ones still works, and its line is the only one on screen.
    EXPECT_TRUE(log()->realtimeView->RunCall(
        "AddEvent", MatchEventsLog::AddEventArgs(EventType::KilledEnemy, {"p-foe", "p-me"}),
        rt::CallInfo{2}));
    Step();
    EXPECT_EQ(device.Lines(), std::vector<std::string>{std::string(kFoe) + kKilled + kMe});
}

TEST_F(MatchEventsLogTest, ABrokenLineFileIsLoggedAndOnlyItsKindShowsNoLine) {
    auto folder = world().dataDir() / "feed";
    std::filesystem::create_directories(folder);
    // The file must be complete before FeedDevice is built, because its constructor registers this
    // folder over the shipped templates. The temporary stream closes at the end of this statement.
    std::ofstream(folder / "MatchEventLog_KilledEnemy.json") << R"({"size": [560, 40], "content": {}})";
    // The fixture's own world already has a feed from the shipped templates, so this one gets a
    // world of its own.
    testsupport::TestWorld other;
    FeedDevice broken(other.world(), folder);
    // FeedDevice's methods enter their world themselves. The direct AddEvent calls below do not,
    // so the test enters it for them.
    engine::WorldScope scope(other.world());
    broken.Fighter("p-me", "Me", 1, true);
    broken.Fighter("p-foe", "Foe", 2);
    broken.log->AddEvent(EventType::KilledEnemy, {"p-me", "p-foe"});
    broken.log->AddEvent(EventType::PlayerJoinedMatch, {"p-foe"});
    other.Step();
    // The folder holds just the kill template, so the join line still comes from the shipped one.
    EXPECT_EQ(broken.Lines(), std::vector<std::string>{std::string(kFoe) + " joined match"});
    EXPECT_TRUE(
        broken.Logged("Feed line MatchEventLog_KilledEnemy: \"content.size\" is not [width, height]"));
}

}  // namespace
