/*
 * Checks how a fighter takes hits, dies, respawns, powers up and attacks. The tests get fighters
 * from Own and Bot, pass hit records to Send, advance the simulation with RunFor, and then read
 * the fighter's fields. Time limits are mostly bracketed by two waits, one ending just before the
 * limit and one just after it. Match status, game mode, the attack stick flag and the reward
 * totals live outside the fighter, so tests set them by hand before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FighterTest.h"
#include "combat/bot/CharacterAIController.h"
#include "combat/input/JoystickController.h"
#include "match/feed/MatchEventLines.h"
#include "match/feed/MatchEventsLog.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/minimap/MapMarker.h"
#include "progression/MatchDataController.h"
#include "progression/RewardDataController.h"

namespace fightertest {
namespace {

// One hit of 10 damage against the own fighter, who is on team 1. A critical doubles the damage
// and a dodge halves it, so a hit with both costs 10 x 2 / 2 = 10.
struct DamageCase {
    const char* name;
    int team;
    const char* shooter;
    bool shield;
    // Chances and rolls share a 0 to 100 scale, and a roll equal to its bound still counts. The
    // dodge bound is the shooter's missing accuracy plus the victim's dodge: accuracy 80 and dodge
    // 5 give 20 + 5 = 25, so a roll of 25 dodges and 25.1 does not.
    float critical, accuracy, rollCritical, rollDodge, victimDodge;
    float expectedLoss;
};

TEST_F(FighterTest, TheDamageEntryAppliesTeamSelfShieldCriticalAndDodgeRules) {
    const DamageCase cases[] = {
        {"teammate", 1, "Bot_X", false, 0, 100, 50, 50, 0, 0},
        {"own shot", 2, "Player_01", false, 0, 100, 50, 50, 0, 0},
        {"shield up", 2, "Bot_X", true, 0, 100, 50, 50, 0, 0},
        {"plain", 2, "Bot_X", false, 0, 100, 50, 50, 0, 10},
        {"critical at its bound", 2, "Bot_X", false, 20, 100, 20, 50, 0, 20},
        {"critical just above", 2, "Bot_X", false, 20, 100, 20.5f, 50, 0, 10},
        {"critical 0 rolled 0", 2, "Bot_X", false, 0, 100, 0, 50, 0, 20},
        {"full accuracy dodges only at 0", 2, "Bot_X", false, 0, 100, 50, 0, 0, 5},
        {"full accuracy above 0", 2, "Bot_X", false, 0, 100, 50, 0.01f, 0, 10},
        {"accuracy 80 dodge 5 at 25", 2, "Bot_X", false, 0, 80, 50, 25, 5, 5},
        {"accuracy 80 dodge 5 above 25", 2, "Bot_X", false, 0, 80, 50, 25.1f, 5, 10},
        {"critical and dodged", 2, "Bot_X", false, 20, 80, 10, 10, 0, 10},
    };
    Fighter* me = Own();
    for (const DamageCase& c : cases) {
        // Health goes back to 200 for each row, because the loss is measured from 200 and would
        // otherwise add up over the rows.
        me->data->CurrentHealth = 200;
        me->data->Dodge = c.victimDodge;
        // The flag is set directly, so no shield timer takes part and the next row can clear it
        // again.
        me->status.UsingShield = c.shield;
        auto hit = Hit(c.shooter, c.team, 10);
        hit.Critical = c.critical;
        hit.Accuracy = c.accuracy;
        hit.RandomNumberForCritical = c.rollCritical;
        hit.RandomNumberForDodge = c.rollDodge;
        Send(me, hit);
        EXPECT_FLOAT_EQ(200 - me->data->CurrentHealth, c.expectedLoss) << c.name;
        // The record reaches the next receiver as the sender set it.
        EXPECT_FLOAT_EQ(hit.Damage, 10) << c.name;
    }
}

TEST_F(FighterTest, OnlyAHitThatAsksForItPlaysTheReactionForSevenTenthsOfASecond) {
    Fighter* me = Own();
    auto quiet = Hit("Bot_X", 2, 10);
    Send(me, quiet);
    EXPECT_FALSE(me->status.GettingHit);
    // The shooter is remembered even when the hit plays no reaction.
    EXPECT_EQ(me->lastHitByPlayerID, "Bot_X");
    auto blow = Hit("Bot_Y", 2, 10, true);
    Send(me, blow);
    EXPECT_TRUE(me->status.GettingHit);
    EXPECT_EQ(me->currentAnimationName[1], "Upper-Gun-GetHit");
    // The two waits end at 0.65 s and 0.75 s, on either side of the 0.7 s reaction.
    RunFor(0.65f);
    EXPECT_TRUE(me->status.GettingHit);
    RunFor(0.1f);
    EXPECT_FALSE(me->status.GettingHit);
    EXPECT_EQ(me->action, Actions::Idle);
}

TEST_F(FighterTest, HealthIsCappedAboveButNotBelowAndTheBarStaysWithinEmptyAndFull) {
    Fighter* me = Own();
    me->ChangeHealth(500);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 200);
    // A maximum of 0 makes the fill ratio 0 / 0, which is NaN in plain float division. The bar has
    // to show empty instead.
    me->data->MaxHealth = 0;
    me->data->CurrentHealth = 0;
    // The fields were written directly, so the check that refreshes the bar has to be called by
    // hand.
    me->CheckHealth();
    EXPECT_FALSE(std::isnan(me->healthBar->fillAmount()));
    EXPECT_FLOAT_EQ(me->healthBar->fillAmount(), 0);
}

TEST_F(FighterTest, ManyHitsToZeroInOneFrameKillOnceAndCreditTheKillerOnce) {
    Fighter* me = Own();
    // Level 5 against the own fighter's level 3 gives the difference of 2 that the reward figures
    // below rest on.
    Fighter* enemy = Bot("Bot_Enemy", 2, 5);
    RewardDataController* rewards = RewardDataController::Instance();
    // The reward controller is a shared instance, so its totals are cleared to make the sums below
    // start from zero.
    rewards->currentRewardInMatch = {};
    MatchEventLines::Register(world().resources(), engine::DefaultResourceFolder() / "feed");
    MatchEventLines::BuildFeed(world());
    MatchEventsLog* feed = MatchEventsLog::Find();
    ASSERT_NE(feed, nullptr);
    // No frame runs between the hits. The second already takes the bot from 100 to -20, so the
    // later ones strike a fighter that is dead but still in the scene.
    for (int i = 0; i < 4; ++i) {
        auto hit = Hit("Player_01", 1, 60);
        Send(enemy, hit);
    }
    EXPECT_LT(enemy->data->CurrentHealth, 0);
    EXPECT_EQ(enemy->action, Actions::Dead);
    EXPECT_EQ(enemy->data->Stats->Dead, 1);
    EXPECT_FLOAT_EQ(enemy->healthBar->fillAmount(), 0);
    EXPECT_FALSE(enemy->playerInfoUI->gameObject()->activeSelf());
    // A direct call on a dead fighter must not count a second death.
    enemy->Dead("Player_01");
    EXPECT_EQ(enemy->data->Stats->Dead, 1);

    // Levels 3 and 5: 10 + 1 x 2 EXP and 20 + 2 x 2 gold, once, on the killer's device.
    EXPECT_EQ(me->data->Stats->Kills, 1);
    EXPECT_FLOAT_EQ(rewards->currentRewardInMatch.EXPEarned, 12);
    EXPECT_FLOAT_EQ(rewards->currentRewardInMatch.GoldEarned, 24);
    // The kill shows exactly one emoji over the killer; which one is left open.
    int shown = 0;
    for (const auto& [name, emoji] : me->emojis) shown += emoji->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(feed->currentLogs.size(), 1u);  // the own kill goes into the feed

    // A bot's kill counts for the bot but earns the player nothing.
    for (int i = 0; i < 4; ++i) {
        auto hit = Hit("Bot_Enemy", 2, 60);
        // Four hits of 60 make 240, so the own fighter's 200 health is used up by the fourth.
        Send(me, hit);
    }
    EXPECT_EQ(me->action, Actions::Dead);
    EXPECT_EQ(enemy->data->Stats->Kills, 1);
    EXPECT_FLOAT_EQ(rewards->currentRewardInMatch.EXPEarned, 12);
    EXPECT_EQ(feed->currentLogs.size(), 2u);  // a bot run on this device tells the feed too
}

TEST_F(FighterTest, ADeadFighterRespawnsOnceAfterTheRespawnTimeAtASpawnPoint) {
    Fighter* me = Own();
    // The waits below are worked out for 5 s, so a changed base value stops the test here rather
    // than failing later in a confusing way.
    ASSERT_EQ(MatchDataController::Instance()->baseData.PlayerRespawnTime, 5);
    me->ChangeHealth(0);
    EXPECT_EQ(me->mapMarker->picture(), "player_marker_dead");
    RunFor(2);
    // A second start while one waits starts nothing.
    me->StartRespawning();
    // This ends 4.9 s after the death. Had the second start replaced the first, the respawn would
    // come at 7 s and the check at 5.1 s would fail.
    RunFor(2.9f);
    EXPECT_EQ(me->action, Actions::Dead);
    RunFor(0.2f);
    EXPECT_NE(me->action, Actions::Dead);
    EXPECT_TRUE(AtASpawnPoint(me));
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 200);
    EXPECT_EQ(me->mapMarker->picture(), "player_marker");
    EXPECT_TRUE(me->playerInfoUI->gameObject()->activeSelf());

    // The second death shows that respawning can be started again. A timer left over from the
    // ignored start would fire 1.9 s into this death, and the check at 4 s would catch it.
    me->ChangeHealth(0);
    RunFor(4);
    EXPECT_EQ(me->action, Actions::Dead);
    RunFor(1.2f);
    EXPECT_NE(me->action, Actions::Dead);
}

TEST_F(FighterTest, NoRespawnOnceTheMatchIsOverNorInTheTraining) {
    Fighter* me = Own();
    Fighter* bot = Bot("Bot_Enemy", 2);
    me->ChangeHealth(0);
    *MatchController::status = MatchController::Status::Over;
    // Six seconds is more than the 5 s respawn time, so a respawn that was still pending would
    // have happened by now.
    RunFor(6);
    EXPECT_EQ(me->action, Actions::Dead);

    *MatchController::status = MatchController::Status::Started;
    *Master::currentGameMode = Master::GameMode::Training;
    // The bot dies in this half because the own fighter is still dead from the first.
    bot->ChangeHealth(0);
    RunFor(6);
    EXPECT_EQ(bot->action, Actions::Dead);
}

TEST_F(FighterTest, APowerUpRaisesTheStatsForItsTimeAndEndsAtTheNormalFullHealthKeepingTheKills) {
    Fighter* me = Own();
    // Keeps a pointer to the record from before the power-up, to show later that the same object
    // comes back and not an equal copy.
    auto record = me->data;
    ASSERT_EQ(CharacterDataController::Instance()->baseData.PowerUpTime, 5);
    // Health and energy start partly filled, so that the refill to 280 (200 x 1.4) and the drop to
    // 0 energy can be seen.
    me->data->CurrentHealth = 100;
    me->data->CurrentEnergy = 100;
    const float speed = me->data->MoveSpeed;
    me->PowerUp();
    EXPECT_FLOAT_EQ(me->data->MaxHealth, 280);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 280);
    EXPECT_FLOAT_EQ(me->data->MoveSpeed, speed * 1.4f);
    EXPECT_EQ(me->data->CurrentEnergy, 0);
    EXPECT_TRUE(me->status.UsingPowerUp);
    ASSERT_TRUE(me->eff_PowerUpCharacter);
    // Kills made during the power-up have to outlive it, although the fighter returns to its
    // earlier record at the end.
    me->ChangeKillCount(3);
    RunFor(4.9f);
    EXPECT_TRUE(me->status.UsingPowerUp);
    RunFor(0.2f);
    EXPECT_FALSE(me->status.UsingPowerUp);
    EXPECT_FLOAT_EQ(me->data->MaxHealth, 200);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 200);
    EXPECT_FLOAT_EQ(me->data->MoveSpeed, speed);
    EXPECT_EQ(me->data->Stats->Kills, 3);
    EXPECT_EQ(me->data, record);
    EXPECT_EQ(CharacterDataController::Instance()->currentCharacterDataInMatch, record);
    EXPECT_FALSE(me->eff_PowerUpCharacter);
}

TEST_F(FighterTest, AHeldStickFiresEveryIntervalAndTheAttackAnimationEndsTheShot) {
    Fighter* me = Own();
    // The fixture's gun counts its shots and end calls, which lets the test check the rhythm
    // without looking at bullets.
    auto* gun = dynamic_cast<CountingGun*>(me->weapon.Gun.get());
    ASSERT_NE(gun, nullptr);
    *JoystickController::isPressingAttack = true;
    // The first shot leaves at once; the interval only spaces the later ones, at 0.5 s and 1.0 s.
    me->StartAttack();
    // FireRate 60: (110 - 60) / 100 s.
    EXPECT_FLOAT_EQ(me->attackSpeedTime, 0.5f);
    EXPECT_EQ(gun->shots, 1);
    EXPECT_TRUE(me->status.GunShooting);
    EXPECT_EQ(me->currentAnimationName[1], "Upper-Gun-Attack");
    EXPECT_GE(gun->lastCritical, 0);
    EXPECT_LE(gun->lastCritical, 100);
    // The 0.3 s attack clip is over by now, which clears the shooting flag, while the next shot is
    // still 0.05 s away.
    RunFor(0.45f);
    EXPECT_FALSE(me->status.GunShooting);
    EXPECT_EQ(gun->shots, 1);
    RunFor(0.1f);
    EXPECT_EQ(gun->shots, 2);
    RunFor(0.5f);
    EXPECT_EQ(gun->shots, 3);

    *JoystickController::isPressingAttack = false;
    me->EndAttack();
    EXPECT_FALSE(me->status.GunShooting);
    EXPECT_EQ(gun->ends, 1);
    // A firing loop that survived EndAttack would add about four shots in this time.
    RunFor(2);
    EXPECT_EQ(gun->shots, 3);
    EXPECT_TRUE(me->isCanAttack);
}

TEST_F(FighterTest, TheBeamGunFiresWithoutTheAttackAnimation) {
    Fighter* me = Own();
    me->data->EquippedGunID = "Gun_11";
    me->SetWeapon(WeaponTypes::Gun);
    Step();
    me->StartAttack();
    EXPECT_TRUE(me->status.GunShooting);
    EXPECT_EQ(me->currentAnimationName[1], "Upper-Gun-Idle");
    // No attack clip plays, so no clip end clears the flag, and it stays set past the normal
    // firing interval.
    RunFor(1);
    EXPECT_TRUE(me->status.GunShooting);
}

TEST_F(FighterTest, ASwingLastsHalfASecondCarriesTheWeaponsDamageAndABotSwingsOnWhileItsBrainAttacks) {
    Fighter* bot = Bot("Bot_Enemy", 2);
    bot->data->EquippedSecondWeaponID = "Sword_01";
    bot->SetWeapon(WeaponTypes::SecondWeapon);
    Step();
    auto* brain = bot->gameObject()->GetComponent<CharacterAIController>();
    // The test drives the brain's attack wish itself; its own checks stay off.
    brain->CancelInvoke();
    // A bot goes on attacking for as long as this flag is set, as the own fighter does while the
    // stick is held.
    brain->isStartAttack = true;
    bot->StartAttack();
    EXPECT_TRUE(bot->status.SecondWeaponAttacking);
    // Tests only that the name starts this way, since the rest of the attack state's name may
    // vary.
    EXPECT_EQ(bot->currentAnimationName[0].rfind("Base-Sword-Attack-", 0), 0u);
    ASSERT_TRUE(bot->weapon.SecondWeapon);
    EXPECT_FLOAT_EQ(bot->weapon.SecondWeapon->bulletData.Damage, 40);
    // AttackSpeed 50: the next swing 0.6 s after the first, once this one has ended at 0.5 s.
    EXPECT_FLOAT_EQ(bot->attackSpeedTime, 0.6f);
    RunFor(0.45f);
    EXPECT_TRUE(bot->status.SecondWeaponAttacking);
    RunFor(0.1f);
    EXPECT_FALSE(bot->status.SecondWeaponAttacking);
    // With the power-up the swing carries the raised damage.
    bot->PowerUp();
    // This is about 0.65 s after the first swing, so the second one, due at 0.6 s, has begun and
    // carries 40 x 1.4 = 56.
    RunFor(0.1f);
    EXPECT_TRUE(bot->status.SecondWeaponAttacking);
    EXPECT_FLOAT_EQ(bot->weapon.SecondWeapon->bulletData.Damage, 56);
    brain->isStartAttack = false;
    RunFor(2);
    EXPECT_FALSE(bot->status.SecondWeaponAttacking);
}

TEST_F(FighterTest, NoAttackWhileDeadLockedOrTheMatchIsOver) {
    Fighter* me = Own();
    auto* gun = dynamic_cast<CountingGun*>(me->weapon.Gun.get());
    me->lockedAttack = true;
    me->StartAttack();
    // The lock is released before the second attempt, so that the finished match alone has to stop
    // it.
    me->lockedAttack = false;
    *MatchController::status = MatchController::Status::Over;
    RunFor(1.2f);
    me->StartAttack();
    EXPECT_EQ(gun->shots, 0);
    // A finished match also stops damage: the hit of 10 leaves health at 200.
    auto hit = Hit("Bot_X", 2, 10);
    Send(me, hit);
    EXPECT_FLOAT_EQ(me->data->CurrentHealth, 200);
}

}  // namespace
}  // namespace fightertest
