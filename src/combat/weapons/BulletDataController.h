#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/Random.h"
#include "platform/json/Json.h"

namespace engine {
class GameObject;
}

// Encloses the hit record that bullets, the beam gun, explosions and melee weapons hand to what they hit.
class BulletDataController : public Singleton<BulletDataController> {
    ENGINE_CLASS(BulletDataController, Singleton<BulletDataController>)

    // One hit: who dealt it, on which team, how hard, and the attack's two rolls, so that every receiver and
    // every peer decides it alike.
    struct BulletData {
        std::string BulletID;
        std::string PlayerShotID;
        int PlayerTeam = 0;
        float Damage = 0;
        float MoveSpeed = 30;
        float Accuracy = 0;
        float Critical = 0;
        float RandomNumberForCritical = 0;
        float RandomNumberForDodge = 0;
        bool PlayHitAnimationWhenHit = false;
        JSON_RECORD(BulletData, JSON_FIELD(BulletID), JSON_FIELD(PlayerShotID), JSON_FIELD(PlayerTeam),
                    JSON_FIELD(Damage), JSON_FIELD(MoveSpeed), JSON_FIELD(Accuracy), JSON_FIELD(Critical),
                    JSON_FIELD(RandomNumberForCritical), JSON_FIELD(RandomNumberForDodge),
                    JSON_FIELD(PlayHitAnimationWhenHit))
    };

    // The name the record travels under.
    static constexpr const char* kHitMessage = "HitByPlayerBullet";

    // Hands the sender's own record to every component of `target` that takes the hit; others skip it.
    static void SendHit(engine::GameObject* target, BulletData& record);

    // The attack's two rolls, each from 0 to 100, both ends possible.
    static void RollNumbers(BulletData& record, engine::Random& random);

    static bool IsCritical(const BulletData& record) {
        return record.RandomNumberForCritical <= record.Critical;
    }
    static bool IsDodged(const BulletData& record, float receiverDodge) {
        return record.RandomNumberForDodge <= 100.0f - record.Accuracy + receiverDodge;
    }
    // The damage a receiver with that dodge takes: doubled when critical, then halved when dodged. The record
    // is left as the sender set it, so each receiver of one record starts from the same damage.
    static float DamageAfterRolls(const BulletData& record, float receiverDodge);
};
