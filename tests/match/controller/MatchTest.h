#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterTemplates.h"
#include "combat/weapons/GunController.h"
#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "match/controller/MapScenes.h"
#include "match/controller/MatchCalls.h"
#include "match/controller/MatchController.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/MatchScreenResources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"

namespace matchtest {

using Fighter = CharacterControllerInMatch;
using Status = MatchController::Status;
using Mode = MatchController::GameMode;

// A gun that fires nothing: the match tests hit fighters directly.
class QuietGun : public GunController {
    ENGINE_CLASS(QuietGun, GunController)
public:
    void CreatBullet(float, float) override {}
};

// What the match told the parts built apart from it, on one device.
struct Told {
    int readyAlerts = 0;
    int matchOverAlerts = 0;
    int bonusLaidOut = 0;
    int bonusShown = 0;
    std::vector<int> clockShown;
    struct Spawn {
        std::string itemID;
        engine::Vector3 at;
        double time;
    };
    std::vector<Spawn> spawns;
};

// One device's world made ready for a match: the map scenes with their match controller, the fighter and gun
// templates, the match and item tables, the own record and the hooks that note what the match tells.
inline void PrepareMatchWorld(engine::World& world, Told& told, const std::string& ownID) {
    engine::Resources& res = world.resources();
    MapScenes::Register(res, true);
    EXPECT_TRUE(FighterTemplates::Register(res));
    res.RegisterTemplate("Gun_01", [](engine::World& w) {
        engine::GameObject* gun = w.CreateGameObject("Gun_01");
        gun->AddComponent<QuietGun>();
        return gun;
    });
    auto gun = std::make_shared<GunDataController::GunData>();
    gun->ID = "Gun_01";
    gun->IsUnlocked = true;
    GunDataController::Instance()->listGunData = {gun};

    auto& table = MatchDataController::Instance()->baseData;
    table.MaxTime = 130;
    table.MaxPlayers = 10;
    table.InitAIAmount = {2, 5};
    table.AllowInitAIDruringMatch = true;
    table.ItemSpawnTime = {10, 20};
    table.EnergyRequire = 5;
    table.PlayerRespawnTime = 5;
    auto& items = ItemDataController::Instance()->baseData.listItem;
    items.clear();
    for (const char* id : {"Item_Health", "Item_Shield", "Item_Bomb"}) {
        auto row = std::make_shared<ItemDataController::ItemBaseData>();
        row->ID = id;
        items.push_back(row);
    }
    EnergyDataController::Instance()->dataOnServer.CurrentEnegies = 20;

    // The match rebuilds the player's in-match record from the profile and the stored records.
    backend::PlayerProfileModel profile;
    profile.playerId = ownID;
    profile.displayName = ownID;
    BackendManager::Instance()->playerProfile = profile;
    CharacterDataController::Instance()->dataOnServer.Level = 3;
    GunDataController::Instance()->dataOnServer.EquippedGunID = "Gun_01";
    CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID = "CharacterSkin_01";
    CharacterDataController::Instance()->SetData(true);

    // Every map scene gets its results screen as it loads.
    RegisterMatchScreenResources();
    world.sceneLoaded.Add([&world](const std::string&) {
        if (!world.FindObjectOfType<MatchOverDialog>(true)) world.Instantiate("MatchOverDialog");
    });

    MatchCalls& calls = MatchCalls::Get();
    calls.showReadyAlert = [&told](MatchCalls::Action onComplete) {
        ++told.readyAlerts;
        onComplete();
    };
    calls.showMatchOverAlert = [&told](MatchCalls::Action onComplete) {
        ++told.matchOverAlerts;
        onComplete();
    };
    calls.setBonusRewards = [&told] { ++told.bonusLaidOut; };
    calls.showBonusRewards = [&told] { ++told.bonusShown; };
    calls.setTimeRemaining = [&told](int seconds) { told.clockShown.push_back(seconds); };
    calls.spawnItem = [&told, &world](const std::string& itemID, engine::Vector3 at) {
        told.spawns.push_back({itemID, at, world.time().time});
    };
}

// The results screen of the map scene has been filled at the match over.
inline bool ResultsFilled(engine::World& world) {
    auto* results = world.FindObjectOfType<MatchOverDialog>(true);
    engine::GameObject* main =
        results ? Extension::GetChildByName(results->gameObject(), "Main", true) : nullptr;
    return main && main->activeSelf();
}

inline bool IsBot(const Fighter* f) {
    return f->gameObject()->GetComponent<CharacterAIController>() != nullptr;
}

inline std::vector<Fighter*> Bots(engine::World& world) {
    std::vector<Fighter*> out;
    for (Fighter* f : world.FindObjectsOfType<Fighter>())
        if (IsBot(f)) out.push_back(f);
    return out;
}

inline int QuestProgress(const std::string& id) {
    auto* entry = DailyQuestDataController::Instance()->GetDailyQuestDataOnServer(id);
    return entry ? entry->ProgressValue : 0;
}

inline int AchievementProgress(const std::string& id) {
    auto* entry = AchievementDataController::Instance()->GetAchievementItemDataOnServer(id);
    return entry ? entry->ProgressValue : 0;
}

// A hit of `damage` from the fighter with that id and team.
inline void Hit(Fighter* victim, const std::string& shooter, int team, float damage) {
    BulletDataController::BulletData hit;
    hit.PlayerShotID = shooter;
    hit.PlayerTeam = team;
    hit.Damage = damage;
    hit.Accuracy = 100;
    hit.RandomNumberForCritical = 50;
    hit.RandomNumberForDodge = 50;
    victim->gameObject()->SendMessage(BulletDataController::kHitMessage, hit);
}

}  // namespace matchtest
