/*
 * Drives one fighter in a simulated world and checks how it moves, turns, picks animations, sounds
 * its footsteps, aims and hides its alerts. The fixture builds a flat map, starts the match and
 * wires the fighter's parts by hand. Some tests call the movement methods directly; others set the
 * stick values in JoystickController and let frame steps drive the fighter. Stick values and match
 * status are class-wide, not part of the fighter, so a test sets the ones it depends on before it
 * acts.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/JoystickController.h"
#include "core/framework/AudioController.h"
#include "match/controller/MatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/MapLayout.h"
#include "platform/navigation/MapObjects.h"
#include "support/WorldTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Actions = CharacterControllerInMatch::Actions;
using Status = MatchController::Status;

// With a stick of 10 and a speed of 7 the fighter covers 7 units a second at factor 1, little
// beside a 40 by 40 ground for the few frames the tests run.
const char* kFloor = R"({"ground": {"size": [40, 40]}, "points": {"CenterPoint": [0, 0, 0]}})";

class FighterMovementTest : public testsupport::WorldTest {
protected:
    // The map comes first, then the fighter with its parts, then one frame, so each test begins
    // with a fighter that has already been through a step.
    void SetUp() override {
        std::string error;
        auto layout = navigation::MapLayout::FromJson(kFloor, "Map_Floor", &error);
        // Stops the setup before the layout is dereferenced below; the parser's error text becomes
        // the failure message.
        ASSERT_TRUE(layout) << error;
        navigation::BuildMapObjects(world(), *layout, kFloor);
        *MatchController::status = Status::Started;
        engine::GameObject* go = world().CreateGameObject("Fighter");
        fighter = go->AddComponent<CharacterControllerInMatch>();
        // The agent and audio source are assigned by hand because the tests read them back through
        // these fields.
        fighter->navMeshAgent = go->AddComponent<navigation::NavMeshAgent>();
        fighter->audioSource = go->AddComponent<engine::AudioSource>();
        // This is the 7 in the expected distance of the first test.
        fighter->data->MoveSpeed = 7;
        Step();
    }
    Vector3 Position() const { return fighter->transform()->position(); }
    CharacterControllerInMatch* fighter = nullptr;
};

TEST_F(FighterMovementTest, AMoveRunsAtSpeedTimesFactorTimesFrameTimeAndTurnsWithTheStick) {
    Quaternion turn = Quaternion::Euler({0, 90, 0});
    *JoystickController::targetRotation_Movement = turn;
    // A factor on the speed: 10 x 7 x 0.5 x 0.1 makes 3.5 units per second of frame time.
    fighter->offerMoveSpeed = 0.5f;
    Vector3 before = Position();
    // Called directly with no step in between, so the distance is that of a single call using the
    // current frame time.
    fighter->Move({10, 0, 0}, true);
    // 10 x 7 x 0.5 x one frame x 0.1
    EXPECT_NEAR(Position().x - before.x, 10 * 7 * 0.5f * world().time().deltaTime * 0.1f, 1e-3f);
    EXPECT_EQ(fighter->action, Actions::Run);
    EXPECT_EQ(fighter->currentAnimationName[0], "Base-Gun-Run");
    EXPECT_EQ(fighter->currentAnimationName[1], "Upper-Gun-Idle");
    // The facing reaches the stick's rotation within the one call; it isn't eased over frames.
    EXPECT_NEAR(Quaternion::Angle(fighter->transform()->rotation(), turn), 0, 1e-3f);

    // Aiming or holding an item keeps the facing; a second weapon empties the upper layer.
    fighter->isPressingAttack = true;
    *JoystickController::targetRotation_Movement = Quaternion::identity();
    fighter->data->DefaultWeapon = GameContrants::WeaponTypes::SecondWeapon;
    // The stick now asks for identity, 90 degrees away from the present facing, so an unchanged
    // angle shows that the pressed attack held the turn back.
    fighter->Move({1, 0, 0}, true);
    EXPECT_NEAR(Quaternion::Angle(fighter->transform()->rotation(), turn), 0, 1e-3f);
    EXPECT_EQ(fighter->currentAnimationName[1], "No-Animation");
    fighter->status.HoldingItem = true;
    // The two layers are chosen separately: the base layer follows the second weapon, the upper
    // one the held item.
    fighter->Idle(true);
    EXPECT_EQ(fighter->action, Actions::Idle);
    EXPECT_EQ(fighter->currentAnimationName[0], "Base-Sword-Idle");
    EXPECT_EQ(fighter->currentAnimationName[1], "Upper-Idle-ThrowItem");
}

TEST_F(FighterMovementTest, NoMoveWhileDeadSwingingHitOrBeforeTheMatchStartsAndALockIdles) {
    // The lambdas capture nothing, so they convert to plain function pointers. The last one
    // ignores the fighter and changes the class-wide match status instead.
    struct Case {
        const char* name;
        void (*block)(CharacterControllerInMatch&);
    };
    const Case cases[] = {
        {"dead", [](CharacterControllerInMatch& f) { f.action = Actions::Dead; }},
        {"swing", [](CharacterControllerInMatch& f) { f.status.SecondWeaponAttacking = true; }},
        {"hit", [](CharacterControllerInMatch& f) { f.status.GettingHit = true; }},
        {"respawning", [](CharacterControllerInMatch& f) { f.status.Respawning = true; }},
        {"throwing", [](CharacterControllerInMatch& f) { f.status.ThrowingItem = true; }},
        {"ready", [](CharacterControllerInMatch&) { *MatchController::status = Status::Ready; }},
    };
    for (const Case& c : cases) {
        // All three states are reset each round so that a single blocker is in force. Without this
        // the first case's Dead action would block every later move and hide a failing case.
        fighter->action = Actions::Idle;
        fighter->status = {};
        *MatchController::status = Status::Started;
        c.block(*fighter);
        Vector3 before = Position();
        fighter->Move({10, 0, 0}, true);
        EXPECT_EQ(Position(), before) << c.name;
        // Compared against Run and not Idle, because the dead case keeps its Dead action.
        EXPECT_NE(fighter->action, Actions::Run) << c.name;
    }
    // Starts from Run so that the Idle seen after the lock is a real change.
    fighter->action = Actions::Run;
    fighter->status = {};
    *MatchController::status = Status::Started;
    fighter->LockMove();
    EXPECT_FALSE(fighter->navMeshAgent->enabled());
    EXPECT_EQ(fighter->action, Actions::Idle);
    Vector3 before = Position();
    fighter->Move({10, 0, 0}, true);
    EXPECT_EQ(Position(), before);
}

TEST_F(FighterMovementTest, FootStepsSoundOnlyWhileRunningAndWithTheSoundOn) {
    // No frame passes between the calls below, so a sound once started stays counted: a count
    // still at 1 at the end means the muted step added none.
    world().resources().RegisterClip("Audio/Sounds/snd_footStep_1", 0.3f);
    AudioController::Instance()->isSoundOn = true;
    fighter->action = Actions::Idle;
    fighter->FootStep();
    EXPECT_EQ(fighter->audioSource->oneShotsPlaying(), 0);
    fighter->action = Actions::Run;
    fighter->FootStep();
    EXPECT_EQ(fighter->audioSource->oneShotsPlaying(), 1);
    AudioController::Instance()->isSoundOn = false;
    fighter->FootStep();
    EXPECT_EQ(fighter->audioSource->oneShotsPlaying(), 1);
}

TEST_F(FighterMovementTest, TheOwnFighterRunsWhileTheMovementStickIsHeldAndIdlesWithItsAgentOffWhenLetGo) {
    fighter->isMine = false;  // a copy driven from elsewhere
    *JoystickController::isPressingMovement = true;
    *JoystickController::joystickDirection_Movement = {0, 0, 10};
    Vector3 before = Position();
    Step(3);
    EXPECT_EQ(Position(), before);
    // The stick values stay as they were; only the ownership flag changes, so it alone decides
    // whether the fighter reads the stick.
    fighter->isMine = true;
    Step(3);
    EXPECT_GT(Position().z, before.z);
    EXPECT_EQ(fighter->action, Actions::Run);
    *JoystickController::isPressingMovement = false;
    Step();
    EXPECT_FALSE(fighter->navMeshAgent->enabled());
    EXPECT_EQ(fighter->action, Actions::Idle);
}

TEST_F(FighterMovementTest, TheOwnFighterAimsOnlyWithTheAttackStickPushedHalfwayAlongAnAxis) {
    struct Case {
        Vector3 stick;
        bool aims;
    };
    // The edge isn't symmetric: -0.5 aims but 0.5 doesn't, on either axis 0.51 or 0.6 does. The
    // stick {0.3, 0, -0.4} has length 0.5 yet doesn't aim, since each axis is judged by itself and
    // not the length.
    const Case cases[] = {
        {{0.6f, 0, 0}, true},  {{-0.5f, 0, 0}, true},     {{0, 0, 0.51f}, true}, {{0, 0, -0.5f}, true},
        {{0.5f, 0, 0}, false}, {{0.3f, 0, -0.4f}, false}, {{0, 0, 0}, false},
    };
    fighter->isMine = true;
    Quaternion aim = Quaternion::Euler({0, -45, 0});
    *JoystickController::targetRotation_Shoot = aim;
    *JoystickController::isPressingAttack = true;
    for (const Case& c : cases) {
        // Identity lies 45 degrees from the aim, so a turn left over from the case before can't
        // pass for a new one.
        fighter->transform()->set_rotation(Quaternion::identity());
        *JoystickController::joystickDirection_Shoot = c.stick;
        Step();
        EXPECT_EQ(fighter->isPressingAttack, c.aims) << c.stick.x << ", " << c.stick.z;
        EXPECT_EQ(Quaternion::Angle(fighter->transform()->rotation(), aim) < 1e-3f, c.aims);
    }
    *JoystickController::joystickDirection_Shoot = {1, 0, 0};
    *JoystickController::isPressingAttack = false;
    // The stick is fully pushed here, so it is the released flag that ends the aiming.
    Step();
    EXPECT_FALSE(fighter->isPressingAttack);
}

TEST_F(FighterMovementTest, AlertsAreTheAlertRootsChildrenByNameAndHidden) {
    engine::GameObject* root = world().CreateGameObject("Alert");
    for (const char* name : {"UsingMagnetAlert", "SlowMovementAlert", "LockedTargetByRocket"})
        world().CreateGameObject(name)->transform()->SetParent(root->transform());
    fighter->alertRoot = root;
    // Called by hand because the root is assigned only after the fighter has already run its first
    // frame.
    fighter->SetAllAlerts();
    ASSERT_EQ(fighter->alerts.size(), 3u);
    for (auto& [name, alert] : fighter->alerts) {
        EXPECT_EQ(alert->name(), name);
        EXPECT_FALSE(alert->activeSelf()) << name;
    }
}

}  // namespace
