// Lucky-wheel tickets through the reward grant and the wheel's layouts, on the sample table and on tables
// too small for the usual spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "LiveTest.h"
#include "live/MiniGameDataController.h"
#include "progression/ItemDataController.h"
#include "progression/RewardDataController.h"

namespace {

using RewardData = RewardDataController::RewardData;

// The tests work on the controllers without a screen. Load() must come after Login() and before
// any use of games(), and StoredTickets() reads the saved record, so a test can tell a change in
// memory from one that was saved.
class MiniGameTest : public livetest::LiveTest {
protected:
    MiniGameDataController* games() { return MiniGameDataController::Instance(); }
    // The three loads run one after another, each asserted complete before the next begins.
    // ASSERT_TRUE returns from the function it stands in, so this one must return void, and a
    // failed load ends Load() but not the test that called it.
    void Load() {
        ASSERT_TRUE(Run([](auto ok, auto fail) {
                        ItemDataController::Instance()->GetAndSetData(ok, fail);
                    }).completed);
        ASSERT_TRUE(Run([](auto ok, auto fail) {
                        RewardDataController::Instance()->GetAndSetData(ok, fail);
                    }).completed);
        ASSERT_TRUE(Run([&](auto ok, auto fail) { games()->GetAndSetData(ok, fail); }).completed);
    }
    int StoredTickets() {
        // With no saved record the text "{}" is parsed and the result is -1, so "never saved"
        // differs from a saved count of 0.
        return nlohmann::json::parse(Stored("MiniGamesData").value_or("{}")).value("MiniGameTickets", -1);
    }
};

TEST_F(MiniGameTest, TicketRewardsReachTheMiniGamesAndAreSavedAtOnce) {
    Login();
    Load();
    RewardDataController::Instance()->GotRewards({{"MiniGameTicket", 3}}, false);
    EXPECT_EQ(games()->dataOnServer.MiniGameTickets, 3);
    ASSERT_TRUE(RunUntil([&] { return StoredTickets() == 3; }, 300));
    // 3 - 1 = 2 must reach the record as well: spending a ticket is saved like gaining one.
    games()->ConsumeTicket(1);
    ASSERT_TRUE(RunUntil([&] { return StoredTickets() == 2; }, 300));
}

TEST_F(MiniGameTest, ASampleLayoutFillsEverySlotWithGoldSpreadAround) {
    Login();
    Load();
    // The checks are repeated on 40 layouts, so one that happens to fit does not pass the test.
    // Only the first call passes true.
    for (int run = 0; run < 40; ++run) {
        const std::vector<RewardData> layout = games()->GetLuckyWheelRewards(run == 0);
        ASSERT_EQ(layout.size(), 10u);
        std::vector<int> goldSlots;
        int gems = 0, packs = 0, tickets = 0, items = 0, buffs = 0;
        for (size_t i = 0; i < layout.size(); ++i) {
            const std::string& id = layout[i].RewardID;
            EXPECT_FALSE(id.empty()) << "slot " << i;
            EXPECT_GT(layout[i].Quantity, 0) << id;
            if (id == "Gold") goldSlots.push_back(static_cast<int>(i));
            // A comparison adds 0 or 1. An id that matched two of these kinds would be counted
            // twice and upset the sum of ten below.
            gems += id == "Gem";
            packs += id.find("GiftPack") != std::string::npos;
            tickets += id == "MiniGameTicket";
            buffs += id.find("BuffItem") != std::string::npos;
            items += id.find("Item_") == 0;
            EXPECT_EQ(id.find("Energy"), std::string::npos);
        }
        EXPECT_GE(goldSlots.size(), 3u);
        EXPECT_TRUE(gems == 2 || gems == 3) << gems;
        EXPECT_EQ(packs, 1);
        EXPECT_EQ(tickets, 1);
        EXPECT_EQ(items, 1);
        // The sum shows that no slot holds a reward of some other kind. With 3 gold, 2 gems, a
        // pack, a ticket and an item, 8 slots are taken and the other 2 must be buff items.
        EXPECT_EQ(static_cast<int>(goldSlots.size()) + gems + packs + tickets + items + buffs, 10);
    }
    EXPECT_EQ(games()->dataOnServer.currentLuckyWheelRewards.size(), 10u);
}

TEST_F(MiniGameTest, ATableTooSmallForTheRulesStillEndsWithAFullOrLoggedLayout) {
    Login();
    Load();
    // This must be a reference: the cases edit the table that GetLuckyWheelRewards() reads, and a
    // copy would leave the wheel unchanged.
    auto& wheel = games()->baseData.luckyWheelBaseData;
    // The cases ask for more than the slots allow: five gold in five slots leave no gap between
    // them, and 3 gold with 3 gems make 6 rewards for 4 slots.
    const struct {
        const char* what;
        int slots;
        std::vector<int> gold;
        std::vector<int> gem;
        std::vector<int> goldQuantities;
    } cases[] = {
        {"one gold quantity for many gold slots", 10, {4}, {2}, {100}},
        {"more gold than the spread can space", 5, {5}, {0}, {100, 200}},
        {"gold and gems beyond the slots", 4, {3}, {3}, {100, 200}},
        {"a single slot", 1, {1}, {1}, {100, 200}},
    };
    for (const auto& c : cases) {
        wheel.TotalSlots = c.slots;
        wheel.GoldSlots = c.gold;
        wheel.GemSlots = c.gem;
        for (auto& detail : wheel.ListRewardDetail)
            if (detail.RewardID == "Gold") detail.Quantity = c.goldQuantities;
        const auto layout = games()->GetLuckyWheelRewards(false);
        ASSERT_EQ(layout.size(), static_cast<size_t>(c.slots)) << c.what;
        for (const auto& reward : layout) EXPECT_FALSE(reward.RewardID.empty()) << c.what;
    }
    // Only energy among the items: the item's slot is left empty and the error logged.
    wheel.TotalSlots = 10;
    // Five of the ten slots go to gold and gems again, so the counts fit and the missing item is
    // what this layout lacks. The gold quantities of the last case stay.
    wheel.GoldSlots = {3};
    wheel.GemSlots = {2};
    auto& items = ItemDataController::Instance()->baseData.listItem;
    // The predicate is true for ids without "Energy", and those are erased. It reads through the
    // entry, so the list must hold no null here.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const auto& item) { return item->ID.find("Energy") == std::string::npos; }),
                items.end());
    const auto layout = games()->GetLuckyWheelRewards(false);
    EXPECT_EQ(layout.size(), 10u);
    EXPECT_TRUE(log().Contains("has no in-match item but energy to lay out"));
}

}  // namespace
