#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "combat/items/CombatTemplates.h"
#include "zombie/ZombieKinds.h"
#include "zombie/ZombieTest.h"
#include "zombie/ZombieUITemplates.h"

namespace zombietest {

// A started solo match on the City level with the shipped zombie templates (kinds, clips, projectiles)
// registered as templates, and design records of the kinds at hand.
class ZombieKindsTest : public ZombieMatchTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ZombieMatchTest::SetUp());
        ZombieKinds::Register();
        EXPECT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        EXPECT_EQ(ZombieUITemplates::Register(world().resources()), std::vector<std::string>{});
        std::ifstream in(std::string(ARENA_SOURCE_DATA_DIR) + "/bundles/zombie.bundle");
        std::stringstream text;
        text << in.rdbuf();
        const auto bundle = nlohmann::ordered_json::parse(text.str());
        for (const auto& [name, asset] : bundle["assets"].items()) {
            const auto params = asset["params"];
            const bool projectile = asset["template"] == ZombieKinds::kProjectileBuilder;
            world().resources().RegisterTemplate(name, [params, projectile](engine::World& w) {
                return projectile ? ZombieKinds::BuildProjectile(w, params)
                                  : ZombieTemplates::Build(w, params);
            });
        }
        SetWaves({MakeWave({MakeBatch("Zombie_01", 1, 1000)})});
        ZombieMatchController::maxPlayer = Fighters();
        match = StartMatch();
        ASSERT_TRUE(match && match->characterController);
        me = match->characterController.get();
        me->transform()->set_position({0, 0, 0});
    }

    // The fighters of the match: the player and the bots.
    virtual int Fighters() const { return 1; }

    // The design record of a kind (the shared defaults unless changed by the test).
    ZombieDataController::ZombieData& Record(const std::string& id) {
        auto& list = ZombieDataController::Instance()->baseData.ListZombieData;
        for (auto& r : list)
            if (r->ID == id) return *r;
        auto r = std::make_shared<ZombieDataController::ZombieData>();
        r->ID = id;
        r->GoldDrop = {2};
        list.push_back(r);
        return *r;
    }

    // A zombie of that template at a point, risen out of the ground.
    template <class Kind = ZombieController>
    Kind* Raise(const std::string& id, engine::Vector3 at) {
        Record(id);
        match->listZombieTemplate[id] = world().LoadTemplate(id);
        ZombieController* z = match->InitZombie(id, 1, at);
        EXPECT_TRUE(z) << id;
        if (!z) return nullptr;
        EXPECT_TRUE(RunUntil([z] { return !z->status.isSpawning; }, 90)) << id;
        return dynamic_cast<Kind*>(z);
    }

    // The attack state a kind picks with its target that far away along x.
    std::string AttackAt(ZombieController* z, float distance) {
        z->transform()->set_position({0, 0, 0});
        me->transform()->set_position({distance, 0, 0});
        z->currentTarget = me->gameObject();
        return z->Attack();
    }

    // The game times at which the zombie starts its next `count` attacks, within `seconds`.
    std::vector<float> AttackStarts(ZombieController* z, int count, float seconds) {
        std::vector<float> starts;
        bool was = z->status.isAttacking;
        for (float t = 0; t < seconds && static_cast<int>(starts.size()) < count;
             t += testsupport::kFrameTime) {
            Step();
            if (z->status.isAttacking && !was) starts.push_back(world().time().time);
            was = z->status.isAttacking;
        }
        return starts;
    }

    ZombieMatchController* match = nullptr;
    Fighter* me = nullptr;
};

}  // namespace zombietest
