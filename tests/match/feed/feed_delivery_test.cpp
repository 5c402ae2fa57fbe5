/*
 * Runs a kill event through two devices in one room and checks that each feed colours the names
 * from its own point of view. Each device keeps copies of both fighters that differ in which one
 * is its own. The reporting device adds the line to its own feed, then sends the same event type
 * and ids by RPC, and the receiver builds its line from its own roster.
 */
#include <gtest/gtest.h>

#include "match/TwoDevicesInARoom.h"
#include "match/feed/FeedTest.h"
#include "match/realtime/RealtimeConventions.h"

namespace {

using EventType = MatchEventsLog::EventType;

// Two devices in one room, each with its feed and its copies of both players.
class FeedDeliveryTest : public TwoDevicesInARoom {
protected:
    FeedDevice masterFeed{master.tw.world()};
    FeedDevice otherFeed{other.tw.world()};

    void SetUp() override {
        for (auto [device, feed, own] :
             {std::tuple{&master, &masterFeed, "p-master"}, std::tuple{&other, &otherFeed, "p-other"}}) {
            RealtimeConventions::RegisterSenderRights(*device->client);
            feed->Fighter("p-master", "Host", 1, own == std::string("p-master"));
            feed->Fighter("p-other", "Guest", 2, own == std::string("p-other"));
        }
        MeetInARoom();
    }
};

TEST_F(FeedDeliveryTest, AKillOnOneDeviceShowsOnTheOtherAsItSeesTheFighters) {
    // The killer's device (not the master) adds the line itself and tells the others.
    other.Do([&] {
        otherFeed.log->AddEvent(EventType::KilledEnemy, {"p-other", "p-master"});
        otherFeed.log->realtimeView->RPC(
            "AddEvent", rt::Target::Others,
            MatchEventsLog::AddEventArgs(EventType::KilledEnemy, {"p-other", "p-master"}));
    });
    ASSERT_TRUE(net.RunUntil([&] { return !masterFeed.Lines().empty(); }));
    // The extra steps leave time for a second line to arrive. The exact lists below then also show
    // that Target::Others brings nothing back to the sender.
    net.Step(5);
    const std::string killed = "<color=#FF9900FF> killed </color>";
    EXPECT_EQ(masterFeed.Lines(), std::vector<std::string>{"<color=#FF0000FF>Guest</color>" + killed +
                                                           "<color=#FFF800FF>Host</color>"});
    EXPECT_EQ(otherFeed.Lines(), std::vector<std::string>{"<color=#FFF800FF>Guest</color>" + killed +
                                                          "<color=#FF0000FF>Host</color>"});
}

}  // namespace
