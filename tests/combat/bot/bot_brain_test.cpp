#include <gtest/gtest.h>

#include <cmath>

#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/FighterTest.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/ItemRows.h"
#include "combat/weapons/BulletController.h"
#include "platform/engine/physics/SphereCollider.h"

namespace fightertest {
namespace {

using Brain = CharacterAIController;

std::shared_ptr<ItemDataController::ItemData> Item(const char* id, int quantity) {
    auto item = std::make_shared<ItemDataController::ItemData>();
    item->ID = id;
    item->Quantity = quantity;
    return item;
}

// Bots in the city map, with the fighters the scan sees in ListPlayer in the order they were made.
class BotBrainTest : public FighterTest {
protected:
    BotBrainTest() : FighterTest("Map_City") {
        spawnPoints = {{20, 0, -20}, {-20, 0, 20}};
        match->listSpawnPoint = spawnPoints;
    }

    Fighter* At(Fighter* f, Vector3 p) {
        f->transform()->set_position(p);
        return f;
    }
    Fighter* Add(const std::string& id, int team, Vector3 p) {
        Fighter* f = At(Bot(id, team), p);
        match->ListPlayer.emplace_back(f);
        return f;
    }
    static Brain* BrainOf(Fighter* f) { return f->gameObject()->GetComponent<Brain>(); }
    // A fighter made without a brain's checks running: its brain is switched off.
    Fighter* Still(const std::string& id, int team, Vector3 p) {
        Fighter* f = Add(id, team, p);
        BrainOf(f)->set_enabled(false);
        BrainOf(f)->CancelInvoke();
        return f;
    }
    void Hold(Fighter* f, std::shared_ptr<ItemDataController::ItemData> item) {
        if (!f->data->ItemsHaving)
            f->data->ItemsHaving = std::make_shared<ItemDataController::ListItemData>();
        f->data->ItemsHaving->push_back(std::move(item));
    }
    // The brain started with its checks running and its weapon kept.
    Brain* Hunter(Fighter* bot) {
        Brain* b = BrainOf(bot);
        b->isCanSwitchWeapon = false;
        Step();
        return b;
    }
    // Seconds from the frame the brain started in until the condition holds.
    double Until(const std::function<bool()>& condition) {
        EXPECT_TRUE(RunUntil(condition, 600));
        return world().time().time - started_;
    }
    // The brain started, its checks stopped, so a test calls them itself.
    Brain* Quiet(Fighter* bot) {
        Step();
        Brain* b = BrainOf(bot);
        b->CancelInvoke();
        return b;
    }
    // Every frame step: the checks are due within two frames.
    static constexpr double kSlack = 2.5 * testsupport::kFrameTime;
    double started_ = 0;
    void Step(int frames = 1) {
        FighterTest::Step(frames);
        if (started_ == 0) started_ = world().time().time;
    }
};

TEST_F(BotBrainTest, TheScanTakesTheNearestLivingEnemyAndTheEarlierOneOnATie) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* mate = Still("Mate", 2, {1, 0, -20});
    Fighter* dead = Still("Dead", 1, {2, 0, -20});
    Fighter* first = Still("First", 1, {0, 0, -15});
    Fighter* second = Still("Second", 1, {5, 0, -20});
    Fighter* far = Still("Far", 1, {-10, 0, -20});
    dead->action = Actions::Dead;
    Brain* brain = Quiet(bot);
    brain->isCanSwitchWeapon = false;

    brain->ScanEnemy();
    EXPECT_EQ(brain->target.get(), first->gameObject());
    // The nearer one replaces it only when strictly nearer; its going away leaves the next one.
    second->transform()->set_position({4, 0, -20});
    brain->ScanEnemy();
    EXPECT_EQ(brain->target.get(), second->gameObject());
    world().Destroy(second->gameObject());
    Step();
    brain->ScanEnemy();
    EXPECT_EQ(brain->target.get(), first->gameObject());
    first->action = far->action = Actions::Dead;
    brain->ScanEnemy();
    EXPECT_EQ(brain->target.get(), nullptr);
    (void)mate;
}

TEST_F(BotBrainTest, TheChecksRunOnTheirOwnDelaysAndPeriods) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* enemy = Still("Enemy", 1, {6, 0, -20});
    bot->data->CurrentHealth = 50;
    Hold(bot, Item(Brain::kHealth, 5));
    Brain* brain = Hunter(bot);
    const auto quantity = [&] { return bot->data->ItemsHaving->front()->Quantity; };

    // Items at 0.8 s and every 1.2 s; the scan at 1.5 s and every 2.4 s; the attack check at 0.4 s and every
    // 0.8 s, so the first attack on the target found at 1.5 s comes at 2.0 s.
    EXPECT_NEAR(Until([&] { return quantity() == 4; }), 0.8, kSlack);
    EXPECT_NEAR(Until([&] { return brain->target.get() == enemy->gameObject(); }), 1.5, kSlack);
    EXPECT_NEAR(Until([&] { return brain->isStartAttack; }), 2.0, kSlack);
    EXPECT_NEAR(Until([&] { return quantity() == 3; }), 2.0, kSlack);
    Fighter* nearer = Still("Nearer", 1, {3, 0, -20});
    EXPECT_NEAR(Until([&] { return brain->target.get() == nearer->gameObject(); }), 3.9, kSlack);
    EXPECT_NEAR(Until([&] { return quantity() == 1; }), 4.4, kSlack);
}

TEST_F(BotBrainTest, ATargetKilledWhileShotAtRestartsTheScanAtOnceAndEvery2_25Seconds) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* enemy = Still("Enemy", 1, {6, 0, -20});
    Brain* brain = Hunter(bot);
    RunFor(2.1f);
    ASSERT_TRUE(brain->isStartAttack);
    ASSERT_EQ(brain->target.get(), enemy->gameObject());

    // Killed at 2.1 s: the attack check at 2.8 s ends the attack and scans at once, then every 2.25 s in
    // place of the regular scan at 3.9 s.
    Fighter* other = Still("Other", 1, {10, 0, -20});
    enemy->action = Actions::Dead;
    EXPECT_NEAR(Until([&] { return brain->target.get() == other->gameObject(); }), 2.8, kSlack);
    EXPECT_FALSE(brain->isStartAttack);
    Fighter* nearer = Still("Nearer", 1, {4, 0, -20});
    EXPECT_NEAR(Until([&] { return brain->target.get() == nearer->gameObject(); }), 2.8 + 2.25, kSlack);
}

TEST_F(BotBrainTest, ATargetKilledWhileNotAttackedStaysUntilTheRegularScan) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* enemy = Still("Enemy", 1, {30, 0, -20});  // out of range
    Brain* brain = Hunter(bot);
    RunFor(1.6f);
    ASSERT_EQ(brain->target.get(), enemy->gameObject());
    enemy->action = Actions::Dead;
    RunFor(2.2f);  // 3.8 s
    EXPECT_EQ(brain->target.get(), enemy->gameObject());
    RunFor(0.15f);
    EXPECT_EQ(brain->target.get(), nullptr);
}

TEST_F(BotBrainTest, TheWeaponSwitchTakesTheMeleeWeaponNearAndTheGunFarThenLocks) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* enemy = Still("Enemy", 1, {2, 0, -20});
    Brain* brain = Quiet(bot);

    // Near: one scan in two switches to the melee weapon; far (or no enemy): one in four to the gun.
    struct Case {
        float distance;
        WeaponTypes weapon;
        float range;
        int low, high;  // switches in 400 scans, chance within about 3.5 sigma
    };
    for (const Case& c :
         {Case{3, WeaponTypes::SecondWeapon, 3, 165, 235}, Case{10, WeaponTypes::Gun, 18, 70, 130}}) {
        enemy->transform()->set_position({c.distance, 0, -20});
        int switches = 0;
        for (int i = 0; i < 400; ++i) {
            brain->isCanSwitchWeapon = true;
            bot->data->DefaultWeapon =
                c.weapon == WeaponTypes::Gun ? WeaponTypes::SecondWeapon : WeaponTypes::Gun;
            brain->ScanEnemy();
            if (!brain->isCanSwitchWeapon) {
                ++switches;
                EXPECT_EQ(bot->data->DefaultWeapon, c.weapon);
                EXPECT_FLOAT_EQ(brain->rangeCanAttack, c.range);
            }
        }
        EXPECT_GE(switches, c.low) << c.distance;
        EXPECT_LE(switches, c.high) << c.distance;
    }

    // After a switch no other for a whole 5 to 10 s.
    enemy->transform()->set_position({2, 0, -20});
    brain->isCanSwitchWeapon = true;
    while (brain->isCanSwitchWeapon) brain->ScanEnemy();
    const double from = world().time().time;
    ASSERT_TRUE(RunUntil([&] { return brain->isCanSwitchWeapon; }, 400));
    const double locked = world().time().time - from;
    EXPECT_GE(locked, 5 - 0.05);
    EXPECT_LE(locked, 10 + 0.05);
    EXPECT_LT(std::abs(locked - std::round(locked)), 0.05);
}

TEST_F(BotBrainTest, AGunBotWalksToAPathGraphPointNearItsTargetAndAMeleeBotAtIt) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -5});
    Fighter* enemy = Still("Enemy", 1, {8, 0, -15});
    Brain* brain = Hunter(bot);
    RunFor(1.6f);
    ASSERT_EQ(brain->target.get(), enemy->gameObject());
    // The goal: a graph point within 15 path units of the target, at the bot's height.
    const Vector3 goal = brain->goToPosition;
    ASSERT_NE(goal, Vector3{});
    EXPECT_LE(Vector3::Distance(goal, enemy->transform()->position()), 15.01f);
    EXPECT_FLOAT_EQ(goal.y, bot->transform()->position().y);
    ASSERT_NE(brain->lastPath, nullptr);

    // Walking starts at 2 s, at the record's speed over ten: 0.7 units a second.
    const float before = Vector3::Distance(bot->transform()->position(), goal);
    RunFor(0.3f);
    EXPECT_LT(Vector3::Distance(bot->transform()->position(), {0, 0, -5}), 0.01f);
    RunFor(0.6f);  // 2.5 s
    EXPECT_EQ(bot->action, Actions::Run);
    EXPECT_FLOAT_EQ(brain->navMeshAgent->speed, 0.7f);
    EXPECT_FLOAT_EQ(brain->navMeshAgent->destination().x, goal.x);
    EXPECT_FLOAT_EQ(brain->navMeshAgent->destination().z, goal.z);
    RunFor(1.5f);
    EXPECT_LT(Vector3::Distance(bot->transform()->position(), goal), before - 0.5f);

    // With the melee weapon the goal is the target itself.
    bot->SetWeapon(WeaponTypes::SecondWeapon);
    brain->GetGoToPosition();
    EXPECT_EQ(brain->goToPosition, (Vector3{8, bot->transform()->position().y, -15}));
}

TEST_F(BotBrainTest, WithNoEnemyTheBotRoamsBetweenSpawnPointsOnceTheMatchHasStarted) {
    *MatchController::status = MatchController::Status::Ready;
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Still("Mate", 2, {3, 0, -20});
    Brain* brain = BrainOf(bot);
    Step();
    RunFor(3);
    EXPECT_EQ(brain->goToPosition, Vector3{});
    EXPECT_EQ(brain->target.get(), nullptr);

    *MatchController::status = MatchController::Status::Started;
    RunFor(2.45f);  // a scan
    const Vector3 goal = brain->goToPosition;
    EXPECT_TRUE(goal == (Vector3{20, 0, -20}) || goal == (Vector3{-20, 0, 20})) << goal.x << " " << goal.z;
    EXPECT_FALSE(brain->isStartAttack);
    RunFor(0.5f);
    EXPECT_EQ(bot->action, Actions::Run);
    RunFor(1.5f);
    EXPECT_GT(Vector3::Distance(bot->transform()->position(), {0, 0, -20}), 0.8f);

    // Over: it stops thinking.
    *MatchController::status = MatchController::Status::Over;
    brain->goToPosition = {};
    RunFor(3);
    EXPECT_EQ(brain->goToPosition, Vector3{});
}

TEST_F(BotBrainTest, TheAimPointMissesByAtMostTheDeflectionInXAndZOnly) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* enemy = Still("Enemy", 1, {6, 1, -20});
    Brain* brain = Quiet(bot);
    brain->deflectionValue = 3.5f;
    brain->target = enemy->gameObject();
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        brain->CheckAttack();
        const Vector3 miss = enemy->transform()->position() - brain->targetPosition;
        ASSERT_LE(std::abs(miss.x), 3.5f);
        ASSERT_LE(std::abs(miss.z), 3.5f);
        ASSERT_FLOAT_EQ(miss.y, 0);
        widest = std::max({widest, std::abs(miss.x), std::abs(miss.z)});
    }
    EXPECT_GT(widest, 3.0f);
    EXPECT_TRUE(brain->isStartAttack);

    // Out of range, the attack ends.
    enemy->transform()->set_position({30, 0, -20});
    brain->CheckAttack();
    EXPECT_FALSE(brain->isStartAttack);
}

// The attack follows the target however it is set: each check reads the fighter on the target's object now.
TEST_F(BotBrainTest, TheAttackFollowsTheTargetAsItChanges) {
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* near = Still("Near", 1, {6, 0, -20});
    Fighter* away = Still("Away", 1, {-19, 0, 20});
    engine::GameObject* crate = world().CreateGameObject("Crate");
    crate->transform()->set_position({2, 0, -20});
    Brain* brain = Quiet(bot);
    struct Case {
        engine::GameObject* target;
        bool attacks;
    };
    const Case cases[] = {{near->gameObject(), true}, {away->gameObject(), false},
                          {near->gameObject(), true}, {crate, false},
                          {nullptr, false},           {near->gameObject(), true}};
    for (const Case& c : cases) {
        brain->target = c.target;
        brain->CheckAttack();
        EXPECT_EQ(brain->isStartAttack, c.attacks) << (c.target ? c.target->name() : "none");
        if (c.attacks) {
            EXPECT_LE((near->transform()->position() - brain->targetPosition).magnitude(),
                      brain->deflectionValue * 1.5f);
        }
    }
    // The near fighter gone from its object, the check finds none there.
    engine::GameObject* nearObject = near->gameObject();
    world().Destroy(near);
    Step();
    brain->target = nearObject;
    brain->CheckAttack();
    EXPECT_FALSE(brain->isStartAttack);
}

// The rules call the fighter's own item operations; each use lowers the bot's count by one.
TEST_F(BotBrainTest, TheItemRulesGoInOrderAndStopWhereTheyAct) {
    ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
    itemrows::DesignItems({{Brain::kHealth, 30.0f},
                           {Brain::kShield, 2.0f},
                           {Brain::kMagnet, 10.0f},
                           {Brain::kBomb, 150.0f},
                           {Brain::kRocket, 200.0f}});
    Fighter* bot = Add("Bot_01", 2, {0, 0, -20});
    Fighter* enemy = Still("Enemy", 1, {6, 0, -20});
    Brain* brain = Quiet(bot);
    brain->target = enemy->gameObject();
    brain->isStartAttack = true;
    for (const char* id : {Brain::kHealth, Brain::kShield, Brain::kMagnet, Brain::kBomb, Brain::kRocket})
        Hold(bot, Item(id, 2));
    const auto count = [&](const char* id) {
        for (const auto& item : *bot->data->ItemsHaving)
            if (item->ID == id) return item->Quantity;
        return -1;
    };

    // Above half health the health item stays; at half it heals and nothing else goes.
    bot->data->CurrentHealth = 51;
    bot->data->CurrentEnergy = 0;
    brain->isUsingItem = true;
    brain->CheckUsingItems();
    EXPECT_EQ(count(Brain::kHealth), 2);
    EXPECT_EQ(count(Brain::kMagnet), 1);
    EXPECT_TRUE(bot->status.UsingMagnet);
    bot->status.UsingMagnet = false;  // so only the stop keeps the magnet below
    bot->data->CurrentHealth = 50;
    brain->CheckUsingItems();
    EXPECT_EQ(count(Brain::kHealth), 1);
    EXPECT_EQ(count(Brain::kMagnet), 1);
    // 30 of the player's 200, capped at the bot's 100.
    EXPECT_EQ(bot->data->CurrentHealth, 100);

    // A bullet of another within 3 raises the shield and stops; the bot's own bullets do not.
    bot->data->CurrentHealth = 100;
    engine::GameObject* shot = world().CreateGameObject("Bullet");
    shot->AddComponent<engine::SphereCollider>()->set_radius(0.2f);
    auto* bullet = shot->AddComponent<BulletController>();
    bullet->bulletData.PlayerShotID = "Bot_01";
    shot->transform()->set_position({2, 1, -20});
    Step();
    brain->CheckUsingItems();
    EXPECT_EQ(count(Brain::kShield), 2);
    EXPECT_FALSE(bot->status.UsingShield);
    EXPECT_EQ(count(Brain::kMagnet), 0);
    bullet->bulletData.PlayerShotID = "Enemy";
    brain->CheckUsingItems();
    EXPECT_EQ(count(Brain::kShield), 1);
    EXPECT_TRUE(bot->status.UsingShield);
    world().Destroy(shot);
    Step();

    // Full energy with a power-up in force stops the check; else it powers up and goes on.
    bot->data->CurrentEnergy = bot->data->MaxEnergyToPowerUp;
    brain->isUsingItem = false;
    bot->status.UsingPowerUp = true;
    brain->CheckUsingItems();
    EXPECT_FALSE(brain->isUsingItem);
    bot->status.UsingPowerUp = false;
    brain->CheckUsingItems();
    EXPECT_TRUE(bot->status.UsingPowerUp);
    EXPECT_EQ(bot->data->CurrentEnergy, 0);
    EXPECT_TRUE(brain->isUsingItem);  // the bomb rule went on
    EXPECT_TRUE(bot->status.HoldingItem);
    EXPECT_EQ(bot->status.HoldingItemID, Brain::kBomb);
    EXPECT_EQ(count(Brain::kRocket), 2);

    // The bomb is thrown 0.3 to 0.7 s later; bomb and rocket wait 2 to 3 s after it.
    RunFor(0.25f);
    EXPECT_EQ(count(Brain::kBomb), 2);
    RunFor(0.5f);
    EXPECT_EQ(count(Brain::kBomb), 1);
    EXPECT_TRUE(bot->status.ThrowingItem);
    EXPECT_EQ(bot->throwItemToPosition, enemy->transform()->position());
    brain->CheckUsingItems();
    EXPECT_EQ(count(Brain::kRocket), 2);
    RunFor(1.2f);
    EXPECT_TRUE(brain->isUsingItem);
    RunFor(2);
    EXPECT_FALSE(brain->isUsingItem);

    // Without attacking neither goes; attacking, the bomb before the rocket.
    brain->isStartAttack = false;
    brain->CheckUsingItems();
    EXPECT_FALSE(brain->isUsingItem);
    brain->isStartAttack = true;
    brain->CheckUsingItems();
    RunFor(0.75f);
    EXPECT_EQ(count(Brain::kBomb), 0);
    EXPECT_EQ(count(Brain::kRocket), 2);
    RunFor(3);
    EXPECT_FALSE(enemy->lockedTarget->activeSelf());
    brain->CheckUsingItems();
    EXPECT_EQ(count(Brain::kRocket), 1);
    EXPECT_TRUE(brain->isUsingItem);
    EXPECT_TRUE(enemy->lockedTarget->activeSelf());
    RunFor(2.05f);
    EXPECT_FALSE(brain->isUsingItem);
}

}  // namespace
}  // namespace fightertest
