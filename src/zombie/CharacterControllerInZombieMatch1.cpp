#include "zombie/CharacterControllerInZombieMatch1.h"

#include "combat/fighter/FighterParts.h"
#include "combat/input/CameraPlayerController.h"
#include "match/controller/MatchController.h"
#include "match/screens/UIMatchController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SetActiveIfAny.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/json/Writer.h"
#include "platform/minimap/MapMarker.h"
#include "platform/realtime/View.h"
#include "platform/ui/Canvas.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/ItemDataController.h"
#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

namespace {

engine::GameObject* Find(engine::GameObject* root, const char* name) {
    return root ? Extension::GetChildByName(root, name, true) : nullptr;
}

template <class T>
T* FindComponent(engine::GameObject* root, const char* name) {
    engine::GameObject* child = Find(root, name);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
const T* Element(const std::vector<std::any>& list, size_t index) {
    return index < list.size() ? std::any_cast<T>(&list[index]) : nullptr;
}

// The player-against-player screen, when the scene has one.
UIMatchController* PvPScreen() {
    return UIMatchController::Find();
}

}  // namespace

// Creation and start.

void CharacterControllerInZombieMatch1::Awake() {
    useAI = gameObject()->GetComponent<CharacterAIControllerInZombieMatch>() != nullptr;
    OnAwake();
}

void CharacterControllerInZombieMatch1::OnAwake() {
    changedHealthIndex = 0;
    AssignObjects();
    if (!useAI) {
        isMine = true;
        useAI = false;
        CharacterDataController* character = CharacterDataController::Instance();
        if (character->currentCharacterDataInMatch) data = character->currentCharacterDataInMatch;
        ItemDataController::Instance()->listItem = data->ItemsHaving;
        if (playerNameTxt) playerNameTxt->set_text(character->currentCharacterData.Name);
    } else {
        isMine = false;
    }
    if (auto* canvas = FindComponent<ui::Canvas>(gameObject(), kCanvasName)) {
        canvas->set_renderMode(ui::RenderMode::ScreenSpaceCamera);
        engine::GameObject* uiCamera = world().Find(kUICameraName);
        canvas->worldCamera = uiCamera ? uiCamera->GetComponent<engine::Camera>() : nullptr;
    }
    SetInfoByData();
}

void CharacterControllerInZombieMatch1::AssignObjects() {
    engine::GameObject* go = gameObject();
    model = Find(go, "Model");
    playerInfoUI = FindComponent<ui::RectTransform>(go, "PlayerInfo");
    uiAnchorRoot = FindComponent<ui::RectTransform>(go, "UIAnchorRoot");
    weaponRoot.Root = Find(go, "WeaponRoot");
    weaponRoot.Gun = Find(go, "GunRoot");
    weaponRoot.Sword = Find(go, "SwordRoot");
    weaponRoot.Axe = Find(go, "AxeRoot");
    emoji = Find(go, "Emoji");
    effectRoot = Find(go, "EffectRoot");
    itemRoot = Find(go, "ItemRoot");
    lockedTarget = Find(go, "LockedTarget");
    healthBar = FindComponent<ui::Image>(go, "HealthBarForceground");
    playerNameTxt = FindComponent<ui::Text>(go, "PlayerName");
    alertRoot = Find(go, "Alert");
    secondWeaponCollider = Find(go, "SecondWeaponCollider");
    for (engine::GameObject* hidden : {emoji.get(), lockedTarget.get(), secondWeaponCollider.get()})
        engine::SetActiveIfAny(hidden, false);
    animator = go->GetComponent<engine::Animator>();
    rb = go->GetComponent<engine::Rigidbody>();
    moveController = go->GetComponent<engine::CharacterController>();
    realtimeView = go->GetComponent<realtime::View>();
    audioSource = go->GetComponent<engine::AudioSource>();
    mapMarker = go->GetComponent<minimap::MapMarker>();
    GetAnimationClipInfo();
}

void CharacterControllerInZombieMatch1::GetAnimationClipInfo() {
    listAnimationClipInfo.clear();
    if (!animator) return;
    for (const auto& clip : animator->clips())
        listAnimationClipInfo[clip.name] = {clip.name, clip.length, clip.isLoop};
}

void CharacterControllerInZombieMatch1::SetInfoByData() {
    SetHeadInfo();
    SetWeapon(data->DefaultWeapon);
    SetCharacterSkin();
    CheckHealth();
    if (MatchController* pvp = MatchController::Instance()) pvp->GetListPlayer();
}

void CharacterControllerInZombieMatch1::SetHeadInfo() {
    FighterParts::SetHeadInfo(*this);
}

void CharacterControllerInZombieMatch1::SetCharacterSkin() {
    // The skin controller dresses match fighters and the menu character only: the model stays this object's.
    CharacterSkinDataController::Instance()->SetCharacterSkin(gameObject(), data->CharacterSkinID, false,
                                                              false);
}

void CharacterControllerInZombieMatch1::OnStart() {
    if (isMine) {
        if (UIMatchController* pvp = PvPScreen()) {
            pvp->SetListPlayers();
            pvp->SetMiniMap();
            pvp->SetMatchStats();
        }
        if (JoystickController* sticks = JoystickController::Find()) {
            sticks->AddAttackPointerDownEvent(engine::WhileAlive(
                this, [](CharacterControllerInZombieMatch1* self) { self->StartAttack(); }));
            sticks->AddAttackPointerUpEvent(
                engine::WhileAlive(this, [](CharacterControllerInZombieMatch1* self) { self->EndAttack(); }));
        }
        ItemDataController::Instance()->ConsumeBuffItemUsing(1);
    }
    if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->SetMiniMap();
}

void CharacterControllerInZombieMatch1::OnUpdate() {
    MovementController();
    AttackRotateController();
    CheckMoveAnimation();
    CheckHealth();
}

void CharacterControllerInZombieMatch1::OnLateUpdate() {
    // The head display stays over the fighter, also after the match.
    if (!uiAnchorRoot) return;
    ui::Canvas* canvas = uiAnchorRoot->gameObject()->GetComponentInParent<ui::Canvas>();
    const ui::RectTransform* screenRect =
        canvas ? canvas->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    const CameraPlayerController* rig = CameraPlayerController::Find();
    const engine::Camera* camera = rig && rig->camera ? rig->camera.get()
                                   : canvas           ? canvas->worldCamera.get()
                                                      : nullptr;
    FighterParts::AnchorOver(uiAnchorRoot, screenRect, camera, transform()->position());
}

// Weapons and attacks.

void CharacterControllerInZombieMatch1::SetWeapon(WeaponTypes weaponType) {
    if (weaponType == WeaponTypes::Gun)
        if (auto gun = GunDataController::Instance()->GetGunDataByID(data->EquippedGunID, false))
            engine::Debug::Log(data->EquippedGunID + " - " + json::Serialize(*gun));
    FighterParts::SetWeapon(*this, weaponType);
}

void CharacterControllerInZombieMatch1::RPC_SetWeapon(WeaponTypes weaponType, const json::Bytes& weaponData) {
    FighterParts::RPC_SetWeapon(*this, weaponType, weaponData);
}

void CharacterControllerInZombieMatch1::ChangeDefaultWeapon() {
    CharacterDataController* character = CharacterDataController::Instance();
    data->DefaultWeapon = character->ChangeDefaultWeapon(false, false);
    SetWeapon(character->dataOnServer.DefaultWeapon);
}

void CharacterControllerInZombieMatch1::AttackRotateController() {
    if (isMine && !useAI) FighterParts::AimWithStick(*this);
}

void CharacterControllerInZombieMatch1::StartAttack() {
    FighterParts::StartAttack(*this);
}

void CharacterControllerInZombieMatch1::EndAttack() {
    FighterParts::EndAttack(*this);
}

void CharacterControllerInZombieMatch1::GunShoot() {
    FighterParts::GunShoot(*this);
}

void CharacterControllerInZombieMatch1::doShoot(engine::Vector3 position, engine::Quaternion rotation,
                                                const std::vector<engine::Vector3>& spawnPositions,
                                                float randomNumberForCritical, float randomNumberForDodge) {
    FighterParts::ShootFrom(*this, position, rotation, spawnPositions, randomNumberForCritical,
                            randomNumberForDodge);
}

void CharacterControllerInZombieMatch1::SecondWeaponAttack() {
    FighterParts::Swing(*this);
}

void CharacterControllerInZombieMatch1::doSecondWeaponAttack(engine::Vector3 position,
                                                             engine::Quaternion rotation,
                                                             float randomNumberForCritical,
                                                             float randomNumberForDodge) {
    FighterParts::StrikeFrom(*this, position, rotation, randomNumberForCritical, randomNumberForDodge);
}

void CharacterControllerInZombieMatch1::PowerUp() {
    FighterParts::PowerUp(*this);
}

void CharacterControllerInZombieMatch1::UnPowerUp() {
    FighterParts::UnPowerUp(*this);
}

// Movement.

void CharacterControllerInZombieMatch1::MovementController() {
    if (!isMine || useAI) return;
    if (!*JoystickController::isPressingMovement) {
        Idle(true);
        return;
    }
    Move(*JoystickController::joystickDirection_Movement, true);
}

void CharacterControllerInZombieMatch1::Move(engine::Vector3 direction, bool isRotate) {
    if (action == Actions::Dead || Battle::Over()) return;
    if (isRotate && !useAI && !isPressingAttack && !status.HoldingItem)
        transform()->set_rotation(*JoystickController::targetRotation_Movement);
    if (direction != engine::Vector3{} && moveController)
        moveController->Move(direction *
                             (world().time().deltaTime * data->MoveSpeed * offerMoveSpeed * kMoveStepScale));
    FighterParts::Run(*this);
}

void CharacterControllerInZombieMatch1::CheckMoveAnimation() {
    if (isMine || useAI || action != Actions::Run) return;
    PlayAnimation(Actions::Run, 0, true, false, 0, nullptr);
}

void CharacterControllerInZombieMatch1::Rotate(engine::Quaternion rotation) {
    transform()->set_rotation(rotation);
}

void CharacterControllerInZombieMatch1::Idle(bool doThisEvenDoing) {
    FighterParts::Idle(*this, doThisEvenDoing);
}

void CharacterControllerInZombieMatch1::LockMove() {
    lockedMove = true;
    Idle(true);
}

void CharacterControllerInZombieMatch1::SlowMovement(float percentSlow, float time) {
    offerMoveSpeed = percentSlow / 100;
    CancelInvoke("ToNormalMoveSpeed");
    Invoke("ToNormalMoveSpeed", time);
    ShowAlert(kSlowAlert, true);
    status.IsSlowingMovement = true;
}

void CharacterControllerInZombieMatch1::ToNormalMoveSpeed() {
    offerMoveSpeed = 1;
    ShowAlert(kSlowAlert, false);
    status.IsSlowingMovement = false;
}

// Health, hits, death and respawn.

void CharacterControllerInZombieMatch1::CheckHealth() {
    SetHealthFill();
    if (data->CurrentHealth <= 0 && action != Actions::Dead) Dead(lastHitByPlayerID);
}

void CharacterControllerInZombieMatch1::SetHealthFill() {
    if (!healthBar) return;
    const float ratio = data->MaxHealth > 0 ? data->CurrentHealth / data->MaxHealth : 0;
    healthBar->set_fillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

void CharacterControllerInZombieMatch1::ChangeHealth(float health) {
    ++changedHealthIndex;
    data->CurrentHealth = std::min(health, data->MaxHealth);
    if (isMine || useAI) SendChangeHealth(health, changedHealthIndex);
    SetHealthFill();
}

void CharacterControllerInZombieMatch1::SendChangeHealth(float, int) {}

void CharacterControllerInZombieMatch1::GetHit(const std::vector<std::any>& hitData) {
    if (action == Actions::Dead || Battle::Over() || status.Respawning || status.UsingShield) return;
    const float* damage = Element<float>(hitData, 0);
    if (!damage) {
        world().console().Warning("CharacterControllerInZombieMatch1: a hit without its damage is ignored");
        return;
    }
    ChangeHealth(data->CurrentHealth - *damage);
    EffectController::CreateEffect(CharacterControllerInMatch::kBloodEffect,
                                   transform()->position() + engine::Vector3{0, kBloodHeight, 0}, nullptr,
                                   kBloodScale, kBloodSeconds);
    const bool* playHit = Element<bool>(hitData, 2);
    if (playHit && *playHit && data->CurrentHealth > 0) FighterParts::HitReaction(*this);
}

void CharacterControllerInZombieMatch1::Dead(const std::string& /*lastHitByPlayerID*/) {
    SetAction(ActionName(Actions::Dead), false);
    if (playerInfoUI) playerInfoUI->gameObject()->SetActive(false);
    engine::SetActiveIfAny(lockedTarget, false);
    engine::SetActiveIfAny(alertRoot, false);
    if (moveController) moveController->set_enabled(false);
    PlayAnimation(Actions::Dead, 0, true, false, 0, nullptr);
    status = Status{};
    AddEmoji(FighterParts::RandomOf(emojisWhenWereKilled, world().random()));
    if (weapon.Gun) weapon.Gun->EndShoot();
    if (weapon.SecondWeapon) weapon.SecondWeapon->EndAttack();
    ChangeDeadCount(FighterParts::StatsOf(*data).Dead + 1);
    PlaySound("snd_dead", kDeadVolume);
    StartRespawning();
}

void CharacterControllerInZombieMatch1::SetMarkerPicture(const char* sprite) {
    if (mapMarker && mapMarker->isActiveAndEnabled() && mapMarker->hasPicture())
        mapMarker->set_picture(sprite);
}

void CharacterControllerInZombieMatch1::StartRespawning() {
    if (isMine)
        if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->ShowRespawning(true);
    SetMarkerPicture("player_marker_dead");
    ZombieMatchController* match = ZombieMatchController::Find();
    if (respawnPending_ || !(isMine || useAI) || !match) return;
    if (match->listSpawnPoint.empty()) {
        engine::Debug::LogWarning("The zombie match has no spawn point; the fighter \"" + data->ID +
                                  "\" stays dead");
        return;
    }
    respawnPending_ = true;
    const float after =
        static_cast<float>(ZombieMatchDataController::Instance()->baseData->PlayerRespawnTime);
    FighterParts::Later(*this, after, [this] {
        respawnPending_ = false;
        ZombieMatchController* now = ZombieMatchController::Find();
        if (!now || now->listSpawnPoint.empty()) return;
        const int count = static_cast<int>(now->listSpawnPoint.size());
        Respawn(now->listSpawnPoint[static_cast<size_t>(world().random().Range(0, count))]);
    });
}

void CharacterControllerInZombieMatch1::Respawn(engine::Vector3 newPosition) {
    transform()->set_position(newPosition);
    if (isMine)
        if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->ShowRespawning(false);
    SetMarkerPicture("player_marker");
    ChangeHealth(data->MaxHealth);
    SetAction(ActionName(Actions::NoAction), true);
    status = Status{};
    if (moveController) moveController->set_enabled(true);
    if (playerInfoUI) playerInfoUI->gameObject()->SetActive(true);
    if (effectRoot)
        EffectController::CreateEffect("Eff_CharacterShowUp", {}, effectRoot, 1, kShowUpEffectSeconds);
    engine::SetActiveIfAny(weaponRoot.Root, true);
    engine::SetActiveIfAny(itemRoot, false);
    Idle(false);
}

void CharacterControllerInZombieMatch1::DropGold(engine::Vector3 position) {
    FighterParts::DropGold(*this, position);
}

void CharacterControllerInZombieMatch1::ChangeDeadCount(int count) {
    FighterParts::StatsOf(*data).Dead = count;
    if (UIMatchController* pvp = PvPScreen()) pvp->SetListPlayers();
}

void CharacterControllerInZombieMatch1::ChangeKillCount(int count) {
    FighterParts::StatsOf(*data).Kills = count;
    if (UIMatchController* pvp = PvPScreen()) pvp->SetListPlayers();
}

// Items and passing effects.

void CharacterControllerInZombieMatch1::HoldItem(const std::string& itemID) {
    FighterParts::HoldItem(*this, itemID, nullptr);
}

void CharacterControllerInZombieMatch1::ThrowItem(engine::Vector3 position) {
    engine::Debug::Log("Throw item df");
    FighterParts::ThrowItem(*this, position);
    engine::Debug::Log("Throw Item");
}

void CharacterControllerInZombieMatch1::ItemOutHand() {
    doThrowItem(throwItemToPosition);
}

void CharacterControllerInZombieMatch1::doThrowItem(engine::Vector3 position) {
    FighterParts::doThrowItem(*this, position);
}

void CharacterControllerInZombieMatch1::FinishThrow() {
    FighterParts::FinishThrow(*this);
}

void CharacterControllerInZombieMatch1::FireRocket(const std::string& targetPlayerID) {
    // It marks the target; no rocket follows.
    MatchController* pvp = MatchController::Instance();
    if (CharacterControllerInMatch* target = pvp ? pvp->GetPlayerById(targetPlayerID) : nullptr)
        target->LockedTarget(kRocketAlert);
}

void CharacterControllerInZombieMatch1::GetHeal(float healPercent) {
    FighterParts::GetHeal(*this, healPercent);
}

void CharacterControllerInZombieMatch1::GetShield(float seconds) {
    FighterParts::GetShield(*this, seconds);
}

void CharacterControllerInZombieMatch1::UseMagnet(float seconds) {
    FighterParts::UseMagnet(*this, seconds);
}

void CharacterControllerInZombieMatch1::UnUseMagnet() {
    status.UsingMagnet = false;
    ShowAlert("UsingMagnetAlert", false);
}

void CharacterControllerInZombieMatch1::LockedTarget(const std::string& alertName) {
    FighterParts::LockedTarget(*this, alertName);
}

void CharacterControllerInZombieMatch1::UnlockedTarget(const std::string& alertName) {
    engine::SetActiveIfAny(lockedTarget, false);
    if (!alertName.empty()) ShowAlert(alertName, false);
}

// Alerts and the emoji.

void CharacterControllerInZombieMatch1::ShowAlert(const std::string& alertName, bool isShow) {
    if (!alertRoot) return;
    alertRoot->SetActive(true);
    if (engine::GameObject* alert = Find(alertRoot.get(), alertName.c_str())) {
        alert->SetActive(isShow);
        alert->transform()->set_localScale({1, 1, 1});
    }
}

void CharacterControllerInZombieMatch1::AddEmoji(const std::string& emojiName, float timeToDestroy) {
    RPC_AddEmoji(emojiName, timeToDestroy);
}

void CharacterControllerInZombieMatch1::RPC_AddEmoji(const std::string& emojiName, float timeToDestroy) {
    if (!emoji) return;
    if (auto* image = emoji->GetComponentInChildren<ui::Image>(true))
        image->set_sprite(ui::Sprite{Extension::ToLower(emojiName)});
    emoji->SetActive(true);
    if (auto* anim = emoji->GetComponent<engine::Animator>(); anim && !anim->clips().empty())
        anim->Play(anim->clips().front().name, 0);
    if (timeToDestroy == 0) timeToDestroy = kDefaultEmojiSeconds;
    if (timeToDestroy > 0)
        FighterParts::Later(*this, timeToDestroy, [this] { engine::SetActiveIfAny(emoji, false); });
}

// The sync.

void CharacterControllerInZombieMatch1::SendChangeFullData() {
    engine::Debug::Log("SendChangeFullData: " + std::to_string(FighterParts::StatsOf(*data).Kills));
    ChangeFullData(FighterParts::FullDataBytes(*this));
}

void CharacterControllerInZombieMatch1::ChangeFullData(const json::Bytes& fullData) {
    if (!FighterParts::ChangeFullData(*this, fullData)) return;
    engine::Debug::Log("SendChangeFullData: " + std::to_string(FighterParts::StatsOf(*data).Kills));
    HoldReceivedItem();
}

void CharacterControllerInZombieMatch1::SendChangeStatus() {
    ChangeStatus(Master::ObjectToByteArray(status));
}

void CharacterControllerInZombieMatch1::ChangeStatus(const json::Bytes& statusData) {
    if (FighterParts::ChangeStatus(*this, statusData)) HoldReceivedItem();
}

void CharacterControllerInZombieMatch1::HoldReceivedItem() {
    if (!isMine && !useAI && status.HoldingItem) HoldItem(status.HoldingItemID);
}

void CharacterControllerInZombieMatch1::ChangeRotation(engine::Quaternion rotation) {
    transform()->set_rotation(rotation);
}

void CharacterControllerInZombieMatch1::ChangePosition(engine::Vector3 position) {
    transform()->set_position(position);
}

// Animation and sound.

bool CharacterControllerInZombieMatch1::SetAction(const std::string& actionName, bool) {
    return FighterParts::SetAction(*this, actionName);
}

std::string CharacterControllerInZombieMatch1::GetAnimationName(Actions a, int layerIndex) const {
    return FighterParts::GetAnimationName(*this, a, layerIndex);
}

void CharacterControllerInZombieMatch1::PlayAnimation(Actions a, int layerIndex, bool crossFade,
                                                      bool playEvenWhenPlaying, float normalizedTime,
                                                      std::function<void()> onComplete) {
    PlayAnimation(GetAnimationName(a, layerIndex), layerIndex, crossFade, playEvenWhenPlaying, normalizedTime,
                  std::move(onComplete));
}

void CharacterControllerInZombieMatch1::PlayAnimation(const std::string& stateName, int layerIndex,
                                                      bool crossFade, bool playEvenWhenPlaying,
                                                      float normalizedTime,
                                                      std::function<void()> onComplete) {
    FighterParts::PlayAnimation(*this, stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime,
                                std::move(onComplete));
}

void CharacterControllerInZombieMatch1::RPC_PlayAnimation(const std::string& stateName, int layerIndex,
                                                          bool crossFade, bool playEvenWhenPlaying,
                                                          float normalizedTime) {
    doPlayAnimation(stateName, layerIndex, crossFade, playEvenWhenPlaying, normalizedTime);
}

void CharacterControllerInZombieMatch1::doPlayAnimation(const std::string& stateName, int layerIndex,
                                                        bool crossFade, bool playEvenWhenPlaying,
                                                        float normalizedTime) {
    FighterParts::doPlayAnimation(*this, stateName, layerIndex, crossFade, playEvenWhenPlaying,
                                  normalizedTime);
}

void CharacterControllerInZombieMatch1::DoneAnimation() {
    FighterParts::DoneAnimation(*this);
}

bool CharacterControllerInZombieMatch1::CheckAnimationIsRunning(const std::string& stateName,
                                                                int layerIndex) const {
    return FighterParts::CheckAnimationIsRunning(*this, stateName, layerIndex);
}

void CharacterControllerInZombieMatch1::FootStep() {
    if (action == Actions::Run) PlaySound("snd_footStep_1", kFootStepVolume);
}

void CharacterControllerInZombieMatch1::PlaySound(const std::string& soundName, float volume) {
    PlaySound(engine::AudioClip::Load(world(), "Audio/Sounds/" + soundName), volume);
}

void CharacterControllerInZombieMatch1::PlaySound(const engine::AudioClipPtr& clip, float volume) {
    FighterParts::PlaySound(*this, clip, volume);
}
