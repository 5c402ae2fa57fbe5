/*
 * Runs the training as a chain of steps. Each step's method calls Begin, frees or blocks controls
 * and shows what belongs to it; the next step then follows from a timer set with After or from
 * something the player does. Those acts arrive as calls: a stick press, a location reached, a
 * target felled, an item picked, a weapon switched, the picker closed. step_, the current tutorial
 * ID and two first-touch flags decide whether such a call counts. CurrentObjective and
 * FieldObjects read the same state for others. The chain ends in the rewards, and the menu loads
 * once their dialogs have closed.
 */
#include "match/training/TrainingController.h"

#include <algorithm>
#include <array>

#include "combat/fighter/CharacterControllerInTraining.h"
#include "combat/input/JoystickController.h"
#include "combat/items/ItemShowInMatchController.h"
#include "core/framework/AudioController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Extension.h"
#include "core/framework/LoadScene.h"
#include "core/framework/Master.h"
#include "core/ui/CongratulationDialog.h"
#include "core/ui/DialogController.h"
#include "match/training/TrainingTargetController.h"
#include "match/training/UITrainingController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/GunDataController.h"
#include "progression/RewardDataController.h"
#include "progression/TutorialController.h"

using engine::GameObject;
using TutorialID = TutorialDataController::TutorialID;

namespace {

// Accepts an unset reference, so a scene that lacks one of these objects still runs through the
// steps.
void SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Show(TutorialID id, float timeToHide = -1) {
    TutorialController::Show(id, timeToHide, -1);
}

void Hide(TutorialID id) {
    TutorialController::Hide(id, true, false);
}

}  // namespace

const char* TrainingController::StepName(Step step) {
    // The cases are generated from TRAINING_STEPS, so a step added to that list gets its name here
    // without an edit: #name turns Move into "Move". The return after the switch serves a value
    // outside the list.
    switch (step) {
#define TRAINING_STEP_CASE(name) \
    case Step::name:             \
        return #name;
        TRAINING_STEPS(TRAINING_STEP_CASE)
#undef TRAINING_STEP_CASE
    }
    return "";
}

// Creation and start.

void TrainingController::Awake() {
    Enter(*this);
    *Master::currentGameMode = Master::GameMode::Training;
    // The fighter has to be found before the two locks below, because they also set flags on it
    // and skip that part while fighter_ is empty.
    fighter_ = world().FindObjectOfType<CharacterControllerInTraining>(true);
    LockAttack(true);
    LockMove(true);
    SetActive(blockChangeWeaponButton, true);
    SetActive(blockWeaponSelectionButton, true);
    SetActive(welcomeAlert, false);
    SetActive(completedAlert, false);
    // Everything the steps reveal later starts hidden; each step shows its own object when its
    // turn comes.
    for (const auto& location : targetLocations) SetActive(location, false);
    for (const auto& target : attackTargets) SetActive(target, false);
    for (const auto* special : {&usingItemTarget, &secondWeaponTarget, &changedGunTarget})
        SetActive(*special, false);
}

void TrainingController::Start() {
    if (JoystickController* sticks = JoystickController::Find()) {
        sticks->AddMovementPointerDownEvent(
            engine::WhileAlive(this, [](TrainingController* self) { self->MovementPressed(); }));
        sticks->AddAttackPointerDownEvent(
            engine::WhileAlive(this, [](TrainingController* self) { self->AttackPressed(); }));
    } else {
        world().console().Warning(
            "TrainingController: the scene has no touch sticks; the training cannot go on");
    }
    // The welcome plays even without sticks. The chain then stops at Move, which waits for a
    // press.
    Welcome();
}

CharacterControllerInTraining* TrainingController::characterController() const {
    return fighter_.get();
}

CharacterControllerInMatch* TrainingController::OwnFighter() const {
    return characterController();
}

std::vector<CharacterControllerInMatch*> TrainingController::Fighters() const {
    if (CharacterControllerInMatch* own = OwnFighter()) return {own};
    return {};
}

namespace {

// An object marked for destruction can still be referenced and active for a moment, so it is ruled
// out separately.
bool ShownNow(const engine::Ref<GameObject>& go) {
    return go && go->activeInHierarchy() && !go->IsPendingDestroy();
}

// A target shown now and not felled.
const TrainingTargetController* StandingTarget(const engine::Ref<GameObject>& go) {
    if (!ShownNow(go)) return nullptr;
    const auto* target = go->GetComponent<TrainingTargetController>();
    return target && target->standing() && target->currentHealth > 0 ? target : nullptr;
}

}  // namespace

std::vector<Battle::FieldObject> TrainingController::FieldObjects() const {
    std::vector<FieldObject> out;
    for (const auto& location : targetLocations)
        if (ShownNow(location)) out.push_back({FieldObject::Kind::Place, location.get(), location->name()});
    // Targets also carry their health; places are listed without it.
    const auto target = [&out](const engine::Ref<GameObject>& go) {
        if (const TrainingTargetController* t = StandingTarget(go))
            out.push_back({FieldObject::Kind::Target, go.get(), go->name(), t->currentHealth, t->maxHealth});
    };
    for (const auto& go : attackTargets) target(go);
    for (const auto* special : {&usingItemTarget, &secondWeaponTarget, &changedGunTarget}) target(*special);
    return out;
}

// Unlike FieldObjects, this takes hidden objects too, so it gives the positions of the whole
// course whatever step is running. Unset references are left out.
std::vector<engine::Vector3> TrainingController::PlayPoints() const {
    std::vector<engine::Vector3> out;
    const auto add = [&out](const engine::Ref<GameObject>& go) {
        if (go) out.push_back(go->transform()->position());
    };
    for (const auto& go : targetLocations) add(go);
    for (const auto& go : attackTargets) add(go);
    for (const auto* go : {&usingItemTarget, &secondWeaponTarget, &changedGunTarget, &itemShowPosition})
        add(*go);
    return out;
}

namespace {

// The tutorial each step teaches; its text stays what the step asks while the step lasts.
struct StepLesson {
    TrainingController::Step step;
    TutorialID lesson;
};
// clang-format off
constexpr auto kStepLessons = std::to_array<StepLesson>({
    {TrainingController::Step::Welcome, TutorialID::None},
    {TrainingController::Step::YourCharacter, TutorialID::Tutorial_YourCharacter},
    {TrainingController::Step::Move, TutorialID::Tutorial_MoveCharacter},
    {TrainingController::Step::Locations, TutorialID::Tutorial_MoveCharacterToTheLocation},
    {TrainingController::Step::Attack, TutorialID::Tutorial_Attack},
    {TrainingController::Step::Targets, TutorialID::Tutorial_AttackTarget},
    {TrainingController::Step::PickUp, TutorialID::Tutorial_PickItem},
    {TrainingController::Step::UseItem, TutorialID::Tutorial_UsingItem},
    {TrainingController::Step::ChangeWeapon, TutorialID::Tutorial_ChangeDefaultWeapon},
    {TrainingController::Step::SecondWeapon, TutorialID::Tutorial_SecondWeaponAttackTarget},
    {TrainingController::Step::OpenPicker, TutorialID::Tutorial_WeaponSelection},
    {TrainingController::Step::Choose, TutorialID::Tutorial_SelectWeapon},
    {TrainingController::Step::NewGun, TutorialID::Tutorial_ChangedGunAttackTarget},
});
// clang-format on

}  // namespace

std::optional<Battle::Objective> TrainingController::CurrentObjective() const {
    const auto lesson = std::find_if(kStepLessons.begin(), kStepLessons.end(),
                                     [this](const StepLesson& l) { return l.step == step_; });
    // DoneChoosing, Complete and Rewards have no entry in the table: they ask nothing of the
    // player, so there is no objective.
    if (lesson == kStepLessons.end()) return std::nullopt;
    Objective o;
    o.lesson = lesson->lesson;
    // One of a row, while it is shown.
    const auto inRow = [&o](const std::vector<engine::Ref<GameObject>>& row, int index, const char* word,
                            bool isTarget) {
        // hasPlace is set before the checks on purpose: it says that the step has a place, while a
        // null place says that none is shown now. Both hold in the second between one felled
        // target and the next.
        o.hasPlace = true;
        // The index can equal the size. After the last location it does, while step_ stays
        // Locations for the two seconds until Attack begins.
        if (index < 0 || static_cast<size_t>(index) >= row.size()) return;
        const engine::Ref<GameObject>& go = row[static_cast<size_t>(index)];
        if (isTarget ? !StandingTarget(go) : !ShownNow(go)) return;
        o.place = go.get();
        o.placeName = word;
        // Counted from 1 for display: index 0 in a row of 3 gives 1 of 3.
        o.index = index + 1;
        o.count = static_cast<int>(row.size());
    };
    const auto target = [&o](const engine::Ref<GameObject>& go) {
        o.hasPlace = true;
        if (!StandingTarget(go)) return;
        o.place = go.get();
        o.placeName = go->name();
    };
    switch (step_) {
        case Step::Welcome:
            o.words = "Welcome to the training";
            break;
        case Step::Locations:
            inRow(targetLocations, currentTargetLocation, "location", false);
            break;
        case Step::Targets:
            inRow(attackTargets, currentAttackTarget, "target", true);
            break;
        case Step::PickUp:
            o.hasPlace = true;
            // The place is the marker where PickUp spawns the bomb, not the spawned item itself.
            if (ShownNow(itemShowPosition)) {
                o.place = itemShowPosition.get();
                o.placeName = "the item";
            }
            break;
        case Step::UseItem:
            o.item = kBombItem;
            target(usingItemTarget);
            break;
        case Step::SecondWeapon:
            target(secondWeaponTarget);
            break;
        case Step::NewGun:
            target(changedGunTarget);
            break;
        // The other steps are about a control or a wait, so their lesson is all they give.
        default:
            break;
    }
    return o;
}

void TrainingController::ItemPicked() {
    // A pickup moves the training on only while its lesson is the current one; PickedItem checks
    // the step as well.
    if (*TutorialController::currentTutorialID == TutorialDataController::TutorialID::Tutorial_PickItem)
        PickedItem();
}

void TrainingController::BombAimed() {
    // Aiming removes the lesson but leaves the step at UseItem. The training goes on when the
    // bomb's target falls, and until then CurrentObjective still names this lesson from its table.
    TutorialController::Hide(TutorialDataController::TutorialID::Tutorial_UsingItem, true, false);
}

// Waits, then calls the next step's method. step_ changes only when that method runs Begin, so
// during the wait the old step is still current, and a handler that can be called again in that
// time needs its own guard against starting the next step twice.
void TrainingController::After(float seconds, void (TrainingController::*next)()) {
    Extension::WaitAndDo(
        seconds, engine::WhileAlive(this, [next](TrainingController* self) { (self->*next)(); }), this);
}

void TrainingController::Begin(Step step) {
    step_ = step;
    world().console().Log(std::string("Training: ") + StepName(step));
}

void TrainingController::GoodJob() {
    AudioController::Instance()->PlaySound("snd_pickItem");
    // The sound plays in either case; the text needs the training screen.
    if (UITrainingController* screen = UITrainingController::Find()) screen->ShowTextAlert(kGoodJob);
}

// Locks.

void TrainingController::LockMove(bool isLock) {
    // A lock has two halves, the blocking object in the scene and the flag on the fighter. Change
    // them through this method so that they stay in agreement.
    SetActive(blockMove, isLock);
    if (CharacterControllerInTraining* own = characterController()) own->lockedMove = isLock;
}

void TrainingController::LockAttack(bool isLock) {
    SetActive(blockAttack, isLock);
    if (CharacterControllerInTraining* own = characterController()) own->lockedAttack = isLock;
}

void TrainingController::LockChangeWeaponButton(bool isLock) {
    // The two weapon buttons have only the blocking object; no flag on the fighter goes with them.
    SetActive(blockChangeWeaponButton, isLock);
}

void TrainingController::LockWeaponSelectionButton(bool isLock) {
    SetActive(blockWeaponSelectionButton, isLock);
}

// 1 to 3: welcome, the character, the movement stick.

void TrainingController::Welcome() {
    Begin(Step::Welcome);
    AudioController::Instance()->PlayBackgroundMusic("bg_gameplay_2", kMusicVolume, false);
    SetActive(welcomeAlert, true);
    After(2.3f, &TrainingController::YourCharacter);
}

void TrainingController::YourCharacter() {
    Begin(Step::YourCharacter);
    SetActive(welcomeAlert, false);
    Show(TutorialID::Tutorial_YourCharacter);
    // Counted from Start, the movement stick is freed after 2.3 + 2.5 = 4.8 seconds.
    After(2.5f, &TrainingController::Move);
}

void TrainingController::Move() {
    Begin(Step::Move);
    LockMove(false);
    // Takes away the character lesson, which was shown without a time to hide, and resets the
    // current ID without setting the lesson to done.
    TutorialController::HideCurrentTutorial(true, false);
    Show(TutorialID::Tutorial_MoveCharacter);
}

void TrainingController::MovementPressed() {
    // The stick's event stays registered after this step, hence the check of step_. The flag
    // covers the half second in which step_ is still Move: a second press then would start
    // Locations twice.
    if (step_ != Step::Move || isFirstTouchMove) return;
    isFirstTouchMove = true;
    Hide(TutorialID::Tutorial_MoveCharacter);
    After(0.5f, &TrainingController::Locations);
}

// 4: the locations in turn.

void TrainingController::Locations() {
    Begin(Step::Locations);
    currentTargetLocation = 0;
    if (!targetLocations.empty()) SetActive(targetLocations.front(), true);
    Show(TutorialID::Tutorial_MoveCharacterToTheLocation, 2.5f);
}

void TrainingController::ReachTargetLocation() {
    const int count = static_cast<int>(targetLocations.size());
    // With three locations the index runs 0, 1, 2 and ends at 3. The comparison with count then
    // refuses a further call during the two-second wait before Attack.
    if (step_ != Step::Locations || currentTargetLocation >= count) return;
    Hide(TutorialID::Tutorial_MoveCharacterToTheLocation);
    AudioController::Instance()->PlaySound("snd_pickItem_1");
    const engine::Ref<GameObject>& reached = targetLocations[static_cast<size_t>(currentTargetLocation)];
    if (reached) {
        // The effect is placed one unit above the location.
        EffectController::CreateEffect("Eff_Congratulation",
                                       reached->transform()->position() + engine::Vector3{0, 1, 0}, nullptr,
                                       1, kEffectSeconds);
        reached->SetActive(false);
    }
    ++currentTargetLocation;
    if (currentTargetLocation < count) {
        SetActive(targetLocations[static_cast<size_t>(currentTargetLocation)], true);
        return;
    }
    // Movement stays locked through the pause and the attack lesson, until AttackPressed gives it
    // back.
    LockMove(true);
    GoodJob();
    After(2, &TrainingController::Attack);
}

// 5 and 6: the attack stick, the attack targets in turn.

void TrainingController::Attack() {
    Begin(Step::Attack);
    LockAttack(false);
    Show(TutorialID::Tutorial_Attack);
}

void TrainingController::AttackPressed() {
    // The same double guard as in MovementPressed, here for the half second before Targets begins.
    if (step_ != Step::Attack || isFirstTouchAttack) return;
    isFirstTouchAttack = true;
    LockMove(false);
    Hide(TutorialID::Tutorial_Attack);
    After(0.5f, &TrainingController::Targets);
}

void TrainingController::Targets() {
    Begin(Step::Targets);
    currentAttackTarget = 0;
    if (!attackTargets.empty()) SetActive(attackTargets.front(), true);
    Show(TutorialID::Tutorial_AttackTarget, 2);
}

void TrainingController::AttackTargetDead(GameObject* target) {
    // The three special targets are told apart by the name of their object, so renaming one in the
    // scene without its constant breaks its step. Any other name, or a null target, counts as one
    // of the attack targets in turn.
    const std::string name = target ? target->name() : "";
    if (name == kUsingItemTarget)
        UsingItemTargetDead();
    else if (name == kSecondWeaponTarget)
        SecondWeaponTargetDead();
    else if (name == kChangedGunTarget)
        ChangedGunTargetDead();
    else
        AttackTargetOfStepDead();
}

void TrainingController::AttackTargetOfStepDead() {
    AudioController::Instance()->PlaySound("snd_pickItem_1");
    // With three targets, index 0 gives 1 < 3 and index 1 gives 2 < 3, so the next one is
    // prepared; index 2 gives 3 < 3, which is false, and the step ends. The index moves inside the
    // delayed call, so the felled target stays in place for one second before the next replaces
    // it.
    if (currentAttackTarget + 1 < static_cast<int>(attackTargets.size())) {
        Extension::WaitAndDo(
            1,
            engine::WhileAlive(this,
                               [](TrainingController* self) {
                                   const auto& targets = self->attackTargets;
                                   SetActive(targets[static_cast<size_t>(self->currentAttackTarget)], false);
                                   ++self->currentAttackTarget;
                                   SetActive(targets[static_cast<size_t>(self->currentAttackTarget)], true);
                               }),
            this);
        return;
    }
    GoodJob();
    LockMove(true);
    After(1, &TrainingController::PickUp);
}

// 7 and 8: the bomb pickup and its throw.

void TrainingController::PickUp() {
    Begin(Step::PickUp);
    LockMove(false);
    Show(TutorialID::Tutorial_PickItem);
    // Without a marker the bomb is spawned at a default Vector3, so the step still offers
    // something to pick up.
    const engine::Vector3 at =
        itemShowPosition ? itemShowPosition->transform()->position() : engine::Vector3{};
    ItemShowInMatchController::SpawnItem(kBombItem, at);
}

void TrainingController::PickedItem() {
    if (step_ != Step::PickUp) return;
    // Movement stays locked from here through the throw and the weapon switch, until
    // ChangedDefaultWeapon frees it. UseItem follows without a wait, so step_ has already left
    // PickUp if another pickup is reported.
    LockMove(true);
    Hide(TutorialID::Tutorial_PickItem);
    UseItem();
}

void TrainingController::UseItem() {
    Begin(Step::UseItem);
    Show(TutorialID::Tutorial_UsingItem);
    SetActive(usingItemTarget, true);
}

void TrainingController::UsingItemTargetDead() {
    // ChangeWeapon begins three seconds after the target falls: one second before the praise and
    // two after it.
    Extension::WaitAndDo(1,
                         engine::WhileAlive(this,
                                            [](TrainingController* self) {
                                                self->GoodJob();
                                                self->LockMove(true);
                                                self->After(2, &TrainingController::ChangeWeapon);
                                            }),
                         this);
}

// 9 and 10: the weapon switch and the second weapon's target.

void TrainingController::ChangeWeapon() {
    Begin(Step::ChangeWeapon);
    Show(TutorialID::Tutorial_ChangeDefaultWeapon);
    // The button is freed only now, and no later step blocks it again, so the player can go on
    // switching weapons.
    SetActive(blockChangeWeaponButton, false);
}

void TrainingController::ChangedDefaultWeapon() {
    // Switches made while another lesson is current are ignored. This tests the tutorial ID, not
    // step_, so the lesson has to be shown for the switch to count.
    if (*TutorialController::currentTutorialID != TutorialID::Tutorial_ChangeDefaultWeapon) return;
    LockMove(false);
    Hide(TutorialID::Tutorial_ChangeDefaultWeapon);
    After(1, &TrainingController::SecondWeapon);
}

void TrainingController::SecondWeapon() {
    Begin(Step::SecondWeapon);
    Show(TutorialID::Tutorial_SecondWeaponAttackTarget, 2);
    SetActive(secondWeaponTarget, true);
}

void TrainingController::SecondWeaponTargetDead() {
    GoodJob();
    // The lesson was shown with a time of 2, but the target may fall sooner, so it is hidden here
    // as well.
    Hide(TutorialID::Tutorial_SecondWeaponAttackTarget);
    After(2, &TrainingController::OpenPicker);
}

// 11 to 13: the weapon picker.

void TrainingController::OpenPicker() {
    Begin(Step::OpenPicker);
    Show(TutorialID::Tutorial_WeaponSelection);
    // The picker button becomes usable with its lesson; a click on it is expected to arrive in
    // WeaponSelectionClicked.
    SetActive(blockWeaponSelectionButton, false);
}

void TrainingController::WeaponSelectionClicked() {
    // Only the first click counts, since each further one would start Choose again. For the next
    // 0.4 seconds step_ is still OpenPicker, so a picker closed that quickly does not end the
    // selection.
    if (isWeaponSelectionClicked) return;
    isWeaponSelectionClicked = true;
    Hide(TutorialID::Tutorial_WeaponSelection);
    After(0.4f, &TrainingController::Choose);
}

void TrainingController::Choose() {
    Begin(Step::Choose);
    Show(TutorialID::Tutorial_SelectWeapon);
}

// The picker tells this on every close; only the close of step 12 goes on.
void TrainingController::DoneWeaponSelection() {
    if (step_ != Step::Choose) return;
    DoneChoosing();
}

void TrainingController::DoneChoosing() {
    // The step changes at once, without a wait, so a second close of the picker no longer passes
    // the check in DoneWeaponSelection.
    Begin(Step::DoneChoosing);
    GoodJob();
    // Whichever weapon is the default by now, it becomes the gun before the target for the new gun
    // appears.
    CharacterDataController::Instance()->ChangeDefaultWeaponTo(GameContrants::WeaponTypes::Gun, true, true);
    After(1, &TrainingController::NewGun);
}

// 14 to 16: the new gun's target, the end, the rewards.

void TrainingController::NewGun() {
    Begin(Step::NewGun);
    SetActive(changedGunTarget, true);
    Show(TutorialID::Tutorial_ChangedGunAttackTarget, 2);
}

void TrainingController::ChangedGunTargetDead() {
    GoodJob();
    // The training is reported done as soon as the last target falls, before the closing alert and
    // the rewards, so it does not depend on the player staying for them.
    TutorialController::DoneTutorial(TutorialID::Tutorial_Training);
    GunDataController* guns = GunDataController::Instance();
    const auto& table = guns->baseData.listGun;
    // The equipped gun becomes the first one in the table, whichever gun was taken in the picker.
    // The entry is tested as well as the table, because it can be null.
    if (!table.empty() && table.front())
        guns->dataOnServer.EquippedGunID = table.front()->ID;
    else
        world().console().Warning(
            "TrainingController: the gun design table is empty; the stored gun record keeps its gun");
    After(3, &TrainingController::Complete);
}

void TrainingController::Complete() {
    Begin(Step::Complete);
    // This is the fighter's own LockMove, not the controller's, so the blocking object over the
    // stick is left as it is.
    if (CharacterControllerInTraining* own = characterController()) own->LockMove();
    SetActive(completedAlert, true);
    // The rewards come 3 + 2 = 5 seconds after the last target falls.
    After(2, &TrainingController::Rewards);
}

void TrainingController::Rewards() {
    Begin(Step::Rewards);
    SetActive(completedAlert, false);
    const auto& rewards = RewardDataController::Instance()->baseData.trainingRewards;
    // From here the menu normally loads when a dialog closes. With no rewards or no dialog that
    // close would never come, so both cases load the menu directly.
    if (rewards.empty()) {
        world().console().Warning("TrainingController: the training has no rewards; back to the menu");
        LoadMenu();
        return;
    }
    CongratulationDialog* dialog = RewardDataController::Instance()->GotRewards(rewards, true);
    if (!dialog) {
        world().console().Warning("TrainingController: no congratulation dialog; back to the menu");
        LoadMenu();
        return;
    }
    LoadMenuAfter(*dialog);
}

void TrainingController::LoadMenuAfter(DialogController& dialog) {
    // The number is copied now because the callback runs at the close and then needs only this,
    // not the dialog itself.
    const uint64_t shown = dialog.showSequence();
    // The dialog's earlier handler is moved into the new one before the assignment replaces it, so
    // it still runs, and runs first.
    dialog.onCloseComplete = [followUp = std::move(dialog.onCloseComplete), shown] {
        if (followUp) followUp();
        // A follow-up may open its dialog only after this close (a gift pack shows its rewards once it has
        // closed itself), so the newest dialog is looked for in the next frame.
        Extension::WaitAndDo(0, [shown] {
            // Example: the rewards have sequence 4 and their follow-up opens a dialog with 5. The
            // search after 4 finds it and waits for its close in the same way; the search after 5
            // finds nothing, and the menu loads.
            if (DialogController* next = NewestDialogAfter(shown))
                LoadMenuAfter(*next);
            else
                LoadMenu();
        });
    };
}

DialogController* TrainingController::NewestDialogAfter(uint64_t showSequence) {
    DialogController* newest = nullptr;
    // The comparison is strict, so the dialog that just closed and older ones still open do not
    // count. Those about to be destroyed are skipped, as their close may already be over and the
    // menu would wait for it in vain.
    for (DialogController* d : engine::World::CurrentOrFail().FindObjectsOfType<DialogController>())
        if (!d->gameObject()->IsPendingDestroy() && d->showSequence() > showSequence &&
            (!newest || d->showSequence() > newest->showSequence()))
            newest = d;
    return newest;
}

void TrainingController::LoadMenu() {
    LoadScene::Load("Menu", "", "", "", nullptr, kMenuBonusSeconds, true);
}
