/*
 * Keeps the shared direction, rotation and pressing flag of the movement and shoot sticks current
 * and runs the registered actions. With useGamePad off, the stick kit's press and release events
 * set the flags and run the action lists. With it on, Update polls the axes first and the poll
 * runs the press actions. In both modes Update then reads the direction of a stick that counts as
 * pressed, so the poll has to come before that loop.
 */
#include "combat/input/JoystickController.h"

#include "platform/engine/World.h"

engine::WorldLocal<engine::Vector3> JoystickController::joystickDirection_Movement;
engine::WorldLocal<engine::Quaternion> JoystickController::targetRotation_Movement;
engine::WorldLocal<engine::Vector3> JoystickController::joystickDirection_Shoot;
engine::WorldLocal<engine::Quaternion> JoystickController::targetRotation_Shoot;
engine::WorldLocal<bool> JoystickController::isPressingMovement;
engine::WorldLocal<bool> JoystickController::isPressingAttack;
engine::WorldLocal<bool> JoystickController::useGamePad;

namespace {
const sticks::StickAxes& AxesOf(sticks::Stick stick) {
    return sticks::kSticks[static_cast<size_t>(stick)];
}
}  // namespace

// The returned struct holds references, so writing through it, even through a const StickFields,
// changes the class-wide values and this object's lists.
JoystickController::StickFields JoystickController::Fields(sticks::Stick stick) {
    if (stick == sticks::Stick::Movement)
        return {stick,         joystickDirection_Movement, targetRotation_Movement, isPressingMovement,
                isPressedMove, onMovePointerDownEvents,    onMovePointerUpEvents};
    return {stick,           joystickDirection_Shoot,   targetRotation_Shoot,   isPressingAttack,
            isPressedAttack, onAttackPointerDownEvents, onAttackPointerUpEvents};
}

void JoystickController::Awake() {
    auto& kit = sticks::StickKit::Of(world());
    for (const auto& s : sticks::kSticks) {
        Binding b{s.stick};
        b.down = kit.pressed(s.stick).Add([this, stick = s.stick] { PointerDown(stick); });
        b.up = kit.released(s.stick).Add([this, stick = s.stick] { PointerUp(stick); });
        bindings_.push_back(b);
    }
}

// The handlers capture this, so they are taken off the kit before the object goes away; a later
// press would otherwise call into a destroyed controller.
void JoystickController::OnDestroy() {
    auto& kit = sticks::StickKit::Of(world());
    for (const auto& b : bindings_) {
        kit.pressed(b.stick).Remove(b.down);
        kit.released(b.stick).Remove(b.up);
    }
    bindings_.clear();
    Singleton<JoystickController>::OnDestroy();
}

void JoystickController::RunAll(const std::vector<Action>& list) {
    // Looping over the member list itself would break when an action registers another, because
    // push_back may move the elements. Empty actions are skipped, as calling one throws.
    auto snapshot = list;
    for (auto& action : snapshot)
        if (action) action();
}

void JoystickController::ReadDirection(const StickFields& f) {
    const auto& kit = sticks::StickKit::Of(world());
    const auto& axes = AxesOf(f.stick);
    engine::Vector3 dir(kit.GetAxis(axes.horizontal), 0, kit.GetAxis(axes.vertical));
    f.direction = dir;
    // A zero vector has no facing, so a centred stick keeps the last rotation. Axes of 0 and 1
    // give the direction (0, 0, 1).
    if (dir != engine::Vector3::zero()) f.rotation = engine::Quaternion::LookRotation(dir);
}

void JoystickController::PointerDown(sticks::Stick stick) {
    StickFields f = Fields(stick);
    // Direction and flag are set before the actions run, so an action already sees the new press.
    ReadDirection(f);
    f.pressing = true;
    if (!useGamePad) RunAll(f.downList);
}

void JoystickController::PointerUp(sticks::Stick stick) {
    StickFields f = Fields(stick);
    f.pressing = false;
    if (!useGamePad) RunAll(f.upList);
}

void JoystickController::MovementPointerDown() {
    PointerDown(sticks::Stick::Movement);
}
void JoystickController::MovementPointerUp() {
    PointerUp(sticks::Stick::Movement);
}
void JoystickController::AttackPointerDown() {
    PointerDown(sticks::Stick::Shoot);
}
void JoystickController::AttackPointerUp() {
    PointerUp(sticks::Stick::Shoot);
}

void JoystickController::Poll(const StickFields& f) {
    const auto& kit = sticks::StickKit::Of(world());
    const auto& axes = AxesOf(f.stick);
    if (kit.GetAxis(axes.horizontal) != 0.0f || kit.GetAxis(axes.vertical) != 0.0f) {
        // The memory flag makes the press actions run once per push: it is set on the first poll
        // off centre and cleared when both axes are back at 0.
        if (!f.memory) {
            RunAll(f.downList);
            f.memory = true;
        }
        f.pressing = true;
    } else {
        f.pressing = false;
        f.memory = false;
    }
}

void JoystickController::StatusController() {
    for (const auto& s : sticks::kSticks) Poll(Fields(s.stick));
}

void JoystickController::Update() {
    if (useGamePad) StatusController();
    for (const auto& s : sticks::kSticks) {
        StickFields f = Fields(s.stick);
        if (f.pressing) ReadDirection(f);
    }
}
