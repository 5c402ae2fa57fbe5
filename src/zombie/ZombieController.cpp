/*
 * Runs one zombie from spawn to removal, with its decisions made on repeating timers. Awake finds
 * the template's parts, plays the spawn clip and starts the timers; GetTarget and CheckReachTarget
 * then set currentTarget and reachedTarget, which the move, attack and look steps read. A hit
 * passes through GetHit, ChangeHealth and SetHealth, which calls Dead at zero, and the body later
 * sinks and is destroyed. The status flags and the current action are shared by these steps and
 * decide which may run. Delayed calls go by method name, so a renamed method needs its strings
 * changed too.
 */
#include "zombie/ZombieController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/CameraPlayerController.h"
#include "combat/items/GoldDropController.h"
#include "combat/weapons/BulletTargets.h"
#include "core/backend/AssetBundleManager.h"
#include "core/framework/AudioController.h"
#include "core/framework/DebugLog.h"
#include "core/framework/DetectCollision.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "core/ui/SimpleMove.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SetActiveIfAny.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"
#include "platform/engine/physics/Collider.h"
#include "platform/minimap/MapMarker.h"
#include "progression/DataControllerSupport.h"
#include "progression/RewardDataController.h"
#include "zombie/ZombieMatchController.h"
#include "zombie/ZombieUIMatchController.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Gives null both for no victim and for an object that is not a zombie, so the weapon hooks can
// pass on whatever was hit.
ZombieController* ZombieOf(GameObject* victim) {
    return victim ? victim->GetComponent<ZombieController>() : nullptr;
}

ZombieMatchController* Match() {
    return ZombieMatchController::Find();
}

ZombieUIMatchController* Screen() {
    return ZombieUIMatchController::Find();
}

// Hands a null parent on as a null result, so Awake can look below a part that the template may
// lack without a check at each step.
GameObject* Child(GameObject* parent, const char* name) {
    return parent ? Extension::GetChildByName(parent, name, true) : nullptr;
}

// Template faults already logged, per template (zombie id) and what was missing.
engine::WorldLocal<std::set<std::string>> loggedFaults;

}  // namespace

// The choices in this file draw from the world's generator, so adding or removing a draw shifts
// the results of the ones after it.
engine::Random& ZombieController::Draws() const {
    return world().random();
}

bool ZombieController::MatchStarted() {
    return Battle::Started();
}

// insert reports whether the pair of zombie id and fault is new. A fault met again by a timer or
// by another zombie with the same id is therefore logged once and does not flood the console.
void ZombieController::LogTemplateFault(const std::string& what) {
    if (loggedFaults->insert(zombieID + "|" + what).second)
        world().console().Warning("Zombie template " + zombieID + ": " + what);
}

// Creation.

void ZombieController::Awake() {
    gameObject()->set_tag(kTag);
    gameObject()->set_layer(kLayer);
    // BeginAttack refuses while this is false, and otherwise just the cooldown timer sets it, so
    // the first attack depends on this line.
    status.isCanAttack = true;
    // An id without a record leaves data as it was, whereas SetDataByLevel removes the zombie in
    // that case.
    if (auto record = ZombieDataController::Instance()->GetZombieDataByID(zombieID, true)) data = record;
    GameObject* go = gameObject();
    assignObjects.main = Child(go, "Main");
    // Hidden by scale, not by deactivation, so the object stays active until SetVisible gives it
    // full size.
    SetInvisible();
    assignObjects.otherObjects = Child(go, "OtherObjects");
    engine::SetActiveIfAny(assignObjects.otherObjects.get(), false);
    assignObjects.model = Child(go, "Model");
    assignObjects.shadow = Child(go, "Shadow");
    if (assignObjects.model) animator = assignObjects.model->GetComponent<engine::Animator>();
    navMeshAgent = go->GetComponent<navigation::NavMeshAgent>();
    audioSource = go->GetComponent<engine::AudioSource>();

    GameObject* element = nullptr;
    if (ZombieUIMatchController* screen = Screen())
        element = screen->AddUIGameplayElement(world().LoadTemplate(kUIElement), go);
    if (element) {
        assignObjects.ui = element->GetComponent<ui::RectTransform>();
        assignObjects.listHealthBarRoot = Child(element, "HealthBars");
        // With healthBarType 2 the child HealthBar_2 stays active and becomes healthBarRoot; its
        // siblings are switched off.
        const std::string kept = "HealthBar_" + std::to_string(healthBarType);
        if (GameObject* bars = assignObjects.listHealthBarRoot.get()) {
            for (engine::Transform* t : bars->transform()->children()) {
                GameObject* bar = t->gameObject();
                bool keep = bar->name() == kept;
                bar->SetActive(keep);
                if (keep) assignObjects.healthBarRoot = bar;
            }
        }
        if (!assignObjects.healthBarRoot) LogTemplateFault("no health bar " + kept);
        if (GameObject* fill = Child(assignObjects.healthBarRoot.get(), "HealthBarForceground"))
            assignObjects.healthBar = fill->GetComponent<ui::Image>();
        if (GameObject* index = Child(assignObjects.healthBarRoot.get(), "HealthIndex"))
            assignObjects.healthIndex = index->GetComponent<ui::Text>();
        assignObjects.healthLostRoot = Child(element, "HealthLostRoot");
        assignObjects.alertRoot = Child(element, "AlertRoot");
    }
    assignObjects.meleeAttackCollider = Child(go, "MeleeAttackCollider");
    engine::SetActiveIfAny(assignObjects.meleeAttackCollider.get(), false);
    assignObjects.healthLost = world().LoadTemplate(kHealthLost);
    assignObjects.lockedTarget = Child(go, "LockedTarget");
    engine::SetActiveIfAny(assignObjects.lockedTarget.get(), false);
    if (assignObjects.ui) assignObjects.ui->gameObject()->SetActive(false);
    SetAllAlerts();
    // The clip table must be read before Spawn, because PlayAnimation takes the length of the
    // spawn clip from it. Without the table the spawn would end on the next frame.
    GetAnimationClipInfo();
    if (adjustHealthByPlayerAmount) AdjustHealthByPlayers();

    // The collider stays off while the zombie rises; the completion passed by Spawn switches it
    // on.
    if (auto* collider = go->GetComponent<engine::Collider>()) collider->set_enabled(false);
    Spawn({}, nullptr);
    if (navMeshAgent) navMeshAgent->speed = RunSpeed();
    // The timers may start before the match does: each of these methods checks MatchStarted
    // itself, and until then MoveController does no more than Idle.
    InvokeRepeating("GetTarget", kGetTargetFirst, kGetTargetPeriod);
    InvokeRepeating("CheckReachTarget", kCheckReachFirst, kCheckReachPeriod);
    InvokeRepeating("MoveController", kMoveFirst, kMovePeriod);
    InvokeRepeating("AttackController", kAttackFirst, kAttackPeriod);
    InvokeRepeating("LookAtTarget", kLookFirst, kLookPeriod);
    engine::SetActiveIfAny(assignObjects.meleeAttackCollider.get(), false);
    // The frame around the fill stays hidden until SetHealth finds the health between zero and the
    // maximum.
    if (assignObjects.healthBar && assignObjects.healthBar->transform()->parent())
        assignObjects.healthBar->transform()->parent()->gameObject()->SetActive(false);
    CreateBloodPools();
    // Runs last, so it finds the references, data, pools and timers already in place.
    OnAwake();
}

// The instance id keeps the pools of two zombies apart: the same effect on objects 57 and 58 gets
// keys that begin with 57 and 58. OnDestroy has to build the same key to remove them.
std::string ZombieController::PoolKey(const char* effect) const {
    return std::to_string(gameObject()->GetInstanceID()) + effect;
}

void ZombieController::CreateBloodPools() {
    Extension* ext = Extension::Instance();
    if (!ext) return;
    const Vector3 at = transform()->position();
    ext->CreateGameObjectPool(PoolKey(kBloodExplosion), kBloodExplosion, kBloodPoolSize, gameObject(),
                              at + Vector3{0, 1, 0}, 0.7f);
    ext->CreateGameObjectPool(PoolKey(kBloodPuddle), kBloodPuddle, kBloodPoolSize, gameObject(),
                              at + Vector3{0, 0.2f, 0}, 1);
}

void ZombieController::OnDestroy() {
    // Stops the timers before the pools and the screen element go, so no delayed call works on
    // them afterwards.
    CancelInvoke();
    if (assignObjects.ui)
        if (ZombieUIMatchController* screen = Screen())
            screen->RemoveUIGameplayElement(assignObjects.ui->gameObject());
    if (Extension* ext = Extension::Instance()) {
        ext->RemoveGameObjectInPool(PoolKey(kBloodExplosion));
        ext->RemoveGameObjectInPool(PoolKey(kBloodPuddle));
    }
    // A zombie never stays listed once it is gone (also one destroyed for an unknown id).
    LeaveTheLiving();
}

// Also drops list entries whose zombie no longer exists. Dead calls it and OnDestroy calls it
// again; the second time there is simply nothing of this zombie left to remove.
void ZombieController::LeaveTheLiving() {
    ZombieMatchController* match = Match();
    if (!match) return;
    std::erase_if(match->listZombieAlive,
                  [this](const engine::Ref<ZombieController>& z) { return !z || z.get() == this; });
}

// The hooks capture no zombie but find it from the victim, so one set serves them all. Calling
// this again puts equal hooks in place of the old ones.
void ZombieController::ListenToWeapons() {
    BulletTargets& targets = BulletTargets::Get();
    targets.zombieGetHit = [](GameObject* victim, float damage, const std::string& by, bool animate) {
        if (ZombieController* z = ZombieOf(victim)) z->GetHit(damage, by, animate);
    };
    targets.zombieSlowMovement = [](GameObject* victim, float percentKept, float seconds) {
        if (ZombieController* z = ZombieOf(victim)) z->SlowMovement(percentKept, seconds);
    };
    targets.zombieUnlockedTarget = [](GameObject* victim, const std::string& alertName) {
        if (ZombieController* z = ZombieOf(victim)) z->UnlockedTarget(alertName);
    };
}

// Each player beyond the first adds a percentage of the maximum. With 50 percent, 3 players and
// 200 health, it adds 50 * 2 / 100 * 200 = 200, giving 400; a single player adds nothing. It
// builds on the maximum it finds, so a second run on the same record would raise it again.
void ZombieController::AdjustHealthByPlayers() {
    const float percent = ZombieDataController::Instance()->baseData.PercentHealthAdjustByPlayerAmount;
    const float players = static_cast<float>(*ZombieMatchController::maxPlayer);
    data->MaxHealth += percent * (players - 1) / 100 * data->MaxHealth;
    data->CurrentHealth = data->MaxHealth;
}

void ZombieController::SetDataByLevel(int newLevel) {
    level = newLevel;
    auto record = ZombieDataController::Instance()->GetZombieDataWithLevel(zombieID, newLevel);
    if (!record) {
        world().console().Error("Unknown zombie id " + zombieID + ": the zombie is removed");
        // Set before the destruction is requested, so a call that still reaches the zombie is
        // refused by the checks on dead.
        status.dead = true;
        CancelInvoke();
        world().Destroy(gameObject());
        return;
    }
    data = record;
    // The new record holds its own maximum, so the adjustment for players has to be made afresh.
    if (adjustHealthByPlayerAmount) AdjustHealthByPlayers();
}

// Spawn, visibility, the screen element.

void ZombieController::Spawn(Vector3 /*position*/, std::function<void()> /*onComplete*/) {
    action = Action::Spawn;
    // While this is set the zombie takes no hits, does not move and does not attack.
    status.isSpawning = true;
    PlayAnimation(
        "Spawn", 0.0001f, 0,
        [this] {
            // Has to be cleared before Idle below, which returns at once while the zombie is
            // spawning and would leave the action at Spawn.
            status.isSpawning = false;
            if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->set_enabled(true);
            engine::SetActiveIfAny(assignObjects.otherObjects.get(), true);
            Idle();
        },
        false);
    // Visibility has its own delay and does not wait for the end of the clip.
    Invoke("SetVisible", kSetVisibleDelay);
}

void ZombieController::SetVisible() {
    if (assignObjects.main) assignObjects.main->transform()->set_localScale({1, 1, 1});
}

void ZombieController::SetInvisible() {
    if (assignObjects.main) assignObjects.main->transform()->set_localScale({0, 0, 0});
}

// Runs after the updates of the frame, so the element is placed from the zombie's position once it
// has moved. A hidden element is skipped, and the end of the match hides a visible one.
void ZombieController::OnLateUpdate() {
    ui::RectTransform* element = assignObjects.ui.get();
    if (!element || !element->gameObject()->activeSelf()) return;
    if (Battle::Over()) {
        element->gameObject()->SetActive(false);
        return;
    }
    engine::Camera* camera = engine::Camera::main(world());
    ZombieUIMatchController* screen = Screen();
    if (!camera || !screen || !screen->assignObjects.uiRoot) return;
    const Vector3 v = camera->WorldToViewportPoint(transform()->position());
    const engine::Vector2 size = screen->assignObjects.uiRoot->size();
    // Viewport values run from 0 to 1 from the lower left corner, while the anchored position is
    // counted from the centre. On a root 1000 wide, 0.75 becomes 750 - 500 = 250 to the right.
    element->set_anchoredPosition({v.x * size.x - size.x / 2, v.y * size.y - size.y / 2});
}

// Alerts.

void ZombieController::SetAllAlerts() {
    // The list is rebuilt from the children, so a second call leaves no duplicates.
    alerts.clear();
    GameObject* root = assignObjects.alertRoot.get();
    if (!root) return;
    for (engine::Transform* t : root->transform()->children()) {
        alerts.push_back(t->gameObject());
        t->gameObject()->SetActive(false);
    }
}

void ZombieController::ShowAlert(const std::string& alertName, bool isShow) {
    if (!assignObjects.alertRoot) return;
    assignObjects.alertRoot->SetActive(true);
    // Searched from the back: if two alerts share a name, the later child is the one switched. The
    // root is made active first, because a child cannot show under an inactive parent.
    auto it = std::find_if(alerts.rbegin(), alerts.rend(),
                           [&](const engine::Ref<GameObject>& a) { return a && a->name() == alertName; });
    if (it == alerts.rend()) {
        LogTemplateFault("no alert " + alertName);
        return;
    }
    (*it)->SetActive(isShow);
}

void ZombieController::HideAllAlerts() {
    for (auto& alert : alerts) engine::SetActiveIfAny(alert.get(), false);
}

// Animation playback.

void ZombieController::GetAnimationClipInfo() {
    listAnimationClipInfo.clear();
    if (animator) listAnimationClipInfo = animator->clips();
}

const ZombieController::AnimationClipInfo* ZombieController::FindClip(const std::string& name) const {
    // The last clip of a name wins, as the clip table always read.
    for (auto it = listAnimationClipInfo.rbegin(); it != listAnimationClipInfo.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// A missing clip counts as 0 seconds, so an attack planned with it ends almost at once and does
// not leave isAttacking set.
float ZombieController::ClipLength(const std::string& stateName) {
    if (const AnimationClipInfo* clip = FindClip(stateName)) return clip->length;
    LogTemplateFault("no clip " + stateName);
    return 0;
}

void ZombieController::PlayAnimation(const std::string& animationName, float normalizedTransitionTime,
                                     int layer, std::function<void()> onComplete,
                                     bool ignoreIfPlayingThisAnimation) {
    // The end planned for the previous clip is dropped first. Otherwise its timer would fire
    // during the new clip and run the new completion too early.
    CancelInvoke("OnAnimationFinish");
    if (ignoreIfPlayingThisAnimation) {
        // Returns before onComplete is stored, so this form suits calls without a completion, such
        // as Idle and Run. It lets a timer ask for the same clip repeatedly without restarting it.
        if (currentAnimationName == animationName) return;
        currentAnimationName = animationName;
        if (animator && animator->HasState(animationName))
            animator->CrossFade(animationName, normalizedTransitionTime, layer);
    } else {
        // This branch starts the clip from its beginning even if it is already current, as two
        // equal attacks in a row need. There is no blend here; the transition time just lengthens
        // the wait for the completion.
        currentAnimationName = animationName;
        if (animator && animator->HasState(animationName)) animator->Play(animationName, 0, 0);
    }
    onAnimationFinish = std::move(onComplete);
    if (!onAnimationFinish) return;
    const AnimationClipInfo* clip = FindClip(animationName);
    if (!clip) {
        // Without its clip the completion runs at the next frame.
        LogTemplateFault("no clip " + animationName);
        Invoke("OnAnimationFinish", 0);
        return;
    }
    // A clip of 1.2 seconds with a transition of 0.1 completes after 1.3 seconds.
    Invoke("OnAnimationFinish", clip->length + normalizedTransitionTime);
}

void ZombieController::OnAnimationFinish() {
    // Moved out before it runs, because a completion such as Idle calls PlayAnimation, which
    // writes to this same member. A moved-from std::function has no specified content, hence the
    // explicit reset.
    auto done = std::move(onAnimationFinish);
    onAnimationFinish = nullptr;
    if (done) done();
}

// Target, reach, movement.

bool ZombieController::IsTargetDead() const {
    // No target, and a target without a fighter component, both count as dead, so the callers drop
    // them the same way.
    if (!currentTarget) return true;
    auto* fighter = currentTarget->GetComponent<CharacterControllerInMatch>();
    return !fighter || fighter->action == CharacterControllerInMatch::Actions::Dead;
}

Vector3 ZombieController::RandomSpawnPoint() const {
    ZombieMatchController* match = Match();
    // Without spawn points the zombie's own position is returned, so it has nowhere to wander.
    if (!match || match->listSpawnPoint.empty()) return transform()->position();
    const int count = static_cast<int>(match->listSpawnPoint.size());
    // The upper bound is excluded: 4 points give the indices 0 to 3.
    return match->listSpawnPoint[static_cast<size_t>(Draws().Range(0, count))];
}

// Takes the nearest living fighter, or else a random point to wander to. It runs on a timer, so
// the target can change whenever another fighter comes closer.
void ZombieController::GetTarget() {
    if (status.dead || !MatchStarted()) return;
    ZombieMatchController* match = Match();
    CharacterControllerInMatch* nearest = nullptr;
    float best = kFarthestTarget;
    if (match) {
        const Vector3 me = transform()->position();
        for (const auto& player : match->listPlayer) {
            CharacterControllerInMatch* fighter = player.get();
            if (!fighter || fighter->action == CharacterControllerInMatch::Actions::Dead) continue;
            const float d = Vector3::Distance(me, fighter->transform()->position());
            // Strictly less: of two fighters at the same distance the first in the list wins, and
            // one at kFarthestTarget or beyond is not taken.
            if (d < best) {
                best = d;
                nearest = fighter;
            }
        }
    }
    if (nearest) {
        currentTarget = nearest->gameObject();
        moveToPosition = nearest->transform()->position();
        return;
    }
    moveToPosition = RandomSpawnPoint();
    // Cleared along with the target, since BeginAttack relies on it and an old value would let an
    // attack try to start with nobody near.
    status.reachedTarget = false;
    currentTarget = nullptr;
}

float ZombieController::DistanceToTarget() const {
    // Infinity fails a comparison with any finite range, so a missing target does not count as
    // reached.
    if (!currentTarget) return std::numeric_limits<float>::infinity();
    return Vector3::Distance(currentTarget->transform()->position(), transform()->position());
}

void ZombieController::CheckReachTarget() {
    if (status.dead || !MatchStarted()) return;
    if (currentTarget) {
        if (IsTargetDead()) {
            currentTarget = nullptr;
            GetTarget();
            return;
        }
        // During an attack the target counts as reached even if it steps out of range, which keeps
        // MoveController from running off in the middle of the swing.
        status.reachedTarget = DistanceToTarget() <= data->MaxAttackRange || status.isAttacking;
        return;
    }
    // Close enough counts as arrived, and a new point is drawn so that the zombie keeps wandering.
    if (Vector3::Distance(transform()->position(), moveToPosition) <= kWanderArrival)
        moveToPosition = RandomSpawnPoint();
}

void ZombieController::SetAgentEnabled(bool on) {
    if (navMeshAgent) navMeshAgent->set_enabled(on);
}

void ZombieController::MoveController() {
    if (status.gettingHit || status.dead || status.isSpawning || status.isJumping) return;
    if (!MatchStarted()) {
        Idle();
        return;
    }
    if (currentTarget) {
        if (status.reachedTarget) {
            // Idle would cut off the attack clip, so a zombie in the Attack action is left alone.
            if (action != Action::Attack) Idle();
            return;
        }
        Run();
        // Run falls back to Idle when movement is locked, and Idle disables the agent. The check
        // therefore has to come after Run and keeps a destination from being given to a disabled
        // agent.
        if (navMeshAgent && navMeshAgent->enabled())
            navMeshAgent->SetDestination(currentTarget->transform()->position());
        return;
    }
    // A swing whose target has gone is finished before the zombie starts to wander.
    if (status.isAttacking) return;
    Run();
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetDestination(moveToPosition);
}

void ZombieController::Idle() {
    // The check on the action lets the movement timer call this each time without repeating the
    // work. Since Idle also disables the agent, LookAtTarget takes over the turning from here.
    if (status.gettingHit || status.dead || status.isSpawning || action == Action::Idle) return;
    SetAgentEnabled(false);
    PlayAnimation("Idle", 0.3f, 0, nullptr, true);
    action = Action::Idle;
}

void ZombieController::Run() {
    if (status.gettingHit || status.dead || status.isSpawning || status.isJumping || action == Action::Run)
        return;
    if (lockedMove || !MatchStarted()) {
        Idle();
        return;
    }
    // The agent has to be enabled before MoveController gives it a destination. The speed is set
    // again here, so a slowdown still in force is kept on a new run.
    SetAgentEnabled(true);
    if (navMeshAgent) navMeshAgent->speed = RunSpeed();
    PlayAnimation("Run", 0.2f, 0, nullptr, true);
    action = Action::Run;
}

void ZombieController::Walk() {
    if (status.gettingHit || status.dead || status.isSpawning) return;
    if (lockedMove || !MatchStarted()) {
        Idle();
        return;
    }
    SetAgentEnabled(true);
    // With offerMoveSpeed at 1 this is half the speed that ToNormalMoveSpeed sets; a slowdown
    // lowers it further.
    if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed * offerMoveSpeed / (2 * kSpeedDivisor);
    PlayAnimation("Walk", 0.2f, 0, nullptr, true);
    action = Action::Walk;
}

void ZombieController::LookAtTarget() {
    // An enabled agent steers the zombie itself, so this turns it just while the agent is off.
    if (!MatchStarted() || (navMeshAgent && navMeshAgent->enabled()) || status.dead || !currentTarget) return;
    const Vector3 me = transform()->position();
    const Vector3 t = currentTarget->transform()->position();
    // Uses the zombie's own height for the target point, so it turns around the vertical axis and
    // does not tilt towards a higher or lower target.
    Vector3 dir = Vector3{t.x, me.y, t.z} - me;
    // A target straight above or below leaves no direction to look in.
    if (dir.sqrMagnitude() <= 0) return;
    transform()->set_rotation(engine::Quaternion::LookRotation(dir.normalized()));
}

// Attacks.

bool ZombieController::BeginAttack() {
    if (status.dead || status.isSpawning || !MatchStarted() || !status.reachedTarget || !status.isCanAttack)
        return false;
    // Chooses again just before the swing, since the nearest fighter may have changed since the
    // last timer; the result can also be no target at all.
    GetTarget();
    if (!currentTarget) return false;
    if (IsTargetDead()) {
        GetTarget();
        return false;
    }
    if (status.isAttacking || status.gettingHit || status.dead) return false;
    // The agent goes off first, because LookAtTarget does nothing while it is enabled.
    SetAgentEnabled(false);
    LookAtTarget();
    action = Action::Attack;
    // Two flags with separate ends: isAttacking lasts as long as the clip, isCanAttack returns
    // with the cooldown. BeginAttack needs both to be free, so the longer of the two sets the
    // pace.
    status.isAttacking = true;
    status.isCanAttack = false;
    return true;
}

void ZombieController::PlanAttackEnd(const std::string& stateName) {
    // An end still planned from an earlier attack would clear the flag during this one, so it is
    // cancelled first.
    CancelInvoke("DisableIsAttacking");
    Invoke("DisableIsAttacking", ClipLength(stateName));
}

void ZombieController::PlanAttackCooldown() {
    CancelInvoke("EnableCanAttack");
    // A higher AttackSpeed means a shorter wait: 80 gives (100 - 80) / 10 = 2 seconds, and 100
    // gives 0.
    Invoke("EnableCanAttack", (100 - data->AttackSpeed) / 10);
}

void ZombieController::AttackController() {
    if (!BeginAttack()) return;
    // Attack returns the name of the state it played, and the length of that clip decides when
    // isAttacking ends. A kind that returns another name gets the wrong duration.
    PlanAttackEnd(Attack());
    PlanAttackCooldown();
}

std::string ZombieController::ChooseMeleeAttack() {
    // A zombie without a list of its own uses the state Attack1.
    if (listMeleeAttackAnimationName.empty()) return "Attack1";
    const int count = static_cast<int>(listMeleeAttackAnimationName.size());
    return listMeleeAttackAnimationName[static_cast<size_t>(Draws().Range(0, count))];
}

std::string ZombieController::PlayAttack(const std::string& stateName, bool idleAfter) {
    // The action stays at Attack until Idle runs. For a clip of 1 second isAttacking ends after 1
    // second and Idle follows at 1.1, because the transition time is added to the completion.
    PlayAnimation(stateName, 0.1f, 0, idleAfter ? std::function<void()>([this] { Idle(); }) : nullptr, false);
    return stateName;
}

std::string ZombieController::Attack() {
    return PlayAttack(ChooseMeleeAttack());
}

void ZombieController::DisableIsAttacking() {
    status.isAttacking = false;
}

void ZombieController::EnableCanAttack() {
    status.isCanAttack = true;
}

void ZombieController::EnableMeleeAttackCollider() {
    // Closes by itself after kMeleeWindow. The variant below has no timer and needs
    // DisableMeleeAttackCollider to end it.
    ShowFor(assignObjects.meleeAttackCollider.get(), kMeleeWindow);
}

void ZombieController::EnableMeleeAttackColliderWithoutAutoDisable() {
    engine::SetActiveIfAny(assignObjects.meleeAttackCollider.get(), true);
}

void ZombieController::DisableMeleeAttackCollider() {
    engine::SetActiveIfAny(assignObjects.meleeAttackCollider.get(), false);
}

void ZombieController::AttackHitObject(GameObject* col) {
    // The tag keeps the zombie from hurting other things its collider touches.
    if (col && col->CompareTag("Player")) HitPlayer(col);
}

void ZombieController::HitPlayer(GameObject* player) {
    if (!player) return;
    if (auto* fighter = player->GetComponent<CharacterControllerInMatch>())
        fighter->GetHit(data->Damage, data->ID, false);
}

// Hits, health, death.

void ZombieController::HitByPlayerBullet(BulletDataController::BulletData& bulletData) {
    if (status.dead || status.isSpawning || !MatchStarted()) return;
    // Works on a local value, so the bullet's own damage stays unchanged for a further target.
    float damage = bulletData.Damage;
    // The draws come with the bullet and are not made here. A critical doubles and a dodge halves,
    // so with both a damage of 40 goes to 80 and back to 40. With Accuracy 90 and Dodge 5 the
    // dodge limit is 100 - 90 + 5 = 15, so a draw of 15 or less halves the damage.
    if (bulletData.RandomNumberForCritical <= bulletData.Critical) damage *= 2;
    if (bulletData.RandomNumberForDodge <= 100 - bulletData.Accuracy + data->Dodge) damage *= 0.5f;
    GetHit(damage, bulletData.PlayerShotID, true);
}

bool ZombieController::IsMineHitter(const std::string& playerID) const {
    // No match or an id that is not a player's, such as a zombie's, gives false.
    ZombieMatchController* match = Match();
    CharacterControllerInMatch* hitter = match ? match->GetPlayerByID(playerID) : nullptr;
    return hitter && hitter->isMine;
}

engine::GameObject* ZombieController::TakeFromPool(const std::string& key, float seconds) {
    Extension* ext = Extension::Instance();
    return ext ? ext->GetGameObjectInPool(key, seconds, true, false, -1, nullptr, nullptr, this) : nullptr;
}

void ZombieController::GetHit(float damage, const std::string& hitByPlayerID, bool /*playGetHitAnimation*/) {
    if (status.dead || status.isSpawning || !MatchStarted()) return;
    // Stored before the health changes, because a deadly hit reaches Dead within this call and
    // Dead reads it to decide on the reward.
    lastHitByPlayerID = hitByPlayerID;
    ZombieMatchController* match = Match();
    CharacterControllerInMatch* hitter = match ? match->GetPlayerByID(hitByPlayerID) : nullptr;
    // An armour above 500 would heal: the damage stays at 0 or above.
    damage = std::max(0.0f, damage * (1 - data->Armor / kArmorDivisor));
    if (hitter) {
        // The fraction is cut off, so 12.7 damage adds 12 points. The score counts the whole hit,
        // even the part beyond the health that was left.
        hitter->data->Stats->Score += static_cast<int>(damage);
        if (ZombieUIMatchController* screen = Screen()) screen->SetListPlayer();
    }
    // The floating number appears just for hits by the fighter marked isMine, so hits by others do
    // not fill the screen.
    if (hitter && hitter->isMine && assignObjects.healthLost && assignObjects.healthLostRoot) {
        if (GameObject* lost =
                world().Instantiate(assignObjects.healthLost, assignObjects.healthLostRoot.get())) {
            if (auto* text = lost->GetComponentInChildren<ui::Text>(true))
                text->set_text("-" + std::to_string(static_cast<int>(damage)));
            if (auto* anim = lost->GetComponentInChildren<engine::Animator>(true))
                anim->Play("HealthLostZombie_" + std::to_string(Draws().Range(1, 3)));
            world().Destroy(lost, kHealthLostSeconds);
        }
    }
    TakeFromPool(PoolKey(kBloodExplosion), kBloodExplosionSeconds);
    if (Extension* ext = Extension::Instance())
        ext->GetGameObjectInPool(PoolKey(kBloodPuddle), kBloodPuddleSeconds, true, true, -1, nullptr,
                                 gameObject(), this);
    if (lockWhenGetHit) {
        // Blocks Idle, Run, Walk and new attacks until the reaction clip has ended.
        status.gettingHit = true;
        SetAgentEnabled(false);
        action = Action::GetHit;
        PlayAnimation(
            "GetHit", 0.1f, 0,
            [this] {
                // Cleared before Idle, which refuses to run while it is set.
                status.gettingHit = false;
                SetAgentEnabled(true);
                Idle();
            },
            false);
    }
    // Has to come after the reaction. On a deadly hit Dead replaces the GetHit clip and so cancels
    // its completion; in the other order that completion would enable the agent of a dead zombie.
    ChangeHealth(-damage);
}

// A negative value is damage. Each change restarts the hide timer, so the bar stays up during a
// series of hits and goes after the last one.
void ZombieController::ChangeHealth(float healthChanged) {
    data->CurrentHealth += healthChanged;
    SetHealth();
    CancelInvoke("HideHealthBar");
    Invoke("HideHealthBar", kHideHealthBarDelay);
}

void ZombieController::SetHealth() {
    if (assignObjects.ui) assignObjects.ui->gameObject()->SetActive(true);
    engine::SetActiveIfAny(assignObjects.healthBarRoot.get(), true);
    if (ui::Image* fill = assignObjects.healthBar.get()) {
        // The bar shows just between empty and full: 30 of 120 is drawn at 0.25, while 120 of 120
        // hides it.
        const bool partial = data->CurrentHealth > 0 && data->CurrentHealth < data->MaxHealth;
        if (fill->transform()->parent()) fill->transform()->parent()->gameObject()->SetActive(partial);
        if (data->MaxHealth > 0) fill->set_fillAmount(data->CurrentHealth / data->MaxHealth);
    }
    if (ui::Text* index = assignObjects.healthIndex.get())
        index->set_text(std::to_string(static_cast<int>(data->CurrentHealth)) + "/" +
                        DataControllerSupport::DeviceCulture().FormatFloat(data->MaxHealth));
    // The one place here where lack of health leads to death, so code that lowers CurrentHealth
    // directly has to call SetHealth as well.
    if (data->CurrentHealth <= 0) Dead();
}

void ZombieController::HealthController() {
    if (!MatchStarted() || !assignObjects.healthBar || data->MaxHealth <= 0) return;
    assignObjects.healthBar->set_fillAmount(data->CurrentHealth / data->MaxHealth);
}

void ZombieController::HideHealthBar() {
    if (assignObjects.ui) assignObjects.ui->gameObject()->SetActive(false);
    engine::SetActiveIfAny(assignObjects.healthBarRoot.get(), false);
}

void ZombieController::Dead() {
    // The check on dead makes a second call do nothing, so the reward, the gold and the sinking
    // happen once.
    if (status.dead || status.isSpawning || !MatchStarted()) return;
    HideAllAlerts();
    if (auto* marker = gameObject()->GetComponent<minimap::MapMarker>()) marker->set_enabled(false);
    status.dead = true;
    engine::SetActiveIfAny(assignObjects.shadow.get(), false);
    // Replaces the current clip and its pending completion, so an attack or hit that was still
    // running cannot bring the zombie back to Idle.
    PlayAnimation("Die", 0.1f, 0, nullptr, true);
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->set_enabled(false);
    engine::SetActiveIfAny(assignObjects.otherObjects.get(), false);
    SetAgentEnabled(false);
    Invoke("StartSinking", kSinkDelay);
    // Gold and experience are given just where the last hitter is the fighter marked isMine, so a
    // kill by somebody else earns nothing here.
    if (IsMineHitter(lastHitByPlayerID)) {
        DropGold(transform()->position());
        RewardDataController* rewards = RewardDataController::Instance();
        rewards->EarnEXP(rewards->GetEXPKilledZombie(data->EXP, level));
    }
    // The upper bound is excluded, so the sound is one of numbers 1 to 3.
    PlaySound("snd_zombie_" + std::to_string(Draws().Range(1, 4)), kDeathVolume);
    if (ZombieUIMatchController* screen = Screen())
        screen->RemoveUIGameplayElement(assignObjects.ui ? assignObjects.ui->gameObject() : nullptr);
    // Leaves the list at death and not at destruction, so the sinking body no longer counts as
    // alive.
    LeaveTheLiving();
}

void ZombieController::StartSinking() {
    SimpleMove::Move(gameObject(), kSinkSpeed, Vector3::down());
    // Destruction is planned when the sinking starts, so the body lasts kSinkDelay plus
    // kSinkSeconds after death.
    world().Destroy(gameObject(), kSinkSeconds);
}

void ZombieController::DropGold(Vector3 position) {
    // An empty list means no gold. Values are drawn with equal chance, so a repeated one is
    // likelier: of 5, 5 and 10, the 5 falls two times in three.
    if (data->GoldDrop.empty()) return;
    const int count = static_cast<int>(data->GoldDrop.size());
    const int value = data->GoldDrop[static_cast<size_t>(Draws().Range(0, count))];
    GoldDropController::DropGold(position + Vector3{0, kGoldDropHeight, 0}, value);
}

// Heal, slow, lock, sounds.

void ZombieController::GetHeal(float percentHeal) {
    EffectController::CreateEffect("Eff_Heal", {}, gameObject(), 1, kHealEffectSeconds);
    PlaySound("snd_heal", kHealVolume);
    // The percentage is taken of the maximum and the result is capped there: 25 percent of 200
    // adds 50, so 170 becomes 200 and not 220.
    data->CurrentHealth =
        std::min(data->MaxHealth, data->CurrentHealth + percentHeal / 100 * data->MaxHealth);
    SetHealth();
}

void ZombieController::SlowMovement(float percentSlow, float time) {
    // Despite its name the percentage is the share of speed that remains: 30 gives a factor of
    // 0.3.
    offerMoveSpeed = percentSlow / 100;
    if (navMeshAgent) navMeshAgent->speed = RunSpeed();
    // The latest slowdown replaces the earlier one in strength and in time. Without the cancel the
    // first timer would end the second slowdown too soon.
    CancelInvoke("ToNormalMoveSpeed");
    Invoke("ToNormalMoveSpeed", time);
    ShowAlert(kSlowAlert, true);
    status.isSlowingMovement = true;
}

void ZombieController::ToNormalMoveSpeed() {
    offerMoveSpeed = 1;
    // The factor is 1 again, so it is left out of the division.
    if (navMeshAgent) navMeshAgent->speed = data->MoveSpeed / kSpeedDivisor;
    ShowAlert(kSlowAlert, false);
    status.isSlowingMovement = false;
}

void ZombieController::LockedTarget(const std::string& alertIconName) {
    PlaySound("snd_lockedTarget", kLockedVolume);
    // The second sound follows later because PlaySound stops the one before it; started together,
    // just the countdown would be heard.
    Extension::WaitAndDo(
        kCountdownDelay, [this] { PlaySound("snd_countdownTarget", kCountdownVolume); }, this, true);
    if (GameObject* mark = assignObjects.lockedTarget.get()) {
        mark->SetActive(true);
        if (auto* anim = mark->GetComponent<engine::Animator>(); anim && anim->HasState("ScaleShow"))
            anim->Play("ScaleShow");
    }
    engine::SetActiveIfAny(assignObjects.alertRoot.get(), true);
    // An empty name shows the mark on the zombie without an alert.
    if (!alertIconName.empty()) ShowAlert(alertIconName, true);
}

void ZombieController::UnlockedTarget(const std::string& alertIconName) {
    engine::SetActiveIfAny(assignObjects.lockedTarget.get(), false);
    if (!alertIconName.empty()) ShowAlert(alertIconName, false);
}

void ZombieController::PlaySound(const std::string& soundName, float volume) {
    AudioController* audio = AudioController::Instance();
    if (!audio || !audio->isSoundOn || !audioSource) return;
    engine::AudioClipPtr clip = engine::AudioClip::Load(world(), "Audio/Sounds/" + soundName);
    if (!clip) return;
    // There is one source per zombie, so a new sound cuts off the one still playing.
    audioSource->Stop();
    audioSource->set_clip(clip);
    audioSource->set_volume(volume);
    audioSource->Play();
}

// What the kinds share: settings, projectiles, effects, shakes.

GameObject* ZombieController::SettingChild(const char* key) {
    // The setting holds the name of a child, not the child itself. A missing key, a value that is
    // not text and an unknown child all end in null and one logged fault.
    auto it = kindSettings.find(key);
    GameObject* child = nullptr;
    if (it != kindSettings.end() && it->is_string())
        child = Child(gameObject(), it->get<std::string>().c_str());
    if (!child) LogTemplateFault(std::string("no child for ") + key);
    return child;
}

engine::TemplatePtr ZombieController::SettingTemplate(const char* key) {
    auto it = kindSettings.find(key);
    engine::TemplatePtr templ;
    if (it != kindSettings.end() && it->is_string()) {
        const std::string name = it->get<std::string>();
        // The asset bundle is tried first, and the world's own templates serve as the fallback
        // under the same name. The result can still be null, which LaunchProjectile accepts.
        if (AssetBundleManager* bundles = AssetBundleManager::Instance())
            if (bundles::AssetPtr asset = bundles->GetAssetBundle("Zombie", name);
                asset && asset->isTemplate())
                templ = asset->templ;
        if (!templ) templ = world().LoadTemplate(name);
    }
    if (!templ) LogTemplateFault(std::string("no template for ") + key);
    return templ;
}

bool ZombieController::BindRelay(GameObject* projectile, std::function<void(GameObject*)> onHit) {
    auto* relay = projectile ? projectile->GetComponent<DetectCollision>() : nullptr;
    if (!relay) return false;
    // Replaces a handler set earlier. The false result above tells the caller that the projectile
    // has no relay to report its hits.
    relay->onHit = std::move(onHit);
    return true;
}

GameObject* ZombieController::LaunchProjectile(const engine::TemplatePtr& templ, engine::Transform* at,
                                               float lifetime, std::function<void(GameObject*)> onHit) {
    if (!templ) return nullptr;
    GameObject* p = world().Instantiate(templ);
    if (!p) return nullptr;
    // Without a starting point the projectile leaves from the zombie's own position; its direction
    // is the zombie's in both cases.
    p->transform()->set_position(at ? at->position() : transform()->position());
    p->transform()->set_rotation(transform()->rotation());
    if (auto* move = p->GetComponent<SimpleMove>()) move->status = SimpleMove::Status::StartedMove;
    BindRelay(p, std::move(onHit));
    // Removal is planned at launch, so a projectile that hits nothing does not stay in the world.
    world().Destroy(p, lifetime);
    return p;
}

void ZombieController::CreateEffect(const std::string& name, Vector3 position, float scale, float seconds) {
    EffectController::CreateEffect(name, position, nullptr, scale, seconds);
}

void ZombieController::ShakeCamera(GameObject* shakeGO) {
    if (shakeGO) EffectController::Instance()->Shake(shakeGO, kShakeSeconds, kShakeAmount, kShakeDecrease);
}

void ZombieController::ShakePlayerCamera() {
    ShakeCamera(world().Find("PlayerCamera"));
}

void ZombieController::ShakeRigFirstChild() {
    CameraPlayerController* rig = CameraPlayerController::Find();
    // Shakes the first child of the rig, whereas ShakeCameraParent below shakes the object
    // directly above the camera.
    if (rig && rig->transform()->childCount() > 0) ShakeCamera(rig->transform()->GetChild(0)->gameObject());
}

void ZombieController::ShakeCameraParent() {
    CameraPlayerController* rig = CameraPlayerController::Find();
    if (rig && rig->camera && rig->camera->transform()->parent())
        ShakeCamera(rig->camera->transform()->parent()->gameObject());
}

void ZombieController::ShowFor(GameObject* go, float seconds) {
    if (!go) return;
    go->SetActive(true);
    // The wait holds a Ref and not the bare pointer, because the object may be destroyed before
    // the time is up; the Ref is then empty and SetActiveIfAny does nothing.
    engine::Ref<GameObject> ref = go;
    Extension::WaitAndDo(
        seconds, [ref] { engine::SetActiveIfAny(ref.get(), false); }, this);
}
