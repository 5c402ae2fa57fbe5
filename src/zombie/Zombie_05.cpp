/*
 * Picks an attack by distance and by the previous attack, and runs the rocks from creation to
 * landing. Attack only starts an animation; the smash, the held rock, the throw and the rain are
 * separate methods callable by name. Thrown and falling rocks both end in Landed. The rain's
 * positions and index are shared by CreateFallingRock, which adds positions, and
 * doCreateFallingRock, which uses them up one per call.
 */
#include "zombie/Zombie_05.h"

#include "core/framework/DebugLog.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "match/controller/MatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/Zombie_05_Rock.h"

void Zombie_05::OnAwake() {
    rockPosition = SettingChild("rockPosition");
    attack1Position = SettingChild("attack1Position");
    pfRock = SettingTemplate("pfRock");
}

void Zombie_05::OnStart() {
    if (ZombieMatchController* match = ZombieMatchController::Find())
        rockFallFirstPos = match->overHeadPosition;
    // In Classic mode this position replaces one taken from a zombie match.
    if (*Master::currentGameMode == Master::GameMode::Classic)
        if (MatchController* pvp = MatchController::Instance()) rockFallFirstPos = pvp->overHeadPosition;
}

std::string Zombie_05::Attack() {
    const std::string ranged = lastAttack == "Attack2" ? "Attack3" : "Attack2";
    const std::string name = DistanceToTarget() <= kSmashDistance ? "Attack1" : ranged;
    // The smash is remembered too, so it resets the alternation: far, near, far gives Attack2,
    // Attack1, Attack2.
    lastAttack = name;
    DebugLog::Log("Attack - " + name);
    return PlayAttack(name);
}

void Zombie_05::Attack1() {
    engine::Vector3 at = attack1Position ? attack1Position->transform()->position() : transform()->position();
    CreateEffect("Eff_SmashGroundExplosion", at, 1, kSmashEffectSeconds);
    ShakePlayerCamera();
    ShowFor(assignObjects.meleeAttackCollider.get(), kSmashWindow);
}

void Zombie_05::CreateRock() {
    if (!pfRock) return;
    engine::GameObject* go = world().Instantiate(pfRock, rockPosition.get());
    rock = go ? go->GetComponent<Zombie_05_Rock>() : nullptr;
    // The rock must not hit anything while it is held; Landed turns the collider on.
    if (rock) rock->SetColliderOn(false);
}

void Zombie_05::ThrowRock() {
    if (!rock) return;
    if (!currentTarget) {
        world().Destroy(rock->gameObject(), kRockLandedSeconds);
        return;
    }
    // The callback keeps its own handle, because the member may point to a newer rock by the time
    // this one lands.
    engine::Ref<Zombie_05_Rock> thrown = rock.get();
    rock->Throw(currentTarget->transform()->position(), this, [this, thrown] {
        if (thrown) Landed(thrown.get(), false);
    });
}

void Zombie_05::Landed(Zombie_05_Rock* landed, bool falling) {
    landed->SetColliderOn(true);
    if (engine::GameObject* main = Extension::GetChildByName(landed->gameObject(), "Main", true))
        main->SetActive(false);
    CreateEffect("Eff_RockExplosion", landed->transform()->position(), 1, kRockEffectSeconds);
    if (falling)
        ShakeCameraParent();
    else
        ShakePlayerCamera();
    // The delay leaves the collider on for 0.4 seconds, which is the time the rock can hurt.
    world().Destroy(landed->gameObject(), kRockLandedSeconds);
}

void Zombie_05::CreateFallingRock() {
    CreateEffect("Eff_SmashGroundExplosion", transform()->position(), 1, kRainEffectSeconds);
    ShakePlayerCamera();
    if (!currentTarget) return;
    const engine::Vector3 p = currentTarget->transform()->position();
    // Positions are appended and the index moves on, so the first rain uses entries 0 to 3 and the
    // second starts at 4.
    listFallingRockPos.push_back(p);
    for (int i = 0; i < kRainExtraRocks; ++i) {
        // The + 1 includes the last offset: a target at x = 10 gets rocks from x = 1 to 18.
        const int dx = Draws().Range(kRainOffsetMin, kRainOffsetMax + 1);
        const int dz = Draws().Range(kRainOffsetMin, kRainOffsetMax + 1);
        listFallingRockPos.push_back({p.x + static_cast<float>(dx), p.y, p.z + static_cast<float>(dz)});
    }
    // The first rock falls at once, in this call.
    doCreateFallingRock();
    if (currentFallingRockIndex < static_cast<int>(listFallingRockPos.size()))
        InvokeRepeating("doCreateFallingRock", kRainPeriod, kRainPeriod);
}

void Zombie_05::doCreateFallingRock() {
    if (currentFallingRockIndex >= static_cast<int>(listFallingRockPos.size())) {
        CancelInvoke("doCreateFallingRock");
        return;
    }
    const engine::Vector3 p = listFallingRockPos[static_cast<size_t>(currentFallingRockIndex)];
    if (pfRock) {
        if (engine::GameObject* go = world().Instantiate(pfRock)) {
            // Only the height comes from the overhead position; x and z are those of the landing
            // point, so the rock starts straight above it.
            go->transform()->set_position({p.x, rockFallFirstPos.y, p.z});
            if (auto* falling = go->GetComponent<Zombie_05_Rock>()) {
                engine::Ref<Zombie_05_Rock> ref = falling;
                falling->FallingToPosition(p, this, [this, ref] {
                    if (ref) Landed(ref.get(), true);
                });
            }
        }
    }
    // The index advances even if no rock could be made, so the rain still comes to its end.
    currentFallingRockIndex += 1;
    if (currentFallingRockIndex == static_cast<int>(listFallingRockPos.size()))
        CancelInvoke("doCreateFallingRock");
}
