/*
 * Watches when the menu's badges follow the player's records. Button badges are switched by a
 * repeating tick, while the badges on the gun and character entries play an animator state when a
 * check runs. The gun badge is also held back while a panel covers the home view, so these tests
 * change a record, then move time or panels.
 */
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "live/MiniGameDataController.h"
#include "platform/engine/Animator.h"
#include "progression/GunDataController.h"

namespace {

using menutest::MenuTest;

class AlertTest : public MenuTest {
protected:
    bool GunBadgePlays() {
        return objects().showRoot.Gun.ParentRoot->GetComponent<engine::Animator>()->IsPlaying(
            AlertController::BADGESTATE);
    }
};

TEST_F(AlertTest, ButtonBadgesChangeOnlyAtTheirTicks) {
    Returning({{"TutorialData", AllMenuTutorialsDone()}});
    OpenMenu();
    EXPECT_FALSE(Active(alerts()->alertButtons.miniGames));
    MiniGameDataController::Instance()->dataOnServer.MiniGameTickets = 1;
    // The tick comes about 1.5 s after the menu opens, so the new ticket is not seen at 1.4 s but
    // is 0.1 s later.
    RunFor(1.4f);
    EXPECT_FALSE(Active(alerts()->alertButtons.miniGames));
    RunFor(0.1f);
    EXPECT_TRUE(Active(alerts()->alertButtons.miniGames));
    MiniGameDataController::Instance()->dataOnServer.MiniGameTickets = 0;
    RunFor(1.5f);
    EXPECT_FALSE(Active(alerts()->alertButtons.miniGames));
}

TEST_F(AlertTest, ShowBadgesWaitForTheHomeViewWhileAPanelIsOpen) {
    Returning({{"TutorialData", AllMenuTutorialsDone()}});
    OpenMenu();
    GunDataController* guns = GunDataController::Instance();
    // A new player's free frags box can be opened at once.
    ASSERT_TRUE(guns->IsCanOpenAnyFragsBox());
    EXPECT_TRUE(GunBadgePlays());

    menu()->HomeToGunPanel();
    EXPECT_FALSE(GunBadgePlays());
    // The check finds a box to open, but with the gun panel up the badge stays still until the
    // home view is back.
    guns->CheckFragsBoxAlerts();
    EXPECT_FALSE(GunBadgePlays());
    RunFor(2.0f);
    menu()->GoToHome();
    RunFor(1.4f);
    EXPECT_TRUE(GunBadgePlays());
    guns->CheckFragsBoxAlerts();
    EXPECT_TRUE(GunBadgePlays());
}

TEST_F(AlertTest, TheCharacterBadgeFollowsTheUnspentPoints) {
    Returning({{"TutorialData", AllMenuTutorialsDone()}});
    OpenMenu();
    auto* badge = objects().showRoot.Character.ParentRoot->GetComponent<engine::Animator>();
    EXPECT_FALSE(alerts()->CheckCharacter());
    EXPECT_FALSE(badge->IsPlaying(AlertController::BADGESTATE));
    // Changing the points alone moves nothing; CheckCharacter both returns the answer and starts
    // the badge.
    CharacterDataController::Instance()->dataOnServer.Points = 2;
    EXPECT_TRUE(alerts()->CheckCharacter());
    EXPECT_TRUE(badge->IsPlaying(AlertController::BADGESTATE));
}

}  // namespace
