/*
 * Carries a fighter's operations between the devices of a realtime room. On waking, a receiver is
 * bound to the view for each call name; it checks the count, kinds and finiteness of the arguments
 * and then runs the same method a local caller would use. Most overrides run the base operation
 * and then, where Sends() holds, repeat it to the others; a receiving copy fails that test, so a
 * call is not echoed. Two things go their own way: a death is announced by any device that sees
 * health run out, and the kill and death counts go to all devices, the sender included.
 */
#include "combat/fighter/CharacterControllerInMatchOnline.h"

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "combat/Battle.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/Registry.h"
#include "platform/realtime/View.h"

namespace {
using realtime::Target;
using realtime::Value;

// One argument of a call into the parameter of its operation; false when it is of another kind.
template <class T>
bool ReadArg(const Value& value, T& out) {
    const T* v = value.Get<T>();
    if (!v) return false;
    out = *v;
    return true;
}

// Numbers from the wire must be numbers: a NaN or an infinity would spread into health, places and timers.
bool Finite(float v) {
    return std::isfinite(v);
}
// One bad component refuses the whole vector, so a half-valid position is not used.
bool Finite(engine::Vector3 v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z);
}
bool Finite(engine::Quaternion q) {
    return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
}

template <class T>
bool ReadFinite(const Value& value, T& out) {
    // Null stands for another kind and is tested before the value is read. On failure out keeps
    // what it held.
    const T* v = value.Get<T>();
    if (!v || !Finite(*v)) return false;
    out = *v;
    return true;
}
// For a float this overload is chosen over the general template, so the finite check cannot be
// passed by. The vector and quaternion overloads below work the same way.
bool ReadArg(const Value& value, float& out) {
    return ReadFinite(value, out);
}
bool ReadArg(const Value& value, engine::Vector3& out) {
    return ReadFinite(value, out);
}
bool ReadArg(const Value& value, engine::Quaternion& out) {
    return ReadFinite(value, out);
}

bool ReadArg(const Value& value, GameContrants::WeaponTypes& out) {
    GameContrants::WeaponTypes type{};
    if (!value.GetEnum(type)) return false;
    // An enum can hold a number that has no named value, so only the two weapon kinds are let
    // through.
    if (type != GameContrants::WeaponTypes::Gun && type != GameContrants::WeaponTypes::SecondWeapon)
        return false;
    out = type;
    return true;
}

// Reads a list point by point, each through the finite check. An empty list is accepted. If the
// second of three points is bad, the result is false and out holds one point, so a caller must not
// use out after a failure.
bool ReadArg(const Value& value, std::vector<engine::Vector3>& out) {
    const Value::List* list = value.Get<Value::List>();
    if (!list) return false;
    out.clear();
    for (const Value& item : *list) {
        engine::Vector3 point;
        if (!ReadArg(item, point)) return false;
        out.push_back(point);
    }
    return true;
}

// The count is compared first, so args[I] stays within the list: doShoot takes five arguments, and
// a call with four fails before any is read. The reading then stops at the first bad argument.
// Overloads of ReadArg must be declared above this template; one added below would not be found
// here, and the general one would be used silently.
template <class... Params, size_t... I>
bool ReadArgs(const realtime::Args& args, std::tuple<Params...>& out, std::index_sequence<I...>) {
    return args.size() == sizeof...(Params) && (ReadArg(args[I], std::get<I>(out)) && ...);
}

std::string ArgsText(const realtime::Args& args) {
    std::string text;
    for (const Value& v : args) text += (text.empty() ? "" : ", ") + v.DebugText();
    return text.empty() ? "none" : text;
}
}  // namespace

// The calls a copy takes.

template <class... Params, class Operation>
void CharacterControllerInMatchOnline::Bind(const char* method, Operation operation) {
    // The handler works on the self it is handed and captures only the name and the operation, not
    // this.
    realtimeView->OnCall(
        method, engine::WhileAlive(this, [method, operation](CharacterControllerInMatchOnline* self,
                                                             const realtime::Args& args,
                                                             const realtime::CallInfo& info) {
            // The tuple owns the decoded values for the length of the call. An operation that
            // takes one by reference must copy it to keep it for later.
            std::tuple<Params...> values;
            // All arguments are read before the operation runs, so a bad call changes nothing on
            // the fighter.
            if (!ReadArgs(args, values, std::index_sequence_for<Params...>{})) {
                engine::Debug::LogWarning("\"" + std::string(method) + "\" from player " +
                                          std::to_string(info.sender) + " for the fighter \"" +
                                          self->data->ID + "\" carries arguments of the wrong kinds (" +
                                          ArgsText(args) + "); the call is dropped");
                return;
            }
            // std::invoke takes method pointers and lambdas alike, which the FireRocket binding
            // needs. The methods are virtual where overridden, so an arriving call goes through
            // the override too.
            std::apply([&](Params&... v) { std::invoke(operation, *self, v...); }, values);
        }));
}

// The types listed for each name must match, in number, order and kind, what the sending method
// puts into its argument list; otherwise receivers drop the call with a warning. Change both sides
// together.
void CharacterControllerInMatchOnline::BindCalls() {
    using Self = CharacterControllerInMatchOnline;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    Bind<WeaponTypes, json::Bytes>("RPC_SetWeapon", &Self::RPC_SetWeapon);
    Bind<std::string, bool>("SetAction", &Self::SetAction);
    Bind<>("EndAttack", &Self::EndAttack);
    Bind<Vector3, Quaternion, std::vector<Vector3>, float, float>("doShoot", &Self::doShoot);
    Bind<Vector3, Quaternion, float, float>("doSecondWeaponAttack", &Self::doSecondWeaponAttack);
    Bind<>("PowerUp", &Self::PowerUp);
    Bind<std::string>("HoldItem", &Self::HoldItem);
    Bind<Vector3>("ThrowItem", &Self::ThrowItem);
    // FireRocket has two overloads, so a plain method pointer would be ambiguous; the lambda
    // settles on the one that takes an ID.
    Bind<std::string>("FireRocket", [](Self& self, const std::string& id) { self.FireRocket(id); });
    Bind<float>("GetHeal", &Self::GetHeal);
    Bind<float>("GetShield", &Self::GetShield);
    Bind<float>("UseMagnet", &Self::UseMagnet);
    Bind<std::string>("LockedTarget", &Self::LockedTarget);
    Bind<std::string>("UnlockedTarget", &Self::UnlockedTarget);
    Bind<float, float>("SlowMovement", &Self::SlowMovement);
    Bind<Vector3>("Respawn", &Self::Respawn);
    Bind<std::string, float>("RPC_AddEmoji", &Self::RPC_AddEmoji);
    Bind<json::Bytes>("ChangeFullData", &Self::ChangeFullData);
    Bind<json::Bytes>("ChangeStatus", &Self::ChangeStatus);
    // Lists int32_t because the sender casts the layer index to that type before sending.
    Bind<std::string, int32_t, bool, bool, float>("RPC_PlayAnimation", &Self::RPC_PlayAnimation);
    // Dead has no override in this class, so running it from a call does not send it on. Its
    // sender is CheckHealth.
    Bind<std::string>("Dead", &Self::Dead);
    Bind<int32_t>("SendChangeDeadCount", &Self::SendChangeDeadCount);
    Bind<int32_t>("SendChangeKillCount", &Self::SendChangeKillCount);
}

// False without a view, so such a fighter still runs its operations locally and simply sends
// nothing.
bool CharacterControllerInMatchOnline::Sends() const {
    return realtimeView && realtimeView->isMine() && IsControlledHere();
}

// Leaves out this device, which runs the operation itself.
void CharacterControllerInMatchOnline::SendToOthers(const char* method, realtime::Args args) {
    if (realtimeView) realtimeView->RPC(method, Target::Others, std::move(args));
}

// Creation and start.

void CharacterControllerInMatchOnline::OnAwake() {
    CharacterControllerInMatch::OnAwake();
    if (realtimeView) BindCalls();
}

void CharacterControllerInMatchOnline::OnStart() {
    CharacterControllerInMatch::OnStart();
    // Every copy of a bot carries its brain; only the master's drives it.
    const realtime::Client* client = realtime::Client::Of(world());
    // Comes before the Sends() test below, so that a bot's copy on a device other than the
    // master's has already given up its bot role and does not announce the fighter too. Outside a
    // room useAI stays as it was.
    if (useAI && client && client->inRoom() && !client->isMasterClient()) useAI = false;
    if (Sends())
        if (Battle* battle = Battle::Current(world())) battle->AnnounceFighterJoined(data->ID);
}

// The operations the others repeat.

void CharacterControllerInMatchOnline::RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData) {
    CharacterControllerInMatch::RPC_SetWeapon(weaponType, weaponData);
    // Value::Of wraps the enum for the wire; the WeaponTypes overload of ReadArg unwraps it on the
    // other side.
    if (Sends()) SendToOthers("RPC_SetWeapon", {Value::Of(weaponType), weaponData});
}

void CharacterControllerInMatchOnline::EndAttack() {
    CharacterControllerInMatch::EndAttack();
    if (Sends()) SendToOthers("EndAttack", {});
}

void CharacterControllerInMatchOnline::doShoot(engine::Vector3 position, engine::Quaternion rotation,
                                               const std::vector<engine::Vector3>& spawnPositions,
                                               float randomNumberForCritical, float randomNumberForDodge) {
    CharacterControllerInMatch::doShoot(position, rotation, spawnPositions, randomNumberForCritical,
                                        randomNumberForDodge);
    // The position, the spawn points and both rolls are sent as used here, so the other copies do
    // not draw numbers of their own and reach a different outcome.
    if (Sends())
        SendToOthers("doShoot", {position, rotation, Value::ListOf(spawnPositions), randomNumberForCritical,
                                 randomNumberForDodge});
}

void CharacterControllerInMatchOnline::doSecondWeaponAttack(engine::Vector3 position,
                                                            engine::Quaternion rotation,
                                                            float randomNumberForCritical,
                                                            float randomNumberForDodge) {
    CharacterControllerInMatch::doSecondWeaponAttack(position, rotation, randomNumberForCritical,
                                                     randomNumberForDodge);
    if (Sends())
        SendToOthers("doSecondWeaponAttack",
                     {position, rotation, randomNumberForCritical, randomNumberForDodge});
}

void CharacterControllerInMatchOnline::PowerUp() {
    CharacterControllerInMatch::PowerUp();
    if (Sends()) SendToOthers("PowerUp", {});
}

// Returns true only when the action changed and sending was asked for; a change made with
// sendToOthers false returns false as well.
bool CharacterControllerInMatchOnline::SetAction(const std::string& actionName, bool sendToOthers) {
    // The base is passed false because the sending is done here, and only after a real change, so
    // setting the same action repeatedly causes no traffic.
    const bool changed = CharacterControllerInMatch::SetAction(actionName, false);
    if (!changed || !sendToOthers) return false;
    // The receiver gets true as its sendToOthers, yet the call ends there, since Sends() is false
    // on its copy.
    if (Sends()) SendToOthers("SetAction", {actionName, true});
    return true;
}

// Items and their effects: each device resolves a -1 from its own item table.

void CharacterControllerInMatchOnline::HoldItem(const std::string& itemID) {
    CharacterControllerInMatch::HoldItem(itemID);
    if (Sends()) SendToOthers("HoldItem", {itemID});
}

void CharacterControllerInMatchOnline::ThrowItem(engine::Vector3 position) {
    CharacterControllerInMatch::ThrowItem(position);
    if (Sends()) SendToOthers("ThrowItem", {position});
}

// The target travels as a player ID because an object pointer means nothing on another device;
// each one looks up its own copy of the target.
void CharacterControllerInMatchOnline::FireRocket(const std::string& targetPlayerID) {
    CharacterControllerInMatch::FireRocket(targetPlayerID);
    if (Sends()) SendToOthers("FireRocket", {targetPlayerID});
}

void CharacterControllerInMatchOnline::GetHeal(float healPercent) {
    CharacterControllerInMatch::GetHeal(healPercent);
    if (Sends()) SendToOthers("GetHeal", {healPercent});
}

void CharacterControllerInMatchOnline::GetShield(float seconds) {
    CharacterControllerInMatch::GetShield(seconds);
    if (Sends()) SendToOthers("GetShield", {seconds});
}

void CharacterControllerInMatchOnline::UseMagnet(float seconds) {
    CharacterControllerInMatch::UseMagnet(seconds);
    if (Sends()) SendToOthers("UseMagnet", {seconds});
}

void CharacterControllerInMatchOnline::LockedTarget(const std::string& alertName) {
    CharacterControllerInMatch::LockedTarget(alertName);
    if (Sends()) SendToOthers("LockedTarget", {alertName});
}

void CharacterControllerInMatchOnline::UnlockedTarget(const std::string& alertName) {
    CharacterControllerInMatch::UnlockedTarget(alertName);
    if (Sends()) SendToOthers("UnlockedTarget", {alertName});
}

void CharacterControllerInMatchOnline::SlowMovement(float percentSlow, float seconds) {
    CharacterControllerInMatch::SlowMovement(percentSlow, seconds);
    if (Sends()) SendToOthers("SlowMovement", {percentSlow, seconds});
}

// The spawn point is drawn once, on the controlling device, and sent, so all copies reappear at
// the same place. Receivers refill health and reset status through the same base method.
void CharacterControllerInMatchOnline::Respawn(engine::Vector3 newPosition) {
    CharacterControllerInMatch::Respawn(newPosition);
    if (Sends()) SendToOthers("Respawn", {newPosition});
}

void CharacterControllerInMatchOnline::RPC_AddEmoji(const std::string& emojiName, float seconds) {
    CharacterControllerInMatch::RPC_AddEmoji(emojiName, seconds);
    if (Sends()) SendToOthers("RPC_AddEmoji", {emojiName, seconds});
}

void CharacterControllerInMatchOnline::RPC_PlayAnimation(const std::string& stateName, int layerIndex,
                                                         bool crossFade, bool playEvenWhenPlaying,
                                                         float normalizedTime) {
    // Unlike most operations here, this one is sent before it is played locally, and it then calls
    // doPlayAnimation directly instead of the base method.
    if (Sends())
        SendToOthers("RPC_PlayAnimation", {stateName, static_cast<int32_t>(layerIndex), crossFade,
                                           playEvenWhenPlaying, normalizedTime});
    doPlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

// The full data and the status.

void CharacterControllerInMatchOnline::ChangeFullData(const json::Bytes& fullData) {
    CharacterControllerInMatch::ChangeFullData(fullData);
    if (Sends()) SendToOthers("ChangeFullData", {fullData});
}

void CharacterControllerInMatchOnline::ChangeStatus(const json::Bytes& statusData) {
    CharacterControllerInMatch::ChangeStatus(statusData);
    if (Sends()) SendToOthers("ChangeStatus", {statusData});
}

// Health, death and the counts.

void CharacterControllerInMatchOnline::SendChangeHealth(float, int) {}

// The send must come before the base call, which sets the action to Dead and would make the
// condition false. It does not ask Sends(), since a copy that is not controlled here may be the
// first to reach 0. If two devices announce the same death, the later call finds the action
// already Dead and is ignored.
void CharacterControllerInMatchOnline::CheckHealth() {
    // Any device whose copy reaches 0 first announces the death; a copy already dead ignores a late one.
    if (realtimeView && data->CurrentHealth <= 0 && action != Actions::Dead)
        SendToOthers("Dead", {lastHitByPlayerID});
    CharacterControllerInMatch::CheckHealth();
}

// Not repeated through the view, because Dead runs on each copy and credits the killer there; a
// repeat would credit the kill twice. Only the controlling device tells the battle.
void CharacterControllerInMatchOnline::KilledEnemy(const std::string& victimID) {
    CharacterControllerInMatch::KilledEnemy(victimID);
    if (Sends())
        if (Battle* battle = Battle::Current(world())) battle->AnnounceEnemyKilled(data->ID, victimID);
}

// With a view, nothing is stored here: the controlling device sends the total to all, itself
// included, and SendChangeDeadCount stores it on arrival. If three devices see a death at count 4,
// each calls this with 5, one sends it, and all end at 5.
void CharacterControllerInMatchOnline::ChangeDeadCount(int count) {
    if (!realtimeView) return CharacterControllerInMatch::ChangeDeadCount(count);
    if (IsControlledHere())
        realtimeView->RPC("SendChangeDeadCount", Target::All, {static_cast<int32_t>(count)});
}

// Follows the same path as the death count: stored at once without a view, otherwise only when the
// sent total arrives.
void CharacterControllerInMatchOnline::ChangeKillCount(int count) {
    if (!realtimeView) return CharacterControllerInMatch::ChangeKillCount(count);
    if (IsControlledHere())
        realtimeView->RPC("SendChangeKillCount", Target::All, {static_cast<int32_t>(count)});
}

void CharacterControllerInMatchOnline::SendChangeDeadCount(int count) {
    // The base is named on purpose. A plain ChangeDeadCount would reach the override above, which
    // sends again, and the controlling device would never stop.
    CharacterControllerInMatch::ChangeDeadCount(count);
}

void CharacterControllerInMatchOnline::SendChangeKillCount(int count) {
    // Stores the total and refreshes the scoreboard; naming the base keeps this from being sent
    // again.
    CharacterControllerInMatch::ChangeKillCount(count);
}
