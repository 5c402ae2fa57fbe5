/*
 * Sets up a fighter and keeps it running through a battle: who drives it, what it looks like, how
 * it moves and which animation, sound, alert or emoji it shows. Waking gathers the object
 * references first, then decides whether the fighter is the player's own, a bot or a copy, and
 * finally dresses it from its record if that record is already known. After that the frame methods
 * read the sticks for the own fighter alone, while received bytes update a fighter through the
 * full-data and status methods. Much of the detail is handed to FighterParts with the fighter
 * itself as the argument, so the state stays in the fighter's fields and both sides work on the
 * same record, status and action.
 */
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/FighterParts.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cctype>

#include "combat/Battle.h"
#include "combat/BattleScreen.h"
#include "combat/bot/FighterBrain.h"
#include "combat/input/CameraPlayerController.h"
#include "combat/input/JoystickController.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/SecondWeaponController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SetActiveIfAny.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/minimap/MapMarker.h"
#include "platform/realtime/View.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/SecondWeaponDataController.h"

namespace {
// A null parent gives null instead of a search, so lookups can be chained: without a "WeaponRoot"
// in the model, the gun, sword and axe roots come out null too.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return parent ? Extension::GetChildByName(parent, name, true) : nullptr;
}

// Null when either the child or the component on it is absent, so callers test one result.
template <class T>
T* ChildComponent(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = Child(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// The cases are generated from the same CHARACTER_ACTIONS list as the enum, so an action added
// there gets its name here without an edit. Actions::Run gives "Run"; a number cast to the enum
// that matches no action falls past the switch and gives "".
const char* CharacterControllerInMatch::ActionName(Actions a) {
    switch (a) {
#define CHARACTER_ACTION_CASE(name) \
    case Actions::name:             \
        return #name;
        CHARACTER_ACTIONS(CHARACTER_ACTION_CASE)
#undef CHARACTER_ACTION_CASE
    }
    return "";
}

bool CharacterControllerInMatch::MatchOver() const {
    return Battle::Over();
}

// Creation and start.

void CharacterControllerInMatch::OnAwake() {
    changedHealthIndex = 0;
    // Has to come before the ownership checks below: they read realtimeView, playerNameTxt,
    // healthBar and navMeshAgent, which are filled in here.
    AssignObjects();
    firstY = transform()->position().y;

    // Stays false for a fighter whose record has not arrived, and for a bot without a realtime
    // view. The skin, head and health steps at the end are then skipped, as `data` is still the
    // default record.
    bool dataKnown = false;
    if (realtimeView) {
        isMine = realtimeView->isMine();
        const realtime::Args& init = realtimeView->instantiationData();
        if (!init.empty()) {
            // The record is expected as the first instantiation argument, in bytes. An argument of
            // another type gives a null pointer and ends in the same error branch as bytes that do
            // not decode.
            const json::Bytes* bytes = init.front().Get<json::Bytes>();
            auto record = bytes ? Master::ByteArrayToObject<CharacterDataInMatch>(*bytes) : std::nullopt;
            if (record) {
                data = std::make_shared<CharacterDataInMatch>(std::move(*record));
                dataKnown = true;
            } else {
                engine::Debug::LogError(
                    "The fighter's instantiation data holds no fighter record; it waits for "
                    "the full data");
            }
        }
    }
    // The brain is tested before the missing view, or a bot in a battle without realtime views
    // would pass for the player's own fighter. It also overrides the view's answer: a bot whose
    // view belongs to this device would otherwise read the player's sticks and take over the
    // player's record.
    if (gameObject()->GetComponent<FighterBrain>()) {
        useAI = true;
        isMine = false;
    } else if (!realtimeView) {
        isMine = true;
        useAI = false;
        data = CharacterDataController::Instance()->currentCharacterDataInMatch;
        dataKnown = true;
    }
    if (isMine) {
        // Both sides now point at one record, so a change made through the fighter is seen through
        // CharacterDataController and the other way round. Without a view this puts back the
        // pointer taken just above; with one, the record decoded from the network replaces the
        // controller's.
        CharacterDataController::Instance()->currentCharacterDataInMatch = data;
        ItemDataController::Instance()->listItem = data->ItemsHaving;
        if (playerNameTxt) {
            playerNameTxt->set_text(CharacterDataController::Instance()->currentCharacterData.Name);
            playerNameTxt->set_color(GameContrants::Colors::Yellow);
        }
        if (healthBar) healthBar->set_color(GameContrants::Colors::Green);
    }
    if (dataKnown) {
        if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed / kAgentSpeedDivisor;
        SetInfoByData();
    }
}

// The order matters at the end: emojis and alerts are collected under the roots that
// TakeHeadElement finds, so the head element must have been taken by then.
void CharacterControllerInMatch::AssignObjects() {
    engine::GameObject* self = gameObject();
    modelRoot = Child(self, "ModelRoot");
    rb = self->GetComponent<engine::Rigidbody>();
    realtimeView = self->GetComponent<realtime::View>();
    audioSource = self->GetComponent<engine::AudioSource>();

    // The battle's screen adds the head element; a fighter without a screen has none unless it is handed one.
    if (BattleScreen* screen = BattleScreen::Current(world()))
        TakeHeadElement(screen->AddUIGameplayElement(world().LoadTemplate(kHeadElement), self));
    effectRoot = Child(self, "EffectRoot");
    mapMarker = self->GetComponent<minimap::MapMarker>();
    lockedTarget = Child(self, "LockedTarget");
    engine::SetActiveIfAny(lockedTarget, false);
    secondWeaponCollider = Child(self, "SecondWeaponCollider");
    engine::SetActiveIfAny(secondWeaponCollider, false);
    navMeshAgent = self->GetComponent<navigation::NavMeshAgent>();
    moveController = self->GetComponent<engine::Collider>();

    const engine::Vector3 bloodAt = transform()->position() + engine::Vector3{0, 1, 0};
    // The instance id in the pool's name gives each fighter a pool of its own; with the effect's
    // name alone, all fighters would ask for the same one.
    Extension::Instance()->CreateGameObjectPool(std::to_string(self->GetInstanceID()) + kBloodEffect,
                                                kBloodEffect, kBloodPoolSize, self, bloodAt, 1.5f);
    SetAllEmojis();
    SetAllAlerts();
}

// A null element is allowed and clears these references, because the lookups pass null through.
// Code that uses them therefore has to test them first.
void CharacterControllerInMatch::TakeHeadElement(engine::GameObject* element) {
    uiRoot = element ? element->GetComponent<ui::RectTransform>() : nullptr;
    playerInfoUI = ChildComponent<ui::RectTransform>(element, "PlayerInfo");
    emojiRoot = Child(element, "Emoji");
    engine::SetActiveIfAny(emojiRoot, false);
    healthBar = ChildComponent<ui::Image>(element, "HealthBarForceground");
    playerNameTxt = ChildComponent<ui::Text>(element, "PlayerName");
    alertRoot = Child(element, "Alert");
}

// Builds one hidden object per emoji name, used both as the sprite's name and as the key
// RPC_AddEmoji looks up. Old children are cleared first so that a second call does not pile up
// duplicates.
void CharacterControllerInMatch::SetAllEmojis() {
    emojis.clear();
    if (!emojiRoot) return;
    const engine::TemplatePtr emojiTemplate = world().LoadTemplate(kEmojiTemplate);
    Extension::ClearAllChilds(emojiRoot);
    for (const auto* list : {&emojisWhenWereKilled, &emojisWhenKilledEnemy})
        for (const std::string& name : *list) {
            engine::GameObject* emoji = Extension::AddChild(emojiRoot, emojiTemplate);
            if (!emoji) continue;
            if (auto* image = emoji->GetComponentInChildren<ui::Image>(true))
                image->set_sprite(ui::Sprite{name});
            emoji->set_name(name);
            emoji->SetActive(false);
            emojis[name] = emoji;
        }
}

void CharacterControllerInMatch::SetAllAlerts() {
    alerts.clear();
    if (!alertRoot) return;
    engine::Transform* root = alertRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* alert = root->GetChild(i)->gameObject();
        // The key is the object's name in the head element's template, so the names passed to
        // ShowAlert must match it exactly. Of two children with the same name the later one stays
        // in the map, though both are hidden.
        alerts[alert->name()] = alert;
        alert->SetActive(false);
    }
}

// Needs a filled record, since the skin and weapon come from it. The skin goes first because it
// renews the model and mounts the weapon; the battle is told last, when the fighter is complete.
void CharacterControllerInMatch::SetInfoByData() {
    SetCharacterSkin();
    SetHeadInfo();
    CheckHealth();
    if (Battle* battle = Battle::Current(world())) battle->RosterChanged();
}

// The skin controller is given the object, not the fighter, and its result is read back from the
// `model` and `animator` fields. The weapon is mounted last because it needs the new mount points
// and the clip table of the current animator.
void CharacterControllerInMatch::SetCharacterSkin() {
    engine::Ref<engine::GameObject> before = model;
    CharacterSkinDataController::Instance()->SetCharacterSkin(gameObject(), data->CharacterSkinID, false,
                                                              false);
    // With the same model still in place the mount points remain valid and are left as they are.
    if (model && model != before) {
        // The mount points of the new model: the old one is still there until the end of the frame.
        weaponRoot.Root = Child(model.get(), "WeaponRoot");
        weaponRoot.Gun = Child(weaponRoot.Root.get(), "GunRoot");
        weaponRoot.Sword = Child(weaponRoot.Root.get(), "SwordRoot");
        weaponRoot.Axe = Child(weaponRoot.Root.get(), "AxeRoot");
        itemRoot = Child(model.get(), "ItemRoot");
        // The clips' events (footsteps) go to the fighter, not to the model.
        if (animator) animator->set_eventReceiver(gameObject());
    }
    engine::Debug::Log(std::string("SetCharacterSkin : ") +
                       (animator ? "Animator Not NULL" : "ANimator NULL"));
    GetAnimationClipInfo();
    SetWeapon(data->DefaultWeapon);
}

void CharacterControllerInMatch::SetHeadInfo() {
    FighterParts::SetHeadInfo(*this);
}

// Bots and copies leave at once, so the attack stick is never wired to them. The handlers are
// bound through WhileAlive and receive the fighter as an argument instead of capturing it, which
// ties them to its lifetime.
void CharacterControllerInMatch::OnStart() {
    if (!isMine) return;
    if (BattleScreen* screen = BattleScreen::Current(world())) screen->OwnFighterStarted();
    if (JoystickController* sticks = JoystickController::Find()) {
        sticks->AddAttackPointerDownEvent(
            engine::WhileAlive(this, [](CharacterControllerInMatch* self) { self->StartAttack(); }));
        sticks->AddAttackPointerUpEvent(
            engine::WhileAlive(this, [](CharacterControllerInMatch* self) { self->EndAttack(); }));
    }
    ItemDataController::Instance()->ConsumeBuffItemUsing(1);
}

// Movement goes first because it may turn the body towards the movement stick; whatever rotation
// aiming sets afterwards is the one that stands for the frame.
void CharacterControllerInMatch::OnUpdate() {
    MovementController();
    AttackRotateController();
}

// Places the head element once the frame's updates have moved the fighter, so it does not trail a
// frame behind. In battles whose elements do not follow the camera it rests at its parent's anchor
// point, and without a camera rig it keeps its last place.
void CharacterControllerInMatch::OnLateUpdate() {
    if (!uiRoot) return;
    if (MatchOver()) {
        uiRoot->gameObject()->SetActive(false);
        return;
    }
    const Battle* battle = Battle::Current(world());
    if (!battle || !battle->HeadElementsFollowCamera()) {
        uiRoot->set_anchoredPosition({0, 0});
        return;
    }
    CameraPlayerController* rig = CameraPlayerController::Find();
    ui::RectTransform* screenRoot =
        uiRoot->transform()->parent()
            ? uiRoot->transform()->parent()->gameObject()->GetComponent<ui::RectTransform>()
            : nullptr;
    if (rig) FighterParts::AnchorOver(uiRoot, screenRoot, rig->camera, transform()->position());
}

// Weapons.

void CharacterControllerInMatch::SetWeapon(WeaponTypes weaponType) {
    FighterParts::SetWeapon(*this, weaponType);
}

void CharacterControllerInMatch::RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData) {
    FighterParts::RPC_SetWeapon(*this, weaponType, weaponData);
}

void CharacterControllerInMatch::ChangeDefaultWeapon() {
    CharacterDataController* character = CharacterDataController::Instance();
    // The weapon to mount is read from dataOnServer on the next line, so this call has to stay
    // ahead of it.
    data->DefaultWeapon = character->ChangeDefaultWeapon(false, false);
    SetWeapon(character->dataOnServer.DefaultWeapon);
}

// The full-data sync.

json::Bytes CharacterControllerInMatch::FullDataBytes() const {
    return FighterParts::FullDataBytes(*this);
}

// At this level nothing is sent: the packed bytes are applied straight back to the same fighter,
// along the path that received data takes.
void CharacterControllerInMatch::SendChangeFullData() {
    ChangeFullData(FullDataBytes());
}

void CharacterControllerInMatch::ChangeFullData(const json::Bytes& fullData) {
    // When the data is not accepted, neither the screen nor the held item is touched.
    if (!FighterParts::ChangeFullData(*this, fullData)) return;
    if (BattleScreen* screen = BattleScreen::Current(world())) screen->FighterReceived();
    HoldReceivedItem();
}

// A copy told that its fighter holds an item puts it in the hand.
void CharacterControllerInMatch::HoldReceivedItem() {
    // The test for local control matters because SendChangeFullData feeds a fighter its own data:
    // without it, an own fighter or bot already holding an item would pick it up again at each
    // sync.
    if (!IsControlledHere() && status.HoldingItem) HoldItem(status.HoldingItemID);
}

void CharacterControllerInMatch::SendChangeStatus() {
    ChangeStatus(Master::ObjectToByteArray(status));
}

void CharacterControllerInMatch::ChangeStatus(const json::Bytes& statusData) {
    if (FighterParts::ChangeStatus(*this, statusData)) HoldReceivedItem();
}

void CharacterControllerInMatch::ChangeRotation(engine::Quaternion rotation) {
    transform()->set_rotation(rotation);
}

void CharacterControllerInMatch::ChangePosition(engine::Vector3 position) {
    transform()->set_position(position);
}

// Movement.

void CharacterControllerInMatch::Move(engine::Vector3 direction, bool turnWithStick) {
    // A locked fighter is put into idle here before the test below turns it away, so a run that
    // was still playing does not go on in place.
    if (lockedMove) Idle(true);
    if (action == Actions::Dead || !Battle::Started() || status.SecondWeaponAttacking || status.Respawning ||
        status.ThrowingItem || status.GettingHit || lockedMove)
        return;
    // While the attack is pressed or an item is held, the facing is left to aiming, and the
    // fighter can walk one way and face another.
    if (turnWithStick && !isPressingAttack && !status.HoldingItem)
        transform()->set_rotation(*JoystickController::targetRotation_Movement);
    if (direction != engine::Vector3{} && navMeshAgent) {
        // MovementController switches the agent off while the stick is at rest, so a caller that
        // comes here directly may find it disabled.
        if (!navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
        // With a move speed of 50, no slowdown, a full stick and a frame of 0.02 s the step is 50
        // x 1 x 0.02 x 0.1 = 0.1 units, or 5 units a second. That equals the agent's own speed of
        // 50 / 10, so the two constants should change together. An offerMoveSpeed of 0.5 halves
        // the step.
        navMeshAgent->Move(direction *
                           (data->MoveSpeed * offerMoveSpeed * world().time().deltaTime * kMoveStepScale));
    }
    FighterParts::Run(*this);
}

// Looser than Move: a fighter that is locked, being hit or throwing can still be turned.
void CharacterControllerInMatch::Rotate(engine::Quaternion rotation) {
    if (action == Actions::Dead || MatchOver() || status.Respawning) return;
    transform()->set_rotation(rotation);
}

void CharacterControllerInMatch::Idle(bool force) {
    FighterParts::Idle(*this, force);
}

// Disabling the agent would not hold the fighter by itself, since MovementController enables it
// again when the stick is pressed. The flag is what makes Move refuse, and it has to be set before
// any later Move call.
void CharacterControllerInMatch::LockMove() {
    if (navMeshAgent) navMeshAgent->set_enabled(false);
    lockedMove = true;
    Idle(true);
}

// Sets the normal values outright instead of undoing a percentage, so calling it twice, or with no
// slowdown running, changes nothing more.
void CharacterControllerInMatch::ToNormalMoveSpeed() {
    offerMoveSpeed = 1;
    if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed / kAgentSpeedDivisor;
    ShowAlert("SlowMovementAlert", false);
    status.IsSlowingMovement = false;
}

// Keeps the agent enabled only while the stick is pressed. At rest, idle is requested each frame
// without force, and a dead fighter returns before that, so idle does not replace its death
// animation.
void CharacterControllerInMatch::MovementController() {
    if (!isMine || MatchOver() || action == Actions::Dead) return;
    if (!*JoystickController::isPressingMovement) {
        if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->set_enabled(false);
        Idle(false);
        return;
    }
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
    Move(*JoystickController::joystickDirection_Movement, true);
}

void CharacterControllerInMatch::AttackRotateController() {
    if (!isMine || MatchOver()) return;
    FighterParts::AimWithStick(*this);
}

// Alerts and emojis.

void CharacterControllerInMatch::ShowAlert(const std::string& alertName, bool isShow) {
    // The root is switched on even when an alert is being hidden, because visibility is decided
    // per alert and a hidden root would hide those still showing.
    engine::SetActiveIfAny(alertRoot, true);
    auto alert = alerts.find(alertName);
    if (alert != alerts.end())
        engine::SetActiveIfAny(alert->second, isShow);
    else if (alertRoot)
        engine::Debug::LogWarning("The fighter's head element has no alert \"" + alertName + "\"");
}

void CharacterControllerInMatch::HideAllAlerts() {
    for (auto& [name, alert] : alerts) engine::SetActiveIfAny(alert, false);
}

void CharacterControllerInMatch::AddEmoji(const std::string& emojiName, float seconds) {
    RPC_AddEmoji(emojiName, seconds);
}

// The time has three cases: 0 takes the default of 3 seconds, a positive value hides the emoji
// after that long, and a negative one starts no timer, so the emoji stays until something else
// hides it.
void CharacterControllerInMatch::RPC_AddEmoji(const std::string& emojiName, float seconds) {
    auto found = emojis.find(emojiName);
    if (found == emojis.end() || !found->second) {
        if (emojiRoot) engine::Debug::LogWarning("The fighter has no emoji \"" + emojiName + "\"");
        return;
    }
    engine::GameObject* emoji = found->second;
    emoji->SetActive(true);
    if (auto* anim = emoji->GetComponent<engine::Animator>(); anim && !anim->clips().empty())
        anim->Play(anim->clips().front().name, 0);
    engine::SetActiveIfAny(emojiRoot, true);
    if (seconds == 0) seconds = kDefaultEmojiSeconds;
    if (seconds > 0)
        Extension::WaitAndDo(
            seconds,
            [this, ref = engine::Ref<engine::GameObject>(emoji)] {
                engine::SetActiveIfAny(ref, false);
                engine::SetActiveIfAny(emojiRoot, false);
            },
            this);
}

// Animation.

void CharacterControllerInMatch::GetAnimationClipInfo() {
    listAnimationClipInfo.clear();
    if (!animator) return;
    for (const engine::Animator::ClipInfo& clip : animator->clips())
        listAnimationClipInfo[clip.name] = {clip.name, clip.length, clip.isLoop};
}

// The second argument is ignored here; at this level the change stays on this fighter.
bool CharacterControllerInMatch::SetAction(const std::string& actionName, bool) {
    return FighterParts::SetAction(*this, actionName);
}

std::string CharacterControllerInMatch::GetAnimationName(Actions a, int layerIndex) const {
    return FighterParts::GetAnimationName(*this, a, layerIndex);
}

// Turns the action into a state name for the layer at the moment of the call and goes on through
// the overload below, so a weapon changed later needs a new call to get its own animation.
void CharacterControllerInMatch::PlayAnimation(Actions a, int layerIndex, bool crossFade,
                                               bool playEvenWhenPlaying, float normalizedTime,
                                               std::function<void()> onComplete) {
    PlayAnimation(GetAnimationName(a, layerIndex), layerIndex, crossFade, playEvenWhenPlaying, normalizedTime,
                  std::move(onComplete));
}

void CharacterControllerInMatch::PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                               bool playEvenWhenPlaying, float normalizedTime,
                                               std::function<void()> onComplete) {
    FighterParts::PlayAnimation(*this, stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime,
                                std::move(onComplete));
}

// Takes no completion callback, since a function cannot travel with a remote call; an animation
// started this way plays without one being handed over.
void CharacterControllerInMatch::RPC_PlayAnimation(const std::string& stateName, int layerIndex,
                                                   bool crossFade, bool playEvenWhenPlaying,
                                                   float normalizedTime) {
    doPlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

void CharacterControllerInMatch::doPlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                                 bool playEvenWhenPlaying, float normalizedTime) {
    FighterParts::doPlayAnimation(*this, stateName, layerIndex, crossFade, playEvenWhenPlaying,
                                  normalizedTime);
}

void CharacterControllerInMatch::DoneAnimation() {
    FighterParts::DoneAnimation(*this);
}

bool CharacterControllerInMatch::CheckAnimationIsRunning(const std::string& stateName, int layerIndex) const {
    return FighterParts::CheckAnimationIsRunning(*this, stateName, layerIndex);
}

// Sounds.

void CharacterControllerInMatch::FootStep() {
    // The events come from the clips and reach the fighter through the receiver set in
    // SetCharacterSkin. A run clip still fading out can raise one after the action has changed,
    // and this test keeps that step silent.
    if (action == Actions::Run) PlaySound("snd_footStep_1", kFootStepVolume);
}

// The name is given without its folder: "snd_footStep_1" loads "Audio/Sounds/snd_footStep_1". The
// clip is then played by the overload below, which also takes clips that are already loaded.
void CharacterControllerInMatch::PlaySound(const std::string& soundName, float volume) {
    PlaySound(engine::AudioClip::Load(world(), "Audio/Sounds/" + soundName), volume);
}

void CharacterControllerInMatch::PlaySound(const engine::AudioClipPtr& clip, float volume) {
    FighterParts::PlaySound(*this, clip, volume);
}
