// Item pickups, dropped gold, the thrown bomb's arc and blast, and the homing rocket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/input/PowerUpButtonController.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/GoldDropController.h"
#include "combat/items/ItemBombController.h"
#include "combat/items/ItemRocketController.h"
#include "combat/items/ItemRows.h"
#include "combat/items/ItemShowInMatchController.h"
#include "combat/items/ParabolMovement.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/Master.h"
#include "match/controller/MatchController.h"
#include "match/screens/UIMatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyQuestDataController.h"
#include "progression/ItemDataController.h"
#include "progression/RewardDataController.h"
#include "support/WorldTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Takes "HitByBomb" as a training target does.
class BombTarget : public engine::Component {
    ENGINE_CLASS_METHODS(BombTarget, engine::Component, ENGINE_METHOD(HitByBomb))

public:
    std::vector<float> damage;
    // Notes the damage and changes no health, so a test can tell who was merely told of a blast
    // from who was hurt by it, which goes into hits through GetHit.
    void HitByBomb(float& d) { damage.push_back(d); }
};

// A fighter that notes the hits and the lock marker the items hand it.
class NotedFighter : public CharacterControllerInMatch {
    ENGINE_CLASS(NotedFighter, CharacterControllerInMatch)

public:
    // Points at the fixture's hits, so fighters and zombies share one record in the order of
    // events. It has to be set before the first hit or lock, because the overrides use it
    // unchecked; Fighter() does that right after adding the component.
    std::vector<std::string>* notes = nullptr;
    // Replaces the base class's handling without calling it, so the fighter's health stays as it
    // was and one fighter can be struck again and again. The damage is cut to a whole number:
    // 200.0 from P1 with animation becomes "fighter Enemy 200 by P1 anim".
    void GetHit(float damage, const std::string& by, bool anim) override {
        notes->push_back("fighter " + gameObject()->name() + " " + std::to_string(int(damage)) + " by " + by +
                         (anim ? " anim" : ""));
    }
    void LockedTarget(const std::string& alert) override {
        notes->push_back("lock " + gameObject()->name() + " " + alert);
    }
    void UnlockedTarget(const std::string& alert) override {
        notes->push_back("unlock " + gameObject()->name() + " " + alert);
    }
};

// The fixture builds by hand the few scene objects the items reach for: the match controller, the
// energy bar, the bomb button and the text alert. Hits and lock markers gather in hits, alerts in
// screen, and the helpers below create fighters, move them and count what they hold.
class ItemsTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // Register returns its error messages, so an empty list means that nothing was skipped.
        // The assert ends SetUp here, before a test could instantiate a template that is not
        // there.
        ASSERT_EQ(CombatTemplates::Register(world().resources()), std::vector<std::string>{});
        *MatchController::status = MatchController::Status::Started;
        *Master::currentGameMode = Master::GameMode::Classic;
        match = world().CreateGameObject("Match")->AddComponent<MatchController>();
        GameObject* bar = world().CreateGameObject("PowerUpBar");
        powerUp = world().CreateGameObject("PowerUpButton")->AddComponent<PowerUpButtonController>();
        powerUp->energyProgressBar = bar->AddComponent<ui::Image>();
        bombButton = world().CreateGameObject("BombButton")->AddComponent<ItemInMatchUI>();
        bombButton->itemID = "Item_Bomb";
        // Has to run before a fighter is made with mine set, since Fighter() hands that fighter
        // the item list filled here. The energy value has a fraction on purpose, so that a test
        // can see it dropped.
        itemrows::DesignItems({{"Item_Bomb", 150.0f}, {"Item_Rocket", 200.0f}, {"Item_Energy", 7.9f}});
        // The zombie in these tests is a bare tagged object with no behaviour of its own, so this
        // hook is where its hits become visible. The thrower's id arrives as the text after "by".
        BulletTargets::Get().zombieGetHit = [this](GameObject* v, float damage, const std::string& by, bool) {
            hits.push_back("zombie " + v->name() + " " + std::to_string(int(damage)) + " by " + by);
        };
        // The in-match screen's text alert.
        textAlert = world().CreateGameObject("TextAlert");
        alertText = world().CreateGameObject("Text", textAlert)->AddComponent<ui::Text>();
        // Starts hidden, so an active alert later on means that something showed it after the
        // setup.
        textAlert->SetActive(false);
        world().CreateGameObject("Screen")->AddComponent<UIMatchController>()->assignObjects.textAlert =
            textAlert;
        Step();
    }
    // The screen's text alert, when it shows, goes into the notes and is hidden again.
    void NoteAlert() {
        // An alert that stays hidden adds nothing, which lets a test compare screen with an empty
        // list. Hiding it after noting keeps one alert from being counted for the next case too.
        if (!textAlert->activeSelf()) return;
        screen.push_back("alert " + alertText->text());
        textAlert->SetActive(false);
    }

    // Makes a fighter that can touch pickups and be struck by blasts: tag, collider, blast
    // recorder and a fresh data record with room for 100 energy. With mine set it also becomes the
    // player's own fighter for the match and the data controllers, replacing the one set before.
    CharacterControllerInMatch* Fighter(const std::string& name, Vector3 at, const std::string& id, int team,
                                        bool mine = false) {
        GameObject* go = world().CreateGameObject(name);
        go->set_tag("Player");
        go->transform()->set_position(at);
        go->AddComponent<engine::CapsuleCollider>();
        go->AddComponent<BombTarget>();
        auto* fighter = go->AddComponent<NotedFighter>();
        fighter->notes = &hits;
        fighter->data = std::make_shared<CharacterControllerInMatch::CharacterDataInMatch>();
        fighter->data->MaxEnergyToPowerUp = 100;
        fighter->data->ID = id;
        fighter->data->Team = team;
        fighter->isMine = mine;
        if (mine) {
            // The fighter's record, the item controller and the player's in-match record now share
            // one list, so a pickup counted on the fighter is also seen by GetItemDataByID. A bot
            // skips this and starts with a null list.
            fighter->data->ItemsHaving = ItemDataController::Instance()->listItem;
            CharacterDataController::Instance()->currentCharacterDataInMatch = fighter->data;
            match->characterController = fighter;
        }
        return fighter;
    }
    // Walks the fighter onto the point and lets the physics step see it.
    void WalkTo(CharacterControllerInMatch* f, Vector3 at) {
        f->transform()->set_position(at);
        Step();
    }
    int Held(CharacterControllerInMatch* f, const std::string& id) {
        // A bot that has picked up nothing has no list yet, which counts as holding none.
        if (!f->data->ItemsHaving) return 0;
        // Returns the quantity of the first entry with this id, so a duplicate entry would go
        // unnoticed here. The pickup test counts the entries separately for that reason.
        for (auto& e : *f->data->ItemsHaving)
            if (e->ID == id) return e->Quantity;
        return 0;
    }

    std::vector<std::string> hits;
    std::vector<std::string> screen;
    GameObject* textAlert = nullptr;
    ui::Text* alertText = nullptr;
    MatchController* match = nullptr;
    PowerUpButtonController* powerUp = nullptr;
    ItemInMatchUI* bombButton = nullptr;
};

TEST_F(ItemsTest, APickupGivesOneItemToTheFighterThatTouchesItAndOnlyTheOwnCountsForThePlayer) {
    ASSERT_NE(ItemShowInMatchController::SpawnItem("Item_Bomb", {5, 0, 0}), nullptr);
    EXPECT_NE(world().Find("Eff_ItemShowUp"), nullptr);
    // Both fighters start away from the pickup at x 5, so that nothing is collected until WalkTo
    // puts one of them on it.
    CharacterControllerInMatch* bot = Fighter("Bot", {-5, 0, 0}, "B1", 2);
    CharacterControllerInMatch* me = Fighter("Me", {-5, 0, 5}, "P1", 1, true);
    GameObject* wall = world().CreateGameObject("Wall");
    wall->AddComponent<engine::CapsuleCollider>();
    wall->transform()->set_position({5, 0, 0});  // not a fighter: the pickup stays
    Step(2);
    EXPECT_NE(world().FindObjectOfType<ItemShowInMatchController>(), nullptr);
    // The wall goes before the bot arrives, so the pickup's end can only come from the fighter.
    world().Destroy(wall);

    WalkTo(bot, {5, 0, 0});
    Step();
    EXPECT_EQ(Held(bot, "Item_Bomb"), 1);
    // The bot's list is its own, so its new bomb must not show up in the player's item data.
    EXPECT_EQ(ItemDataController::Instance()->GetItemDataByID("Item_Bomb", false)->Quantity, 0);
    EXPECT_EQ(world().FindObjectOfType<ItemShowInMatchController>(), nullptr);
    EXPECT_TRUE(screen.empty());  // outside the pick-up tutorial of the training, no one else is told

    ItemShowInMatchController::SpawnItem("Item_Bomb", {0, 0, 5});
    // Two pickups five units apart, walked onto one after the other, so the second has to find the
    // entry that already exists.
    ItemShowInMatchController::SpawnItem("Item_Bomb", {0, 0, 10});
    WalkTo(me, {0, 0, 5});
    WalkTo(me, {0, 0, 10});
    Step();
    EXPECT_EQ(Held(me, "Item_Bomb"), 2);  // one entry, counted up
    EXPECT_EQ(std::count_if(me->data->ItemsHaving->begin(), me->data->ItemsHaving->end(),
                            [](const auto& e) { return e->ID == "Item_Bomb"; }),
              1);
    EXPECT_EQ(ItemDataController::Instance()->GetItemDataByID("Item_Bomb", false)->Quantity, 2);
    EXPECT_TRUE(screen.empty());
    EXPECT_EQ(bombButton->quantity, 2);  // the button of that item shows the new count
    EXPECT_FALSE(bombButton->isDisabled);
}

TEST_F(ItemsTest, TwoFightersEnteringOnePickupInOneStepShareOneItem) {
    ItemShowInMatchController::SpawnItem("Item_Bomb", {0, 0, 0});
    // Each fighter stands 0.2 from the pickup, on opposite sides, so both overlap it in the same
    // physics step.
    CharacterControllerInMatch* a = Fighter("A", {0, 0, 0.2f}, "A", 1);
    CharacterControllerInMatch* b = Fighter("B", {0, 0, -0.2f}, "B", 2);
    Step(2);
    // Checks the sum and not the winner, because which of the two is handled first is no part of
    // the rule. Without a guard against the second touch the sum would be 2.
    EXPECT_EQ(Held(a, "Item_Bomb") + Held(b, "Item_Bomb"), 1);
}

TEST_F(ItemsTest, AnEnergyPickupAddsItsWholeValueUpToTheMaximumAndNothingDuringThePowerUp) {
    // Each row gives the starting energy, the energy expected afterwards and the expected fill of
    // the bar. From 10, the 7.9 counts as 7 and gives 17, which fills 17/100 = 0.17; from 95 it
    // would be 102 and stops at 100, a full bar.
    struct Case {
        const char* name;
        int energy;
        bool powerUp, mine;
        int after;
        std::vector<std::string> screen;
        float bar;
    } cases[] = {
        {"7.9 adds 7", 10, false, true, 17, {}, 0.17f},
        {"capped at the maximum", 95, false, true, 100, {}, 1},
        {"full: the own fighter is told", 100, false, true, 100, {"alert Energy Full!"}, 0},
        {"full: a bot is not", 100, false, false, 100, {}, 0},
        {"during the power-up", 10, true, true, 10, {}, 0},
    };
    for (const Case& c : cases) {
        screen.clear();
        // An expected fill of 0 then means that the pickup left the bar alone, even in the row
        // where the energy is already at 100.
        powerUp->energyProgressBar->set_fillAmount(0);
        CharacterControllerInMatch* f = Fighter(c.name, {-5, 0, 0}, "P1", 1, c.mine);
        f->data->CurrentEnergy = c.energy;
        f->status.UsingPowerUp = c.powerUp;
        ItemShowInMatchController::SpawnItem("Item_Energy", {0, 0, 0});
        WalkTo(f, {0, 0, 0});
        Step();
        NoteAlert();
        EXPECT_EQ(f->data->CurrentEnergy, c.after) << c.name;
        EXPECT_EQ(screen, c.screen) << c.name;
        EXPECT_NEAR(powerUp->energyProgressBar->fillAmount(), c.bar, 1e-5f) << c.name;        // the own bar
        EXPECT_EQ(world().FindObjectOfType<ItemShowInMatchController>(), nullptr) << c.name;  // used up
        // The fighter has to be gone before the next row, which spawns its pickup at the very spot
        // where this one stands.
        world().Destroy(f->gameObject());
        Step();
    }
}

TEST_F(ItemsTest, CoinsFallTurnedAndOnlyTheOwnFighterCollectsThem) {
    GoldDropController::DropGold({0, 4, 0}, 3);
    Step();
    // The coins are expected in the order they were dropped, since the loop below ties each one's
    // turn to its index: 0, 70 and 140 degrees.
    auto coins = world().FindObjectsOfType<GoldDropController>();
    ASSERT_EQ(coins.size(), 3u);
    for (size_t i = 0; i < coins.size(); ++i)
        EXPECT_NEAR(coins[i]->transform()->eulerAngles().y, 70.0f * static_cast<float>(i), 1e-2f);

    // Read before the collecting, so the check is on the gain of 3 and does not depend on what the
    // counter held at the start.
    float before = RewardDataController::Instance()->currentRewardInMatch.GoldEarned;
    // Stands right at the drop point, so the coins staying can only be due to whose fighter it is,
    // not to a missed touch.
    CharacterControllerInMatch* bot = Fighter("Bot", {0, 4, 0}, "B1", 2);
    Step(2);
    EXPECT_EQ(world().FindObjectsOfType<GoldDropController>().size(), 3u);
    world().Destroy(bot->gameObject());
    Step();
    Fighter("Me", {0, 4, 0}, "P1", 1, true);
    Step(2);
    EXPECT_TRUE(world().FindObjectsOfType<GoldDropController>().empty());
    EXPECT_EQ(RewardDataController::Instance()->currentRewardInMatch.GoldEarned, before + 3);
    EXPECT_NE(world().Find("Eff_PickItem"), nullptr);
}

TEST_F(ItemsTest, TheArcRisesThreeAboveTheMidpointAndEndsAtTheTargetAlongEitherAxis) {
    auto along = ItemInMatchController::GetParabolicMovementPoints({0, 1, 0}, {0, 1, 15});
    // The second throw covers the same distance along x with no change in z, which an arc computed
    // as height over z alone could not describe.
    auto across = ItemInMatchController::GetParabolicMovementPoints({0, 1, 0}, {15, 1, 0});
    EXPECT_EQ(along.back(), (Vector3{0, 1, 15}));
    EXPECT_EQ(across.back(), (Vector3{15, 1, 0}));
    // The start is not among the points: over 15 units they lie one unit apart, beginning at z 1.
    // The point at z 8 has the height 1 + 3 * (1 - (0.5 / 7.5)^2), about 3.99, and the one at z 15
    // is back at 1.
    for (int i = 0; i < ItemInMatchController::kArcPoints; ++i) {
        float z = static_cast<float>(i + 1);
        // The parabola through (0, 1), (7.5, 4) and (15, 1).
        float height = 1 + 3 * (1 - std::pow((z - 7.5f) / 7.5f, 2.0f));
        EXPECT_NEAR(along[static_cast<size_t>(i)].z, z, 1e-4f);
        EXPECT_NEAR(along[static_cast<size_t>(i)].y, height, 1e-4f);
        EXPECT_NEAR(across[static_cast<size_t>(i)].y, height, 1e-4f);  // the same curve across x
    }
}

// The bomb starts as a child of its thrower, as if held, and does not fly until the caller uses
// Throw. Its player is set by hand here, and both tests step the world once before the throw.
GameObject* Bomb(engine::World& world, CharacterControllerInMatch* thrower) {
    GameObject* bomb = world.Instantiate("Item_Bomb", thrower->gameObject());
    bomb->GetComponent<ItemBombController>()->player = thrower;
    return bomb;
}

TEST_F(ItemsTest, ABombFliesItsArcAtAFixedStepAndItsBlastHurtsOnlyEnemies) {
    CharacterControllerInMatch* me = Fighter("Me", {0, 0, 0}, "P1", 1, true);
    // Measured from the landing point at z 12, the mate and the enemy are 1 away, the zombie 2 and
    // the thrower 12. Mate and enemy are equally close, so only the team can tell them apart.
    CharacterControllerInMatch* mate = Fighter("Mate", {1, 0, 12}, "P2", 1);
    Fighter("Enemy", {-1, 0, 12}, "P3", 2);
    GameObject* zombie = world().CreateGameObject("Zombie");
    zombie->set_tag("Zombie");
    zombie->transform()->set_position({0, 0, 14});
    zombie->AddComponent<engine::CapsuleCollider>();
    GameObject* bomb = Bomb(world(), me);
    // Turns false once the bomb is destroyed, which a plain pointer could not show. That makes it
    // the sign that the bomb has landed.
    engine::Ref<GameObject> alive = bomb;
    Step();
    bomb->GetComponent<ItemBombController>()->Throw({0, 0, 12});
    // The throw must detach the bomb, or it would go on moving along with its thrower.
    EXPECT_EQ(bomb->transform()->parent(), nullptr);
    int frames = 0;
    // The limit of 100 frames keeps a bomb that never lands from hanging the test; the range check
    // below then reports it.
    while (alive && frames < 100) {
        Step();
        ++frames;
    }
    // 12 units at 0.8 a frame, point by point.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 18);
    // Everyone in the blast hears "HitByBomb"; only the enemy and the zombie take the damage, in the sweep's
    // order (all inside at the start: the newest first).
    EXPECT_EQ(mate->gameObject()->GetComponent<BombTarget>()->damage, std::vector<float>{150});
    EXPECT_EQ(me->gameObject()->GetComponent<BombTarget>()->damage,
              std::vector<float>{});  // outside the blast
    EXPECT_EQ(hits, (std::vector<std::string>{"zombie Zombie 150 by P1", "fighter Enemy 150 by P1"}));
    EXPECT_EQ(DailyQuestDataController::Instance()
                  ->GetDailyQuestDataOnServer("DailyQuest_UsingItem_Bomb")
                  ->ProgressValue,
              1);
    EXPECT_NE(world().Find("Eff_BombExplosion"), nullptr);
}

// The thrower's object goes mid-flight: the bomb lands for the id and team it had at the throw, and a bomb
// of another peer's fighter advances no quest here.
TEST_F(ItemsTest, ABombWhoseThrowerIsGoneLandsForTheThrowersIdAndTeam) {
    // Made without mine, so it stands for a fighter of another peer, and its id and team differ
    // from those of the other tests.
    CharacterControllerInMatch* other = Fighter("Other", {0, 0, 0}, "P9", 4);
    Fighter("Mate", {1, 0, 8}, "P8", 4);
    Fighter("Enemy", {-1, 0, 8}, "P3", 2);
    Fighter("Thrower again", {0, 0, 9}, "P9", 5);  // the thrower's id on another team: still the thrower
    GameObject* bomb = Bomb(world(), other);
    Step();
    bomb->GetComponent<ItemBombController>()->Throw({0, 0, 8});
    world().Destroy(other->gameObject());
    RunFor(1);
    // Three fighters stand near the landing point. The mate is spared for its team 4 and the
    // second P9 for its id alone, as it is on team 5, so one hit remains.
    EXPECT_EQ(hits, (std::vector<std::string>{"fighter Enemy 150 by P9"}));
    // No quest entry has even been created, unlike in the test before, where the own fighter's
    // bomb brings the progress to 1.
    EXPECT_EQ(DailyQuestDataController::Instance()->GetDailyQuestDataOnServer("DailyQuest_UsingItem_Bomb"),
              nullptr);
}

TEST_F(ItemsTest, ARocketAppearsBesideItsTargetAtTheOverheadHeightAndFliesAtItsSpeed) {
    match->overHeadPosition = {0, 30, 0};
    CharacterControllerInMatch* me = Fighter("Me", {0, 0, 0}, "P1", 1, true);
    CharacterControllerInMatch* enemy = Fighter("Enemy", {10, 0, 5}, "P2", 2);
    // Two frame lengths show that the speed is per second and not per frame: at 35 units a second
    // one step covers about 1.17 units at 1/30 s and 3.5 units at 1/10 s.
    for (float dt : {1.0f / 30, 1.0f / 10}) {
        hits.clear();
        ItemRocketController* rocket = ItemRocketController::Fire(enemy->gameObject(), me);
        ASSERT_NE(rocket, nullptr);
        engine::Ref<GameObject> alive = rocket->gameObject();
        // The place is put together from two sources: x is 6 less than the target's 10, z is the
        // target's own 5, and the height of 30 comes from overHeadPosition.
        EXPECT_EQ(rocket->transform()->position(), (Vector3{4, 30, 5}));
        Step(1, dt);
        Vector3 was = rocket->transform()->position();
        Step(1, dt);
        EXPECT_NEAR((rocket->transform()->position() - was).magnitude(), 35 * dt, 1e-3f) << dt;
        // The path from (4, 30, 5) to (10, 0, 5) is about 30.6 units, less than a second of
        // flight, so 100 steps are ample for either frame length.
        ASSERT_TRUE(RunUntil([&] { return !alive; }, 100, dt)) << dt;
        // The order matters: the marker comes off the target before the damage lands. The enemy
        // lives on for the second pass because NotedFighter only notes the hit.
        EXPECT_EQ(hits, (std::vector<std::string>{"unlock Enemy LockedTargetByRocket",
                                                  "fighter Enemy 200 by P1 anim"}))
            << dt;
    }
    // No target, no rocket; a target gone mid-flight takes the rocket with it, without a blast.
    EXPECT_EQ(ItemRocketController::Fire(nullptr, me), nullptr);
    hits.clear();
    ItemRocketController* rocket = ItemRocketController::Fire(enemy->gameObject(), me);
    engine::Ref<GameObject> alive = rocket->gameObject();
    Step();
    // Destroys the target while the rocket is still in the air. The empty hits below show that
    // neither a blast nor an unlock call followed.
    world().Destroy(enemy->gameObject());
    Step(2);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(hits.empty());
}

TEST_F(ItemsTest, TheLockMarksTheTargetAndFiresTwoSecondsLaterOnlyAtAFighterThatExists) {
    CharacterControllerInMatch* me = Fighter("Me", {0, 0, 0}, "P1", 1, true);
    Fighter("Enemy", {10, 0, 5}, "P2", 2);
    match->GetListPlayer();
    EXPECT_FALSE(ItemRocketController::LockAndFire("P7", me));  // names no fighter: nothing at all
    EXPECT_TRUE(hits.empty());
    ASSERT_TRUE(ItemRocketController::LockAndFire("P2", me));
    EXPECT_EQ(hits, std::vector<std::string>{"lock Enemy LockedTargetByRocket"});
    // The two runs end at 1.9 and 2.1 seconds, on either side of the two-second lock.
    RunFor(1.9f);
    EXPECT_EQ(world().FindObjectOfType<ItemRocketController>(), nullptr);
    RunFor(0.2f);
    EXPECT_NE(world().FindObjectOfType<ItemRocketController>(), nullptr);

    // A shooter gone during the lock fires nothing; in the training level no fighter is a target.
    CharacterControllerInMatch* bot = Fighter("Bot", {0, 0, 3}, "B1", 3);
    // The bot locks on properly and is destroyed before its two seconds are over, so the firing
    // has to check its shooter again when the time comes.
    ItemRocketController::LockAndFire("P2", bot);
    world().Destroy(bot->gameObject());
    // Long enough for the second lock to run out and for the first rocket to be gone as well;
    // otherwise the search below would still find that one.
    RunFor(3);
    EXPECT_EQ(world().FindObjectOfType<ItemRocketController>(), nullptr);
    *Master::currentGameMode = Master::GameMode::Training;
    EXPECT_FALSE(ItemRocketController::LockAndFire("P2", me));
}

TEST_F(ItemsTest, AParabolMovementFollowsItsOwnArcAtItsSpeedAndCallsBackOnce) {
    GameObject* rock = world().CreateGameObject("Rock", world().CreateGameObject("Hand"));
    auto* move = rock->AddComponent<ParabolMovement>();
    int reached = 0;
    // The arguments used here are the target, a rise of 5, a speed of 2 and 10 points. Over 20
    // units the points lie 2 apart in z, so index 4 is at z 10, the top of the arc.
    move->StartMove({0, 0, 20}, 5, 2, 10, false, nullptr, [&] { ++reached; });
    EXPECT_EQ(rock->transform()->parent(), nullptr);
    ASSERT_EQ(move->throwMovementPoints.size(), 10u);
    EXPECT_NEAR(move->throwMovementPoints[4].y, 5, 1e-4f);  // halfway: the rise
    Vector3 was = rock->transform()->position();
    Step(1, 0.1f);
    // The distance for one step is speed * 10 * time, here 2 units. The first point lies about
    // 2.69 units away, so the step stays on one straight stretch and can be measured as a straight
    // line.
    EXPECT_NEAR((rock->transform()->position() - was).magnitude(), 2 * 10 * 0.1f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !move->startedMove; }, 100, 0.1f));
    EXPECT_EQ(reached, 1);
    // The index is back at 0 after landing, so a later StartMove begins with its first point.
    EXPECT_EQ(move->currentPointIndex, 0);
    Step(5, 0.1f);
    EXPECT_EQ(reached, 1);

    // No points: logged, and it stays.
    size_t lines = log().lines().size();
    move->StartMove({0, 0, 40}, 5, 2, 0, false, nullptr, nullptr);
    EXPECT_FALSE(move->startedMove);
    EXPECT_EQ(log().lines().size(), lines + 1);
}

}  // namespace
