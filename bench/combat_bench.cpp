// One frame of a map scene with 10 fighters walking and firing pooled bullets at each other: the bullets'
// physics steps, their contacts with fighters, walls and each other, their ticks and their returns to the
// pools. A stand-in brain turns each fighter and fires its mounted gun at the fastest rate of the sample
// guns.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/CombatTemplates.h"
#include "combat/weapons/BulletController.h"
#include "combat/weapons/GunController.h"
#include "match/controller/MatchController.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "progression/GunDataController.h"
#include "shell/startup/Framework.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int kFighters = 10;
constexpr float kFrame = 1.0f / 30;
// (110 - FireRate) / 100 s between shots: FireRate 90, the fastest of the sample guns.
constexpr float kShotInterval = 0.2f;
constexpr float kArena = 40;

// Walks about and fires its gun along its facing, turning a little each shot.
class Shooter : public engine::Component {
    ENGINE_CLASS(Shooter, engine::Component)

public:
    GunController* gun = nullptr;
    engine::Rigidbody* body = nullptr;
    Vector3 velocity;
    float untilShot = 0;
    float heading = 0;

protected:
    void FixedUpdate() override {
        Vector3 next = body->position() + velocity * world().time().deltaTime;
        if (std::fabs(next.x) > kArena / 2 - 2 || std::fabs(next.z) > kArena / 2 - 2) velocity = -velocity;
        body->MovePosition(next);
    }
    void Update() override {
        untilShot -= world().time().deltaTime;
        if (untilShot > 0) return;
        untilShot = kShotInterval;
        heading += 37;
        transform()->set_rotation(Quaternion::Euler({0, heading, 0}));
        gun->Shoot({}, 50, 50);
    }
};

struct Match {
    std::unique_ptr<engine::World> world;

    Match() {
        InstallFramework();
        world = std::make_unique<engine::World>(engine::WorldSettings{});
        engine::WorldScope scope(*world);
        CombatTemplates::Register(world->resources());
        *MatchController::status = MatchController::Status::Started;
        std::mt19937 rng(7);
        auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* wall = world->CreateGameObject("Wall");
            wall->set_tag("Environment");
            wall->transform()->set_position({uniform(-18, 18), 2, uniform(-18, 18)});
            wall->transform()->set_localScale({4, 4, 2});
            wall->AddComponent<engine::BoxCollider>();
        }
        auto gunRecord = std::make_shared<GunDataController::GunData>();
        gunRecord->ID = "Gun_01";
        gunRecord->Damage.Final = 30;
        gunRecord->FireRate.Final = 90;
        for (int i = 0; i < kFighters; ++i) {
            engine::GameObject* go = world->CreateGameObject("Fighter_" + std::to_string(i));
            go->set_tag("Player");
            go->transform()->set_position({uniform(-15, 15), 0, uniform(-15, 15)});
            go->AddComponent<engine::CapsuleCollider>();
            auto* fighter = go->AddComponent<CharacterControllerInMatch>();
            fighter->data = std::make_shared<CharacterControllerInMatch::CharacterDataInMatch>();
            fighter->data->ID = go->name();
            fighter->data->Team = i % 2 + 1;
            auto* shooter = go->AddComponent<Shooter>();
            shooter->body = go->AddComponent<engine::Rigidbody>();
            engine::GameObject* gunObject = world->Instantiate("Gun_01", go);
            shooter->gun = gunObject->GetComponent<GunController>();
            shooter->gun->Set(gunRecord, go);
            shooter->heading = uniform(0, 360);
            shooter->untilShot = uniform(0, kShotInterval);
            float angle = uniform(0, 6.2832f);
            shooter->velocity = Vector3{std::cos(angle), 0, std::sin(angle)} * 7;
        }
        for (int i = 0; i < 60; ++i) world->Step(kFrame);  // the pools in full use
    }
};

void FrameOfTenFightersFiring(benchmark::State& state) {
    static Match match;
    for (auto _ : state) match.world->Step(kFrame);
    engine::WorldScope scope(*match.world);
    int flying = 0;
    for (BulletController* b : match.world->FindObjectsOfType<BulletController>()) flying += b->isSet ? 1 : 0;
    state.counters["bullets in flight"] = flying;
}
BENCHMARK(FrameOfTenFightersFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
