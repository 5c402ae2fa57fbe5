#include "zombie/CharacterControllerInZombieMatch1.h"

#include "combat/Battle.h"
#include "combat/input/JoystickController.h"
#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "match/controller/MatchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/CharacterController.h"
#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

namespace {

engine::GameObject* Find(engine::GameObject* root, const char* name) {
    return Extension::GetChildByName(root, name, true);
}

template <class T>
const T* Element(const std::vector<std::any>& list, size_t index) {
    return index < list.size() ? std::any_cast<T>(&list[index]) : nullptr;
}

}  // namespace

void CharacterControllerInZombieMatch1::Awake() {
    useAI = gameObject()->GetComponent<CharacterAIControllerInZombieMatch>() != nullptr;
    OnAwake();
}

void CharacterControllerInZombieMatch1::OnAwake() {
    AssignObjects();
    if (!useAI) {
        isMine = true;
        data = CharacterDataController::Instance()->currentCharacterDataInMatch;
        if (!data) data = std::make_shared<CharacterDataInMatch>();
    } else {
        isMine = false;
    }
    SetInfoByData();
}

void CharacterControllerInZombieMatch1::AssignObjects() {
    engine::GameObject* go = gameObject();
    model = Find(go, "Model");
    playerInfoUI = Find(go, "PlayerInfo");
    uiAnchorRoot = Find(go, "UIAnchorRoot");
    itemRoot = Find(go, "ItemRoot");
    emoji = Find(go, "Emoji");
    effectRoot = Find(go, "EffectRoot");
    lockedTarget = Find(go, "LockedTarget");
    alertRoot = Find(go, "Alert");
    secondWeaponCollider = Find(go, "SecondWeaponCollider");
    if (engine::GameObject* bar = Find(go, "HealthBarForceground"))
        healthBar = bar->GetComponent<ui::Image>();
    if (engine::GameObject* name = Find(go, "PlayerName")) playerNameTxt = name->GetComponent<ui::Text>();
    for (engine::GameObject* hidden : {emoji.get(), lockedTarget.get(), secondWeaponCollider.get()})
        if (hidden) hidden->SetActive(false);
    animator = go->GetComponent<engine::Animator>();
    moveController = go->GetComponent<engine::CharacterController>();
    audioSource = go->GetComponent<engine::AudioSource>();
    GetAnimationClipInfo();
}

void CharacterControllerInZombieMatch1::GetAnimationClipInfo() {
    listAnimationClipInfo.clear();
    if (!animator) return;
    for (const auto& clip : animator->clips())
        listAnimationClipInfo[clip.name] = {clip.name, clip.length, clip.isLoop};
}

void CharacterControllerInZombieMatch1::SetInfoByData() {
    if (playerNameTxt) playerNameTxt->set_text(data->Name);
    CheckHealth();
}

void CharacterControllerInZombieMatch1::OnUpdate() {
    MovementController();
    CheckMoveAnimation();
    CheckHealth();
}

void CharacterControllerInZombieMatch1::OnLateUpdate() {
    // The head display stays over the fighter: the anchor follows it, also after the match.
    if (uiAnchorRoot) uiAnchorRoot->transform()->set_position(transform()->position());
}

std::string CharacterControllerInZombieMatch1::StateOf(Actions a) const {
    const char* weapon = data->DefaultWeapon == GameContrants::WeaponTypes::Gun ? "Gun" : "Sword";
    return std::string("Base-") + weapon + "-" + CharacterControllerInMatch::ActionName(a);
}

void CharacterControllerInZombieMatch1::PlayState(const std::string& state) {
    if (animator && animator->HasState(state) && animator->currentStateName(0) != state)
        animator->Play(state, 0);
}

void CharacterControllerInZombieMatch1::MovementController() {
    if (!isMine || useAI) return;
    if (!*JoystickController::isPressingMovement) {
        Idle(true);
        return;
    }
    Move(*JoystickController::joystickDirection_Movement, true);
}

void CharacterControllerInZombieMatch1::Move(engine::Vector3 direction, bool isRotate) {
    if (action == Actions::Dead || Battle::Over() || lockedMove) return;
    if (isRotate && !useAI && direction.sqrMagnitude() > 0)
        transform()->set_rotation(engine::Quaternion::LookRotation(direction));
    if (direction.sqrMagnitude() > 0 && moveController)
        moveController->Move(direction * world().time().deltaTime * data->MoveSpeed * offerMoveSpeed *
                             kMoveStepScale);
    action = Actions::Run;
    PlayState(StateOf(Actions::Run));
}

void CharacterControllerInZombieMatch1::CheckMoveAnimation() {
    if (isMine || useAI || action != Actions::Run) return;
    PlayState(StateOf(Actions::Run));
}

void CharacterControllerInZombieMatch1::Rotate(engine::Quaternion rotation) {
    transform()->set_rotation(rotation);
}

void CharacterControllerInZombieMatch1::Idle(bool doThisEvenDoing) {
    if (action == Actions::Dead || status.Respawning || status.GettingHit) return;
    if (action == Actions::Idle && !doThisEvenDoing) return;
    action = Actions::Idle;
    PlayState(StateOf(Actions::Idle));
}

void CharacterControllerInZombieMatch1::LockMove() {
    lockedMove = true;
    Idle(true);
}

void CharacterControllerInZombieMatch1::CheckHealth() {
    SetHealthFill();
    if (data->CurrentHealth <= 0 && action != Actions::Dead) Dead(lastHitByPlayerID);
}

void CharacterControllerInZombieMatch1::SetHealthFill() {
    if (healthBar && data->MaxHealth > 0) healthBar->set_fillAmount(data->CurrentHealth / data->MaxHealth);
}

void CharacterControllerInZombieMatch1::ChangeHealth(float health) {
    data->CurrentHealth = health;
    SetHealthFill();
}

void CharacterControllerInZombieMatch1::Dead(const std::string& /*lastHitByPlayerID*/) {
    action = Actions::Dead;
    for (engine::GameObject* hidden : {playerInfoUI.get(), lockedTarget.get(), alertRoot.get()})
        if (hidden) hidden->SetActive(false);
    if (moveController) moveController->set_enabled(false);
    PlayState(StateOf(Actions::Dead));
    status = Status{};
    PlaySound("snd_dead", kDeadVolume);
    if (data->Stats) data->Stats->Dead += 1;
    StartRespawning();
}

void CharacterControllerInZombieMatch1::StartRespawning() {
    if (isMine)
        if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->ShowRespawning(true);
    ZombieMatchController* match = ZombieMatchController::Find();
    if (respawnPending_ || !match || match->listSpawnPoint.empty()) return;
    respawnPending_ = true;
    const float after =
        static_cast<float>(ZombieMatchDataController::Instance()->baseData->PlayerRespawnTime);
    Extension::WaitAndDo(
        after,
        [this] {
            respawnPending_ = false;
            ZombieMatchController* now = ZombieMatchController::Find();
            if (!now || now->listSpawnPoint.empty()) return;
            const int count = static_cast<int>(now->listSpawnPoint.size());
            Respawn(now->listSpawnPoint[static_cast<size_t>(world().random().Range(0, count))]);
        },
        this, true);
}

void CharacterControllerInZombieMatch1::Respawn(engine::Vector3 newPosition) {
    transform()->set_position(newPosition);
    if (isMine)
        if (ZombieUIMatchController* screen = ZombieUIMatchController::Find()) screen->ShowRespawning(false);
    ChangeHealth(data->MaxHealth);
    action = Actions::NoAction;
    status = Status{};
    if (moveController) moveController->set_enabled(true);
    if (playerInfoUI) playerInfoUI->SetActive(true);
    Idle(false);
}

void CharacterControllerInZombieMatch1::FireRocket(const std::string& targetPlayerID) {
    MatchController* pvp = MatchController::Instance();
    if (CharacterControllerInMatch* target = pvp ? pvp->GetPlayerById(targetPlayerID) : nullptr)
        target->LockedTarget(kRocketAlert);
}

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
    if (playHit && *playHit && data->CurrentHealth > 0) {
        action = Actions::GetHit;
        PlayState(StateOf(Actions::GetHit));
    }
}

void CharacterControllerInZombieMatch1::LockedTarget(const std::string& alertName) {
    if (lockedTarget) lockedTarget->SetActive(true);
    if (!alertName.empty()) ShowAlert(alertName, true);
}

void CharacterControllerInZombieMatch1::UnlockedTarget(const std::string& alertName) {
    if (lockedTarget) lockedTarget->SetActive(false);
    if (!alertName.empty()) ShowAlert(alertName, false);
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

void CharacterControllerInZombieMatch1::ShowAlert(const std::string& alertName, bool isShow) {
    if (!alertRoot) return;
    alertRoot->SetActive(true);
    if (engine::GameObject* alert = Find(alertRoot.get(), alertName.c_str())) {
        alert->SetActive(isShow);
        alert->transform()->set_localScale({1, 1, 1});
    }
}

void CharacterControllerInZombieMatch1::PlaySound(const std::string& soundName, float volume) {
    AudioController* audio = AudioController::Instance();
    if (!audio || !audio->isSoundOn || !audioSource) return;
    if (auto clip = engine::AudioClip::Load(world(), "Audio/Sounds/" + soundName))
        audioSource->PlayOneShot(clip, volume);
}
