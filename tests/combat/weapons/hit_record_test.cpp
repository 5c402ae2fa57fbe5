#include <gtest/gtest.h>

#include "combat/weapons/BulletDataController.h"
#include "platform/engine/GameObject.h"
#include "support/WorldTest.h"

namespace {

using BulletData = BulletDataController::BulletData;

// Takes hits the way a fighter does: from the record's damage, with its own dodge.
class Target : public engine::Component {
    ENGINE_CLASS_METHODS(Target, engine::Component, ENGINE_METHOD(HitByPlayerBullet))

    float dodge = 0;
    std::vector<float> taken;
    BulletData* lastRecord = nullptr;
    void HitByPlayerBullet(BulletData& record) {
        lastRecord = &record;
        taken.push_back(BulletDataController::DamageAfterRolls(record, dodge));
    }
};

class HitRecordTest : public testsupport::WorldTest {};

TEST_F(HitRecordTest, TheSendersOwnRecordReachesEveryReceiverAndObjectsWithoutOneAreSkippedSilently) {
    engine::GameObject* hit = world().CreateGameObject("Victim");
    auto* a = hit->AddComponent<Target>();
    auto* b = hit->AddComponent<Target>();
    engine::GameObject* wall = world().CreateGameObject("Wall");
    BulletData record;
    record.Damage = 40;
    record.Critical = 50;
    record.RandomNumberForCritical = 10;  // critical
    record.Accuracy = 100;
    record.RandomNumberForDodge = 50;  // not dodged
    size_t lines = log().lines().size();
    BulletDataController::SendHit(hit, record);
    BulletDataController::SendHit(wall, record);
    BulletDataController::SendHit(nullptr, record);
    EXPECT_EQ(log().lines().size(), lines);
    EXPECT_EQ(a->lastRecord, &record);
    EXPECT_EQ(b->lastRecord, &record);
    // Each receiver starts from the damage as the sender set it.
    EXPECT_EQ(a->taken, std::vector<float>{80});
    EXPECT_EQ(b->taken, std::vector<float>{80});
    EXPECT_EQ(record.Damage, 40);
}

TEST_F(HitRecordTest, CriticalDoublesAndDodgeHalvesWithTheBoundsIncluded) {
    struct Case {
        float critical, critRoll, accuracy, dodgeRoll, receiverDodge, damage;
    } cases[] = {
        {10, 10, 100, 50, 0, 200},  // a roll equal to Critical is critical
        {10, 10.01f, 100, 50, 0, 100},
        {0, 0, 100, 50, 0, 200},  // Critical 0 with a roll of 0 is still critical
        {0, 50, 70, 30, 0, 50},   // a roll equal to 100 - Accuracy + dodge is dodged
        {0, 50, 70, 30.01f, 0, 100},
        {0, 50, 70, 40, 10, 50},  // the receiver's own dodge widens it
        {20, 5, 60, 20, 0, 100},  // both: doubled then halved
        {0, 50, 100, 0, 0, 50},   // full accuracy still leaves a roll of 0 dodged
    };
    for (const auto& c : cases) {
        BulletData r;
        r.Damage = 100;
        r.Critical = c.critical;
        r.RandomNumberForCritical = c.critRoll;
        r.Accuracy = c.accuracy;
        r.RandomNumberForDodge = c.dodgeRoll;
        EXPECT_FLOAT_EQ(BulletDataController::DamageAfterRolls(r, c.receiverDodge), c.damage)
            << c.critical << " " << c.critRoll << " " << c.accuracy << " " << c.dodgeRoll;
    }
}

TEST_F(HitRecordTest, TheRecordStartsAsDesignedRollsWithinRangeAndKeepsItsFieldOrder) {
    BulletData r;
    EXPECT_EQ(r.MoveSpeed, 30);
    EXPECT_FALSE(r.PlayHitAnimationWhenHit);
    for (int i = 0; i < 200; ++i) {
        BulletDataController::RollNumbers(r, world().random());
        ASSERT_GE(r.RandomNumberForCritical, 0);
        ASSERT_LE(r.RandomNumberForCritical, 100);
        ASSERT_GE(r.RandomNumberForDodge, 0);
        ASSERT_LE(r.RandomNumberForDodge, 100);
    }
    r = BulletData{};
    r.BulletID = "Bullet_11";
    EXPECT_EQ(json::Serialize(r),
              R"({"BulletID":"Bullet_11","PlayerShotID":"","PlayerTeam":0,"Damage":0.0,"MoveSpeed":30.0,)"
              R"("Accuracy":0.0,"Critical":0.0,"RandomNumberForCritical":0.0,"RandomNumberForDodge":0.0,)"
              R"("PlayHitAnimationWhenHit":false})");
}

}  // namespace
