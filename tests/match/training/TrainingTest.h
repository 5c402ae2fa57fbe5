/*
 * Sets up the training scene and a simulated player that can go through it step by step. The
 * constructor fills the resources and the shared data controllers, LoadTraining then loads the
 * scene and fetches its main objects, and PlayTo alternates Act with frame steps until a wanted
 * step stands. The data must be in place before the scene loads. The fetched pointers belong to
 * the loaded scene, so they count only until another scene takes its place.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInTraining.h"
#include "combat/fighter/FighterTemplates.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/ItemRows.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/SecondWeaponController.h"
#include "core/framework/Master.h"
#include "match/controller/MapScenes.h"
#include "match/screens/WeaponSelectionDialog.h"
#include "match/training/TrainingController.h"
#include "match/training/TrainingTargetController.h"
#include "match/training/UITrainingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/sticks/StickKit.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/GunDataController.h"
#include "progression/RewardDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "progression/TutorialController.h"
#include "progression/TutorialDataController.h"
#include "shell/menu/MenuScene.h"
#include "support/UiWorldTest.h"
#include "support/WeaponRecords.h"

namespace trainingtest {

using TrainingStep = TrainingController::Step;
using TutorialID = TutorialDataController::TutorialID;
using WeaponTypes = GameContrants::WeaponTypes;
using engine::GameObject;
using engine::Vector3;

using testsupport::CountingGun;
using testsupport::Gun;
using testsupport::Melee;

// The training scene as the game loads it, with the shipped layout (three locations, four attack targets),
// the player's guns "Gun_01" (first of the design table, equipped) and "Gun_02", a sword, the training
// rewards of 500 gold, and a "Menu" that is only a scene name.
class TrainingTest : public testsupport::UiWorldTest {
protected:
    // The checks here are EXPECTs because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    TrainingTest() {
        engine::Resources& res = world().resources();
        MapScenes::Register(res, true);
        EXPECT_TRUE(FighterTemplates::Register(res));
        EXPECT_EQ(CombatTemplates::Register(res), std::vector<std::string>{});
        MenuScene::Register(res);
        RegisterWeaponSelectionDialogResources(res);
        res.RegisterScene("Menu", [](engine::World& w) { w.CreateGameObject("MenuScreen"); });
        // The lambda copies the pointer, which stays good after the loop because it points to a
        // string literal.
        for (const char* id : {"Gun_01", "Gun_02"})
            res.RegisterTemplate(id, [id](engine::World& w) {
                GameObject* gun = w.CreateGameObject(id);
                // Built from the inside out: the inner call makes "BulletSpawns" under the gun,
                // and the outer one hangs "Spawn_0" below it.
                w.CreateGameObject("Spawn_0", w.CreateGameObject("BulletSpawns", gun));
                gun->AddComponent<CountingGun>();
                return gun;
            });
        res.RegisterTemplate("Sword_01", [](engine::World& w) {
            GameObject* sword = w.CreateGameObject("Sword_01");
            sword->AddComponent<SwordController>();
            return sword;
        });

        auto* guns = GunDataController::Instance();
        guns->listGunData = {Gun("Gun_01", 30, 60), Gun("Gun_02", 30, 60)};
        guns->baseData.listGun.clear();
        for (const char* id : {"Gun_01", "Gun_02"}) {
            auto row = std::make_shared<GunDataController::GunBaseData>();
            row->ID = id;
            guns->baseData.listGun.push_back(row);
        }
        guns->dataOnServer.EquippedGunID = "Gun_01";
        SecondWeaponDataController::Instance()->listSecondWeaponData = {Melee("Sword_01", 40)};
        RewardDataController::Instance()->baseData.trainingRewards = {{"Gold", 500}};

        // A reference to the shared in-match record, not a copy. The fighter's data is this same
        // object, so a weapon switch in the scene can be read through either.
        auto& me = *CharacterDataController::Instance()->currentCharacterDataInMatch;
        me.ID = "Player_01";
        me.Name = "Rookie";
        me.Team = 1;
        me.MaxHealth = me.CurrentHealth = 200;
        me.MoveSpeed = 50;
        me.EquippedGunID = "Gun_01";
        me.EquippedSecondWeaponID = "Sword_01";
        me.DefaultWeapon = WeaponTypes::Gun;
        me.CharacterSkinID = "CharacterSkin_01";
        itemrows::DesignItems({{"Item_Bomb", 150.0f}, {"Item_Energy", 10.0f}});
    }

    // The scene loads at the end of a frame and starts in the next.
    void LoadTraining() {
        *Master::currentGameMode = Master::GameMode::Classic;
        // The mode has just been set to Classic, so a Training mode seen after the load was set by
        // the scene.
        world().LoadScene("Map_Training");
        Step(2);
        training = TrainingController::Find();
        screen = UITrainingController::Find();
        // A failed ASSERT leaves only this function. Called from SetUp it also keeps the test body
        // from running; called from a test body it does not stop the caller.
        ASSERT_NE(training, nullptr);
        ASSERT_NE(screen, nullptr);
        fighter = training->characterController();
        ASSERT_NE(fighter, nullptr);
    }

    // The stick stays held after this returns, until Release. The defaults push it fully along the
    // vertical axis.
    void Press(sticks::Stick stick, float h = 0, float v = 1) {
        sticks::StickKit::Of(world()).Press(stick, h, v);
        Step();
    }
    void Release(sticks::Stick stick) {
        sticks::StickKit::Of(world()).Release(stick);
        Step();
    }
    // Takes two frames: the stick is down in the first and up again in the second.
    void Tap(sticks::Stick stick) {
        Press(stick);
        Release(stick);
    }

    // Puts the fighter there and lets the physics step see it.
    void WalkTo(Vector3 at) {
        fighter->transform()->set_position(at);
        Step(2);
    }

    // Sends the hit straight to the target, so no bullet has to fly and the weapon in hand does
    // not matter. Player and team are those the constructor gives the fighter.
    static void Hit(GameObject* target, float damage) {
        BulletDataController::BulletData hit;
        hit.PlayerShotID = "Player_01";
        hit.PlayerTeam = 1;
        hit.Damage = damage;
        target->SendMessage(BulletDataController::kHitMessage, hit);
    }

    // Goes by the active flag alone, so a felled target is still returned until the training hides
    // it. Null when none shows.
    GameObject* ShownAttackTarget() const {
        for (const auto& t : training->attackTargets)
            if (t && t->activeSelf()) return t.get();
        return nullptr;
    }
    int ShownLocations() const {
        int shown = 0;
        for (const auto& l : training->targetLocations) shown += l && l->activeSelf();
        return shown;
    }

    // The text alert as it stands: its text while it shows, "" while hidden.
    std::string Alert() const {
        // A missing alert, label or text component also gives "", the same answer as a hidden
        // alert.
        GameObject* alert = screen->assignObjects.textAlert.get();
        if (!alert || !alert->activeSelf()) return "";
        GameObject* label =
            alert->transform()->Find("Text") ? alert->transform()->Find("Text")->gameObject() : nullptr;
        auto* text = label ? label->GetComponent<ui::Text>() : nullptr;
        return text ? text->text() : "";
    }

    // What the player does in the step that stands, as the tests' player does it: once a step, but walking
    // and shooting go on until the step has what it needs.
    void Act() {
        const TrainingStep now = training->step();
        // In Attack, for example, the first call taps the stick and later calls return here until
        // the step changes. Locations and Targets pass each time, since they need several walks or
        // hits.
        if (now == lastActed_ && now != TrainingStep::Locations && now != TrainingStep::Targets) return;
        lastActed_ = now;
        switch (now) {
            case TrainingStep::Move:
                Tap(sticks::Stick::Movement);
                break;
            case TrainingStep::Locations: {
                // After the last location the index equals the size, 3 of 3, while the step may
                // still stand, so it is checked before use.
                const auto index = static_cast<size_t>(training->currentTargetLocation);
                if (index < training->targetLocations.size())
                    WalkTo(training->targetLocations[index]->transform()->position());
                break;
            }
            case TrainingStep::Attack:
                Tap(sticks::Stick::Shoot);
                break;
            case TrainingStep::Targets:
                if (GameObject* target = ShownAttackTarget()) Hit(target, 30);
                break;
            case TrainingStep::PickUp:
                WalkTo(training->itemShowPosition->transform()->position());
                break;
            case TrainingStep::UseItem:
                training->usingItemTarget->SendMessage("HitByBomb", engine::MessageArg(150.0f));
                break;
            case TrainingStep::ChangeWeapon:
                screen->ChangeDefaultWeaponButtonOnClick();
                break;
            case TrainingStep::SecondWeapon:
                Hit(training->secondWeaponTarget.get(), 40);
                break;
            case TrainingStep::OpenPicker:
                screen->GunSelectionButtonOnClick();
                break;
            case TrainingStep::Choose:
                Choose("Gun_02");
                // The step goes on only once the picker has closed, so choosing a cell is followed
                // by a close if the dialog is still there.
                if (WeaponSelectionDialog* picker = WeaponSelectionDialog::Find()) picker->Close();
                break;
            case TrainingStep::NewGun:
                Hit(training->changedGunTarget.get(), 30);
                break;
            // The remaining steps need nothing from the player; PlayTo just lets time pass.
            default:
                break;
        }
    }

    // Taps the picker's cell of that weapon.
    void Choose(const std::string& weaponID) {
        for (auto* cell : world().FindObjectsOfType<WeaponItemInWeaponSelection>())
            if (cell->weaponID == weaponID) {
                cell->EquipWeapon();
                return;
            }
        // Records a failure without ending the test, so the caller's next checks still run.
        ADD_FAILURE() << "no cell of " << weaponID << " in the picker";
    }

    // Plays until that step stands, acting in each step on the way (false when it never comes).
    bool PlayTo(TrainingStep step, int frameBudget = 6000) {
        // Returns before acting in the wanted step, so a test can do that step's action itself,
        // and a later PlayTo still acts in it. The budget counts rounds, not frames: a round with
        // a Tap takes three frames, two in the tap and one here. The wanted step must be the
        // present one or lie ahead.
        for (int frame = 0; frame < frameBudget; ++frame) {
            if (training->step() == step) return true;
            Act();
            Step();
        }
        return training->step() == step;
    }

    TrainingStep lastActed_ = TrainingStep::NotStarted;
    TrainingController* training = nullptr;
    UITrainingController* screen = nullptr;
    CharacterControllerInTraining* fighter = nullptr;
};

}  // namespace trainingtest
