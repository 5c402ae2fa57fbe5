// The fighter's combat: the attack cycle, gun and melee attacks with the attacker's two rolls, the damage
// entry, health and death, kill credit, respawn and the power-up.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/BattleScreen.h"
#include "combat/bot/FighterBrain.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterParts.h"
#include "combat/input/JoystickController.h"
#include "combat/input/PowerUpButtonController.h"
#include "combat/items/GoldDropController.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/SecondWeaponController.h"
#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/minimap/MapMarker.h"
#include "progression/RewardDataController.h"

namespace {
using Actions = CharacterControllerInMatch::Actions;
}  // namespace

// Starting and ending attacks.

void CharacterControllerInMatch::StartAttack() {
    FighterParts::StartAttack(*this);
}

void CharacterControllerInMatch::EndAttack() {
    FighterParts::EndAttack(*this);
}

// Gun attack.

void CharacterControllerInMatch::GunShoot() {
    FighterParts::GunShoot(*this);
}

// The status guard is tested here, and not left to the caller, because a networked copy runs this
// straight from an arriving call. The two rolls come in as arguments, so devices that repeat the
// shot work with the same numbers.
void CharacterControllerInMatch::doShoot(engine::Vector3 position, engine::Quaternion rotation,
                                         const std::vector<engine::Vector3>& spawnPositions,
                                         float randomNumberForCritical, float randomNumberForDodge) {
    if (action == Actions::Dead || MatchOver() || status.Respawning || status.SecondWeaponAttacking ||
        status.HoldingItem || status.ThrowingItem || status.GettingHit)
        return;
    FighterParts::ShootFrom(*this, position, rotation, spawnPositions, randomNumberForCritical,
                            randomNumberForDodge);
}

// Melee attack.

void CharacterControllerInMatch::SecondWeaponAttack() {
    // This is the stricter guard of the two melee entries: lockedAttack and a gun as default
    // weapon stop a swing from starting. doSecondWeaponAttack below leaves both out, so a strike
    // passed to it is not refused on those grounds.
    if (action == Actions::Dead || MatchOver() || status.Respawning || status.SecondWeaponAttacking ||
        status.HoldingItem || status.ThrowingItem || status.GettingHit || lockedAttack ||
        DefaultWeapon() == WeaponTypes::Gun)
        return;
    FighterParts::Swing(*this);
}

void CharacterControllerInMatch::doSecondWeaponAttack(engine::Vector3 position, engine::Quaternion rotation,
                                                      float randomNumberForCritical,
                                                      float randomNumberForDodge) {
    if (action == Actions::Dead || MatchOver() || status.HoldingItem || status.ThrowingItem ||
        status.Respawning || status.SecondWeaponAttacking || status.GettingHit)
        return;
    FighterParts::StrikeFrom(*this, position, rotation, randomNumberForCritical, randomNumberForDodge);
}

// Damage.

void CharacterControllerInMatch::HitByPlayerBullet(BulletDataController::BulletData& bulletData) {
    // Hits from the own team, from the fighter itself or against a shield end here, before the
    // dodge and critical rolls are looked at.
    if (bulletData.PlayerTeam == data->Team || bulletData.PlayerShotID == data->ID || status.UsingShield)
        return;
    // Every receiver of one record starts from the damage the sender set.
    const float damage = BulletDataController::DamageAfterRolls(bulletData, data->Dodge);
    GetHit(damage, bulletData.PlayerShotID, bulletData.PlayHitAnimationWhenHit);
}

// Every hit passes through here: blood effect, attacker noted, health lowered, then perhaps a
// reaction. The shield is tested again because a caller may come here without HitByPlayerBullet.
void CharacterControllerInMatch::GetHit(float damage, const std::string& hitByPlayerID,
                                        bool playGetHitAnimation) {
    if (action == Actions::Dead || MatchOver() || status.Respawning || status.UsingShield) return;
    // The pool name starts with the instance id, so each fighter asks for its blood effect under a
    // name of its own.
    Extension::Instance()->GetGameObjectInPool(std::to_string(gameObject()->GetInstanceID()) + kBloodEffect,
                                               kBloodSeconds, true, false, -1, nullptr, nullptr, this);
    // Must be set before ChangeHealth, which can run through CheckHealth into Dead("") within the
    // same call, and Dead then takes the killer from this field. With 30 health and 45 damage,
    // health becomes -15 and the kill goes to this hitByPlayerID.
    lastHitByPlayerID = hitByPlayerID;
    ChangeHealth(data->CurrentHealth - damage);
    // The health change may just have killed the fighter; a hit reaction now would run on top of
    // the death animation.
    if (action == Actions::Dead || !playGetHitAnimation) return;
    FighterParts::HitReaction(*this);
}

// Sets health to a value, not by a step. Only the upper end is capped: with a maximum of 100, 130
// is stored as 100, while -15 stays -15 and leads to death through CheckHealth.
void CharacterControllerInMatch::ChangeHealth(float health) {
    ++changedHealthIndex;
    data->CurrentHealth = std::min(health, data->MaxHealth);
    if (IsControlledHere()) SendChangeHealth(health, changedHealthIndex);
    CheckHealth();
}

void CharacterControllerInMatch::SendChangeHealth(float, int) {}

void CharacterControllerInMatch::SetHealthFill() {
    if (!healthBar) return;
    // Health may go below 0 and a record may hold no maximum; the bar stays within empty and full.
    const float ratio = data->MaxHealth > 0 ? data->CurrentHealth / data->MaxHealth : 0;
    // For example, 45 of 180 fills a quarter of the bar, and -15 of 100 gives -0.15, which is
    // shown as empty.
    healthBar->set_fillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

void CharacterControllerInMatch::CheckHealth() {
    SetHealthFill();
    // The empty killer makes Dead fall back on lastHitByPlayerID. The action test keeps a fighter
    // that stays at or below 0 from dying again at the next health change.
    if (data->CurrentHealth <= 0 && action != Actions::Dead) Dead("");
}

// Death and kill credit.

void CharacterControllerInMatch::SetMarkerPicture(const char* sprite) {
    if (mapMarker && mapMarker->isActiveAndEnabled() && mapMarker->hasPicture())
        mapMarker->set_picture(sprite);
}

// Takes the fighter out of play, counts the death, credits the killer and starts the respawn. A
// second call does nothing, which matters in a room, where a death can come both from the copy's
// own health and from another device.
void CharacterControllerInMatch::Dead(const std::string& killerID) {
    if (action == Actions::Dead || MatchOver()) return;
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->set_enabled(false);
    const std::string killer = killerID.empty() ? lastHitByPlayerID : killerID;

    HideAllAlerts();
    // Set early, because the guards in GetHit, CheckHealth and the attacks test this action. It is
    // passed with false, so it is not sent: a networked death travels as its own "Dead" call.
    SetAction(ActionName(Actions::Dead), false);
    if (playerInfoUI) playerInfoUI->gameObject()->SetActive(false);
    if (lockedTarget) lockedTarget->SetActive(false);
    if (alertRoot) alertRoot->SetActive(false);
    if (moveController) moveController->set_enabled(false);
    PlayAnimation(Actions::Dead, 0, true, false, 0, nullptr);
    // Puts all status flags back to their defaults at once, so a shield, a held item or a running
    // attack does not outlive the fighter.
    status = Status{};
    AddEmoji(FighterParts::RandomOf(emojisWhenWereKilled, FighterParts::Draws(*this)));
    if (weapon.Gun) weapon.Gun->EndShoot();
    if (weapon.SecondWeapon) weapon.SecondWeapon->EndAttack();
    // Hands over the new total, not an increment, so applying the same message twice leaves the
    // same count.
    ChangeDeadCount(FighterParts::StatsOf(*data).Dead + 1);

    Battle* battle = ScoringBattle();
    // Null when no score is kept or no fighter has this ID; the death then goes on without a
    // killer alert and without credit.
    CharacterControllerInMatch* byWhom = battle ? battle->FighterById(killer) : nullptr;
    BattleScreen* screen = battle ? BattleScreen::Current(world()) : nullptr;
    if (isMine) {
        if (screen && byWhom) screen->ShowWereKilledByEnemyAlert(byWhom->data->Name);
        AudioController::Instance()->PlaySound("snd_dead", 2.5f, true);
    }
    if (screen) screen->FighterDied();
    // Runs on the killer's object on this device, which makes data->ID the victim there.
    if (byWhom) byWhom->KilledEnemy(data->ID);
    StartRespawning();
}

Battle* CharacterControllerInMatch::ScoringBattle() {
    Battle* battle = Battle::Current();
    return battle && battle->KeepsScore() ? battle : nullptr;
}

// Credits this fighter with a kill. The victim is looked up first because its level, name and
// position feed the rewards, the alert and the gold drop.
void CharacterControllerInMatch::KilledEnemy(const std::string& victimID) {
    Battle* battle = ScoringBattle();
    CharacterControllerInMatch* victim = battle ? battle->FighterById(victimID) : nullptr;
    if (!victim) return;
    // Rewards, alert, sound and gold belong to the device's own fighter. Both amounts are worked
    // out before either is paid, so they rest on the same pair of levels.
    if (isMine) {
        RewardDataController* rewards = RewardDataController::Instance();
        const float exp = rewards->GetEXPKilledEnemy(data->Level, victim->data->Level);
        const int gold = rewards->GetGoldKilledEnemy(data->Level, victim->data->Level);
        rewards->EarnEXP(exp);
        rewards->EarnGold(gold);
        if (BattleScreen* screen = BattleScreen::Current(world()))
            screen->ShowKilledEnemyAlert(victim->data->Name, exp, gold);
        AudioController::Instance()->PlaySound("snd_killedEnemy", 1.8f, true);
        DropGold(victim->transform()->position());
    }
    // Only the own fighter or a bot run on this device reports the kill to the battle; a copy of
    // someone else's fighter does not, which would count it again.
    if (isMine || useAI) battle->EnemyKilled(data->ID, victimID);
    ChangeKillCount(FighterParts::StatsOf(*data).Kills + 1);
    AddEmoji(FighterParts::RandomOf(emojisWhenKilledEnemy, FighterParts::Draws(*this)));
    RefreshScoreboard();
}

void CharacterControllerInMatch::DropGold(engine::Vector3 position) {
    FighterParts::DropGold(*this, position);
}

void CharacterControllerInMatch::ChangeDeadCount(int count) {
    FighterParts::StatsOf(*data).Dead = count;
    RefreshScoreboard();
}

void CharacterControllerInMatch::ChangeKillCount(int count) {
    FighterParts::StatsOf(*data).Kills = count;
    RefreshScoreboard();
}

void CharacterControllerInMatch::RefreshScoreboard() {
    if (!ScoringBattle()) return;
    if (BattleScreen* screen = BattleScreen::Current()) screen->ScoresChanged();
}

void CharacterControllerInMatch::ShowRespawnBar(bool isShow) {
    if (!isMine) return;
    if (BattleScreen* screen = BattleScreen::Current(world())) screen->ShowRespawning(isShow);
}

// Respawn.

void CharacterControllerInMatch::StartRespawning() {
    ShowRespawnBar(true);
    const Battle* battle = Battle::Current(world());
    // Holds no value without a battle or when the battle gives no respawn time; no timer is
    // started then. A value also proves that battle is not null, which the block below relies on.
    const std::optional<float> after = battle ? battle->RespawnSeconds() : std::nullopt;
    if (IsControlledHere() && after && !respawnPending_) {
        const std::vector<engine::Vector3>* points = battle->SpawnPoints();
        if (!points || points->empty()) {
            engine::Debug::LogWarning("The match has no spawn point; the fighter \"" + data->ID +
                                      "\" stays dead");
        } else {
            respawnPending_ = true;
            Extension::WaitAndDo(
                *after,
                [this] {
                    // Cleared before the early return below, so a later death can start a timer
                    // again.
                    respawnPending_ = false;
                    // The battle and its points are fetched anew, since those seen at the time of
                    // death may have changed or gone during the wait.
                    const Battle* now = Battle::Current(world());
                    const std::vector<engine::Vector3>* at = now ? now->SpawnPoints() : nullptr;
                    if (!at || at->empty()) return;
                    Respawn((*at)[static_cast<size_t>(
                        FighterParts::Draws(*this).Range(0, static_cast<int>(at->size())))]);
                },
                this);
        }
    }
    SetMarkerPicture("player_marker_dead");
}

// The bar is hidden before the check of the match, so it does not stay on screen when the respawn
// itself is refused.
void CharacterControllerInMatch::Respawn(engine::Vector3 newPosition) {
    ShowRespawnBar(false);
    if (!Battle::Started()) return;
    transform()->set_position(newPosition);
    SetMarkerPicture("player_marker");
    // Health is refilled while the action is still Dead. If the action were reset first with
    // health at 0, a CheckHealth in between would kill the fighter once more.
    ChangeHealth(data->MaxHealth);
    SetAction(ActionName(Actions::NoAction), true);
    status = Status{};
    if (moveController) moveController->set_enabled(true);
    if (playerInfoUI) playerInfoUI->gameObject()->SetActive(true);
    if (effectRoot)
        EffectController::CreateEffect("Eff_CharacterShowUp", {}, effectRoot, 1, kShowUpEffectSeconds);
    if (weaponRoot.Root) weaponRoot.Root->SetActive(true);
    if (itemRoot) itemRoot->SetActive(false);
    Idle(false);
}

// Power-up.

void CharacterControllerInMatch::PowerUp() {
    FighterParts::PowerUp(*this);
}

void CharacterControllerInMatch::UnPowerUp() {
    FighterParts::UnPowerUp(*this);
}
