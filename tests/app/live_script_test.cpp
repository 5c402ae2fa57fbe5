// The example script of the live features, played by the game as the terminal plays it: an online gift,
// the check-in, the lucky wheel without a ticket, a gem pack through the store and the receipt check, and a
// buff item from the shop.
#include <gtest/gtest.h>

#include <regex>

#include "app/AppTestSupport.h"
#include "app/arena/ArenaApp.h"
#include "live/GiftCenterDataController.h"
#include "progression/CurrencyController.h"
#include "progression/ItemDataController.h"

namespace {

using LiveScriptTest = apptest::PlayerScriptTest;

int GemsShown(const std::string& screen) {
    std::smatch m;
    const std::regex gems("GemButton: button \"([0-9]+)\"");
    int last = -1;
    for (auto it = std::sregex_iterator(screen.begin(), screen.end(), gems); it != std::sregex_iterator();
         ++it)
        last = std::stoi((*it)[1]);
    return last;
}

TEST_F(LiveScriptTest, AGiftACheckInTheWheelAGemPackAndABuffItemFromTheMenu) {
    ASSERT_NO_FATAL_FAILURE(FirstLaunchAndTraining());
    int bought = -1;
    std::vector<std::string> claimed;
    const std::string out = Play(Example("live.txt"), nullptr, [&](arena::ArenaApp& app) {
        engine::WorldScope scope(app.world());
        claimed = GiftCenterDataController::Instance()->dataOnServer.listDailyOnlineGiftClaimedID;
        bought = ItemDataController::Instance()->listBuffItem->front()->Quantity;
    });
    const auto part = [&](const char* from, const char* to) { return apptest::Between(out, from, to); };
    EXPECT_EQ(claimed, (std::vector<std::string>{"DailyGift_01"}));
    EXPECT_NE(part("> tap CheckInButton", "> tap OK").find("CONGRATULATIONS"), std::string::npos);
    const std::string wheel = part("> tap MiniGamesButton", "> tap GemButton");
    // Switched off, the spin button takes no finger: the screen shows it as a picture, not a button.
    EXPECT_NE(wheel.find("SpinButton: image"), std::string::npos) << wheel;
    const int before = GemsShown(part("> tap MiniGamesButton", "> tap GemButton"));
    const std::string purchase = part("> until PURCHASE COMPLETED", "> tap ContinueButton");
    EXPECT_NE(purchase.find("RewardValue: \"60\""), std::string::npos) << purchase;
    EXPECT_EQ(GemsShown(part("> wait 4", "> tap ShopButton")), before + 60)
        << "the backend's grant, read again";
    EXPECT_EQ(bought, 1);
}

}  // namespace
