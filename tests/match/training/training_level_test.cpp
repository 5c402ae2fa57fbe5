// The training level's steps, played in the training scene with a fixed clock.
#include "match/training/TrainingTest.h"

#include "combat/items/ItemShowInMatchController.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "progression/CurrencyController.h"

namespace {

using namespace trainingtest;

class TrainingLevelTest : public TrainingTest {
protected:
    void SetUp() override { LoadTraining(); }
};

// Goes through both series in order and checks at each item that it is the one shown and that no
// alert has come yet.
TEST_F(TrainingLevelTest, LocationsAndAttackTargetsComeOneByOneAndGoodJobOnlyAfterTheLastOfEach) {
    ASSERT_EQ(training->targetLocations.size(), 3u);
    ASSERT_EQ(training->attackTargets.size(), 4u);
    ASSERT_TRUE(PlayTo(TrainingStep::Locations));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ShownLocations(), 1);
        EXPECT_TRUE(training->targetLocations[static_cast<size_t>(i)]->activeSelf());
        // Walking into a location that is not shown yet does nothing.
        if (i < 2) {
            // The fighter goes to the next, still hidden location first: with i = 0 it stands at
            // location 1 and the index must stay 0. For the last location there is no next one to
            // try.
            WalkTo(training->targetLocations[static_cast<size_t>(i + 1)]->transform()->position());
            EXPECT_EQ(training->currentTargetLocation, i);
        }
        EXPECT_EQ(Alert(), "");
        WalkTo(training->targetLocations[static_cast<size_t>(i)]->transform()->position());
        EXPECT_EQ(training->currentTargetLocation, i + 1);
    }
    // Nothing is shown once the index has run past the last location, and the fighter is held in
    // place before the attack lesson.
    EXPECT_EQ(ShownLocations(), 0);
    EXPECT_EQ(Alert(), TrainingController::kGoodJob);
    EXPECT_TRUE(fighter->lockedMove);

    ASSERT_TRUE(PlayTo(TrainingStep::Targets));
    RunFor(5);  // the locations' alert has gone
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        GameObject* target = training->attackTargets[static_cast<size_t>(i)].get();
        EXPECT_EQ(ShownAttackTarget(), target);
        EXPECT_EQ(Alert(), "");
        // Four hits of 30 make 120. No frame passes before the collider is checked, so the target
        // must stop taking hits within the call that fells it.
        for (int hit = 0; hit < 4; ++hit) Hit(target, 30);
        EXPECT_FALSE(target->GetComponent<engine::Collider>()->enabled());
        if (i < 3) {
            // The two waits bracket the one-second delay: still shown at 0.9 s, gone at 1.1 s.
            RunFor(0.9f);
            EXPECT_TRUE(target->activeSelf());  // replaced a second later
            RunFor(0.2f);
            EXPECT_FALSE(target->activeSelf());
        }
    }
    // No time has run since the last target fell, so its alert must come with the fall and not
    // after the delay of the others. The next step follows within 1.1 s.
    EXPECT_EQ(Alert(), TrainingController::kGoodJob);
    RunFor(1.1f);
    EXPECT_EQ(training->step(), TrainingStep::PickUp);
}

// Works on targets of its own, outside the training's list, so the health can be chosen for each
// case.
TEST_F(TrainingLevelTest, ATargetFallsWhenAHitLeavesItAtOrBelowZeroAndAtOnceToABomb) {
    struct Case {
        const char* name;
        float maxHealth;
        std::vector<float> hits;  // the last one destroys it
        bool bomb;
    } cases[] = {
        {"30 a hit from 100: the fourth", 100, {30, 30, 30, 30}, false},
        {"exactly 0 falls", 100, {50, 50}, false},
        {"a bomb whatever the health", 1000, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = world().CreateGameObject("Target");
        go->AddComponent<engine::BoxCollider>();
        auto* target = go->AddComponent<TrainingTargetController>();
        // Set before the first frame the target lives through, so that it starts with this health.
        target->maxHealth = c.maxHealth;
        Step();
        // Written as i + 1 < size because the bomb case has no hits, and size - 1 would wrap round
        // to a huge number. With 100 health, three hits of 30 leave 70, 40 and 10, all standing;
        // the fourth takes it to -20.
        for (size_t i = 0; i + 1 < c.hits.size(); ++i) {
            Hit(go, c.hits[i]);
            EXPECT_TRUE(go->GetComponent<engine::Collider>()->enabled()) << "hit " << i;
        }
        // The bomb carries only 1 against 1000 health, so the fall cannot come from the amount.
        // This branch also keeps back() away from the empty list of hits.
        if (c.bomb)
            go->SendMessage("HitByBomb", engine::MessageArg(1.0f));
        else
            Hit(go, c.hits.back());
        EXPECT_FALSE(go->GetComponent<engine::Collider>()->enabled());
        Step();
        // The bar is optional, and a target without one counts as 0 here. The frame step before it
        // gives the bar time to follow the health.
        EXPECT_FLOAT_EQ(target->healthBar ? target->healthBar->fillAmount() : 0, 0);
        world().Destroy(go);
        Step();
    }
}

TEST_F(TrainingLevelTest, TheItemTargetFallsToTheBombOrToOrdinaryHitsAndEitherGoesOnToTheWeaponSwitch) {
    for (const bool bomb : {true, false}) {
        SCOPED_TRACE(bomb ? "bomb" : "bullets");
        // Each pass plays in a freshly loaded scene, which also fetches the training, screen and
        // fighter pointers again. The last acted step is put back to its start along with them.
        LoadTraining();
        lastActed_ = TrainingStep::NotStarted;
        ASSERT_TRUE(PlayTo(TrainingStep::PickUp));
        EXPECT_FALSE(fighter->lockedMove);
        ASSERT_NE(world().FindObjectOfType<ItemShowInMatchController>(), nullptr);  // the bomb pickup
        // The walk alone takes the pickup: its two frames are enough for the step to change and
        // the movement lock to close.
        WalkTo(training->itemShowPosition->transform()->position());
        EXPECT_EQ(training->step(), TrainingStep::UseItem);
        EXPECT_TRUE(fighter->lockedMove);
        EXPECT_TRUE(training->usingItemTarget->activeSelf());
        GameObject* target = training->usingItemTarget.get();
        RunFor(5);  // the targets' alert has gone; nothing moves on meanwhile
        EXPECT_EQ(training->step(), TrainingStep::UseItem);
        if (bomb)
            target->SendMessage("HitByBomb", engine::MessageArg(150.0f));
        else
            for (int i = 0; i < 4; ++i) Hit(target, 30);
        // Counted from the fall, the alert comes between 0.9 and 1.1 s. The step still stands at
        // 2.8 s (1.1 + 1.7) and has changed by 3.2 s, about two seconds after the alert.
        RunFor(0.9f);
        EXPECT_EQ(Alert(), "");
        RunFor(0.2f);
        EXPECT_EQ(Alert(), TrainingController::kGoodJob);
        RunFor(1.7f);
        EXPECT_EQ(training->step(), TrainingStep::UseItem);
        RunFor(0.4f);
        EXPECT_EQ(training->step(), TrainingStep::ChangeWeapon);
    }
}

// Places a second bomb away from the lesson's own pickup. It is taken as usual, but the pickup
// lesson is not current, so the step stays.
TEST_F(TrainingLevelTest, APickupOutsideThePickUpTutorialDoesNotMoveTheTraining) {
    ASSERT_TRUE(PlayTo(TrainingStep::Targets));
    ItemShowInMatchController::SpawnItem("Item_Bomb", {8, 0, 8});
    WalkTo({8, 0, 8});
    EXPECT_EQ(world().FindObjectOfType<ItemShowInMatchController>(), nullptr);  // taken
    EXPECT_EQ(training->step(), TrainingStep::Targets);
}

TEST_F(TrainingLevelTest, TheWeaponSwitchCountsOnlyWhileItsTutorialIsCurrent) {
    ASSERT_TRUE(PlayTo(TrainingStep::Targets));
    screen->ChangeDefaultWeaponButtonOnClick();  // only switches the weapon
    EXPECT_EQ(fighter->data->DefaultWeapon, WeaponTypes::SecondWeapon);
    // The second press brings the gun back, so the press that counts later again switches to the
    // second weapon.
    screen->ChangeDefaultWeaponButtonOnClick();
    // PlayTo stops before acting in this step, so the button has not been pressed for the lesson
    // yet.
    ASSERT_TRUE(PlayTo(TrainingStep::ChangeWeapon));
    EXPECT_EQ(*TutorialController::currentTutorialID, TutorialID::Tutorial_ChangeDefaultWeapon);
    EXPECT_FALSE(training->blockChangeWeaponButton->activeSelf());
    screen->ChangeDefaultWeaponButtonOnClick();
    EXPECT_EQ(fighter->data->DefaultWeapon, WeaponTypes::SecondWeapon);
    // The movement lock opens with the press itself, while the step changes up to 1.1 s later.
    EXPECT_FALSE(fighter->lockedMove);
    RunFor(1.1f);
    EXPECT_EQ(training->step(), TrainingStep::SecondWeapon);
}

// The weapon lesson must not get stuck on a player who opens the picker and changes nothing.
TEST_F(TrainingLevelTest, ClosingThePickerWithoutChoosingStillLeadsToTheNextStep) {
    ASSERT_TRUE(PlayTo(TrainingStep::OpenPicker));
    EXPECT_FALSE(training->blockWeaponSelectionButton->activeSelf());
    screen->SecondWeaponSelectionButtonOnClick();
    screen->GunSelectionButtonOnClick();  // the first opening only counts
    RunFor(0.5f);
    ASSERT_EQ(training->step(), TrainingStep::Choose);
    EXPECT_EQ(*TutorialController::currentTutorialID, TutorialID::Tutorial_SelectWeapon);
    WeaponSelectionDialog* picker = WeaponSelectionDialog::Find();
    ASSERT_NE(picker, nullptr);
    picker->Close();
    RunFor(0.9f);
    EXPECT_EQ(training->step(), TrainingStep::Choose);
    RunFor(0.2f);  // a second of real time after the close
    EXPECT_EQ(training->step(), TrainingStep::DoneChoosing);
    EXPECT_EQ(Alert(), TrainingController::kGoodJob);
    // Reads the record on the server, not the in-match one that the switch button changes.
    EXPECT_EQ(CharacterDataController::Instance()->dataOnServer.DefaultWeapon, WeaponTypes::Gun);
    picker->Close();  // a later close of the picker goes back to nothing
    RunFor(1.1f);
    EXPECT_EQ(training->step(), TrainingStep::NewGun);
    // A further second passes to show that the second close has not set off another move forward.
    RunFor(1);
    EXPECT_EQ(training->step(), TrainingStep::NewGun);
    EXPECT_TRUE(training->changedGunTarget->activeSelf());
}

// Leaving takes a single frame and must not mark the training as done.
TEST_F(TrainingLevelTest, TheBackButtonLeavesForTheMenuAtOnceWithNothingDone) {
    ASSERT_TRUE(PlayTo(TrainingStep::Targets));
    screen->BackToMenu();
    Step();
    EXPECT_EQ(world().activeSceneName(), "Menu");
    EXPECT_FALSE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_Training));
}

// Steps by the locks they stand with: movement, attack.
TEST_F(TrainingLevelTest, AWholeRunEndsInTheMenuWithTheTrainingDoneTheRewardsAndTheFirstGun) {
    // True means locked: in Move the fighter can walk but not shoot, in Attack the reverse. The
    // rows stand in the order of play, because each PlayTo goes on from where the row before it
    // stopped.
    struct Locks {
        TrainingStep step;
        bool move, attack;
    } expected[] = {
        {TrainingStep::Welcome, true, true},        {TrainingStep::YourCharacter, true, true},
        {TrainingStep::Move, false, true},          {TrainingStep::Locations, false, true},
        {TrainingStep::Attack, true, false},        {TrainingStep::Targets, false, false},
        {TrainingStep::PickUp, false, false},       {TrainingStep::UseItem, true, false},
        {TrainingStep::ChangeWeapon, true, false},  {TrainingStep::SecondWeapon, false, false},
        {TrainingStep::OpenPicker, false, false},   {TrainingStep::Choose, false, false},
        {TrainingStep::DoneChoosing, false, false}, {TrainingStep::NewGun, false, false},
        {TrainingStep::Complete, true, false},      {TrainingStep::Rewards, true, false},
    };
    const int goldBefore = CurrencyController::Instance()->Gold();
    for (const Locks& l : expected) {
        ASSERT_TRUE(PlayTo(l.step)) << TrainingController::StepName(l.step);
        EXPECT_EQ(fighter->lockedMove, l.move) << TrainingController::StepName(l.step);
        EXPECT_EQ(fighter->lockedAttack, l.attack) << TrainingController::StepName(l.step);
        // The gun chosen in the picker is equipped only for the lesson: "Gun_02" here, and
        // "Gun_01" again when Complete stands.
        if (l.step == TrainingStep::DoneChoosing) {  // the choice of the picker
            EXPECT_EQ(GunDataController::Instance()->dataOnServer.EquippedGunID, "Gun_02");
        }
        if (l.step == TrainingStep::Complete) {
            // The training counts as done already at Complete, before the rewards are given and
            // the dialog is closed.
            EXPECT_TRUE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_Training));
            EXPECT_EQ(GunDataController::Instance()->dataOnServer.EquippedGunID, "Gun_01");
        }
    }
    // The 500 gold from the constructor's reward list is in the balance while the dialog is still
    // open.
    EXPECT_EQ(CurrencyController::Instance()->Gold(), goldBefore + 500);
    auto* dialog = world().FindObjectOfType<CongratulationDialog>();
    ASSERT_NE(dialog, nullptr);
    RunFor(1);
    EXPECT_EQ(world().activeSceneName(), "Map_Training");  // until the dialog closes
    dialog->Close();
    // The training scene is gone after this, so the last checks ask the data controllers and none
    // of the scene's pointers.
    ASSERT_TRUE(RunUntil([&] { return world().activeSceneName() == "Menu"; }, 600));
    EXPECT_TRUE(TutorialDataController::Instance()->IsTutorialDone(TutorialID::Tutorial_Training));
    EXPECT_EQ(GunDataController::Instance()->dataOnServer.EquippedGunID, "Gun_01");
}

TEST_F(TrainingLevelTest, WithoutTrainingRewardsTheEndGoesStraightToTheMenu) {
    // The scene has already loaded at this point, so the list has to be read when the training
    // ends and not at its start.
    RewardDataController::Instance()->baseData.trainingRewards.clear();
    ASSERT_TRUE(PlayTo(TrainingStep::Rewards));
    EXPECT_EQ(world().FindObjectOfType<CongratulationDialog>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return world().activeSceneName() == "Menu"; }, 600));
}

// Two dialogs come one after the other, and the menu has to wait for both.
TEST_F(TrainingLevelTest, ALevelUpOfTheRewardsIsShownBeforeTheMenuLoads) {
    auto* character = CharacterDataController::Instance();
    character->baseData.MaxLevel = 50;
    character->dataOnServer.Level = 1;
    RewardDataController::Instance()->baseData.trainingRewards = {{"EXP", 150}};
    ASSERT_TRUE(PlayTo(TrainingStep::Rewards));
    // The level has risen as soon as the Rewards step stands, before either dialog is closed.
    EXPECT_GT(character->dataOnServer.Level, 1);
    auto* rewards = world().FindObjectOfType<CongratulationDialog>();
    ASSERT_NE(rewards, nullptr);
    rewards->Close();
    RunFor(1);
    EXPECT_EQ(world().activeSceneName(), "Map_Training");
    CongratulationDialog* levelUp = nullptr;
    // The closed rewards dialog may still be among the objects, so the one now showing is picked
    // by its flag.
    for (auto* d : world().FindObjectsOfType<CongratulationDialog>())
        if (d->isShowing) levelUp = d;
    ASSERT_NE(levelUp, nullptr);
    EXPECT_NE(levelUp, rewards);
    levelUp->Close();
    ASSERT_TRUE(RunUntil([&] { return world().activeSceneName() == "Menu"; }, 600));
}

}  // namespace

namespace {

using namespace trainingtest;
using Kind = Battle::FieldObject::Kind;

// Asks the training through the general battle interface: the objective says what to do and where,
// and the field objects list what stands there now. Both are asked again after each change,
// because an answer describes only the moment of the call.
TEST_F(TrainingLevelTest, TheBattleTellsWhatEachStepAsksAndShowsItsPlaceOnlyWhileItStands) {
    ASSERT_EQ(Battle::Current(world()), training);
    EXPECT_EQ(training->PlayPoints().size(), 3u + 4u + 3u + 1u) << "locations, targets, the three, the item";
    std::optional<Battle::Objective> o = training->CurrentObjective();
    ASSERT_TRUE(o);
    EXPECT_EQ(training->step(), TrainingStep::Welcome);
    EXPECT_EQ(o->lesson, TutorialID::None);
    EXPECT_EQ(o->words, "Welcome to the training");
    EXPECT_FALSE(o->hasPlace);

    ASSERT_TRUE(PlayTo(TrainingStep::Locations));
    o = training->CurrentObjective();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->lesson, TutorialID::Tutorial_MoveCharacterToTheLocation);
    EXPECT_EQ(o->place, training->targetLocations[0].get());
    EXPECT_EQ(o->placeName, "location");
    // The index is counted from 1 for the player, while the location list starts at 0.
    EXPECT_EQ(o->index, 1);
    EXPECT_EQ(o->count, 3);
    std::vector<Battle::FieldObject> shown = training->FieldObjects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Kind::Place);
    EXPECT_EQ(shown[0].object, training->targetLocations[0].get());

    ASSERT_TRUE(PlayTo(TrainingStep::Targets));
    RunFor(5);  // the first target stands
    GameObject* first = training->attackTargets[0].get();
    o = training->CurrentObjective();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->place, first);
    EXPECT_EQ(o->placeName, "target");
    EXPECT_EQ(o->count, 4);
    shown = training->FieldObjects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, Kind::Target);
    EXPECT_EQ(shown[0].name, first->name());
    Hit(first, 30);
    // The earlier list keeps the health from before the hit, so a fresh one has to show 30 less.
    EXPECT_FLOAT_EQ(training->FieldObjects()[0].health, shown[0].health - 30);
    for (int hit = 0; hit < 3; ++hit) Hit(first, 30);
    o = training->CurrentObjective();
    // hasPlace stays true while the step is one with a place, even if nothing stands there at the
    // moment. Whoever reads an objective must therefore check the place for null as well.
    EXPECT_TRUE(o->hasPlace);
    EXPECT_EQ(o->place, nullptr) << "a felled target is no place to go";
    EXPECT_TRUE(training->FieldObjects().empty()) << "a felled target, still shown as it falls";

    ASSERT_TRUE(PlayTo(TrainingStep::UseItem));
    o = training->CurrentObjective();
    EXPECT_EQ(o->item, TrainingController::kBombItem);
    EXPECT_EQ(o->place, training->usingItemTarget.get());
    EXPECT_EQ(o->placeName, TrainingController::kUsingItemTarget);
    // A single target is no series, so there is nothing to count.
    EXPECT_EQ(o->count, 0);

    ASSERT_TRUE(PlayTo(TrainingStep::ChangeWeapon));
    o = training->CurrentObjective();
    EXPECT_EQ(o->lesson, TutorialID::Tutorial_ChangeDefaultWeapon);
    // The weapon switch is done on the screen, so the objective has neither a place nor an item,
    // and nothing is left over from the step before.
    EXPECT_FALSE(o->hasPlace);
    EXPECT_TRUE(o->item.empty());
}

}  // namespace
