// The standalone zombie-match fighter, as only a test template carries it: its moves through the character
// controller, its weapons and items, its head display, its delayed actions on real time, and its differences
// from the match fighter.
#include "combat/fighter/FighterParts.h"
#include "combat/input/CameraPlayerController.h"
#include "combat/input/JoystickController.h"
#include "combat/items/ItemInMatchController.h"
#include "combat/weapons/Gun_11.h"
#include "combat/weapons/SecondWeaponController.h"
#include "match/controller/MatchController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/WeaponRecords.h"
#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/CharacterControllerInZombieMatch1.h"
#include "zombie/ZombieKindsTest.h"

namespace zombietest {
namespace {

using WeaponTypes = GameContrants::WeaponTypes;

// Gives the standalone fighter weapons, an item and a camera to work with, and builds it by hand
// in Make. The inherited fighter me supplies the player's record and serves as a target.
class StandaloneFighterTest : public ZombieKindsTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ZombieKindsTest::SetUp());
        auto& res = world().resources();
        // The template carries the same name as the weapon's ID, which is how the fighter comes by
        // it. CountingGun records shots and ends, so the tests can read how often the fighter
        // fired.
        res.RegisterTemplate("Gun_01", [](engine::World& w) {
            engine::GameObject* gun = w.CreateGameObject("Gun_01");
            gun->AddComponent<testsupport::CountingGun>();
            return gun;
        });
        res.RegisterTemplate("Sword_01", [](engine::World& w) {
            engine::GameObject* sword = w.CreateGameObject("Sword_01");
            sword->AddComponent<SwordController>();
            return sword;
        });
        res.RegisterTemplate("Item_Held", [](engine::World& w) {
            engine::GameObject* item = w.CreateGameObject("Item_Held");
            item->AddComponent<ItemInMatchController>();
            return item;
        });
        GunDataController::Instance()->listGunData = {testsupport::Gun("Gun_01", 30, 60)};
        SecondWeaponDataController::Instance()->listSecondWeaponData = {testsupport::Melee("Sword_01", 40)};
        // A fighter made without the bot brain runs on this same record, so equipping me equips it
        // as well.
        me->data->EquippedSecondWeaponID = "Sword_01";
        // The level's "UICamera" gets its camera.
        engine::GameObject* ui = world().Find("UICamera");
        // The level may already bring this object, and a second one of the same name would make
        // the lookup by name ambiguous.
        if (!ui) ui = world().CreateGameObject("UICamera");
        uiCamera = ui->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        *JoystickController::isPressingMovement = false;
        *JoystickController::isPressingAttack = false;
        // The stick flags reset above are static and outlive the world. Left pressed, they would
        // make the next test's fighter walk or fire.
        ZombieKindsTest::TearDown();
    }

    engine::GameObject* UI(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = world().CreateGameObject(name, parent);
        go->AddComponent<ui::RectTransform>();
        return go;
    }

    // The component's template: its character controller, its head display canvas with the alerts and the
    // emoji, the model's mounts and the hidden parts. Without the bot brain it is the local player's, on the
    // player's in-match record.
    CharacterControllerInZombieMatch1* Make(bool withBrain) {
        // The scope lives until Make returns, so it spans the whole build, including the fighter
        // component added at the very end.
        engine::World::BuildScope scope(world());
        engine::GameObject* go = world().CreateGameObject("Standalone");
        go->set_tag("Player");
        go->AddComponent<engine::CharacterController>();
        engine::GameObject* canvas = UI("UIRoot", go);
        canvas->AddComponent<ui::Canvas>();
        engine::GameObject* anchor = UI("UIAnchorRoot", canvas);
        engine::GameObject* info = UI("PlayerInfo", anchor);
        UI("HealthBarForceground", info)->AddComponent<ui::Image>();
        UI("Emoji", anchor)->AddComponent<ui::Image>();
        engine::GameObject* alert = UI("Alert", anchor);
        for (const char* name : {"SlowMovementAlert", "UsingMagnetAlert"}) UI(name, alert)->SetActive(false);
        engine::GameObject* model = world().CreateGameObject("Model", go);
        engine::GameObject* mounts = world().CreateGameObject("WeaponRoot", model);
        // The names matter: the fighter finds its mounts, alerts and other parts by them, so
        // renaming one here leaves that part unset.
        for (const char* name : {"GunRoot", "SwordRoot", "AxeRoot"}) world().CreateGameObject(name, mounts);
        world().CreateGameObject("ItemRoot", model);
        world().CreateGameObject("LockedTarget", go);
        world().CreateGameObject("SecondWeaponCollider", go);
        // The presence of this component is what turns the fighter into a bot, so it goes on
        // before the controller that looks for it.
        if (withBrain) go->AddComponent<CharacterAIControllerInZombieMatch>();
        return go->AddComponent<CharacterControllerInZombieMatch1>();
    }

    engine::Camera* uiCamera = nullptr;
};

TEST_F(StandaloneFighterTest, WithTheBotBrainItIsBotDrivenAndItsBrainFindsNoMatchFighter) {
    CharacterControllerInZombieMatch1* f = Make(true);
    Step();
    EXPECT_TRUE(f->useAI);
    EXPECT_FALSE(f->isMine);
    *JoystickController::isPressingMovement = true;
    *JoystickController::joystickDirection_Movement = {1, 0, 0};
    *JoystickController::targetRotation_Movement = engine::Quaternion::Euler(0, 90, 0);
    const engine::Vector3 at = f->transform()->position();
    RunFor(0.5f);
    EXPECT_EQ(at, f->transform()->position()) << "no stick moves it";
    // The call goes straight to Move, past the stick handling. The stored stick rotation of 90
    // degrees must not reach a bot even then.
    f->Move({0, 0, 0}, true);
    EXPECT_LT(engine::Quaternion::Angle(engine::Quaternion::identity(), f->transform()->rotation()), 0.01f)
        << "nor turns it";
}

TEST_F(StandaloneFighterTest, ItMovesThroughItsCharacterControllerAndStopsAtAWall) {
    CharacterControllerInZombieMatch1* f = Make(false);
    ASSERT_TRUE(f->isMine);
    f->data->MoveSpeed = 60;
    f->transform()->set_position({0, 0.01f, 0});
    engine::GameObject* wall = world().CreateGameObject("Wall");
    wall->transform()->set_position({3, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->set_size({1, 4, 10});
    // One call moves the fighter for one frame, so each is followed by a step. The loop goes on
    // after the wall is reached, to show that pushing does not carry it through.
    for (int i = 0; i < 60; ++i) {
        f->Move({1, 0, 0}, true);
        Step();
    }
    // The wall is centred at x = 3 and 1 wide, so its near face is at 2.5. The character's radius
    // of 0.5 leaves its centre at 2.0.
    EXPECT_NEAR(2.5f - 0.5f, f->transform()->position().x, 0.05f) << "it stops touching the wall";
}

TEST_F(StandaloneFighterTest, DeadItStillTurnsItsRocketFiresNothingAndAShotFindsNoReceiver) {
    CharacterControllerInZombieMatch1* f = Make(false);
    f->data->CurrentHealth = 10;
    // The hit comes as one packed list: damage, the attacker's ID and a flag. The whole 5 goes
    // through, 10 - 5 = 5.
    f->GetHit({5.0f, std::string("Zombie_01"), false});
    EXPECT_FLOAT_EQ(5, f->data->CurrentHealth);
    f->GetHit({std::string("not a number")});
    EXPECT_FLOAT_EQ(5, f->data->CurrentHealth) << "a packed list without its damage is ignored";
    // Ten damage against the 5 health left kills it. The death is counted once in its stats, and
    // its character controller is switched off.
    f->GetHit({10.0f, std::string("Zombie_01"), true});
    Step();
    EXPECT_EQ(Fighter::Actions::Dead, f->action);
    EXPECT_FALSE(f->moveController->enabled()) << "the character controller goes with the collider";
    EXPECT_EQ(1, f->data->Stats->Dead);
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    // Rotate has no check for death, unlike the rocket below, which a dead fighter must not
    // launch.
    f->Rotate(turn);
    EXPECT_LT(engine::Quaternion::Angle(turn, f->transform()->rotation()), 0.01f);
    // Shots arrive as a message by method name. With no method of this name, a bullet that meets
    // this fighter has nothing to call on it.
    EXPECT_FALSE(f->HasMethod("HitByPlayerBullet"));
    // Every object has a transform, so this counts all objects in the world. Anything the rocket
    // call created, at once or within the 2.5 s, would change the number.
    const size_t objects = world().FindObjectsOfType<engine::Transform>().size();
    f->FireRocket(me->data->ID);
    RunFor(2.5f);
    EXPECT_EQ(objects, world().FindObjectsOfType<engine::Transform>().size()) << "no rocket";
    // Respawning has to undo what death switched off, or the fighter could no longer move or show
    // its weapons.
    f->Respawn({4, 0, 4});
    EXPECT_TRUE(f->moveController->enabled());
    EXPECT_TRUE(f->weaponRoot.Root->activeSelf());
}

TEST_F(StandaloneFighterTest, ItsRocketMarksTheFighterOfThatIdInThePvPMatch) {
    CharacterControllerInZombieMatch1* f = Make(false);
    auto* pvp = world().CreateGameObject("MatchController")->AddComponent<MatchController>();
    // The PvP controller is there for its ListPlayer alone. Disabled, it does not run a match of
    // its own beside the test.
    pvp->set_enabled(false);
    pvp->ListPlayer = {me};
    ASSERT_TRUE(me->lockedTarget);
    // Hidden first, so that a mark seen later can come from FireRocket alone.
    me->lockedTarget->SetActive(false);
    // An ID that no listed fighter has is ignored and marks nobody.
    f->FireRocket("nobody");
    EXPECT_FALSE(me->lockedTarget->activeSelf());
    f->FireRocket(me->data->ID);
    EXPECT_TRUE(me->lockedTarget->activeSelf()) << "the target is marked";
}

TEST_F(StandaloneFighterTest, ItsWeaponsServeItAndItsAttacksRepeatOnRealTimeButAStrikeEndsOnGameTime) {
    CharacterControllerInZombieMatch1* f = Make(false);
    f->SetWeapon(WeaponTypes::Gun);
    auto* gun = dynamic_cast<testsupport::CountingGun*>(f->weapon.Gun.get());
    ASSERT_TRUE(gun);
    // The gun hangs under the gun mount, so hiding that mount hides the gun when the weapon is
    // changed.
    EXPECT_EQ(f->weaponRoot.Gun.get(), gun->transform()->parent()->gameObject());
    EXPECT_EQ(static_cast<WeaponHolder*>(f), gun->Holder());
    EXPECT_EQ(f->data->ID, gun->MakeShot(1, 2).PlayerShotID) << "its shots are its own";

    // The game paused: the stick held keeps firing, one shot per interval of real time.
    world().time().timeScale = 0;
    *JoystickController::isPressingAttack = true;
    f->StartAttack();
    EXPECT_EQ(1, gun->shots);
    EXPECT_TRUE(f->status.GunShooting);
    // The first shot falls in StartAttack itself and two more after one and two intervals: 1 + 2 =
    // 3. With the time scale at 0, a repeat on game time would have stayed at 1.
    RunFor(f->attackSpeedTime * 2 + kSlack);
    EXPECT_EQ(3, gun->shots);
    *JoystickController::isPressingAttack = false;
    f->EndAttack();
    EXPECT_FALSE(f->status.GunShooting);
    EXPECT_EQ(1, gun->ends);

    world().time().timeScale = 1;
    RunFor(1);
    f->SetWeapon(WeaponTypes::SecondWeapon);
    ASSERT_TRUE(f->weapon.SecondWeapon);
    EXPECT_FALSE(f->weaponRoot.Gun->activeSelf());
    // The weapon asks its holder for the strike collider through the interface, and must get this
    // fighter's own.
    EXPECT_EQ(f->secondWeaponCollider.get(), f->HolderSecondWeaponCollider().get());
    world().time().timeScale = 0;
    f->StartAttack();
    EXPECT_TRUE(f->status.SecondWeaponAttacking);
    // A full second passes in real time while game time stands still, so the strike has to stay
    // open.
    RunFor(1);
    EXPECT_TRUE(f->status.SecondWeaponAttacking) << "the strike's end waits for game time";
    world().time().timeScale = 1;
    // Game time runs again from here, so the strike needs its full kSwingSeconds from this point
    // and gets no credit for the pause.
    RunFor(FighterParts::kSwingSeconds + kSlack);
    EXPECT_FALSE(f->status.SecondWeaponAttacking);
}

// The beam gun reaches its holder through the weapon interface: its ticks carry the standalone's id and
// team, and the local player's released stick ends the beam.
TEST_F(StandaloneFighterTest, TheBeamGunFiresForItAndStopsWithItsStick) {
    auto beamRecord = testsupport::Gun("Gun_11", 10, 60);
    // The first extra parameter is the time between two ticks of the beam, 0.2 s here.
    beamRecord->OtherParameters = std::make_shared<std::vector<float>>(std::vector<float>{0.2f});
    GunDataController::Instance()->listGunData = {beamRecord};
    CharacterControllerInZombieMatch1* f = Make(false);
    ASSERT_TRUE(f->isMine);
    f->data->Team = 1;
    // The weapon is created from the equipped ID, so the ID must be set before SetWeapon. The list
    // above holds no other gun.
    f->data->EquippedGunID = "Gun_11";
    f->SetWeapon(WeaponTypes::Gun);
    auto* beam = dynamic_cast<Gun_11*>(f->weapon.Gun.get());
    ASSERT_TRUE(beam);
    EXPECT_EQ(static_cast<WeaponHolder*>(f), beam->Holder());

    // Far from the match's fighters, so that it stays where it rose while the beam is on it.
    f->transform()->set_position({40, 0, 40});
    // The fighter at z = 40 keeps its default rotation and faces along z, so a zombie at the same
    // x and 6 further on stands right in the beam.
    ZombieController* z = Raise("Zombie_01", {40, 0, 46});
    ASSERT_TRUE(z);
    // The repeated movement call is cancelled, or the zombie could walk out of the beam or up to
    // the fighter.
    z->CancelInvoke("MoveController");
    const float health = z->data->CurrentHealth;
    Step();
    EXPECT_EQ(f->data->ID, beam->bulletData.PlayerShotID);
    EXPECT_EQ(1, beam->bulletData.PlayerTeam);

    *JoystickController::isPressingAttack = true;
    // The stick is set as held before this call, because a local player's beam lasts just as long
    // as the stick is pressed.
    beam->Shoot({}, 50, 50);
    RunFor(0.5f);  // ticks at 0, 0.2 and 0.4 s
    EXPECT_EQ(z->gameObject(), beam->target.get());
    EXPECT_LT(z->data->CurrentHealth, health) << "the beam hurts the zombie under it";
    EXPECT_TRUE(beam->bullet->activeSelf());

    *JoystickController::isPressingAttack = false;
    // One frame is enough for the beam to notice the released stick, without any call to end the
    // attack.
    Step();
    EXPECT_FALSE(beam->isShooting) << "the player's released stick ends the beam";
    EXPECT_FALSE(beam->bullet->activeSelf());
    const float after = z->data->CurrentHealth;
    // Two or more ticks would fit into this half second, so unchanged health shows that the ticks
    // stopped along with the picture.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(after, z->data->CurrentHealth);
}

TEST_F(StandaloneFighterTest, ItHoldsAnItemUntoldAndThrowsItWhileTheGameIsPaused) {
    CharacterControllerInZombieMatch1* f = Make(false);
    f->HoldItem("Item_Held");
    ASSERT_TRUE(f->holdingItemGO);
    auto* item = f->holdingItemGO->GetComponent<ItemInMatchController>();
    EXPECT_FALSE(item->player) << "the held item is not told who holds it";
    EXPECT_TRUE(f->status.HoldingItem);
    EXPECT_FALSE(f->weaponRoot.Root->activeSelf());
    world().time().timeScale = 0;
    f->ThrowItem({5, 0, 5});
    // The throw runs in two delays, both counted in real time and so not held up by the pause:
    // first the item leaves the hand, later the fighter is free again.
    RunFor(FighterParts::kItemOutHandSeconds + kSlack);
    EXPECT_EQ(nullptr, item->transform()->parent()) << "out of the hand";
    EXPECT_TRUE(item->forThrowableItem.isThrow);
    // Both delays count from the throw, so just the difference is still to run. The kSlack from
    // the run above carries it past the end, when the weapons come back.
    RunFor(FighterParts::kFinishThrowSeconds - FighterParts::kItemOutHandSeconds);
    EXPECT_FALSE(f->status.ThrowingItem);
    EXPECT_TRUE(f->weaponRoot.Root->activeSelf());
}

TEST_F(StandaloneFighterTest, ItsHeadDisplayFollowsItOnTheCanvasAlsoAfterTheMatch) {
    CharacterControllerInZombieMatch1* f = Make(false);
    auto* canvas = f->gameObject()->GetComponentInChildren<ui::Canvas>(true);
    canvas->gameObject()->GetComponent<ui::RectTransform>()->set_sizeDelta({800, 600});
    // Without the player camera rig's camera it converts through the canvas's.
    if (auto* rig = CameraPlayerController::Find()) rig->camera = nullptr;
    uiCamera->transform()->set_position({0, 30, 0});
    // Seen from above with this rotation, world x runs to the right on the screen and world z runs
    // up, which the checks below rely on.
    uiCamera->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));  // looking down
    // The display is placed once a frame, so a step must follow the move before the anchor is
    // read.
    auto anchorAt = [&](engine::Vector3 p) {
        f->transform()->set_position(p);
        Step();
        return f->uiAnchorRoot->anchoredPosition();
    };
    // The origin lies straight under the camera, so it has to land in the middle of the canvas, at
    // (0, 0).
    const engine::Vector2 centre = anchorAt({0, 0, 0});
    EXPECT_NEAR(0, centre.x, 1);
    EXPECT_NEAR(0, centre.y, 1);
    EXPECT_GT(anchorAt({5, 0, 0}).x, 10) << "to the right on the screen";
    *Battle::status = Battle::Status::Over;
    EXPECT_GT(anchorAt({0, 0, 5}).y, 10) << "up the screen, after the match too";
    EXPECT_TRUE(f->uiAnchorRoot->gameObject()->activeInHierarchy());
}

TEST_F(StandaloneFighterTest, ItsHeadDisplayRendersWithTheUICameraAndItsEmojiHidesAfterItsTime) {
    CharacterControllerInZombieMatch1* f = Make(false);
    auto* canvas = f->gameObject()->GetComponentInChildren<ui::Canvas>(true);
    EXPECT_EQ(ui::RenderMode::ScreenSpaceCamera, canvas->renderMode());
    EXPECT_EQ(uiCamera, canvas->worldCamera.get());
    struct Case {
        float seconds;
        float after;
        bool shown;
    };
    // 0 stands for the default of 3 s, bracketed by 2.9 and 3.1. A positive value is taken as it
    // is, and a negative one keeps the emoji on with no end.
    for (const Case c :
         {Case{0, 2.9f, true}, Case{0, 3.1f, false}, Case{1, 1.1f, false}, Case{-1, 10, true}}) {
        f->emoji->SetActive(false);
        f->RPC_AddEmoji("Emoji_Cool", c.seconds);
        // The sprite's name is the emoji's ID in lower case.
        EXPECT_EQ("emoji_cool", f->emoji->GetComponent<ui::Image>()->sprite().name());
        RunFor(c.after);
        EXPECT_EQ(c.shown, f->emoji->activeSelf()) << c.seconds << " after " << c.after;
        // Lets a hide that is still pending run out before the next case. After the first one it
        // is due 0.1 s later and would otherwise fall into the second.
        RunFor(3.5f);
    }
}

}  // namespace
}  // namespace zombietest
