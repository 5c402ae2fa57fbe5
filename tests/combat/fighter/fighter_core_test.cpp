/*
 * Checks how a fighter is put together and kept in step with the data around it: its record,
 * model, mounted weapon, head element and the copy run for another device. The own fighter shares
 * one record object with CharacterDataController, so many checks compare pointers and not values.
 * The tests change an id or a controller's data, call the fighter's setter, and then look at the
 * scene objects. Step comes before checks on per-frame updates and on destroyed objects, which go
 * at the end of the frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FighterTest.h"
#include "combat/Battle.h"
#include "combat/bot/CharacterAIController.h"
#include "core/framework/Extension.h"
#include "platform/engine/Animator.h"
#include "platform/minimap/MapMarker.h"
#include "platform/realtime/View.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/ItemDataController.h"

namespace fightertest {
namespace {

// A reference that is empty or whose object has been destroyed counts as inactive, so callers need
// no null check of their own.
bool Active(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}

TEST_F(FighterTest, TheOwnFighterFromItsTemplateSharesThePlayersRecordAndMountsSkinAndGun) {
    Fighter* me = Own();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->isMine);
    EXPECT_FALSE(me->useAI);
    // The same object, not an equal one: a change made through the controller has to reach the
    // fighter.
    EXPECT_EQ(me->data, CharacterDataController::Instance()->currentCharacterDataInMatch);
    EXPECT_EQ(ItemDataController::Instance()->listItem, me->data->ItemsHaving);
    ASSERT_TRUE(me->model);
    EXPECT_EQ(me->model->name(), "CharacterSkin_01");
    ASSERT_TRUE(me->animator);
    EXPECT_TRUE(me->listAnimationClipInfo.at("Base-Gun-Run").IsLoop);
    // This length decides when a gun shot ends, so a template with another clip would shift the
    // attack timings.
    EXPECT_FLOAT_EQ(me->listAnimationClipInfo.at("Upper-Gun-Attack").Length, 0.3f);
    ASSERT_TRUE(me->weapon.Gun);
    EXPECT_EQ(me->weapon.Gun->gunID, "Gun_01");
    EXPECT_TRUE(Active(me->weaponRoot.Gun));
    EXPECT_FALSE(Active(me->weaponRoot.Sword));
    EXPECT_FALSE(Active(me->secondWeaponCollider));
    EXPECT_FALSE(Active(me->lockedTarget));
    EXPECT_EQ(me->currentAnimationName[0], "Base-Gun-Idle");
    EXPECT_TRUE(log().Contains("SetCharacterSkin : Animator Not NULL"));
}

TEST_F(FighterTest, TheSkinControllerDressesAFighterInANewModelWithFreshMountPoints) {
    Fighter* me = Own();
    // The reference turns false once its object is destroyed, which is how the end of the old
    // model is seen below.
    engine::Ref<engine::GameObject> old = me->model;
    ASSERT_TRUE(old);
    // Taken as a copy before the call, so that a save made by SetCharacterSkin would show as a
    // difference.
    const std::string inUse = CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID;
    CharacterSkinDataController::Instance()->SetCharacterSkin(me->gameObject(), "CharacterSkin_02", false,
                                                              false);
    ASSERT_TRUE(me->model);
    EXPECT_EQ(me->model->name(), "CharacterSkin_02");
    EXPECT_EQ(me->model->transform()->parent(), me->modelRoot->transform());
    ASSERT_TRUE(me->animator);
    // The animator has to be the new model's; one kept from the old model would vanish with it at
    // the end of the frame.
    EXPECT_EQ(me->animator->gameObject(),
              me->model->GetComponentInChildren<engine::Animator>(true)->gameObject());
    // The mount points are searched below the new model's hand, because weapons and items have to
    // follow its bones.
    engine::GameObject* hand = Extension::GetChildByName(me->model, "RightHand", true);
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(Extension::GetChildByName(hand, "WeaponRoot", true), nullptr);
    EXPECT_NE(Extension::GetChildByName(hand, "ItemRoot", true), nullptr);
    EXPECT_EQ(inUse, CharacterSkinDataController::Instance()->dataOnServer.UsedCharacterSkinID)
        << "no save asked";
    // Destruction waits for the end of the frame, so one frame has to pass before the old model is
    // gone.
    Step();
    EXPECT_FALSE(old) << "the old model goes at the end of the frame";

    // The fighter's own skin step goes the same way and mounts its weapon on the new model.
    me->data->CharacterSkinID = "CharacterSkin_03";
    me->SetCharacterSkin();
    EXPECT_EQ(me->model->name(), "CharacterSkin_03");
    ASSERT_TRUE(me->weaponRoot.Gun);
    // The fighter's gun mount must be the one inside the new model. A mount remembered from the
    // earlier model would leave the gun on an object about to be destroyed.
    EXPECT_TRUE(Extension::GetChildByName(me->model, "GunRoot", true) == me->weaponRoot.Gun.get());
}

TEST_F(FighterTest, TheCharacterRecomputationUpdatesTheOwnFightersRecordOrHandsItANewOne) {
    Fighter* me = Own();
    CharacterDataController* character = CharacterDataController::Instance();
    // The fighter holds a record of its own (as during a power-up), half spent.
    auto held = std::make_shared<Fighter::CharacterDataInMatch>(*me->data);
    held->CurrentHealth = 50;
    held->CurrentEnergy = 7;
    held->Team = 2;
    me->data = held;

    // The in-match weapon switch: the fighter's record is updated in place and becomes the player's.
    character->SetData(false);
    EXPECT_EQ(held, me->data);
    EXPECT_EQ(held, character->currentCharacterDataInMatch);
    EXPECT_FLOAT_EQ(50, held->CurrentHealth);
    EXPECT_EQ(0, held->CurrentEnergy);
    EXPECT_EQ(2, held->Team);
    EXPECT_EQ(character->currentCharacterData.MaxHealth, held->MaxHealth);

    // A recomputation from the beginning hands the fighter the player's record.
    auto fresh = std::make_shared<Fighter::CharacterDataInMatch>();
    // An empty record is put in place first, so the values found afterwards can only come from the
    // recomputation, which also fills health up to the maximum.
    character->currentCharacterDataInMatch = fresh;
    character->SetData(true);
    EXPECT_EQ(fresh, me->data);
    EXPECT_FLOAT_EQ(fresh->MaxHealth, fresh->CurrentHealth);
}

TEST_F(FighterTest, ABotIsTheFighterWithABrainAndTheHeadColoursFollowTheOwnTeam) {
    Fighter* me = Own();
    Fighter* mate = Bot("Bot_Mate", 1);
    Fighter* enemy = Bot("Bot_Enemy", 2);
    // Later lines dereference all three, so a failed creation ends the test here.
    ASSERT_TRUE(me && mate && enemy);
    EXPECT_TRUE(enemy->useAI);
    EXPECT_FALSE(enemy->isMine);
    EXPECT_NE(enemy->data, me->data);
    // Creating a bot refreshes the match's roster.
    EXPECT_EQ(match->GetPlayerById("Bot_Enemy"), enemy);
    EXPECT_EQ(match->GetPlayerById("Player_01"), me);

    struct Case {
        Fighter* fighter;
        engine::Color bar;
        engine::Color name;
    };
    // The bar shows just friend or foe, while the own name is yellow to stand out from teammates.
    const Case cases[] = {{me, GameContrants::Colors::Green, GameContrants::Colors::Yellow},
                          {mate, GameContrants::Colors::Green, GameContrants::Colors::Green},
                          {enemy, GameContrants::Colors::Red, GameContrants::Colors::Red}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.fighter->healthBar->color(), c.bar) << c.fighter->data->ID;
        EXPECT_EQ(c.fighter->playerNameTxt->color(), c.name) << c.fighter->data->ID;
        EXPECT_EQ(c.fighter->playerNameTxt->text(), c.fighter->data->Name);
        EXPECT_FLOAT_EQ(c.fighter->healthBar->fillAmount(), 1);
    }
}

TEST_F(FighterTest, TheHeadElementHoldsTheEightEmojisAndTheThreeAlertsHidden) {
    Fighter* me = Own();
    ASSERT_EQ(me->emojis.size(), 8u);
    // Each emoji is stored under the name of its sprite, so AddEmoji can be given the sprite name
    // directly.
    for (const auto& [name, emoji] : me->emojis) {
        EXPECT_FALSE(Active(emoji)) << name;
        EXPECT_EQ(emoji->GetComponentInChildren<ui::Image>(true)->sprite().name(), name);
    }
    ASSERT_EQ(me->alerts.size(), 3u);
    for (const char* name : {"UsingMagnetAlert", "SlowMovementAlert", "LockedTargetByRocket"})
        EXPECT_FALSE(Active(me->alerts.at(name))) << name;

    me->AddEmoji("emoji_cool", 0);
    EXPECT_TRUE(Active(me->emojis.at("emoji_cool")));
    EXPECT_TRUE(Active(me->emojiRoot));
    // The waits end at 2.9 s and 3.1 s, on either side of the 3 s an emoji stays up when the
    // second argument is 0.
    RunFor(2.9f);
    EXPECT_TRUE(Active(me->emojis.at("emoji_cool")));
    RunFor(0.2f);
    EXPECT_FALSE(Active(me->emojis.at("emoji_cool")));
    EXPECT_FALSE(Active(me->emojiRoot));

    me->ShowAlert("SlowMovementAlert", true);
    EXPECT_TRUE(Active(me->alertRoot));
    EXPECT_TRUE(Active(me->alerts.at("SlowMovementAlert")));
    me->HideAllAlerts();
    EXPECT_FALSE(Active(me->alerts.at("SlowMovementAlert")));
    // Unlike the emoji root, the alert root stays active after its alerts are hidden.
    EXPECT_TRUE(Active(me->alertRoot));
}

TEST_F(FighterTest, TheHeadElementSitsAtTheCentreInTheTrainingAndHidesAtMatchOver) {
    Fighter* me = Own();
    // Moved off centre first, so that the return to (0, 0) can be seen.
    me->uiRoot->set_anchoredPosition({30, 40});
    *Master::currentGameMode = Master::GameMode::Training;
    Step();
    EXPECT_EQ(me->uiRoot->anchoredPosition(), engine::Vector2(0, 0));
    *MatchController::status = MatchController::Status::Over;
    Step();
    EXPECT_FALSE(me->uiRoot->gameObject()->activeSelf());
}

TEST_F(FighterTest, TheMatchIsTheBattleOnlyWhileItsModeIsPlayedAndItIsThere) {
    Fighter* me = Own();
    Fighter* bot = Bot("Bot_Enemy", 2);
    Battle* battle = Battle::Current(world());
    // Battle::Current needs both a matching game mode and a living match object; the two halves
    // below take away one at a time.
    ASSERT_EQ(battle, static_cast<Battle*>(match));
    EXPECT_EQ(battle->OwnFighter(), me);
    EXPECT_EQ(battle->FighterById("Bot_Enemy"), bot);
    EXPECT_EQ(battle->EnemiesOf(*me), std::vector<Fighter*>{bot});
    EXPECT_TRUE(battle->TeammatesOf(*me).empty());

    *Master::currentGameMode = Master::GameMode::Training;
    // The match object still exists here, so the mode alone makes the result null.
    EXPECT_EQ(Battle::Current(world()), nullptr);
    *Master::currentGameMode = Master::GameMode::Classic;
    // The mode is valid again, so this time the missing object alone gives null, once the frame
    // has ended.
    world().Destroy(match->gameObject());
    Step();
    EXPECT_EQ(Battle::Current(world()), nullptr);
}

// A weapon id with the mount it should land on and the idle state it should play. Exactly one of
// the three flags is true in each row.
struct MountCase {
    WeaponTypes type;
    const char* id;
    bool gun, sword, axe;
    const char* baseIdle;
};

TEST_F(FighterTest, WeaponsMountByIdOnTheirMountAndAnimateWithTheirWord) {
    Fighter* me = Own();
    const MountCase cases[] = {
        {WeaponTypes::Gun, "Gun_01", true, false, false, "Base-Gun-Idle"},
        {WeaponTypes::SecondWeapon, "Sword_01", false, true, false, "Base-Sword-Idle"},
        {WeaponTypes::SecondWeapon, "Axe_01", false, false, true, "Base-Axe-Idle"},
        // "sword" only in lower case: the sword mount, the Axe states.
        {WeaponTypes::SecondWeapon, "sword_02", false, true, false, "Base-Axe-Idle"},
    };
    for (const MountCase& c : cases) {
        if (c.type == WeaponTypes::Gun)
            me->data->EquippedGunID = c.id;
        else
            me->data->EquippedSecondWeaponID = c.id;
        me->SetWeapon(c.type);
        // Lets the frame end before children are counted. The sword mount is used by two rows
        // running, and a count of 1 shows that the first sword was replaced and not joined by the
        // second.
        Step();
        EXPECT_EQ(me->data->DefaultWeapon, c.type) << c.id;
        EXPECT_EQ(Active(me->weaponRoot.Gun), c.gun) << c.id;
        EXPECT_EQ(Active(me->weaponRoot.Sword), c.sword) << c.id;
        EXPECT_EQ(Active(me->weaponRoot.Axe), c.axe) << c.id;
        EXPECT_EQ(me->currentAnimationName[0], c.baseIdle) << c.id;
        engine::GameObject* mount = c.gun     ? me->weaponRoot.Gun.get()
                                    : c.sword ? me->weaponRoot.Sword.get()
                                              : me->weaponRoot.Axe.get();
        ASSERT_EQ(mount->transform()->childCount(), 1) << c.id;
        EXPECT_EQ(mount->transform()->GetChild(0)->gameObject()->name(), c.id);
    }
    ASSERT_TRUE(me->weapon.SecondWeapon);
    EXPECT_EQ(me->weapon.SecondWeapon->bulletData.PlayerShotID, "Player_01");
    EXPECT_TRUE(me->weapon.SecondWeapon->bulletData.PlayHitAnimationWhenHit);
}

TEST_F(FighterTest, EachMountGetsItsOwnCopyOfTheWeaponRecordAsItIsThen) {
    Fighter* me = Own();
    Fighter* bot = Bot("Bot_01", 2);
    bot->data->EquippedSecondWeaponID = "Sword_01";
    // These are the controller's own records, so writing to them below acts as an upgrade of the
    // weapon.
    auto gun = GunDataController::Instance()->GetGunDataByID("Gun_01", false);
    auto sword = SecondWeaponDataController::Instance()->GetSecondWeaponDataByID("Sword_01", false);
    ASSERT_TRUE(gun && sword);
    // The same records again, then each upgraded in turn, then the first values back.
    const struct {
        float gunDamage, swordDamage;
    } rounds[] = {{30, 40}, {30, 40}, {45, 40}, {45, 55}, {30, 40}, {0, 40}, {-0.0f, 40}};
    // The second round repeats the first on purpose: the source is unchanged, so a mount that
    // reused the earlier copy would show the -1 written at the end of the round.
    for (const auto& r : rounds) {
        gun->Damage.Final = r.gunDamage;
        sword->Damage.Final = r.swordDamage;
        for (Fighter* f : {me, bot}) {
            // Mounting the second weapon and then the gun leaves both filled in, with the gun as
            // the current weapon.
            f->SetWeapon(WeaponTypes::SecondWeapon);
            f->SetWeapon(WeaponTypes::Gun);
            ASSERT_TRUE(f->weapon.Gun && f->weapon.SecondWeapon);
            EXPECT_FLOAT_EQ(f->weapon.Gun->gunData->Damage.Final, r.gunDamage);
            // 0 and -0 compare equal, so only the sign bit can tell whether the last round was
            // copied afresh or the copy from the 0 round was reused.
            EXPECT_EQ(std::signbit(f->weapon.Gun->gunData->Damage.Final), std::signbit(r.gunDamage));
            EXPECT_FLOAT_EQ(f->weapon.SecondWeapon->secondWeaponData->Damage.Final, r.swordDamage);
            EXPECT_NE(f->weapon.Gun->gunData, gun);
        }
        // Both fighters carry the same gun id, yet a change to one fighter's record must not reach
        // the other's.
        EXPECT_NE(me->weapon.Gun->gunData, bot->weapon.Gun->gunData);
        // A mounted record is the gun's own: changing it reaches no later mount.
        me->weapon.Gun->gunData->Damage.Final = -1;
        me->weapon.SecondWeapon->secondWeaponData->Damage.Final = -1;
        Step();
    }
}

TEST_F(FighterTest, TheWeaponSwitchTogglesThePlayersStoredDefaultAndMountsIt) {
    // The stored ids are set before the fighter is created, and the switch below is expected to
    // mount this axe.
    GunDataController::Instance()->dataOnServer.EquippedGunID = "Gun_01";
    SecondWeaponDataController::Instance()->dataOnServer.EquippedSecondWeaponID = "Axe_01";
    Fighter* me = Own();
    me->ChangeDefaultWeapon();
    Step();
    EXPECT_EQ(CharacterDataController::Instance()->dataOnServer.DefaultWeapon, WeaponTypes::SecondWeapon);
    EXPECT_EQ(me->data->DefaultWeapon, WeaponTypes::SecondWeapon);
    EXPECT_TRUE(Active(me->weaponRoot.Axe));
    EXPECT_FALSE(Active(me->weaponRoot.Gun));
    // The switch recomputes the character, and the fighter must still share the controller's
    // record afterwards.
    EXPECT_EQ(me->data, CharacterDataController::Instance()->currentCharacterDataInMatch);
    me->ChangeDefaultWeapon();
    EXPECT_EQ(me->data->DefaultWeapon, WeaponTypes::Gun);
    EXPECT_TRUE(Active(me->weaponRoot.Gun));
}

TEST_F(FighterTest, UnknownIdsAreLoggedAndMountNothingWhileTheDefaultWeaponStillChanges) {
    Fighter* me = Own();
    engine::GameObject* model = me->model;
    // No such weapon exists, so the gun mount stays active although the default weapon has already
    // changed.
    me->data->EquippedSecondWeaponID = "Mace_01";
    me->SetWeapon(WeaponTypes::SecondWeapon);
    EXPECT_EQ(me->data->DefaultWeapon, WeaponTypes::SecondWeapon);
    EXPECT_TRUE(Active(me->weaponRoot.Gun));

    me->data->EquippedGunID = "Gun_99";
    me->SetWeapon(WeaponTypes::Gun);
    EXPECT_TRUE(log().Contains("no gun record for \"Gun_99\""));
    EXPECT_EQ(me->data->DefaultWeapon, WeaponTypes::Gun);

    me->data->CharacterSkinID = "CharacterSkin_99";
    me->SetCharacterSkin();
    EXPECT_TRUE(log().Contains("\"CharacterSkin_99\" has no model"));
    // The very same model object is still in place, so a failed skin change leaves the fighter
    // visible.
    EXPECT_EQ(me->model.get(), model);
}

TEST_F(FighterTest, AFullDataSyncReplacesACopysRecordButTheOwnFighterKeepsTheSharedOne) {
    Fighter* me = Own();
    // A bot run by another device: its copy here drives nothing.
    Fighter* copy = world().Instantiate("CharacterAIInMatchOnline")->GetComponent<Fighter>();
    ASSERT_TRUE(copy->realtimeView);
    ASSERT_FALSE(copy->isMine);
    copy->useAI = false;
    // Kills and the magnet flag sit in two different parts, the record and the status, and both
    // have to arrive at the copy.
    me->data->Stats->Kills = 4;
    me->status.UsingMagnet = true;
    me->SendChangeFullData();
    // Sending the own data must not swap the own record for a new object, or the controller and
    // the fighter would drift apart.
    EXPECT_EQ(me->data, CharacterDataController::Instance()->currentCharacterDataInMatch);

    copy->ChangeFullData(me->FullDataBytes());
    EXPECT_EQ(copy->data->ID, "Player_01");
    EXPECT_EQ(copy->data->Stats->Kills, 4);
    EXPECT_TRUE(copy->status.UsingMagnet);
    EXPECT_EQ(copy->action, me->action);

    // Bytes that are no full-data record change nothing.
    const json::Bytes parts[] = {Master::ObjectToByteArray(*me->data), Master::ObjectToByteArray(me->status)};
    // A name found nowhere in the sent data, so any overwriting by the rejected bytes would show.
    copy->data->Name = "Kept";
    copy->ChangeFullData(Master::ObjectToByteArray(std::span<const json::Bytes>(parts)));
    EXPECT_TRUE(log().Contains("no full-data record"));
    EXPECT_EQ(copy->data->Name, "Kept");
}

}  // namespace
}  // namespace fightertest
