// The training screen and the training fighter in the training scene.
#include "match/training/TrainingTest.h"

#include "combat/input/JoystickController.h"
#include "match/controller/MatchController.h"
#include "platform/minimap/MapMarker.h"

namespace {

using namespace trainingtest;

class TrainingScreenTest : public TrainingTest {
protected:
    // The items are added before the scene loads, so the screen finds them when it builds its
    // buttons.
    void SetUp() override {
        ItemDataController::Instance()->AddItem("Item_Bomb", 2, false, nullptr, nullptr);
        ItemDataController::Instance()->AddItem("Item_Energy", 1, false, nullptr, nullptr);
        LoadTraining();
    }
    // Null when the fighter has no gun or one of another class, so tests check it before reading
    // the shot count.
    CountingGun* FighterGun() { return dynamic_cast<CountingGun*>(fighter->weapon.Gun.get()); }
};

// Looks at the scene as it stands right after loading, before any lesson has been played.
TEST_F(TrainingScreenTest, TheSceneMakesTheFighterTheScreenAndTheTrainingOfTheTrainingMode) {
    EXPECT_EQ(*Master::currentGameMode, Master::GameMode::Training);
    EXPECT_EQ(*MatchController::status, MatchController::Status::Started);
    EXPECT_TRUE(fighter->isMine);
    EXPECT_EQ(fighter->data, CharacterDataController::Instance()->currentCharacterDataInMatch);
    // The head element went to the training screen.
    ASSERT_EQ(screen->listUIGameplayElement.size(), 1u);
    ASSERT_TRUE(fighter->uiRoot);
    EXPECT_EQ(fighter->uiRoot->gameObject(), screen->listUIGameplayElement.front().get());
    EXPECT_EQ(fighter->uiRoot->transform()->parent(), screen->assignObjects.uiGameplayRoot->transform());
    EXPECT_EQ(fighter->mapMarker->color(), GameContrants::Colors::Green);
    // Everything of later steps hidden, the buttons covered.
    EXPECT_EQ(ShownLocations(), 0);
    EXPECT_EQ(ShownAttackTarget(), nullptr);
    for (const auto* special :
         {&training->usingItemTarget, &training->secondWeaponTarget, &training->changedGunTarget})
        EXPECT_FALSE((*special)->activeSelf());
    EXPECT_TRUE(training->blockChangeWeaponButton->activeSelf());
    EXPECT_TRUE(training->blockWeaponSelectionButton->activeSelf());
    EXPECT_TRUE(training->welcomeAlert->activeSelf());
}

TEST_F(TrainingScreenTest, OneItemButtonForTheBombAndNoneForAnEnergyItem) {
    std::vector<std::string> buttons;
    for (engine::Transform* child : screen->assignObjects.listItemInMatchRoot->transform()->children())
        if (auto* button = child->gameObject()->GetComponent<ItemInMatchUI>())
            buttons.push_back(button->itemID);
    // Comparing the whole list also shows that the two bombs share one button and that the energy
    // item has none.
    EXPECT_EQ(buttons, std::vector<std::string>{"Item_Bomb"});
}

TEST_F(TrainingScreenTest, EachTextAlertHidesFiveRealSecondsAfterItsOwnCall) {
    screen->ShowTextAlert("first");
    RunFor(3);
    // A new call does not stop the timer of the one before. The first runs from 0 s and the second
    // from 3 s, so the alert is still up at 4.9 s and hidden at 5.1 s, when the second text is
    // only 2.1 s old.
    screen->ShowTextAlert("second");
    EXPECT_EQ(Alert(), "second");
    world().time().timeScale = 0;  // counted in real time
    RunFor(1.9f);
    EXPECT_EQ(Alert(), "second");
    RunFor(0.2f);
    EXPECT_EQ(Alert(), "");  // the first call's timer
    world().time().timeScale = 1;
}

// First holds each stick for 30 frames under the locks, then opens both and repeats the input, so
// the stillness before is shown to come from the locks.
TEST_F(TrainingScreenTest, ALockedFighterOnlyIdlesOnTheMovementStickAndFiresNothingOnTheAttackStick) {
    ASSERT_TRUE(fighter->lockedMove);
    ASSERT_TRUE(fighter->lockedAttack);
    const Vector3 start = fighter->transform()->position();
    Press(sticks::Stick::Movement, 1, 0);
    Step(30);
    EXPECT_FLOAT_EQ(fighter->transform()->position().x, start.x);
    EXPECT_FLOAT_EQ(fighter->transform()->position().z, start.z);
    EXPECT_EQ(fighter->action, CharacterControllerInMatch::Actions::Idle);
    Release(sticks::Stick::Movement);
    ASSERT_NE(FighterGun(), nullptr);
    Press(sticks::Stick::Shoot);
    Step(30);
    Release(sticks::Stick::Shoot);
    EXPECT_EQ(FighterGun()->shots, 0);

    // Unlocked, one short press of the attack stick is one attack.
    fighter->lockedAttack = false;
    fighter->lockedMove = false;
    Tap(sticks::Stick::Shoot);
    // Gives the attack a full 60 frames, so a second shot from the same tap would show up in the
    // count.
    Step(60);
    EXPECT_EQ(FighterGun()->shots, 1);
    Press(sticks::Stick::Movement, 1, 0);
    Step(30);
    EXPECT_GT(fighter->transform()->position().x, start.x);
}

TEST_F(TrainingScreenTest, TheWeaponSwitchButtonSwitchesTheFighterAndTellsTheTraining) {
    EXPECT_EQ(fighter->data->DefaultWeapon, WeaponTypes::Gun);
    screen->ChangeDefaultWeaponButtonOnClick();
    EXPECT_EQ(fighter->data->DefaultWeapon, WeaponTypes::SecondWeapon);
    // The switch lesson is not current at Welcome, so the press changes the weapon and leaves the
    // step alone.
    EXPECT_EQ(training->step(), TrainingStep::Welcome);
}

}  // namespace
