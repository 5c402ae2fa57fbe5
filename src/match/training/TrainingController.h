#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/Battle.h"
#include "core/framework/Singleton.h"
#include "platform/engine/GameObject.h"

class CharacterControllerInTraining;
class DialogController;

// The training level's one forward sequence of steps, from the welcome to the rewards and the return to the
// menu. It locks and unlocks the training fighter, shows the tutorial overlays, the locations and the
// targets, and hears of the sticks, the locations, the targets, the pickup, the screen's buttons and the
// weapon picker. Callers find it with Find(). It is the training battle the fighter and items ask (Battle).
class TrainingController : public Singleton<TrainingController>, public Battle {
    ENGINE_CLASS_METHODS(TrainingController, Singleton<TrainingController>,
                         ENGINE_METHOD(ReachTargetLocation), ENGINE_METHOD(AttackTargetDead),
                         ENGINE_METHOD(PickedItem), ENGINE_METHOD(ChangedDefaultWeapon),
                         ENGINE_METHOD(WeaponSelectionClicked), ENGINE_METHOD(DoneWeaponSelection))

public:
    // clang-format off
#define TRAINING_STEPS(X)  \
    X(NotStarted)          \
    X(Welcome)             \
    X(YourCharacter)       \
    X(Move)                \
    X(Locations)           \
    X(Attack)              \
    X(Targets)             \
    X(PickUp)              \
    X(UseItem)             \
    X(ChangeWeapon)        \
    X(SecondWeapon)        \
    X(OpenPicker)          \
    X(Choose)              \
    X(DoneChoosing)        \
    X(NewGun)              \
    X(Complete)            \
    X(Rewards)
    // clang-format on
    enum class Step : int {
#define TRAINING_STEP_ENUM(name) name,
        TRAINING_STEPS(TRAINING_STEP_ENUM)
#undef TRAINING_STEP_ENUM
    };
    static const char* StepName(Step step);

    static constexpr const char* kUsingItemTarget = "UsingItemTarget";
    static constexpr const char* kSecondWeaponTarget = "SecondWeaponTarget";
    static constexpr const char* kChangedGunTarget = "ChangedGunTarget";
    static constexpr const char* kBombItem = "Item_Bomb";
    static constexpr const char* kGoodJob = "Good job!";
    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kEffectSeconds = 1;
    // The menu loads this long after its scene is ready.
    static constexpr float kMenuBonusSeconds = 0.5f;

    engine::Ref<engine::GameObject> welcomeAlert;
    engine::Ref<engine::GameObject> completedAlert;
    std::vector<engine::Ref<engine::GameObject>> targetLocations;
    std::vector<engine::Ref<engine::GameObject>> attackTargets;
    engine::Ref<engine::GameObject> usingItemTarget;
    engine::Ref<engine::GameObject> secondWeaponTarget;
    engine::Ref<engine::GameObject> changedGunTarget;
    engine::Ref<engine::GameObject> itemShowPosition;
    engine::Ref<engine::GameObject> blockAttack;
    engine::Ref<engine::GameObject> blockMove;
    engine::Ref<engine::GameObject> blockChangeWeaponButton;
    engine::Ref<engine::GameObject> blockWeaponSelectionButton;
    int currentTargetLocation = 0;
    int currentAttackTarget = 0;
    bool isFirstTouchMove = false;
    bool isFirstTouchAttack = false;
    bool isWeaponSelectionClicked = false;

    void LockMove(bool isLock);
    void LockAttack(bool isLock);
    void LockChangeWeaponButton(bool isLock);
    void LockWeaponSelectionButton(bool isLock);

    void ReachTargetLocation();
    void AttackTargetDead(engine::GameObject* target);
    void PickedItem();
    void ChangedDefaultWeapon();
    void WeaponSelectionClicked();
    void DoneWeaponSelection();

    Step step() const {
        return step_;
    }
    // The scene's training fighter.
    CharacterControllerInTraining* characterController() const;

    // The battle: the training fighter alone, no score, no respawn; its targets attack without a brain.
    Mode mode() const override {
        return Mode::Training;
    }
    CharacterControllerInMatch* OwnFighter() const override;
    std::vector<CharacterControllerInMatch*> Fighters() const override;
    bool KeepsScore() const override {
        return false;
    }
    bool BrainlessFightersAttack() const override {
        return true;
    }
    bool HeadElementsFollowCamera() const override {
        return false;
    }
    void ItemPicked() override;
    void BombAimed() override;
    // The locations and targets shown now, the places of every step, and what the step asks.
    std::vector<FieldObject> FieldObjects() const override;
    std::vector<engine::Vector3> PlayPoints() const override;
    std::optional<Objective> CurrentObjective() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void After(float seconds, void (TrainingController::*next)());
    void Begin(Step step);
    void GoodJob();

    // The steps, in order.
    void Welcome();
    void YourCharacter();
    void Move();
    void Locations();
    void Attack();
    void Targets();
    void PickUp();
    void UseItem();
    void ChangeWeapon();
    void SecondWeapon();
    void OpenPicker();
    void Choose();
    void DoneChoosing();
    void NewGun();
    void Complete();
    void Rewards();

    // Reactions.
    void MovementPressed();
    void AttackPressed();
    void AttackTargetOfStepDead();
    void UsingItemTargetDead();
    void SecondWeaponTargetDead();
    void ChangedGunTargetDead();

    // The menu loads once the dialog and every follow-up it opens on its close have closed.
    static void LoadMenuAfter(DialogController& dialog);
    // The dialog shown last, if it was shown after that one.
    static DialogController* NewestDialogAfter(uint64_t showSequence);
    static void LoadMenu();

    Step step_ = Step::NotStarted;
    engine::Ref<CharacterControllerInTraining> fighter_;
};
