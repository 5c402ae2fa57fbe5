#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterTemplates.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/SecondWeaponController.h"
#include "core/framework/Master.h"
#include "match/controller/MapScenes.h"
#include "match/controller/MatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "progression/GunDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "support/WeaponRecords.h"
#include "support/WorldTest.h"

namespace fightertest {

using Fighter = CharacterControllerInMatch;
using Actions = CharacterControllerInMatch::Actions;
using WeaponTypes = GameContrants::WeaponTypes;
using engine::Vector3;

using testsupport::CountingGun;
using testsupport::Gun;
using testsupport::Melee;

// The test's match: the match controller in the scene with the test's spawn points, its set-up road (spawn
// search, ready phase, own fighter, clock) kept off by starting it disabled, the match started in the PvP
// mode.
inline MatchController* StartTestMatch(engine::World& world, std::vector<Vector3> spawnPoints) {
    auto* match = world.CreateGameObject("MatchController")->AddComponent<MatchController>();
    match->set_enabled(false);
    match->listSpawnPoint = std::move(spawnPoints);
    *MatchController::status = MatchController::Status::Started;
    *Master::currentGameMode = Master::GameMode::Classic;
    return match;
}

// A battle, map-less unless asked: the fighter templates from the shipped data, weapon templates and records
// the player holds, a match with two spawn points, and the own fighter and bots made from their templates.
class FighterTest : public testsupport::WorldTest {
protected:
    // With a map, its scene is loaded first, as the match finds it.
    explicit FighterTest(const char* map = nullptr) {
        if (map) {
            MapScenes::Register(world().resources());
            world().LoadScene(map);
            Step();
        }
        EXPECT_TRUE(FighterTemplates::Register(world().resources()));
        // The match's creation rebuilds the player's records, so the test's come after it.
        match = StartTestMatch(world(), spawnPoints);
        auto& res = world().resources();
        res.RegisterTemplate("Gun_01", [](engine::World& w) { return GunTemplate(w, "Gun_01"); });
        res.RegisterTemplate("Gun_11", [](engine::World& w) { return GunTemplate(w, "Gun_11"); });
        res.RegisterTemplate("Sword_01",
                             [](engine::World& w) { return MeleeTemplate<SwordController>(w, "Sword_01"); });
        res.RegisterTemplate("sword_02",
                             [](engine::World& w) { return MeleeTemplate<SwordController>(w, "sword_02"); });
        res.RegisterTemplate("Axe_01",
                             [](engine::World& w) { return MeleeTemplate<AxeController>(w, "Axe_01"); });
        GunDataController::Instance()->listGunData = {Gun("Gun_01", 30, 60), Gun("Gun_11", 10, 60)};
        SecondWeaponDataController::Instance()->listSecondWeaponData = {
            Melee("Sword_01", 40), Melee("sword_02", 40), Melee("Axe_01", 50), Melee("Mace_01", 50)};

        auto& me = *CharacterDataController::Instance()->currentCharacterDataInMatch;
        me.ID = "Player_01";
        me.Name = "Me";
        me.Team = 1;
        me.Level = 3;
        me.MaxHealth = me.CurrentHealth = 200;
        me.Dodge = 0;
        me.EquippedGunID = "Gun_01";
        me.EquippedSecondWeaponID = "Sword_01";
        me.DefaultWeapon = WeaponTypes::Gun;
        me.CharacterSkinID = "CharacterSkin_01";
    }

    static engine::GameObject* GunTemplate(engine::World& w, const std::string& id) {
        engine::GameObject* root = w.CreateGameObject(id);
        w.CreateGameObject("Body", root);
        engine::GameObject* spawns = w.CreateGameObject("BulletSpawns", root);
        w.CreateGameObject("Spawn_0", spawns)->transform()->set_localPosition({0, 1, 1});
        root->AddComponent<CountingGun>();
        return root;
    }
    template <class Kind>
    static engine::GameObject* MeleeTemplate(engine::World& w, const std::string& id) {
        engine::GameObject* root = w.CreateGameObject(id);
        root->AddComponent<Kind>();
        return root;
    }

    Fighter* Own() {
        engine::GameObject* go = world().Instantiate("CharacterInMatchOffline");
        Fighter* f = go ? go->GetComponent<Fighter>() : nullptr;
        GiveHead(f);
        // The match keeps its own fighter as it enters.
        if (f) match->characterController = f;
        return f;
    }

    // A bot as the match makes one: its record first, then SetInfoByData.
    Fighter* Bot(const std::string& id, int team, int level = 5) {
        engine::GameObject* go = world().Instantiate("CharacterAIInMatchOffline");
        Fighter* f = go ? go->GetComponent<Fighter>() : nullptr;
        if (!f) return nullptr;
        auto record = std::make_shared<Fighter::CharacterDataInMatch>();
        record->ID = id;
        record->Name = id;
        record->Team = team;
        record->Level = level;
        record->MaxHealth = record->CurrentHealth = 100;
        record->Dodge = 0;
        record->EquippedGunID = "Gun_01";
        f->data = record;
        GiveHead(f);
        f->SetInfoByData();
        return f;
    }

    // The head element a battle screen would add.
    void GiveHead(Fighter* f) {
        if (!f) return;
        f->TakeHeadElement(world().Instantiate(Fighter::kHeadElement));
        f->SetAllEmojis();
        f->SetAllAlerts();
        f->SetHeadInfo();
        f->CheckHealth();
    }

    // A hit as a weapon of `shooter` on `team` sends it.
    static BulletDataController::BulletData Hit(const std::string& shooter, int team, float damage,
                                                bool reaction = false) {
        BulletDataController::BulletData hit;
        hit.PlayerShotID = shooter;
        hit.PlayerTeam = team;
        hit.Damage = damage;
        hit.Accuracy = 100;
        hit.Critical = 0;
        hit.RandomNumberForCritical = 50;
        hit.RandomNumberForDodge = 50;
        hit.PlayHitAnimationWhenHit = reaction;
        return hit;
    }

    static void Send(Fighter* f, BulletDataController::BulletData& hit) {
        f->gameObject()->SendMessage(BulletDataController::kHitMessage, hit);
    }

    bool AtASpawnPoint(Fighter* f) const {
        for (const Vector3& p : spawnPoints)
            if ((f->transform()->position() - p).magnitude() < 1e-3f) return true;
        return false;
    }

    std::vector<Vector3> spawnPoints{{10, 0, 10}, {-10, 0, -10}};
    MatchController* match = nullptr;
};

}  // namespace fightertest
