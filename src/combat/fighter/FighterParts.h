#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "combat/Battle.h"
#include "combat/bot/FighterBrain.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/JoystickController.h"
#include "combat/input/PowerUpButtonController.h"
#include "combat/items/GoldDropController.h"
#include "combat/items/ItemInMatchController.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/SecondWeaponController.h"
#include "core/backend/GameContrants.h"
#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/json/Bytes.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/GunDataController.h"
#include "progression/RewardDataController.h"
#include "progression/SecondWeaponDataController.h"

// The operations the match fighter and the standalone zombie-match fighter share, written once for both. A
// fighter class F carries the match fighter's fields and operations under the same names, and says with
// `F::kDelaysOnRealTime` whether the delayed actions it schedules run on real time.
class FighterParts {
public:
    using WeaponTypes = GameContrants::WeaponTypes;
    using Record = CharacterDataController::CharacterDataInMatch;

    static constexpr float kSwingSeconds = 0.5f;
    static constexpr int kSwingVariants = 5;
    static constexpr float kGoldDropHeight = 4;
    static constexpr float kItemOutHandSeconds = 0.4f;
    static constexpr float kFinishThrowSeconds = 0.7f;
    static constexpr float kCountdownTargetSeconds = 1;
    static constexpr float kHealEffectSeconds = 2;

    // `seconds` later, while the fighter lives, on the clock its class names.
    template <class F>
    static void Later(F& f, float seconds, std::function<void()> action) {
        Extension::WaitAndDo(seconds, std::move(action), &f, F::kDelaysOnRealTime);
    }

    // A draw of the world's random numbers.
    static engine::Random& Draws(const engine::Component& f) { return f.world().random(); }
    static const std::string& RandomOf(const std::vector<std::string>& names, engine::Random& random);
    static StatsDataController::StatsInMatch& StatsOf(Record& record);
    // `Parameters[0]` of the player's entry of the item when the caller passed -1; a missing or non-positive
    // value is logged and none.
    static bool ItemValue(float given, const char* itemID, const char* what, float& value);
    // The "ScaleShow" state of the object's animator, when it has one.
    static void PlayScaleShow(engine::GameObject* go);
    // "(x, y, z)" with one decimal each.
    static std::string PointText(engine::Vector3 p);
    // The head display's anchor over the world position, on the screen rectangle that holds it.
    static void AnchorOver(ui::RectTransform* anchor, const ui::RectTransform* screenRect,
                           const engine::Camera* camera, engine::Vector3 position);

    // Head display.

    template <class F>
    static void SetHeadInfo(F& f) {
        if (f.playerInfoUI) f.playerInfoUI->gameObject()->SetActive(true);
        engine::Color bar = GameContrants::Colors::Red;
        engine::Color name = GameContrants::Colors::Red;
        if (f.isMine) {
            bar = GameContrants::Colors::Green;
            name = GameContrants::Colors::Yellow;
        } else if (f.data->Team == CharacterDataController::Instance()->currentCharacterDataInMatch->Team) {
            bar = name = GameContrants::Colors::Green;
        }
        if (f.healthBar) {
            f.healthBar->set_color(bar);
            f.healthBar->set_fillAmount(1);
        }
        if (f.playerNameTxt) {
            f.playerNameTxt->set_color(name);
            f.playerNameTxt->set_text(f.data->Name);
        }
    }

    // Idling, running and the hit.

    template <class F>
    static void Idle(F& f, bool force) {
        if (f.action == F::Actions::Dead || f.status.SecondWeaponAttacking || f.status.Respawning ||
            f.status.GettingHit)
            return;
        if (!force && f.action == F::Actions::Idle) return;
        f.SetAction(F::ActionName(F::Actions::Idle), true);
        f.PlayAnimation(F::Actions::Idle, 0, true, false, 0, nullptr);
        PlayUpperIdle(f);
    }

    // The running action and animation, with the upper layer that goes with it.
    template <class F>
    static void Run(F& f) {
        f.SetAction(F::ActionName(F::Actions::Run), true);
        f.PlayAnimation(F::Actions::Run, 0, true, false, 0, nullptr);
        PlayUpperIdle(f);
    }

    // The upper layer that goes with idling and running.
    template <class F>
    static void PlayUpperIdle(F& f) {
        if (f.status.ThrowingItem) return;
        if (f.status.HoldingItem) {
            f.PlayAnimation("Upper-Idle-ThrowItem", 1, true, false, 0, nullptr);
            return;
        }
        if (f.status.GunShooting) return;
        if (f.data->DefaultWeapon != WeaponTypes::Gun)
            f.PlayAnimation(F::kNoAnimation, 1, true, false, 0, nullptr);
        else
            f.PlayAnimation(F::Actions::Idle, 1, true, false, 0, nullptr);
    }

    // The hit animation of a fighter still alive; it idles again when the reaction is over.
    template <class F>
    static void HitReaction(F& f) {
        f.status.SecondWeaponAttacking = false;
        f.status.GunShooting = false;
        f.status.GettingHit = true;
        if (f.data->DefaultWeapon == WeaponTypes::Gun)
            f.PlayAnimation("Upper-Gun-GetHit", 1, true, false, 0, nullptr);
        else
            f.PlayAnimation(F::Actions::GetHit, 0, true, false, 0, nullptr);
        Later(f, F::kHitReactionSeconds, [&f] {
            f.status.GettingHit = false;
            f.Idle(true);
        });
    }

    // Weapons.

    template <class F>
    static void SetWeapon(F& f, WeaponTypes weaponType) {
        const json::Bytes bytes = weaponType == WeaponTypes::SecondWeapon
                                      ? SecondWeaponBytes(f.data->EquippedSecondWeaponID)
                                      : GunBytes(f.data->EquippedGunID);
        f.RPC_SetWeapon(weaponType, bytes);
    }

    // Mounts the weapon of the record under its root, then makes it the default weapon.
    template <class F>
    static void RPC_SetWeapon(F& f, WeaponTypes weaponType, const json::Bytes& weaponData) {
        if (weaponType == WeaponTypes::Gun)
            MountGun(f.weaponRoot, weaponData, f.data->EquippedGunID, f.gameObject(), f.weapon.Gun);
        else
            MountSecondWeapon(f.weaponRoot, weaponData, f.data->EquippedSecondWeaponID, f.gameObject(),
                              f.isMine, f.weapon.SecondWeapon);
        f.data->DefaultWeapon = weaponType;
        f.Idle(true);
        if (f.isMine) f.SendChangeFullData();
    }

    // Attacks.

    template <class F>
    static void StartAttack(F& f) {
        if (f.status.HoldingItem || f.status.ThrowingItem || f.status.SecondWeaponAttacking ||
            f.status.GettingHit || !f.isCanAttack)
            return;
        float rate = 0;
        if (f.data->DefaultWeapon == WeaponTypes::Gun) {
            if (f.weapon.Gun && f.weapon.Gun->gunData) rate = f.weapon.Gun->gunData->FireRate.Final;
        } else if (f.weapon.SecondWeapon && f.weapon.SecondWeapon->secondWeaponData) {
            rate = f.weapon.SecondWeapon->secondWeaponData->AttackSpeed.Final;
        }
        // A rate of 100 attacks every 0.1 s, 10 every second.
        f.attackSpeedTime = (110 - rate) / 100;
        if (f.data->DefaultWeapon == WeaponTypes::Gun)
            f.GunShoot();
        else
            f.SecondWeaponAttack();
    }

    template <class F>
    static void EndAttack(F& f) {
        if (f.status.HoldingItem || f.status.ThrowingItem) return;
        if (f.status.GunShooting) {
            f.status.GunShooting = false;
            if (f.weapon.Gun) f.weapon.Gun->EndShoot();
        } else if (f.status.SecondWeaponAttacking && f.weapon.SecondWeapon) {
            f.weapon.SecondWeapon->EndAttack();
        }
    }

    // The local player's attacks go on while the stick is held, a bot's while its brain says so.
    template <class F>
    static bool AttackGoesOn(const F& f) {
        if (f.isMine) return *JoystickController::isPressingAttack;
        if (!f.useAI) return false;
        if (const Battle* battle = Battle::Current(f.world()); battle && battle->BrainlessFightersAttack())
            return true;
        const FighterBrain* brain = f.gameObject()->template GetComponent<FighterBrain>();
        return brain && brain->isStartAttack;
    }

    // The attack interval; then the next attack when the attack goes on.
    template <class F>
    static void StartAttackInterval(F& f) {
        Later(f, f.attackSpeedTime, [&f] {
            f.isCanAttack = true;
            if (!AttackGoesOn(f)) return;
            if (f.data->DefaultWeapon == WeaponTypes::Gun)
                f.GunShoot();
            else
                f.SecondWeaponAttack();
        });
    }

    // No attack until the interval is over; the attacker's two rolls (critical, dodge) of this attack.
    template <class F>
    static std::pair<float, float> BeginAttack(F& f) {
        f.isCanAttack = false;
        StartAttackInterval(f);
        const float critical = Draws(f).Range(0.0f, 100.0f);
        const float dodge = Draws(f).Range(0.0f, 100.0f);
        return {critical, dodge};
    }

    template <class F>
    static void GunShoot(F& f) {
        if (f.action == F::Actions::Dead || Battle::Over() || f.status.HoldingItem || f.status.ThrowingItem ||
            !f.isCanAttack || f.status.Respawning || f.status.SecondWeaponAttacking || f.status.GettingHit ||
            f.lockedAttack || f.data->DefaultWeapon == WeaponTypes::SecondWeapon)
            return;
        f.AttackRotateController();
        // The beam gun fires without the attack animation.
        if (f.data->EquippedGunID != "Gun_11") {
            f.onAnimationComplete = [&f] {
                f.status.GunShooting = false;
                f.Idle(true);
            };
            f.RPC_PlayAnimation("Upper-Gun-Attack", 1, false, true, 0);
        }
        const auto [critical, dodge] = BeginAttack(f);
        f.bulletSpawnPositions.clear();
        if (f.weapon.Gun)
            for (const auto& spawn : f.weapon.Gun->bulletSpawns)
                if (spawn) f.bulletSpawnPositions.push_back(spawn->transform()->position());
        f.doShoot(f.transform()->position(), f.transform()->rotation(), f.bulletSpawnPositions, critical,
                  dodge);
    }

    // The shot itself, from where the shooter stood.
    template <class F>
    static void ShootFrom(F& f, engine::Vector3 position, engine::Quaternion rotation,
                          const std::vector<engine::Vector3>& spawnPositions, float randomNumberForCritical,
                          float randomNumberForDodge) {
        f.transform()->set_position(position);
        f.transform()->set_rotation(rotation);
        if (f.weapon.Gun) {
            f.weapon.Gun->Shoot(spawnPositions, randomNumberForCritical, randomNumberForDodge);
            f.status.GunShooting = true;
        }
    }

    // A swing with its rolls and its animation, once the fighter may swing.
    template <class F>
    static void Swing(F& f) {
        f.AttackRotateController();
        const auto [critical, dodge] = BeginAttack(f);
        f.doSecondWeaponAttack(f.transform()->position(), f.transform()->rotation(), critical, dodge);
        const int swing = Draws(f).Range(1, kSwingVariants + 1);
        f.PlayAnimation(f.GetAnimationName(F::Actions::Attack, 0) + "-" + std::to_string(swing), 0, true,
                        false, 0, nullptr);
    }

    // The strike itself, from where the fighter stood; it ends half a second later on game time.
    template <class F>
    static void StrikeFrom(F& f, engine::Vector3 position, engine::Quaternion rotation,
                           float randomNumberForCritical, float randomNumberForDodge) {
        f.status.SecondWeaponAttacking = true;
        f.transform()->set_position(position);
        f.transform()->set_rotation(rotation);
        if (f.weapon.SecondWeapon)
            f.weapon.SecondWeapon->Attack(randomNumberForCritical, randomNumberForDodge);
        Extension::WaitAndDo(
            kSwingSeconds,
            [&f] {
                if (f.secondWeaponCollider) f.secondWeaponCollider->SetActive(false);
                f.status.SecondWeaponAttacking = false;
                f.Idle(true);
            },
            &f);
    }

    // A stick pushed at least halfway along either axis aims; a light touch does not.
    template <class F>
    static void AimWithStick(F& f) {
        const engine::Vector3 aim = *JoystickController::joystickDirection_Shoot;
        const bool far = aim.x > 0.5f || aim.x <= -0.5f || aim.z > 0.5f || aim.z <= -0.5f;
        f.isPressingAttack = *JoystickController::isPressingAttack && aim != engine::Vector3{} && far;
        if (f.isPressingAttack) f.Rotate(*JoystickController::targetRotation_Shoot);
    }

    // Power-up.

    template <class F>
    static void PowerUp(F& f) {
        if (f.status.UsingPowerUp) {
            engine::Debug::LogWarning("PowerUp: a power-up already lasts on \"" + f.data->ID +
                                      "\"; this one is ignored");
            return;
        }
        // The record stays the same object, so the player's data keeps sharing it; only the raised stats
        // change.
        f.dataBeforePowerUp = std::make_shared<Record>(Master::CloneObject(*f.data));
        const auto raised = CharacterDataController::Instance()->GetDataPowerUp(*f.data, -1);
        f.data->MaxHealth = raised->MaxHealth;
        f.data->MoveSpeed = raised->MoveSpeed;
        f.data->Armor = raised->Armor;
        f.data->Dodge = raised->Dodge;
        f.data->CurrentHealth = raised->CurrentHealth;
        f.data->CurrentEnergy = 0;
        f.dataBeforePowerUp->CurrentEnergy = 0;
        f.status.UsingPowerUp = true;
        f.PlaySound("snd_powerUpCharacter", 1.5f);
        if (f.effectRoot)
            f.eff_PowerUpCharacter =
                EffectController::CreateEffect("Eff_PowerUpCharacter", {}, f.effectRoot, 1, 0);
        Later(f, static_cast<float>(CharacterDataController::Instance()->baseData.PowerUpTime),
              [&f] { f.UnPowerUp(); });
    }

    template <class F>
    static void UnPowerUp(F& f) {
        f.status.UsingPowerUp = false;
        // Only the raised stats go back; kills, deaths, energy, items and weapon stay as they are now.
        if (f.dataBeforePowerUp) {
            f.data->MaxHealth = f.dataBeforePowerUp->MaxHealth;
            f.data->MoveSpeed = f.dataBeforePowerUp->MoveSpeed;
            f.data->Armor = f.dataBeforePowerUp->Armor;
            f.data->Dodge = f.dataBeforePowerUp->Dodge;
        }
        f.ChangeHealth(f.data->MaxHealth);
        if (f.isMine)
            if (auto* button = f.world().template FindObjectOfType<PowerUpButtonController>()) button->Set();
        f.dataBeforePowerUp = nullptr;
        if (f.eff_PowerUpCharacter) f.world().Destroy(f.eff_PowerUpCharacter.get());
        f.eff_PowerUpCharacter = nullptr;
    }

    // Gold for a kill: one of the reward table's amounts, over the victim.
    template <class F>
    static void DropGold(F& f, engine::Vector3 position) {
        if (!f.isMine) return;
        const std::vector<int>& amounts =
            RewardDataController::Instance()->baseData.rewardInMatch.GoldBonusPerKill;
        if (amounts.empty()) {
            engine::Debug::LogWarning(
                "DropGold: GoldBonusPerKill of the reward table is empty; no gold is dropped");
            return;
        }
        const int gold = amounts[static_cast<size_t>(Draws(f).Range(0, static_cast<int>(amounts.size())))];
        GoldDropController::DropGold(position + engine::Vector3{0, kGoldDropHeight, 0}, gold);
    }

    // Items in hand.

    // `holderToTell` is the fighter the held item learns as its thrower; none leaves it untold.
    template <class F>
    static void HoldItem(F& f, const std::string& itemID, CharacterControllerInMatch* holderToTell) {
        if (f.weaponRoot.Root) f.weaponRoot.Root->SetActive(false);
        engine::GameObject* held = nullptr;
        if (f.itemRoot) {
            Extension::ClearAllChilds(f.itemRoot);
            f.itemRoot->SetActive(true);
            held = Extension::AddChild(f.itemRoot, f.world().LoadTemplate(itemID));
        }
        if (auto* item = held ? held->template GetComponent<ItemInMatchController>() : nullptr) {
            if (holderToTell) item->player = holderToTell;
            item->itemID = itemID;
        } else {
            engine::Debug::LogWarning("HoldItem: no item object \"" + itemID + "\" for the hand of \"" +
                                      f.data->ID + "\"");
        }
        f.PlayAnimation("Upper-Idle-ThrowItem", 1, true, false, 0, nullptr);
        f.status.HoldingItem = true;
        f.status.HoldingItemID = itemID;
        f.status.SecondWeaponAttacking = false;
        f.status.GunShooting = false;
        f.holdingItemGO = held;
    }

    template <class F>
    static void ThrowItem(F& f, engine::Vector3 position) {
        if (f.action == F::Actions::Dead || Battle::Over() || f.status.Respawning) return;
        f.status.ThrowingItem = true;
        f.status.HoldingItem = false;
        f.throwItemToPosition = position;
        f.PlayAnimation("Upper-Throw-ThrowItem", 1, true, false, 0, nullptr);
        Later(f, kItemOutHandSeconds, [&f] { f.ItemOutHand(); });
        Later(f, kFinishThrowSeconds, [&f] { f.FinishThrow(); });
    }

    template <class F>
    static void doThrowItem(F& f, engine::Vector3 position) {
        if (f.action == F::Actions::Dead || Battle::Over() || f.status.Respawning) return;
        engine::Debug::Log("Throw Item: " + PointText(position));
        f.PlaySound("snd_throwItem", 1);
        engine::GameObject* held = f.holdingItemGO.get();
        if (!held) return;
        held->transform()->SetParent(nullptr);
        if (auto* item = held->template GetComponent<ItemInMatchController>()) item->Throw(position);
        f.holdingItemGO = nullptr;
    }

    template <class F>
    static void FinishThrow(F& f) {
        f.status.ThrowingItem = false;
        f.status.HoldingItem = false;
        if (f.weaponRoot.Root) f.weaponRoot.Root->SetActive(true);
        if (f.itemRoot) f.itemRoot->SetActive(false);
        f.Idle(true);
    }

    // Heal, shield, magnet, the rocket's mark.

    template <class F>
    static void GetHeal(F& f, float healPercent) {
        float percent = 0;
        if (!ItemValue(healPercent, "Item_Health", "heal percent", percent)) return;
        // The player's own maximum for every fighter healed; the fighter's own maximum caps it.
        const float maxHealth = CharacterDataController::Instance()->currentCharacterDataInMatch->MaxHealth;
        f.ChangeHealth(percent / 100 * maxHealth + f.data->CurrentHealth);
        if (f.effectRoot) EffectController::CreateEffect("Eff_Heal", {}, f.effectRoot, 1, kHealEffectSeconds);
        f.PlaySound("snd_heal", 1.5f);
    }

    template <class F>
    static void GetShield(F& f, float seconds) {
        float time = 0;
        if (!ItemValue(seconds, "Item_Shield", "shield seconds", time)) return;
        f.status.UsingShield = true;
        if (f.effectRoot)
            PlayScaleShow(EffectController::CreateEffect("Eff_Shield", {}, f.effectRoot, 1, time));
        f.PlaySound("snd_shield", 1.5f);
        // Real time: a changed time scale neither shortens nor stretches the shield.
        Extension::WaitAndDo(
            time, [&f] { f.status.UsingShield = false; }, &f, true);
    }

    template <class F>
    static void UseMagnet(F& f, float seconds) {
        float time = 0;
        if (!ItemValue(seconds, "Item_Magnet", "magnet seconds", time)) return;
        if (f.alertRoot) f.alertRoot->SetActive(true);
        f.status.UsingMagnet = true;
        f.ShowAlert("UsingMagnetAlert", true);
        f.CancelInvoke("UnUseMagnet");
        f.Invoke("UnUseMagnet", time);
    }

    template <class F>
    static void LockedTarget(F& f, const std::string& alertName) {
        f.PlaySound("snd_lockedTarget", 1.5f);
        Later(f, kCountdownTargetSeconds, [&f] { f.PlaySound("snd_countdownTarget", 0.6f); });
        if (f.lockedTarget) {
            f.lockedTarget->SetActive(true);
            PlayScaleShow(f.lockedTarget);
        }
        if (f.alertRoot) f.alertRoot->SetActive(true);
        if (!alertName.empty()) f.ShowAlert(alertName, true);
    }

    // The full-data sync: record, status and action in one byte array.

    template <class F>
    static json::Bytes FullDataBytes(const F& f) {
        const json::Bytes parts[] = {Master::ObjectToByteArray(*f.data), Master::ObjectToByteArray(f.status),
                                     ActionBytes(static_cast<int>(f.action))};
        return Master::ObjectToByteArray(std::span<const json::Bytes>(parts));
    }

    // False when the bytes hold no full-data record (logged); a fighter driven elsewhere takes it whole.
    template <class F>
    static bool ChangeFullData(F& f, const json::Bytes& fullData) {
        auto parts = Master::ByteArrayToList(fullData);
        std::optional<Record> record;
        std::optional<typename F::Status> newStatus;
        std::optional<int> newAction;
        if (parts && parts->size() == 3) {
            record = Master::ByteArrayToObject<Record>((*parts)[0]);
            newStatus = Master::ByteArrayToObject<typename F::Status>((*parts)[1]);
            newAction = ActionOf((*parts)[2]);
        }
        if (!record || !newStatus || !newAction) {
            engine::Debug::LogError(
                "ChangeFullData: the bytes hold no full-data record; the fighter keeps its own");
            return false;
        }
        // The controlling copy already holds its record, which the player's data shares; an equal copy
        // would cut that sharing.
        if (!f.isMine && !f.useAI) {
            f.data = std::make_shared<Record>(std::move(*record));
            f.status = std::move(*newStatus);
            f.action = static_cast<typename F::Actions>(*newAction);
        }
        return true;
    }

    template <class F>
    static bool ChangeStatus(F& f, const json::Bytes& statusData) {
        auto newStatus = Master::ByteArrayToObject<typename F::Status>(statusData);
        if (!newStatus) {
            engine::Debug::LogError(
                "ChangeStatus: the bytes hold no status record; the fighter keeps its own");
            return false;
        }
        f.status = std::move(*newStatus);
        return true;
    }

    // Animation: one pending completion, the names kept per layer.

    template <class F>
    static bool SetAction(F& f, const std::string& actionName) {
        if (actionName == F::ActionName(f.action)) return false;
        for (auto a : CharacterControllerInMatch::kAllActions)
            if (actionName == F::ActionName(a)) {
                f.action = a;
                return true;
            }
        engine::Debug::LogWarning("The fighter has no action \"" + actionName + "\"; its action stays " +
                                  F::ActionName(f.action));
        return false;
    }

    // "Base-" or "Upper-", the weapon word, "-" and the action; "" for other layers.
    template <class F>
    static std::string GetAnimationName(const F& f, typename F::Actions a, int layerIndex) {
        if (layerIndex != 0 && layerIndex != 1) return "";
        std::string weaponWord = "Gun";
        if (f.data->DefaultWeapon == WeaponTypes::SecondWeapon)
            weaponWord = f.data->EquippedSecondWeaponID.find("Sword") != std::string::npos ? "Sword" : "Axe";
        return std::string(layerIndex == 0 ? "Base-" : "Upper-") + weaponWord + "-" + F::ActionName(a);
    }

    template <class F>
    static void PlayAnimation(F& f, const std::string& stateName, int layerIndex, bool crossFade,
                              bool playEvenWhenPlaying, float normalizedTime,
                              std::function<void()> onComplete) {
        f.onAnimationComplete = std::move(onComplete);
        if (!ValidLayer(f, layerIndex)) return;
        if (playEvenWhenPlaying || f.currentAnimationName[static_cast<size_t>(layerIndex)] != stateName)
            f.RPC_PlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
    }

    // Plays the state and, for a clip that does not loop, completes it when the clip has run.
    template <class F>
    static void doPlayAnimation(F& f, const std::string& stateName, int layerIndex, bool crossFade,
                                bool playEvenWhenPlaying, float normalizedTime) {
        if (!ValidLayer(f, layerIndex)) return;
        auto& current = f.currentAnimationName[static_cast<size_t>(layerIndex)];
        if (!playEvenWhenPlaying && current == stateName) return;
        current = stateName;
        f.currentAnimatorLayerIndex = layerIndex;
        if (f.animator) {
            if (crossFade)
                f.animator->CrossFade(stateName, F::kCrossFadeSeconds, layerIndex, normalizedTime);
            else
                f.animator->Play(stateName, layerIndex, normalizedTime);
        }
        Later(f, crossFade ? F::kCrossFadeSeconds : 0.0f, [&f, stateName] {
            if (stateName == F::kNoAnimation) return;
            auto clip = f.listAnimationClipInfo.find(stateName);
            if (clip == f.listAnimationClipInfo.end() || clip->second.IsLoop) return;
            f.CancelInvoke("DoneAnimation");
            f.Invoke("DoneAnimation", clip->second.Length);
        });
    }

    template <class F>
    static void DoneAnimation(F& f) {
        f.currentAnimationName[static_cast<size_t>(f.currentAnimatorLayerIndex)] = "";
        f.currentAnimatorLayerIndex = 0;
        if (f.onAnimationComplete) {
            std::function<void()> complete = std::move(f.onAnimationComplete);
            f.onAnimationComplete = nullptr;
            complete();
        }
    }

    template <class F>
    static bool CheckAnimationIsRunning(const F& f, const std::string& stateName, int layerIndex) {
        return ValidLayer(f, layerIndex) &&
               f.currentAnimationName[static_cast<size_t>(layerIndex)] == stateName;
    }

    template <class F>
    static bool ValidLayer(const F& f, int layerIndex) {
        return layerIndex >= 0 && layerIndex < static_cast<int>(f.currentAnimationName.size());
    }

    // "Audio/Sounds/<name>" once on the fighter's own source, while the sound switch is on.
    template <class F>
    static void PlaySound(F& f, const engine::AudioClipPtr& clip, float volume) {
        AudioController* audio = AudioController::Instance();
        if (!audio || !audio->isSoundOn || !f.audioSource || !clip) return;
        f.audioSource->PlayOneShot(clip, volume);
    }

private:
    // The equipped record's byte-array form, none for an unknown id.
    static json::Bytes GunBytes(const std::string& gunID);
    static json::Bytes SecondWeaponBytes(const std::string& weaponID);
    // A record that does not read, or a missing mount, leaves the mounted weapon as it was (logged).
    static void MountGun(const CharacterControllerInMatch::WeaponRoot& root, const json::Bytes& weaponData,
                         const std::string& gunID, engine::GameObject* holder,
                         engine::Ref<GunController>& mounted);
    static void MountSecondWeapon(const CharacterControllerInMatch::WeaponRoot& root,
                                  const json::Bytes& weaponData, const std::string& weaponID,
                                  engine::GameObject* holder, bool isMine,
                                  engine::Ref<SecondWeaponController>& mounted);
    static void ShowMounts(const CharacterControllerInMatch::WeaponRoot& root, bool gun, bool sword,
                           bool axe);
    static json::Bytes ActionBytes(int action);
    static std::optional<int> ActionOf(const json::Bytes& bytes);
};
