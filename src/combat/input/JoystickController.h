#pragma once

#include <functional>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/sticks/StickKit.h"

// The two touch sticks of a battle scene turned into class-wide directions, rotations and pressing flags, and
// the action lists run when a stick is pressed or released. On creation it binds its four handlers to the
// stick kit's press and release events, as the scene does.
class JoystickController : public Singleton<JoystickController> {
    ENGINE_CLASS_METHODS(JoystickController, Singleton<JoystickController>,
                         ENGINE_METHOD(MovementPointerDown), ENGINE_METHOD(MovementPointerUp),
                         ENGINE_METHOD(AttackPointerDown), ENGINE_METHOD(AttackPointerUp))

    using Action = std::function<void()>;

    static engine::WorldLocal<engine::Vector3> joystickDirection_Movement;
    static engine::WorldLocal<engine::Quaternion> targetRotation_Movement;
    static engine::WorldLocal<engine::Vector3> joystickDirection_Shoot;
    static engine::WorldLocal<engine::Quaternion> targetRotation_Shoot;
    static engine::WorldLocal<bool> isPressingMovement;
    static engine::WorldLocal<bool> isPressingAttack;
    static engine::WorldLocal<bool> useGamePad;

    bool isPressedMove = false;
    bool isPressedAttack = false;
    std::vector<Action> onMovePointerDownEvents;
    std::vector<Action> onMovePointerUpEvents;
    std::vector<Action> onAttackPointerDownEvents;
    std::vector<Action> onAttackPointerUpEvents;

    void AddMovementPointerDownEvent(Action eve) { onMovePointerDownEvents.push_back(std::move(eve)); }
    void AddMovementPointerUpEvent(Action eve) { onMovePointerUpEvents.push_back(std::move(eve)); }
    void AddAttackPointerDownEvent(Action eve) { onAttackPointerDownEvents.push_back(std::move(eve)); }
    void AddAttackPointerUpEvent(Action eve) { onAttackPointerUpEvents.push_back(std::move(eve)); }

    void MovementPointerDown();
    void MovementPointerUp();
    void AttackPointerDown();
    void AttackPointerUp();
    // The gamepad poll.
    void StatusController();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What differs between the two sticks.
    struct StickFields {
        sticks::Stick stick;
        engine::WorldLocal<engine::Vector3>& direction;
        engine::WorldLocal<engine::Quaternion>& rotation;
        engine::WorldLocal<bool>& pressing;
        bool& memory;
        std::vector<Action>& downList;
        std::vector<Action>& upList;
    };
    StickFields Fields(sticks::Stick stick);
    void ReadDirection(const StickFields& f);
    void PointerDown(sticks::Stick stick);
    void PointerUp(sticks::Stick stick);
    void Poll(const StickFields& f);
    // Runs a snapshot: an action may register another, which then runs from the next press on.
    static void RunAll(const std::vector<Action>& list);

    struct Binding {
        sticks::Stick stick;
        engine::Event<>::Handle down = 0;
        engine::Event<>::Handle up = 0;
    };
    std::vector<Binding> bindings_;
};
