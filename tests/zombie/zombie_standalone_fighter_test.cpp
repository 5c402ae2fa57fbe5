// The standalone zombie-match fighter, as only a test template carries it: its moves through the character
// controller and its differences from the match fighter.
#include "combat/input/JoystickController.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/CharacterControllerInZombieMatch1.h"
#include "zombie/ZombieKindsTest.h"

namespace zombietest {
namespace {

class StandaloneFighterTest : public ZombieKindsTest {
protected:
    // A template of the component with its character controller, head display and alerts.
    CharacterControllerInZombieMatch1* Make(bool withBrain) {
        engine::World::BuildScope scope(world());
        engine::GameObject* go = world().CreateGameObject("Standalone");
        go->set_tag("Player");
        go->AddComponent<engine::CharacterController>();
        engine::GameObject* info = world().CreateGameObject("PlayerInfo", go);
        world().CreateGameObject("UIAnchorRoot", info);
        engine::GameObject* alert = world().CreateGameObject("Alert", go);
        world().CreateGameObject("SlowMovementAlert", alert)->SetActive(false);
        world().CreateGameObject("LockedTarget", go);
        if (withBrain) go->AddComponent<CharacterAIControllerInZombieMatch>();
        auto* f = go->AddComponent<CharacterControllerInZombieMatch1>();
        return f;
    }
};

TEST_F(StandaloneFighterTest, WithTheBotBrainItIsBotDrivenAndItsBrainFindsNoMatchFighter) {
    CharacterControllerInZombieMatch1* f = nullptr;
    {
        engine::World::BuildScope scope(world());
        f = Make(true);
    }
    Step();
    EXPECT_TRUE(f->useAI);
    EXPECT_FALSE(f->isMine);
    *JoystickController::isPressingMovement = true;
    *JoystickController::joystickDirection_Movement = {1, 0, 0};
    const engine::Vector3 at = f->transform()->position();
    RunFor(0.5f);
    EXPECT_EQ(at, f->transform()->position()) << "no stick moves it";
    *JoystickController::isPressingMovement = false;
}

TEST_F(StandaloneFighterTest, ItMovesThroughItsCharacterControllerAndStopsAtAWall) {
    CharacterControllerInZombieMatch1* f = Make(false);
    ASSERT_TRUE(f->isMine);
    f->data->MoveSpeed = 60;
    f->transform()->set_position({0, 0.01f, 0});
    engine::GameObject* wall = world().CreateGameObject("Wall");
    wall->transform()->set_position({3, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->set_size({1, 4, 10});
    for (int i = 0; i < 60; ++i) {
        f->Move({1, 0, 0}, true);
        Step();
    }
    EXPECT_NEAR(2.5f - 0.5f, f->transform()->position().x, 0.05f) << "it stops touching the wall";
}

TEST_F(StandaloneFighterTest, DeadItStillTurnsItsRocketFiresNothingAndAShotFindsNoReceiver) {
    CharacterControllerInZombieMatch1* f = Make(false);
    f->data->CurrentHealth = 10;
    f->GetHit({5.0f, std::string("Zombie_01"), false});
    EXPECT_FLOAT_EQ(5, f->data->CurrentHealth);
    f->GetHit({std::string("not a number")});
    EXPECT_FLOAT_EQ(5, f->data->CurrentHealth) << "a packed list without its damage is ignored";
    f->GetHit({10.0f, std::string("Zombie_01"), true});
    Step();
    EXPECT_EQ(Fighter::Actions::Dead, f->action);
    EXPECT_FALSE(f->moveController->enabled()) << "the character controller goes with the collider";
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    f->Rotate(turn);
    EXPECT_LT(engine::Quaternion::Angle(turn, f->transform()->rotation()), 0.01f);
    EXPECT_FALSE(f->HasMethod("HitByPlayerBullet"));
    const size_t objects = world().FindObjectsOfType<engine::Transform>().size();
    f->FireRocket(me->data->ID);
    RunFor(2.5f);
    EXPECT_EQ(objects, world().FindObjectsOfType<engine::Transform>().size()) << "no rocket";
    f->Respawn({4, 0, 4});
    EXPECT_TRUE(f->moveController->enabled());
}

}  // namespace
}  // namespace zombietest
