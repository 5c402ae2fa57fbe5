// The tutorial overlays and the record of done steps.
#include <gtest/gtest.h>

#include "LoginTest.h"
#include "core/ui/DialogController.h"
#include "progression/TutorialController.h"

namespace {

using ID = TutorialDataController::TutorialID;

// What the overlay templates of the test carry, so that they can be counted.
class OverlayMark : public engine::Component {
    // A plain tag component, because Overlays() needs a type to search the world by.
    ENGINE_CLASS(OverlayMark, engine::Component)
};

// Logs in as guest and gives two steps a template, so Show has an overlay to make for them. The
// current step is static and outlives a test, so SetUp puts it back to None.
class TutorialTest : public logintest::LoginTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoginAsGuest());
        for (ID id : {ID::Tutorial_SelectGun, ID::Tutorial_UpgradeGun})
            world().resources().RegisterTemplate(TutorialDataController::IDName(id), [](engine::World& w) {
                // The object starts out named "Overlay", while Overlays() looks for the step's own
                // name, so an overlay counts only once it carries that name.
                engine::GameObject* go = w.CreateGameObject("Overlay");
                go->AddComponent<OverlayMark>();
                return go;
            });
        *TutorialController::currentTutorialID = ID::None;
    }
    // Counts the overlays of one step. An object already marked for destruction is left out, so
    // the count is right straight after a hide, with no frame run in between.
    size_t Overlays(ID id) {
        size_t n = 0;
        for (OverlayMark* mark : world().FindObjectsOfType<OverlayMark>(true))
            if (mark->gameObject()->name() == TutorialDataController::IDName(id) &&
                !mark->gameObject()->IsPendingDestroy())
                ++n;
        return n;
    }
    TutorialDataController* record() { return TutorialDataController::Instance(); }
};

// Done steps are stored by name, so a changed name would no longer match the records players
// already have.
TEST_F(TutorialTest, TheIdsKeepTheirNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(ID::Tutorial_Training), 14);
    EXPECT_EQ(static_cast<int>(ID::Tutorial_BackToMenuFromGameOverMatch), 48);
    EXPECT_EQ(TutorialDataController::IDName(ID::Tutorial_SelectGemstoneSlotToSet_ExtraBase),
              "Tutorial_SelectGemstoneSlotToSet_ExtraBase");
}

TEST_F(TutorialTest, ANewPlayerGetsTheEmptyRecordSavedAndDoneStepsAreSavedOnce) {
    bool loaded = false;
    record()->GetDataOnServer([&] { loaded = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return loaded; }, 300));
    EXPECT_EQ(Stored("TutorialData"), R"({"ListTutorialDone":[]})");

    // Taken after the load, because loading for a new player itself saves the empty record.
    const size_t saves = RequestCount("UpdateUserData");
    TutorialController::DoneTutorial(ID::Tutorial_Attack);
    TutorialController::DoneTutorial(ID::Tutorial_MoveCharacter);
    TutorialController::DoneTutorial(ID::Tutorial_Attack);
    RunFor(0.5f);
    // Three calls but two different steps: the second Tutorial_Attack finds itself in the record
    // and sends nothing. The list keeps the order in which the steps were done.
    EXPECT_EQ(RequestCount("UpdateUserData"), saves + 2);
    EXPECT_EQ(Stored("TutorialData"), R"({"ListTutorialDone":["Tutorial_Attack","Tutorial_MoveCharacter"]})");
    EXPECT_TRUE(TutorialController::CheckTutorialDone(ID::Tutorial_Attack));
    EXPECT_FALSE(TutorialController::CheckTutorialDone(ID::Tutorial_Training));
}

TEST_F(TutorialTest, AnUnreadableRecordFailsTheLoadAndKeepsTheStoredText) {
    Store("TutorialData", R"({"ListTutorialDone":null})");
    // Fetches the player data again so that the record under test is the null list just stored,
    // not what the login brought.
    BackendManager::Instance()->GetAllData(nullptr, nullptr);
    RunFor(0.5f);
    bool failed = false;
    record()->GetDataOnServer(nullptr, [&] { failed = true; });
    // The failure comes within the call, as no frame runs before this line. A null list is treated
    // as unreadable and not as a new player, whose empty record would overwrite the stored text.
    EXPECT_TRUE(failed);
    EXPECT_EQ(Stored("TutorialData"), R"({"ListTutorialDone":null})");
}

TEST_F(TutorialTest, ShowReusesAnOverlayOnScreenAndClosesAConfirmAlert) {
    DialogController::ShowConfirmAlertDialog("T", "C");
    Step(2);
    ASSERT_TRUE(Shows("C"));
    TutorialController::Show(ID::Tutorial_SelectGun);
    TutorialController::Show(ID::Tutorial_SelectGun);
    RunFor(1);
    EXPECT_EQ(Overlays(ID::Tutorial_SelectGun), 1u);
    EXPECT_TRUE(log().Contains("Tutorial_SelectGun"));
    EXPECT_EQ(*TutorialController::currentTutorialID, ID::Tutorial_SelectGun);
    EXPECT_FALSE(Shows("\"C\""));
}

TEST_F(TutorialTest, HideOfAStepNotOnScreenChangesNothing) {
    TutorialController::Show(ID::Tutorial_SelectGun);
    // Both flags are set, yet a step without an overlay is neither recorded as done nor allowed to
    // reset the current step, which belongs to the other overlay.
    TutorialController::Hide(ID::Tutorial_UpgradeGun, true, true);
    EXPECT_EQ(*TutorialController::currentTutorialID, ID::Tutorial_SelectGun);
    EXPECT_FALSE(TutorialController::CheckTutorialDone(ID::Tutorial_UpgradeGun));
    TutorialController::CheckAndHide(ID::Tutorial_UpgradeGun);
    EXPECT_EQ(Overlays(ID::Tutorial_SelectGun), 1u);
    // The same flags on the step that is on screen do take effect: the overlay goes, the current
    // step becomes None and the step is recorded as done.
    TutorialController::HideCurrentTutorial(true, true);
    EXPECT_EQ(Overlays(ID::Tutorial_SelectGun), 0u);
    EXPECT_EQ(*TutorialController::currentTutorialID, ID::None);
    EXPECT_TRUE(TutorialController::CheckTutorialDone(ID::Tutorial_SelectGun));
}

TEST_F(TutorialTest, ATimedHideResetsTheCurrentStepEvenWhenAnotherIsShownAndADelayedShowWaits) {
    // Timeline: SelectGun shows at 0 s with a life of 1 s, and UpgradeGun is asked for with a
    // delay of 0.5 s. At 0.7 s UpgradeGun is current; by 1.2 s the timed hide of SelectGun has
    // run.
    TutorialController::Show(ID::Tutorial_SelectGun, 1.0f);
    TutorialController::Show(ID::Tutorial_UpgradeGun, -1, 0.5f);
    Step();
    EXPECT_EQ(Overlays(ID::Tutorial_UpgradeGun), 0u);
    RunFor(0.7f);
    EXPECT_EQ(*TutorialController::currentTutorialID, ID::Tutorial_UpgradeGun);
    RunFor(0.5f);
    EXPECT_EQ(Overlays(ID::Tutorial_SelectGun), 0u);
    EXPECT_EQ(Overlays(ID::Tutorial_UpgradeGun), 1u);
    // The timed hide sets None without asking whose step is current, so UpgradeGun stays on screen
    // while no step counts as current.
    EXPECT_EQ(*TutorialController::currentTutorialID, ID::None);
}

}  // namespace
