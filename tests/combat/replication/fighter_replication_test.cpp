/*
 * Runs two simulated devices in one room and checks that what happens to a fighter on one of them
 * shows on the other's copy. Each test gets its fighters through Prepare and Spawn, acts inside Do
 * on the device concerned, steps the shared net so that the calls travel, and then compares the
 * copies found with Fighter. The owner's calls are expected to be repeated, while malformed calls
 * and those of a non-owner must change nothing. Deaths, late joining and a bot run by the master
 * alone are covered too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/CharacterControllerInMatchOnline.h"
#include "combat/fighter/FighterTest.h"
#include "combat/fighter/SmoothMovement.h"
#include "combat/items/CombatTemplates.h"
#include "combat/items/ItemRocketController.h"
#include "combat/items/ItemRows.h"
#include "core/framework/Master.h"
#include "match/TwoDevicesInARoom.h"
#include "match/realtime/RealtimeConventions.h"
#include "platform/engine/Console.h"

namespace {

using Online = CharacterControllerInMatchOnline;
using engine::Vector3;
using fightertest::Actions;
using fightertest::CountingGun;

// Counts over the whole life of the device's console, so a test that logs more than once has to
// compare with a count taken before.
int Logged(Device& d, const std::string& part) {
    return static_cast<int>(d.tw->console().Count(part));
}

// Matches the whole entry, method and sender together, as in "AddEvent from 1". The same call from
// the other actor is a different entry.
int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Two devices in one PvP room, each holding its copy of both players' networked fighters: "A" owned by the
// master (actor 1), "B" by the other device (actor 2). The feed's view records its calls; the match
// controller's view answers "PlayerJoinedMatch" with the own fighter's full data, as the match does.
class FighterReplicationTest : public TwoDevicesInARoom {
protected:
    void SetUp() override {
        for (auto [d, id] : {std::pair{&master, "A"}, {&other, "B"}}) Prepare(*d, id);
        // Both clients need the rules, because a call that is not allowed is already refused on
        // the device that tries to send it.
        RealtimeConventions::RegisterSenderRights(*master.client);
        RealtimeConventions::RegisterSenderRights(*other.client);
    }

    // Builds a gun with a single spawn point that counts its shots and keeps the last rolls. The
    // root comes first and the spawn objects hang below it before the gun component is added.
    static engine::GameObject* GunTemplate(engine::World& w) {
        engine::GameObject* root = w.CreateGameObject("Gun_01");
        engine::GameObject* spawns = w.CreateGameObject("BulletSpawns", root);
        w.CreateGameObject("Spawn_0", spawns)->transform()->set_localPosition({0, 1, 1});
        root->AddComponent<CountingGun>();
        return root;
    }

    // Gives one device everything it needs before it connects: templates, gun and item tables, a
    // running match and the record of its own player. The work is done inside Do because each
    // device has its own world and its own controller instances.
    void Prepare(Device& d, const std::string& id) {
        d.Do([&] {
            engine::World& w = d.tw.world();
            // Large enough that the many lines of a long test are all kept; Logged compares
            // counts, and dropped lines would spoil them.
            w.console().capacity = 100000;
            ASSERT_TRUE(FighterTemplates::Register(w.resources()));
            ASSERT_EQ(CombatTemplates::Register(w.resources()), std::vector<std::string>{});
            // Comes after the combat templates so that the name Gun_01 yields the counting gun.
            // GunOf casts to that type and would return null for the ordinary one.
            w.resources().RegisterTemplate("Gun_01", GunTemplate);
            GunDataController::Instance()->listGunData = {fightertest::Gun("Gun_01", 30, 60)};
            fightertest::StartTestMatch(w, {{10, 0, 10}, {-10, 0, -10}});
            // Each device resolves a -1 of an item from its own table.
            itemrows::DesignItems({{"Item_Bomb", 150.0f},
                                   {"Item_Health", 30.0f},
                                   {"Item_Shield", 2.0f},
                                   {"Item_Magnet", 10.0f},
                                   {"Item_Rocket", 200.0f}});
            auto& me = *CharacterDataController::Instance()->currentCharacterDataInMatch;
            me.CharacterSkinID = "CharacterSkin_01";
            me.ID = id;
            me.Name = id;
            // Different teams make A and B enemies, so that A's bullets can hurt B.
            me.Team = id == "A" ? 1 : 2;
            me.MaxHealth = me.CurrentHealth = 100;
            // Without a chance to dodge, a hit in these tests depends on the bullet's values
            // alone.
            me.Dodge = 0;
            me.EquippedGunID = "Gun_01";
            me.DefaultWeapon = GameContrants::WeaponTypes::Gun;
        });
        d.SceneView(RealtimeConventions::kMatchEventsLogViewID, {"AddEvent"});
        rt::View* match = d.SceneView(RealtimeConventions::kMatchControllerViewID, {});
        d.Do([&] {
            match->OnCall("PlayerJoinedMatch", [this, &d](const rt::Args& args, const rt::CallInfo& info) {
                // An announcement without an id, or with one of another kind, is noted as "?" and
                // does not break the handler.
                const std::string* id = args.empty() ? nullptr : args[0].Get<std::string>();
                d.calls.push_back("PlayerJoinedMatch " + (id ? *id : "?") + " from " +
                                  std::to_string(info.sender));
                // A device that has no fighter of its own yet has nothing to answer with.
                // Otherwise each announcement makes it send its full data again, which is how a
                // late joiner catches up.
                if (Online* own = Fighter(d, Id(d))) own->SendChangeFullData();
            });
        });
    }

    std::string Id(Device& d) const { return &d == &master ? "A" : "B"; }

    // The device's own fighter, created through the service; the others build their copies.
    void Spawn(Device& d) {
        // The record is turned into bytes at this moment and travels with the creation. Later
        // changes to the fighter are not in it and have to arrive by calls of their own.
        d.Do([&] {
            const auto& own = *CharacterDataController::Instance()->currentCharacterDataInMatch;
            ASSERT_TRUE(d.client->Instantiate("CharacterInMatchOnline", {0, 0, 0},
                                              engine::Quaternion::identity(), 0,
                                              {json::Bytes(Master::ObjectToByteArray(own))}));
        });
    }

    // Both devices hold both copies, started, with the match's roster made.
    void BothFighters() {
        MeetInARoom();
        Spawn(master);
        Spawn(other);
        // Waits until each device can find both ids, four copies in all, because creation takes
        // several steps to reach the other side.
        ASSERT_TRUE(net.RunUntil([&] {
            for (Device* d : {&master, &other})
                for (const char* id : {"A", "B"})
                    if (!Fighter(*d, id)) return false;
            return true;
        }));
        net.Step(3);
        // The rosters are made last, when both fighters exist on both devices.
        for (Device* d : {&master, &other}) d->Do([&] { MatchController::Instance()->GetListPlayer(); });
    }

    // Finds this device's copy by the player's id, or gives null while there is none. A copy whose
    // data has not been set yet is passed over, so the wait loops can call this at any time.
    static Online* Fighter(Device& d, const std::string& id) {
        return d.Do([&]() -> Online* {
            for (Online* f : d.tw->FindObjectsOfType<Online>())
                if (f->data && f->data->ID == id) return f;
            return nullptr;
        });
    }
    // Gives -1 when the device has no such fighter and 0 when the fighter has no statistics yet,
    // so a missing copy cannot pass for one without kills.
    static int Kills(Device& d, const std::string& id) {
        Online* f = Fighter(d, id);
        if (!f) return -1;
        return f->data->Stats ? f->data->Stats->Kills : 0;
    }
    static int Deaths(Device& d, const std::string& id) {
        Online* f = Fighter(d, id);
        if (!f) return -1;
        return f->data->Stats ? f->data->Stats->Dead : 0;
    }
    static CountingGun* GunOf(Device& d, const std::string& id) {
        Online* f = Fighter(d, id);
        return f ? dynamic_cast<CountingGun*>(f->weapon.Gun.get()) : nullptr;
    }

    // What a bullet of A's found on this device's copy of B.
    void HitB(Device& d, float damage, float critical, float dodge) {
        d.Do([&] {
            BulletDataController::BulletData hit;
            hit.PlayerShotID = "A";
            hit.PlayerTeam = 1;
            hit.Damage = damage;
            hit.Accuracy = 100;
            hit.Critical = 20;
            hit.RandomNumberForCritical = critical;
            hit.RandomNumberForDodge = dodge;
            Fighter(d, "B")->HitByPlayerBullet(hit);
        });
    }
    // B dead on both devices, one death and one kill counted on both, one feed line sent by A's device.
    void ExpectBKilledOnceByA() {
        for (Device* d : {&master, &other}) {
            SCOPED_TRACE(Id(*d));
            EXPECT_EQ(Fighter(*d, "B")->action, Actions::Dead);
            EXPECT_EQ(Deaths(*d, "B"), 1);
            EXPECT_EQ(Kills(*d, "A"), 1);
        }
        // The line is looked for on the other device, as the one that receives it from actor 1.
        // The check after it makes sure that B's device did not send a line of its own for the
        // same death.
        EXPECT_EQ(Count(other.calls, "AddEvent from 1"), 1);
        EXPECT_EQ(Count(master.calls, "AddEvent from 2"), 0);
    }
};

TEST_F(FighterReplicationTest, TheTemplatesCarryTheNetworkedFighterWithItsSmoothing) {
    BothFighters();
    for (Device* d : {&master, &other}) {
        Online* a = Fighter(*d, "A");
        EXPECT_TRUE(d->Do([&] { return a->gameObject()->GetComponent<SmoothMovement>() != nullptr; }));
        // Ownership follows the device that created the fighter, so A is mine on the master and a
        // mere copy on the other device.
        EXPECT_EQ(a->isMine, d == &master);
        EXPECT_FALSE(a->useAI);
    }
    // Each own fighter announced itself to every device once.
    for (Device* d : {&master, &other}) {
        // The announcement reaches its own sender as well, so both devices note both fighters. A
        // second entry would mean that a fighter had started twice.
        EXPECT_EQ(Count(d->calls, "PlayerJoinedMatch A from 1"), 1);
        EXPECT_EQ(Count(d->calls, "PlayerJoinedMatch B from 2"), 1);
    }
}

TEST_F(FighterReplicationTest, AShotAHitAndADeathAreRepeatedOnTheOtherDevice) {
    BothFighters();
    // Only the owner shoots; the copy's shot on the other device has to come from the call this
    // sends.
    master.Do([&] { Fighter(master, "A")->GunShoot(); });
    net.Step(3);
    CountingGun* mine = GunOf(master, "A");
    CountingGun* copy = GunOf(other, "A");
    ASSERT_TRUE(mine && copy);
    EXPECT_EQ(mine->shots, 1);
    EXPECT_EQ(copy->shots, 1);
    // The rolls travel with the shot. If each device drew its own, one could see a critical hit
    // where the other sees a dodge, and the health of the copies would drift apart.
    EXPECT_EQ(copy->lastCritical, mine->lastCritical);
    EXPECT_EQ(copy->lastDodge, mine->lastDodge);
    // Each device's own bullet finds its copy of B with the shooter's rolls.
    for (Device* d : {&master, &other}) HitB(*d, 30, 10, 90);
    net.Step(2);
    // Compares the two copies with each other and not with a fixed number, since it is their
    // agreement that counts; the next check makes sure that damage was done at all.
    EXPECT_EQ(Fighter(master, "B")->data->CurrentHealth, Fighter(other, "B")->data->CurrentHealth);
    EXPECT_LT(Fighter(other, "B")->data->CurrentHealth, 100);

    // Only the master's bullet finishes B; its "Dead" kills the other device's copy too.
    HitB(master, 500, 90, 90);
    net.Step(6);  // "Dead" there, the death count back
    ExpectBKilledOnceByA();
}

TEST_F(FighterReplicationTest, TwoDevicesSendingDeadInOneFrameLeaveTheFighterDeadOnce) {
    BothFighters();
    // Both devices find B dead by themselves and both report it before either has heard from the
    // other. The second report has to be ignored, or the death and the kill would be counted
    // twice.
    for (Device* d : {&master, &other}) HitB(*d, 500, 90, 90);
    net.Step(5);
    ExpectBKilledOnceByA();
}

TEST_F(FighterReplicationTest, ALateJoinerGetsTheCurrentFullDataOfThePlayers) {
    // The room is set up by hand here instead of through BothFighters, because the second device
    // must stay outside until A has changed.
    for (Device* d : {&master, &other}) d->Do([&] { return d->client->ConnectUsingSettings(); });
    ASSERT_TRUE(net.RunUntil([&] { return master.client->connected() && other.client->connected(); }));
    master.Do([&] { return master.client->CreateRoom("1234", GameRoomOptions(4)); });
    ASSERT_TRUE(net.RunUntil([&] { return master.client->inRoom(); }));
    Spawn(master);
    net.Step(2);
    // These changes are made after A was created and before the other device joins, so neither the
    // creation data nor the calls sent at the time can bring them to the newcomer.
    master.Do([&] {
        Online* a = Fighter(master, "A");
        a->ChangeKillCount(3);
        a->ChangeDeadCount(2);
        a->status.UsingShield = true;
        a->HoldItem("Item_Bomb");
    });
    net.Step(2);

    other.Do([&] { return other.client->JoinRoom("1234"); });
    ASSERT_TRUE(net.RunUntil([&] { return other.client->inRoom() && Fighter(other, "A"); }));
    Online* copy = Fighter(other, "A");
    EXPECT_EQ(Kills(other, "A"), 0);  // the instantiation data is the record A was created with
    // B's announcement is what makes the master send A's full data; until then the newcomer's copy
    // still shows 0 kills.
    Spawn(other);
    net.Step(5);
    EXPECT_EQ(Count(master.calls, "PlayerJoinedMatch B from 2"), 1);
    EXPECT_EQ(Kills(other, "A"), 3);
    EXPECT_EQ(Deaths(other, "A"), 2);
    // The same copy as before the answer is checked, so the data was applied to it and no new
    // fighter was made.
    EXPECT_TRUE(copy->status.UsingShield);
    // The held item is put in the copy's hand again.
    EXPECT_TRUE(copy->status.HoldingItem);
    EXPECT_EQ(copy->status.HoldingItemID, "Item_Bomb");
    EXPECT_TRUE(other.Do([&] { return copy->holdingItemGO != nullptr; }));
    // The newcomer's own fighter answered too, with what the master already knew.
    EXPECT_EQ(Count(other.calls, "PlayerJoinedMatch B from 2"), 1);
}

TEST_F(FighterReplicationTest, AStatusSayingAnItemIsHeldPutsItInTheCopysHand) {
    BothFighters();
    master.Do([&] {
        Online* a = Fighter(master, "A");
        // Works on a copy of the status and sends that, without calling HoldItem. The other device
        // therefore has to notice from the flag and the id alone that an object must be put in the
        // hand.
        CharacterControllerInMatch::Status held = a->status;
        held.HoldingItem = true;
        held.HoldingItemID = "Item_Bomb";
        a->ChangeStatus(Master::ObjectToByteArray(held));
    });
    net.Step(5);
    Online* copy = Fighter(other, "A");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->status.HoldingItem);
    EXPECT_TRUE(other.Do([&] { return copy->holdingItemGO != nullptr; }));
}

TEST_F(FighterReplicationTest, MalformedCallArgumentsAreLoggedAndChangeNothing) {
    BothFighters();
    // Each row is a method, its bad arguments and the text the receiver should log. The arguments
    // are missing, of the wrong kind, too many, or numbers that are not finite. The last two rows
    // have the right kind, bytes, but hold no readable record, so they get messages of their own.
    const struct {
        const char* method;
        rt::Args args;
        const char* logged;
    } cases[] = {
        {"Dead", {}, "wrong kinds"},
        {"Dead", {int32_t(3)}, "wrong kinds"},
        {"SendChangeKillCount", {"three"}, "wrong kinds"},
        {"SendChangeKillCount", {int32_t(1), int32_t(2)}, "wrong kinds"},
        {"RPC_SetWeapon", {rt::Value(rt::Enum{7}), json::Bytes{}}, "wrong kinds"},
        {"doShoot",
         {Vector3{}, engine::Quaternion::identity(), rt::Value::List{int32_t(1)}, 1.0f, 2.0f},
         "wrong kinds"},
        {"doShoot", {Vector3{}}, "wrong kinds"},
        {"GetHeal", {"ten"}, "wrong kinds"},
        {"GetHeal", {std::numeric_limits<float>::quiet_NaN()}, "wrong kinds"},
        {"GetShield", {}, "wrong kinds"},
        {"SlowMovement", {40.0f}, "wrong kinds"},
        {"SlowMovement", {40.0f, std::numeric_limits<float>::infinity()}, "wrong kinds"},
        {"ThrowItem", {Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0}}, "wrong kinds"},
        {"HoldItem", {int32_t(4)}, "wrong kinds"},
        {"FireRocket", {}, "wrong kinds"},
        {"LockedTarget", {true}, "wrong kinds"},
        {"ChangeFullData", {json::Bytes{1, 2, 3}}, "no full-data record"},
        {"ChangeStatus", {json::Bytes{}}, "no status record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.logged);
        // Many rows share the same text, so each one is judged by an increase of exactly one.
        const int before = Logged(other, c.logged);
        // Sent from the owner's view, so the sender's right is in order and the arguments are the
        // only thing left to refuse.
        master.Do([&] { Fighter(master, "A")->realtimeView->RPC(c.method, rt::Target::Others, c.args); });
        net.Step(2);
        EXPECT_EQ(Logged(other, c.logged), before + 1);
        Online* copy = Fighter(other, "A");
        // The copy is kept from row to row and never reset, so a change slipped in by one row
        // would also show in those after it.
        EXPECT_NE(copy->action, Actions::Dead);
        EXPECT_EQ(Kills(other, "A"), 0);
        EXPECT_EQ(GunOf(other, "A")->shots, 0);
        EXPECT_EQ(copy->data->DefaultWeapon, GameContrants::WeaponTypes::Gun);
        EXPECT_EQ(copy->data->CurrentHealth, 100);
        EXPECT_FALSE(copy->status.UsingShield || copy->status.HoldingItem || copy->status.IsSlowingMovement);
    }
}

// The owner's item operations on A, each repeated on the other device's copies with the same arguments.
TEST_F(FighterReplicationTest, AnItemOperationOfTheOwnerIsRepeatedOnTheOtherDevice) {
    BothFighters();
    // Below the maximum, so that the heal has room to show: 50 + 30 = 80.
    for (Device* d : {&master, &other}) d->Do([&] { Fighter(*d, "A")->data->CurrentHealth = 50; });
    const Vector3 point{3, 0, 4};
    using Seen = std::function<bool(const Online& a, const Online& b)>;
    const struct {
        const char* call;
        std::function<void(Online& a)> use;
        // Gets both fighters because an operation of A may show on B, as the rocket's lock marker
        // does.
        Seen repeated;
    } cases[] = {
        // -1 travels as it is; each device takes 30 of its own table.
        {"GetHeal", [](Online& a) { a.GetHeal(-1); },
         [](const Online& a, const Online&) { return a.data->CurrentHealth == 80; }},
        {"GetShield", [](Online& a) { a.GetShield(-1); },
         [](const Online& a, const Online&) { return a.status.UsingShield; }},
        {"UseMagnet", [](Online& a) { a.UseMagnet(-1); },
         [](const Online& a, const Online&) { return a.status.UsingMagnet; }},
        {"SlowMovement", [](Online& a) { a.SlowMovement(40, 2); },
         [](const Online& a, const Online&) {
             // The 40 handed to the call is a percentage: the speed factor becomes 0.4.
             return a.offerMoveSpeed == 0.4f && a.status.IsSlowingMovement;
         }},
        {"LockedTarget", [](Online& a) { a.LockedTarget("LockedTargetByRocket"); },
         [](const Online& a, const Online&) { return a.lockedTarget->activeSelf(); }},
        {"UnlockedTarget", [](Online& a) { a.UnlockedTarget("LockedTargetByRocket"); },
         [](const Online& a, const Online&) { return !a.lockedTarget->activeSelf(); }},
        {"FireRocket", [](Online& a) { a.FireRocket(std::string("B")); },
         [](const Online&, const Online& b) { return b.lockedTarget->activeSelf(); }},
        {"HoldItem", [](Online& a) { a.HoldItem("Item_Bomb"); },
         [](const Online& a, const Online&) {
             return a.status.HoldingItem && a.status.HoldingItemID == "Item_Bomb" && a.holdingItemGO;
         }},
        {"ThrowItem", [&](Online& a) { a.ThrowItem(point); },
         [&](const Online& a, const Online&) {
             return a.status.ThrowingItem && a.throwItemToPosition == point;
         }},
    };
    // The rows depend on their order. UnlockedTarget needs the marker that LockedTarget switched
    // on, and ThrowItem follows the HoldItem that gives A a bomb to throw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const Seen& seen = c.repeated;
        // The effect must be absent on the other device beforehand, otherwise the check after the
        // step would prove nothing. It must then show on the owner at once and on the copy after
        // the net has stepped.
        EXPECT_FALSE(other.Do([&] { return seen(*Fighter(other, "A"), *Fighter(other, "B")); }));
        master.Do([&] { c.use(*Fighter(master, "A")); });
        EXPECT_TRUE(master.Do([&] { return seen(*Fighter(master, "A"), *Fighter(master, "B")); }));
        net.Step(2);
        EXPECT_TRUE(other.Do([&] { return seen(*Fighter(other, "A"), *Fighter(other, "B")); }));
    }
    // The copy fires its own rocket two seconds after the lock.
    EXPECT_TRUE(net.RunUntil(
        [&] {
            // The rocket is looked for in the other device's world, where it comes from the copy's
            // own timer after FireRocket; 90 steps leave time for the lock to run out.
            return other.Do([&] { return !other.tw->FindObjectsOfType<ItemRocketController>().empty(); });
        },
        90));

    // A copy that is not controlled here sends nothing: B's shield on the master stays there.
    master.Do([&] { Fighter(master, "B")->GetShield(-1); });
    net.Step(2);
    EXPECT_FALSE(Fighter(other, "B")->status.UsingShield);
}

// "Dead" may come from any device; every other call on a fighter only from its owner's.
TEST_F(FighterReplicationTest, ACallOfAnotherKindFromANonOwnerIsRefused) {
    BothFighters();
    other.Do([&] {
        // The other device only holds a copy of A and tries to act as its owner, once towards the
        // others and once towards everyone.
        Fighter(other, "A")->realtimeView->RPC("GetShield", rt::Target::Others, {-1.0f});
        Fighter(other, "A")->realtimeView->RPC("SendChangeKillCount", rt::Target::All, {int32_t(9)});
    });
    net.Step(3);
    // Both refusals are logged on the device that tried, so the calls are stopped before they
    // leave.
    EXPECT_EQ(Logged(other, "is not sent: only the view's owner may send it"), 2);
    EXPECT_FALSE(Fighter(master, "A")->status.UsingShield);
    // Target::All includes the sender, so the kills staying at 0 on both devices show that the
    // refused call was not carried out locally either.
    for (Device* d : {&master, &other}) EXPECT_EQ(Kills(*d, "A"), 0);
}

TEST_F(FighterReplicationTest, OnlyTheMastersCopyOfABotDrivesItAndAnnouncesIt) {
    BothFighters();
    master.Do([&] {
        // A clone, so that the new id and team do not change the record of the master's own
        // player.
        auto bot = Master::CloneObject(*CharacterDataController::Instance()->currentCharacterDataInMatch);
        bot.ID = "Bot_1";
        bot.Team = 3;
        ASSERT_TRUE(master.client->Instantiate("CharacterAIInMatchOnline", {5, 0, 5},
                                               engine::Quaternion::identity(), 0,
                                               {json::Bytes(Master::ObjectToByteArray(bot))}));
    });
    ASSERT_TRUE(net.RunUntil([&] { return Fighter(other, "Bot_1"); }));
    net.Step(3);
    // Both copies come from the same template, but the brain is in charge on just the device that
    // created the bot.
    EXPECT_TRUE(Fighter(master, "Bot_1")->useAI);
    EXPECT_FALSE(Fighter(other, "Bot_1")->useAI);
    for (Device* d : {&master, &other}) EXPECT_EQ(Count(d->calls, "PlayerJoinedMatch Bot_1 from 1"), 1);

    // The bot's counts come from the master alone.
    master.Do([&] { Fighter(master, "Bot_1")->ChangeKillCount(2); });
    other.Do([&] { Fighter(other, "Bot_1")->ChangeKillCount(7); });
    net.Step(4);
    for (Device* d : {&master, &other}) EXPECT_EQ(Kills(*d, "Bot_1"), 2);

    // Its brain thinks on the master only; the heal it takes there reaches the other copy as -1.
    const auto healthItems = [&](Device& d) {
        return d.Do([&] { return Fighter(d, "Bot_1")->data->ItemsHaving->front()->Quantity; });
    };
    for (Device* d : {&master, &other})
        d->Do([&] {
            auto item = std::make_shared<ItemDataController::ItemData>();
            item->ID = "Item_Health";
            item->Quantity = 1;
            Online* bot = Fighter(*d, "Bot_1");
            // Each device gets its own list with its own item, so using the item up on the master
            // cannot lower the count on the other side by itself.
            bot->data->ItemsHaving = std::make_shared<ItemDataController::ListItemData>();
            bot->data->ItemsHaving->push_back(item);
            bot->data->CurrentHealth = 40;
        });
    // The health of 40 out of 100 is meant to make the brain reach for the item, and the quantity
    // of 0 on the master shows that it did.
    ASSERT_TRUE(net.RunUntil([&] { return healthItems(master) == 0; }, 90));
    net.Step(2);
    EXPECT_EQ(Fighter(master, "Bot_1")->data->CurrentHealth, 70);
    // 40 + 30 = 70 on both copies: the 30 on this side is taken from its own item table.
    EXPECT_EQ(Fighter(other, "Bot_1")->data->CurrentHealth, 70);
    // The heal is repeated but the item is not spent here. A 0 would mean that this copy's brain
    // had used it too, or that the repeated call also takes an item.
    EXPECT_EQ(healthItems(other), 1);
    // The other copy's brain picks no target of its own either.
    const auto brainTarget = [&](Device& d) {
        return d.Do([&] {
            return Fighter(d, "Bot_1")->gameObject()->GetComponent<CharacterAIController>()->target.get();
        });
    };
    // The same number of steps is given to both devices, and the master's brain does find a target
    // in that time, so the empty target on the other copy is not for want of time.
    net.Step(90);
    EXPECT_NE(brainTarget(master), nullptr);
    EXPECT_EQ(brainTarget(other), nullptr);
}

}  // namespace
