#pragma once

#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "platform/realtime/Messages.h"
#include "platform/realtime/Value.h"

// The networked fighter of a PvP room: every device holds a copy. The controlling device (the own fighter's,
// or the master for a bot) repeats its operations on the others' copies; each copy then runs them with its
// own timers and effects. Health is not sent: every device finds the hits itself, and the first device whose
// copy reaches 0 announces the death.
class CharacterControllerInMatchOnline : public CharacterControllerInMatch {
    ENGINE_CLASS(CharacterControllerInMatchOnline, CharacterControllerInMatch)

public:
    void OnAwake() override;
    void OnStart() override;
    void RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData) override;
    void EndAttack() override;
    void doShoot(engine::Vector3 position, engine::Quaternion rotation,
                 const std::vector<engine::Vector3>& spawnPositions, float randomNumberForCritical,
                 float randomNumberForDodge) override;
    void doSecondWeaponAttack(engine::Vector3 position, engine::Quaternion rotation,
                              float randomNumberForCritical, float randomNumberForDodge) override;
    void CheckHealth() override;
    void PowerUp() override;
    bool SetAction(const std::string& actionName, bool sendToOthers) override;
    void KilledEnemy(const std::string& victimID) override;
    void HoldItem(const std::string& itemID) override;
    void ThrowItem(engine::Vector3 position) override;
    using CharacterControllerInMatch::FireRocket;
    void FireRocket(const std::string& targetPlayerID) override;
    void GetHeal(float healPercent) override;
    void GetShield(float seconds) override;
    void UseMagnet(float seconds) override;
    void LockedTarget(const std::string& alertName) override;
    void UnlockedTarget(const std::string& alertName) override;
    void SlowMovement(float percentSlow, float seconds) override;
    void Respawn(engine::Vector3 newPosition) override;
    void RPC_AddEmoji(const std::string& emojiName, float seconds) override;
    void ChangeFullData(const json::Bytes& fullData) override;
    void ChangeStatus(const json::Bytes& statusData) override;
    void SendChangeHealth(float health, int index) override;
    void ChangeDeadCount(int count) override;
    void ChangeKillCount(int count) override;
    void RPC_PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                           bool playEvenWhenPlaying, float normalizedTime) override;

    // The receivers of the counts the controlling device sends to all.
    void SendChangeDeadCount(int count);
    void SendChangeKillCount(int count);

private:
    // The calls this copy takes on its own view.
    void BindCalls();
    template <class... Params, class Operation>
    void Bind(const char* method, Operation operation);
    // Sends only from the controlling device, and only through a view of its own: a bot's copy on another
    // device counts as a bot until its start, but its calls could not pass the owner's sender check.
    bool Sends() const;
    void SendToOthers(const char* method, realtime::Args args);
};
