#include "combat/fighter/CharacterControllerInMatch.h"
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
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return parent ? Extension::GetChildByName(parent, name, true) : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = Child(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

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

engine::Random& CharacterControllerInMatch::Draws() const {
    return world().random();
}

// Creation and start.

void CharacterControllerInMatch::OnAwake() {
    changedHealthIndex = 0;
    AssignObjects();
    firstY = transform()->position().y;

    bool dataKnown = false;
    if (realtimeView) {
        isMine = realtimeView->isMine();
        const realtime::Args& init = realtimeView->instantiationData();
        if (!init.empty()) {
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
    SetActive(lockedTarget, false);
    secondWeaponCollider = Child(self, "SecondWeaponCollider");
    SetActive(secondWeaponCollider, false);
    navMeshAgent = self->GetComponent<navigation::NavMeshAgent>();
    moveController = self->GetComponent<engine::Collider>();

    const engine::Vector3 bloodAt = transform()->position() + engine::Vector3{0, 1, 0};
    Extension::Instance()->CreateGameObjectPool(std::to_string(self->GetInstanceID()) + kBloodEffect,
                                                kBloodEffect, kBloodPoolSize, self, bloodAt, 1.5f);
    SetAllEmojis();
    SetAllAlerts();
}

void CharacterControllerInMatch::TakeHeadElement(engine::GameObject* element) {
    uiRoot = element ? element->GetComponent<ui::RectTransform>() : nullptr;
    playerInfoUI = ChildComponent<ui::RectTransform>(element, "PlayerInfo");
    emojiRoot = Child(element, "Emoji");
    SetActive(emojiRoot, false);
    healthBar = ChildComponent<ui::Image>(element, "HealthBarForceground");
    playerNameTxt = ChildComponent<ui::Text>(element, "PlayerName");
    alertRoot = Child(element, "Alert");
}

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
        alerts[alert->name()] = alert;
        alert->SetActive(false);
    }
}

void CharacterControllerInMatch::SetInfoByData() {
    SetCharacterSkin();
    SetHeadInfo();
    CheckHealth();
    if (Battle* battle = Battle::Current(world())) battle->RosterChanged();
}

void CharacterControllerInMatch::SetCharacterSkin() {
    engine::Ref<engine::GameObject> before = model;
    CharacterSkinDataController::Instance()->SetCharacterSkin(gameObject(), data->CharacterSkinID, false,
                                                              false);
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
    if (playerInfoUI) playerInfoUI->gameObject()->SetActive(true);
    engine::Color bar = GameContrants::Colors::Red;
    engine::Color name = GameContrants::Colors::Red;
    if (isMine) {
        bar = GameContrants::Colors::Green;
        name = GameContrants::Colors::Yellow;
    } else if (data->Team == CharacterDataController::Instance()->currentCharacterDataInMatch->Team) {
        bar = name = GameContrants::Colors::Green;
    }
    if (healthBar) {
        healthBar->set_color(bar);
        healthBar->set_fillAmount(1);
    }
    if (playerNameTxt) {
        playerNameTxt->set_color(name);
        playerNameTxt->set_text(data->Name);
    }
}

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

void CharacterControllerInMatch::OnUpdate() {
    MovementController();
    AttackRotateController();
}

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
    if (!rig || !rig->camera || !screenRoot) return;
    const engine::Vector3 viewport = rig->camera->WorldToViewportPoint(transform()->position());
    const engine::Vector2 size = screenRoot->size();
    uiRoot->set_anchoredPosition({size.x * viewport.x - size.x * 0.5f, size.y * viewport.y - size.y * 0.5f});
}

// Weapons.

void CharacterControllerInMatch::SetWeapon(WeaponTypes weaponType) {
    json::Bytes bytes;
    if (weaponType == WeaponTypes::SecondWeapon)
        bytes = Master::ObjectToByteArray(SecondWeaponDataController::Instance()->GetSecondWeaponDataByID(
            data->EquippedSecondWeaponID, false));
    else
        bytes = Master::ObjectToByteArray(
            GunDataController::Instance()->GetGunDataByID(data->EquippedGunID, false));
    RPC_SetWeapon(weaponType, bytes);
}

void CharacterControllerInMatch::ShowMounts(bool gun, bool sword, bool axe) {
    SetActive(weaponRoot.Gun, gun);
    SetActive(weaponRoot.Sword, sword);
    SetActive(weaponRoot.Axe, axe);
}

void CharacterControllerInMatch::RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData) {
    if (weaponType == WeaponTypes::Gun) {
        auto gun = Master::ByteArrayToObject<GunDataController::GunData>(weaponData);
        if (!gun) {
            engine::Debug::LogWarning("RPC_SetWeapon: no gun record for \"" + data->EquippedGunID +
                                      "\"; the fighter mounts no gun");
        } else if (weaponRoot.Gun) {
            Extension::ClearAllChilds(weaponRoot.Gun);
            engine::GameObject* go = Extension::AddChild(weaponRoot.Gun, world().LoadTemplate(gun->ID));
            weapon.Gun = go ? go->GetComponent<GunController>() : nullptr;
            if (weapon.Gun)
                weapon.Gun->Set(std::make_shared<GunDataController::GunData>(std::move(*gun)), gameObject());
            else
                engine::Debug::LogWarning("RPC_SetWeapon: the gun \"" + gun->ID + "\" has no gun template");
            ShowMounts(true, false, false);
        }
    } else {
        auto second = Master::ByteArrayToObject<SecondWeaponDataController::SecondWeaponData>(weaponData);
        if (!second) {
            engine::Debug::LogWarning("RPC_SetWeapon: no second weapon record for \"" +
                                      data->EquippedSecondWeaponID + "\"; the fighter mounts none");
        } else {
            const std::string id = Extension::ToLower(second->ID);
            const bool sword = id.find("sword") != std::string::npos;
            const bool axe = !sword && id.find("axe") != std::string::npos;
            engine::GameObject* mount = sword ? weaponRoot.Sword.get() : axe ? weaponRoot.Axe.get() : nullptr;
            if (sword && isMine) engine::Debug::Log("RPC_SetWeapon: Sword");
            if (mount) {
                Extension::ClearAllChilds(mount);
                engine::GameObject* go = Extension::AddChild(mount, world().LoadTemplate(second->ID));
                SecondWeaponController* controller = nullptr;
                if (go)
                    controller =
                        sword ? static_cast<SecondWeaponController*>(go->GetComponent<SwordController>())
                              : go->GetComponent<AxeController>();
                weapon.SecondWeapon = controller;
                if (controller)
                    controller->Set(
                        std::make_shared<SecondWeaponDataController::SecondWeaponData>(std::move(*second)),
                        gameObject());
                else
                    engine::Debug::LogWarning("RPC_SetWeapon: the second weapon \"" + second->ID +
                                              "\" has no weapon template");
                ShowMounts(false, sword, axe);
            }
        }
    }
    data->DefaultWeapon = weaponType;
    Idle(true);
    if (isMine) SendChangeFullData();
}

void CharacterControllerInMatch::ChangeDefaultWeapon() {
    CharacterDataController* character = CharacterDataController::Instance();
    data->DefaultWeapon = character->ChangeDefaultWeapon(false, false);
    SetWeapon(character->dataOnServer.DefaultWeapon);
}

// The full-data sync.

namespace {
// The action as the third element of the full-data record.
struct FullDataAction {
    CharacterControllerInMatch::Actions Action = CharacterControllerInMatch::Actions::NoAction;
    JSON_RECORD(FullDataAction, JSON_FIELD(Action, ToInt))
};
}  // namespace

json::Bytes CharacterControllerInMatch::FullDataBytes() const {
    const json::Bytes parts[] = {Master::ObjectToByteArray(*data), Master::ObjectToByteArray(status),
                                 Master::ObjectToByteArray(FullDataAction{action})};
    return Master::ObjectToByteArray(std::span<const json::Bytes>(parts));
}

void CharacterControllerInMatch::SendChangeFullData() {
    ChangeFullData(FullDataBytes());
}

void CharacterControllerInMatch::ChangeFullData(const json::Bytes& fullData) {
    auto parts = Master::ByteArrayToList(fullData);
    std::optional<CharacterDataInMatch> record;
    std::optional<Status> newStatus;
    std::optional<FullDataAction> newAction;
    if (parts && parts->size() == 3) {
        record = Master::ByteArrayToObject<CharacterDataInMatch>((*parts)[0]);
        newStatus = Master::ByteArrayToObject<Status>((*parts)[1]);
        newAction = Master::ByteArrayToObject<FullDataAction>((*parts)[2]);
    }
    if (!record || !newStatus || !newAction) {
        engine::Debug::LogError(
            "ChangeFullData: the bytes hold no full-data record; the fighter keeps its own");
        return;
    }
    // The controlling copy already holds its record, which the player's data shares; an equal copy would
    // cut that sharing.
    if (!IsControlledHere()) {
        data = std::make_shared<CharacterDataInMatch>(std::move(*record));
        status = std::move(*newStatus);
        action = newAction->Action;
    }
    if (BattleScreen* screen = BattleScreen::Current(world())) screen->FighterReceived();
    HoldReceivedItem();
}

// A copy told that its fighter holds an item puts it in the hand.
void CharacterControllerInMatch::HoldReceivedItem() {
    if (!IsControlledHere() && status.HoldingItem) HoldItem(status.HoldingItemID);
}

void CharacterControllerInMatch::SendChangeStatus() {
    ChangeStatus(Master::ObjectToByteArray(status));
}

void CharacterControllerInMatch::ChangeStatus(const json::Bytes& statusData) {
    std::optional<Status> newStatus = Master::ByteArrayToObject<Status>(statusData);
    if (!newStatus) {
        engine::Debug::LogError("ChangeStatus: the bytes hold no status record; the fighter keeps its own");
        return;
    }
    status = std::move(*newStatus);
    HoldReceivedItem();
}

void CharacterControllerInMatch::ChangeRotation(engine::Quaternion rotation) {
    transform()->set_rotation(rotation);
}

void CharacterControllerInMatch::ChangePosition(engine::Vector3 position) {
    transform()->set_position(position);
}

// Movement.

void CharacterControllerInMatch::Move(engine::Vector3 direction, bool turnWithStick) {
    if (lockedMove) Idle(true);
    if (action == Actions::Dead || !Battle::Started() || status.SecondWeaponAttacking || status.Respawning ||
        status.ThrowingItem || status.GettingHit || lockedMove)
        return;
    if (turnWithStick && !isPressingAttack && !status.HoldingItem)
        transform()->set_rotation(*JoystickController::targetRotation_Movement);
    if (direction != engine::Vector3{} && navMeshAgent) {
        if (!navMeshAgent->enabled()) navMeshAgent->set_enabled(true);
        navMeshAgent->Move(direction *
                           (data->MoveSpeed * offerMoveSpeed * world().time().deltaTime * kMoveStepScale));
    }
    SetAction(ActionName(Actions::Run), true);
    PlayAnimation(Actions::Run, 0, true, false, 0, nullptr);
    PlayUpperIdle();
}

void CharacterControllerInMatch::Rotate(engine::Quaternion rotation) {
    if (action == Actions::Dead || MatchOver() || status.Respawning) return;
    transform()->set_rotation(rotation);
}

void CharacterControllerInMatch::Idle(bool force) {
    if (action == Actions::Dead || status.SecondWeaponAttacking || status.Respawning || status.GettingHit)
        return;
    if (!force && action == Actions::Idle) return;
    SetAction(ActionName(Actions::Idle), true);
    PlayAnimation(Actions::Idle, 0, true, false, 0, nullptr);
    PlayUpperIdle();
}

void CharacterControllerInMatch::PlayUpperIdle() {
    if (status.ThrowingItem) return;
    if (status.HoldingItem) {
        PlayAnimation("Upper-Idle-ThrowItem", 1, true, false, 0, nullptr);
        return;
    }
    if (status.GunShooting) return;
    if (DefaultWeapon() != WeaponTypes::Gun)
        PlayAnimation(kNoAnimation, 1, true, false, 0, nullptr);
    else
        PlayAnimation(Actions::Idle, 1, true, false, 0, nullptr);
}

void CharacterControllerInMatch::LockMove() {
    if (navMeshAgent) navMeshAgent->set_enabled(false);
    lockedMove = true;
    Idle(true);
}

void CharacterControllerInMatch::ToNormalMoveSpeed() {
    offerMoveSpeed = 1;
    if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed / kAgentSpeedDivisor;
    ShowAlert("SlowMovementAlert", false);
    status.IsSlowingMovement = false;
}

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
    // A stick pushed at least halfway along either axis aims; a light touch does not.
    const engine::Vector3 aim = *JoystickController::joystickDirection_Shoot;
    const bool far = aim.x > 0.5f || aim.x <= -0.5f || aim.z > 0.5f || aim.z <= -0.5f;
    isPressingAttack = *JoystickController::isPressingAttack && aim != engine::Vector3{} && far;
    if (isPressingAttack) Rotate(*JoystickController::targetRotation_Shoot);
}

// Alerts and emojis.

void CharacterControllerInMatch::ShowAlert(const std::string& alertName, bool isShow) {
    SetActive(alertRoot, true);
    auto alert = alerts.find(alertName);
    if (alert != alerts.end())
        SetActive(alert->second, isShow);
    else if (alertRoot)
        engine::Debug::LogWarning("The fighter's head element has no alert \"" + alertName + "\"");
}

void CharacterControllerInMatch::HideAllAlerts() {
    for (auto& [name, alert] : alerts) SetActive(alert, false);
}

void CharacterControllerInMatch::AddEmoji(const std::string& emojiName, float seconds) {
    RPC_AddEmoji(emojiName, seconds);
}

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
    SetActive(emojiRoot, true);
    if (seconds == 0) seconds = kDefaultEmojiSeconds;
    if (seconds > 0)
        Extension::WaitAndDo(
            seconds,
            [this, ref = engine::Ref<engine::GameObject>(emoji)] {
                SetActive(ref, false);
                SetActive(emojiRoot, false);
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

bool CharacterControllerInMatch::SetAction(const std::string& actionName, bool) {
    if (actionName == ActionName(action)) return false;
#define CHARACTER_ACTION_ITEM(name) Actions::name,
    static constexpr Actions kAll[] = {CHARACTER_ACTIONS(CHARACTER_ACTION_ITEM)};
#undef CHARACTER_ACTION_ITEM
    for (Actions a : kAll)
        if (actionName == ActionName(a)) {
            action = a;
            return true;
        }
    engine::Debug::LogWarning("The fighter has no action \"" + actionName + "\"; its action stays " +
                              ActionName(action));
    return false;
}

std::string CharacterControllerInMatch::GetAnimationName(Actions a, int layerIndex) const {
    if (layerIndex != 0 && layerIndex != 1) return "";
    std::string weaponWord = "Gun";
    if (DefaultWeapon() == WeaponTypes::SecondWeapon)
        weaponWord = data->EquippedSecondWeaponID.find("Sword") != std::string::npos ? "Sword" : "Axe";
    return std::string(layerIndex == 0 ? "Base-" : "Upper-") + weaponWord + "-" + ActionName(a);
}

void CharacterControllerInMatch::PlayAnimation(Actions a, int layerIndex, bool crossFade,
                                               bool playEvenWhenPlaying, float normalizedTime,
                                               std::function<void()> onComplete) {
    PlayAnimation(GetAnimationName(a, layerIndex), layerIndex, crossFade, playEvenWhenPlaying, normalizedTime,
                  std::move(onComplete));
}

void CharacterControllerInMatch::PlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                               bool playEvenWhenPlaying, float normalizedTime,
                                               std::function<void()> onComplete) {
    onAnimationComplete = std::move(onComplete);
    if (!ValidLayer(layerIndex)) return;
    if (playEvenWhenPlaying || currentAnimationName[layerIndex] != stateName)
        RPC_PlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

void CharacterControllerInMatch::RPC_PlayAnimation(const std::string& stateName, int layerIndex,
                                                   bool crossFade, bool playEvenWhenPlaying,
                                                   float normalizedTime) {
    doPlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

void CharacterControllerInMatch::doPlayAnimation(const std::string& stateName, int layerIndex, bool crossFade,
                                                 bool playEvenWhenPlaying, float normalizedTime) {
    if (!ValidLayer(layerIndex)) return;
    if (!playEvenWhenPlaying && currentAnimationName[layerIndex] == stateName) return;
    currentAnimationName[layerIndex] = stateName;
    currentAnimatorLayerIndex = layerIndex;
    if (animator) {
        if (crossFade)
            animator->CrossFade(stateName, kCrossFadeSeconds, layerIndex, normalizedTime);
        else
            animator->Play(stateName, layerIndex, normalizedTime);
    }
    Extension::WaitAndDo(
        crossFade ? kCrossFadeSeconds : 0.0f,
        [this, stateName] {
            if (stateName == kNoAnimation) return;
            auto clip = listAnimationClipInfo.find(stateName);
            if (clip == listAnimationClipInfo.end() || clip->second.IsLoop) return;
            CancelInvoke("DoneAnimation");
            Invoke("DoneAnimation", clip->second.Length);
        },
        this);
}

void CharacterControllerInMatch::DoneAnimation() {
    currentAnimationName[currentAnimatorLayerIndex] = "";
    currentAnimatorLayerIndex = 0;
    if (onAnimationComplete) {
        std::function<void()> complete = std::move(onAnimationComplete);
        onAnimationComplete = nullptr;
        complete();
    }
}

bool CharacterControllerInMatch::CheckAnimationIsRunning(const std::string& stateName, int layerIndex) const {
    return ValidLayer(layerIndex) && currentAnimationName[layerIndex] == stateName;
}

// Sounds.

void CharacterControllerInMatch::FootStep() {
    if (action == Actions::Run) PlaySound("snd_footStep_1", kFootStepVolume);
}

void CharacterControllerInMatch::PlaySound(const std::string& soundName, float volume) {
    PlaySound(engine::AudioClip::Load(world(), "Audio/Sounds/" + soundName), volume);
}

void CharacterControllerInMatch::PlaySound(const engine::AudioClipPtr& clip, float volume) {
    AudioController* audio = AudioController::Instance();
    if (!audio || !audio->isSoundOn || !audioSource || !clip) return;
    audioSource->PlayOneShot(clip, volume);
}
