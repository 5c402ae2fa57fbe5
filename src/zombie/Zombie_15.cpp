/*
 * Summons minions when its timer allows, and otherwise strikes or casts a tornado.
 * AttackController picks the clip and, for a summoning, stores the target's position, which
 * RaiseMinions later uses to ask for free points. The two flags are reset by timers.
 */
#include "zombie/Zombie_15.h"

#include "core/framework/PathfindingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "zombie/ZombieMatchController.h"

void Zombie_15::OnAwake() {
    pfTornado = SettingTemplate("pfTornado");
    tornadoPosition = SettingChild("tornadoPosition");
}

std::string Zombie_15::Attack() {
    return PlayAttack(DistanceToTarget() <= kAttackDistance ? "Attack1" : "Attack2");
}

void Zombie_15::AttackController() {
    if (!BeginAttack()) return;
    std::string name;
    if (isCanRaiseMinion) {
        // Stored as the clip starts, so the minions rise where the target stood then, even if it
        // has moved on since.
        startPositionToRaiseMinion = currentTarget->transform()->position();
        name = "RaiseMinion";
        isCanRaiseMinion = false;
        isRaisingMinion = true;
        // A timer left from before could otherwise allow the next summoning too soon.
        CancelInvoke("EnableCanRaiseMinion");
        Invoke("EnableCanRaiseMinion",
               static_cast<float>(Draws().Range(timeToRaiseMinion[0], timeToRaiseMinion[1])));
        CancelInvoke("DisableIsRaising");
        Invoke("DisableIsRaising", ClipLength(name));
    } else {
        name = DistanceToTarget() <= kStrikeDistance ? "Attack1" : "Attack2";
    }
    PlayAttack(name);
    PlanAttackEnd(name);
    PlanAttackCooldown();
}

void Zombie_15::RaiseMinions() {
    if (!currentTarget) return;
    // Range leaves out its upper end, hence the + 1: Range(5, 9) gives 5 to 8.
    const int amount =
        Draws().Range(minionAmountCanBeRaiseEachTime[0], minionAmountCanBeRaiseEachTime[1] + 1);
    // The points arrive through a callback, by which time the summoner may be gone; the Ref lets
    // the callback test for that.
    engine::Ref<Zombie_15> self = this;
    PathfindingController::Instance()->GetPointsAtPosition(
        startPositionToRaiseMinion, kRaiseRadius, kRaiseRate,
        [self, amount](std::vector<engine::Vector3> points) {
            ZombieMatchController* match = ZombieMatchController::Find();
            if (!self || !match || self->listMinionIDCanRaise.empty()) return;
            const int ids = static_cast<int>(self->listMinionIDCanRaise.size());
            // Each minion gets a point of its own, so 7 wanted with 4 points found makes 4.
            const size_t count = std::min(points.size(), static_cast<size_t>(amount));
            for (size_t i = 0; i < count; ++i) {
                // Ids repeated in the list are drawn more often: three of the six entries are
                // Zombie_11, one is Zombie_13.
                const std::string& id =
                    self->listMinionIDCanRaise[static_cast<size_t>(self->Draws().Range(0, ids))];
                match->InitZombie(id, self->level, points[i]);
            }
        });
}

void Zombie_15::CreateTornado() {
    LaunchProjectile(pfTornado, tornadoPosition ? tornadoPosition->transform() : nullptr, kTornadoSeconds,
                     [this](engine::GameObject* hit) { AttackHitObject(hit); });
}

void Zombie_15::EnableCanRaiseMinion() {
    isCanRaiseMinion = true;
}

void Zombie_15::DisableIsRaising() {
    isRaisingMinion = false;
}
