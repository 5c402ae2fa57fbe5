// The goal line read from the battle's objective: the lesson's text or the battle's own words, the way to its
// place while that stands, and what to do once the item it asks for has been pressed, thrown or wasted.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/arena/ScreenModel.h"
#include "app/arena/ViewBattle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/items/ItemBombController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/WorldTest.h"

namespace {

using arena::ScreenModel;
using TutorialID = TutorialDataController::TutorialID;

// Checks the goal line's wording against a small world: a battle, the player's fighter, a target
// and one bomb button. Each case puts an objective into the battle and sets the bomb's state, then
// GoalText reads the screen model afresh and the result is compared whole. All cases share one
// world, so the loop puts the state back before each. The members are public because the cases
// reach them through a GoalLineTest&, which a derived test class may not do with protected ones.
class GoalLineTest : public testsupport::WorldTest {
public:
    void SetUp() override {
        battle = world().CreateGameObject("Battle")->AddComponent<viewtest::ViewBattle>();
        engine::GameObject* me = world().CreateGameObject("Me");
        auto* fighter = me->AddComponent<CharacterControllerInMatch>();
        fighter->isMine = true;
        target = world().CreateGameObject("UsingItemTarget");
        // The fighter is left where it was created, so this place gives the "north, 5.0 units" the
        // cases expect.
        target->transform()->set_position({0, 0, 5});
        bomb = world().CreateGameObject("ItemButton")->AddComponent<ItemInMatchUI>();
        bomb->itemID = "Item_Bomb";
        bomb->quantity = 1;
    }
    // Gives the first panel line that starts with "Goal: ", or "" when there is none, which is
    // what the first case expects.
    std::string GoalText() {
        const ScreenModel model = ScreenModel::Read(world());
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        for (const ScreenModel::Line& line : model.Panel(false))
            if (line.text.rfind("Goal: ", 0) == 0) return line.text;
        return "";
    }
    // A bomb in flight is just an object with this component; the loop finds it again by the name
    // "Bomb".
    void Throw() { world().CreateGameObject("Bomb")->AddComponent<ItemBombController>(); }
    // Returned by value, so a case can change its copy, as the one that clears the place does,
    // without touching the others.
    Battle::Objective UseTheBomb() const {
        Battle::Objective o;
        o.lesson = TutorialID::Tutorial_UsingItem;
        o.place = target;
        o.placeName = "UsingItemTarget";
        o.hasPlace = true;
        o.item = "Item_Bomb";
        return o;
    }

    viewtest::ViewBattle* battle = nullptr;
    engine::GameObject* target = nullptr;
    ItemInMatchUI* bomb = nullptr;
};

TEST_F(GoalLineTest, TheLineFollowsTheObjectiveAndTheItemItAsksFor) {
    const std::string way = "  -> UsingItemTarget: north, 5.0 units";
    // The lessons' English texts.
    const std::string kUseTheBomb = "Use the bomb: press its button, aim and let go";
    struct Case {
        const char* name;
        std::function<void(GoalLineTest&)> setUp;
        std::string line;  // "" for no goal line
    };
    const Case cases[] = {
        {"nothing asked", [](GoalLineTest&) {}, ""},
        {"the battle's own words before the first step",
         [](GoalLineTest& t) {
             // Only words and no lesson: the line shows them as they are and adds that the first
             // step is still to come.
             Battle::Objective o;
             o.words = "Welcome to the training";
             t.battle->objective = o;
         },
         "Goal: Welcome to the training  (the first step starts in a moment)"},
        {"a lesson without a place says how",
         [](GoalLineTest& t) {
             Battle::Objective o;
             o.lesson = TutorialID::Tutorial_MoveCharacter;
             t.battle->objective = o;
         },
         "Goal: Push the movement stick to walk  (W A S D, or: stick Movement 1 0)"},
        {"one of a row, with its way",
         [](GoalLineTest& t) {
             Battle::Objective o;
             o.lesson = TutorialID::Tutorial_AttackTarget;
             o.place = t.target;
             o.placeName = "target";
             // The index is shown as given, so 2 with a count of 4 reads "target 2 of 4".
             o.index = 2;
             o.count = 4;
             o.hasPlace = true;
             t.battle->objective = o;
         },
         "Goal: Shoot the target until it falls  -> target 2 of 4: north, 5.0 units"},
        {"the place reached or felled",
         [](GoalLineTest& t) {
             Battle::Objective o = t.UseTheBomb();
             // hasPlace stays true while the place is null: the step had a place and it is gone,
             // which reads as done rather than as a lesson without a place.
             o.place = nullptr;
             t.battle->objective = o;
         },
         "Goal: " + kUseTheBomb + "  (done: the next step starts in a moment)"},
        {"the item still in hand", [](GoalLineTest& t) { t.battle->objective = t.UseTheBomb(); },
         "Goal: " + kUseTheBomb + way},
        {"the item aiming",
         [](GoalLineTest& t) {
             t.battle->objective = t.UseTheBomb();
             t.bomb->startShowItemMarkInMap = true;
         },
         "Goal: " + kUseTheBomb + way +
             "  (aim with the arrow keys, then Enter or the same key again to throw)"},
        {"the item in flight",
         [](GoalLineTest& t) {
             t.battle->objective = t.UseTheBomb();
             // None left but a bomb still in the world means it is flying. The next case has the
             // same quantity and no bomb, and reads as a miss.
             t.bomb->quantity = 0;
             t.Throw();
         },
         "Goal: Thrown: wait for it to land" + way},
        {"the item spent and the place still standing",
         [](GoalLineTest& t) {
             t.battle->objective = t.UseTheBomb();
             t.bomb->quantity = 0;
         },
         "Goal: It missed and none is left: shoot the target (the arrow keys, or: stick Shoot 0 1)" + way},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What one case sets would otherwise leak into the next; "nothing asked" needs an empty
        // objective, and the bomb starts in hand and not aiming.
        battle->objective.reset();
        bomb->quantity = 1;
        bomb->startShowItemMarkInMap = false;
        c.setUp(*this);
        EXPECT_EQ(GoalText(), c.line);
        // The thrown bomb has to go before the next case, since its presence alone separates
        // "Thrown" from "It missed".
        if (engine::GameObject* thrown = world().Find("Bomb")) {
            world().Destroy(thrown);
            Step();
        }
    }
}

}  // namespace
