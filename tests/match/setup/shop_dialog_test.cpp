// The shop as far as the battle roads use it: its tab, the Go button that runs its action once, and the
// Go overlay of the find-match and find-team tutorial steps.
#include "SetupTest.h"

namespace {

class ShopDialogTest : public SetupTest {
protected:
    // Opens the shop on a given tab, which Open cannot do as it passes only a name. It takes a
    // single step, so the opening is still under way when it returns.
    ShopDialog* OpenShop() {
        ShopDialog* shop = Me([]() -> ShopDialog* {
            engine::GameObject* go =
                DialogController::Show("ShopDialog", std::vector<std::string>{ShopDialog::BuffItems});
            return go ? go->GetComponent<ShopDialog>() : nullptr;
        });
        net.Step();
        return shop;
    }
    bool GoShown(ShopDialog* shop) {
        return Me([&] { return shop->goButton->activeSelf(); });
    }
};

}  // namespace

// Checks that an action is used up by the first press and does not survive a reopening.
TEST_F(ShopDialogTest, GoRunsItsActionOnceAndAReopeningHidesIt) {
    ShopDialog* shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ("BuffItems", shop->currentTab);
    EXPECT_FALSE(GoShown(shop)) << "hidden until asked for";

    int runs = 0;
    Me([&] { shop->ShowGoButton(true, [&] { ++runs; }); });
    EXPECT_TRUE(GoShown(shop));
    Press(shop, "GoButton");
    // The second press finds no action left, so the count stays at 1, and the shop remains open.
    Press(shop, "GoButton");
    EXPECT_EQ(1, runs);
    EXPECT_TRUE(shop->isShowing);

    // Sets a new action that is never pressed, so the reopening has something to forget.
    Me([&] { shop->ShowGoButton(true, [&] { ++runs; }); });
    ASSERT_EQ(shop, OpenShop()) << "the open shop is reused";
    EXPECT_FALSE(GoShown(shop));
    // Calls the handler directly because the button is now hidden. This shows that the action
    // itself is gone, not just the way to reach it.
    Me([&] { shop->GoButtonOnClick(); });
    EXPECT_EQ(1, runs) << "an action of an earlier opening is forgotten";
}

TEST_F(ShopDialogTest, ShowsTheGoOverlayOnceOpenWhileAFindStepIsCurrent) {
    struct Case {
        TutorialID current;
        bool showsGo;
    };
    // Either find step gives way to the Go step. With no step, or with an unrelated one, nothing
    // changes and the current step stays as it was.
    const Case cases[] = {
        {TutorialID::Tutorial_FindMatch, true},
        {TutorialID::Tutorial_FindTeamInZombieMatch, true},
        {TutorialID::None, false},
        {TutorialID::Tutorial_ShowMatchSettings, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TutorialDataController::IDName(c.current));
        Me([&] {
            // Clears the step left by the previous case, which the None case depends on since it
            // shows nothing itself.
            TutorialController::HideCurrentTutorial(true, false);
            if (c.current != TutorialID::None) TutorialController::Show(c.current);
        });
        net.Step();
        ShopDialog* shop = OpenShop();
        ASSERT_TRUE(shop);
        EXPECT_FALSE(OverlayShown(TutorialID::Tutorial_GoToMatch)) << "not before the opening has finished";
        ASSERT_TRUE(net.RunUntil([&] { return shop->isOpenCompleted; }));
        EXPECT_EQ(c.showsGo, OverlayShown(TutorialID::Tutorial_GoToMatch));
        EXPECT_EQ(c.showsGo ? TutorialID::Tutorial_GoToMatch : c.current, CurrentTutorial());
        // The same shop may serve the next case. A leftover isOpenCompleted would end that case's
        // wait at once, before its own opening had finished.
        Me([&] {
            shop->CloseImmediately();
            shop->isOpenCompleted = false;
        });
    }
}
