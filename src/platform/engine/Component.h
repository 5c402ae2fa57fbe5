#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct Invocation;
struct RoutineState;

// A behaviour attached to a game object. The world calls the steps below in the frame order of World.h.
//
// Creation step (Awake): inside AddComponent / Instantiate when the object is active in the hierarchy;
// for an object created inactive it runs when the object first becomes active, before its first OnEnable.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const;

    // Lower runs first within each pass; equal orders run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Named methods (see ENGINE_CLASS_METHODS).
    static const MethodTable& StaticMethodTable() {
        static const MethodTable table{};
        return table;
    }
    virtual const MethodTable& Methods() const { return StaticMethodTable(); }
    virtual std::string_view ClassName() const { return "Component"; }
    bool HasMethod(std::string_view name) const { return Methods().Find(name) != nullptr; }
    // Calls a named method at once; an unknown name logs a line and does nothing.
    bool CallMethod(std::string_view name, const MessageArg& arg = {});

    // Invocations by name, in game time. They keep running while the object is inactive.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Timed routines hosted by this component; they stop when its object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    template <class T>
    std::weak_ptr<T> WeakSelf() const {
        auto sp = self_.lock();
        if (!sp) return {};
        return std::shared_ptr<T>(sp, dynamic_cast<T*>(sp.get()));
    }

    // The update steps a class may define; a component joins only the passes of the steps its class defines.
    enum Step : uint8_t { kFixedUpdateStep, kUpdateStep, kLateUpdateStep, kStepCount };
    static constexpr uint8_t kAllSteps = (1u << kStepCount) - 1;
    bool RunsStep(Step s) const { return (steps_ >> s) & 1u; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    // The steps T or one of its bases overrides. A step counts as not overridden only when `&T::Step` names
    // Component's own; an override this scope cannot see (private, ambiguous) counts as one.
    template <class T>
    static constexpr uint8_t StepsOf() {
        using Plain = void (Component::*)();
        uint8_t steps = kAllSteps;
        if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; })
            steps &= ~(1u << kFixedUpdateStep);
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Plain>; })
            steps &= ~(1u << kUpdateStep);
        if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; })
            steps &= ~(1u << kLateUpdateStep);
        return steps;
    }

    // The time-based work this component hosts, so that stopping it never looks at anyone else's. Most
    // components host none: the lists live apart, made on first use, and the passes' lines stay short.
    struct HostedWork {
        std::vector<RoutineState*> routines;
        std::vector<Invocation*> invocations;
    };
    HostedWork& hosted() {
        if (!hosted_) hosted_ = std::make_unique<HostedWork>();
        return *hosted_;
    }

    friend class GameObject;
    friend class ComponentPasses;
    friend class RoutineScheduler;
    friend class InvocationQueue;
    // What the update passes read comes first, beside the object's own fields.
    bool updating_ = false;  // started, and the state delivered last is on: the update passes run it
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;     // last OnEnable/OnDisable delivered
    bool creationPending_ = false;  // waits for the open build scope to close
    bool startQueued_ = false;
    uint8_t steps_ = kAllSteps;
    int order_ = 0;  // the execution order, read once when the component joins the passes
    GameObject* gameObject_ = nullptr;
    std::weak_ptr<Component> self_;
    // Places in its execution order's pass lists: one per step it runs, and the list of all components.
    static constexpr uint32_t kNoPassSlot = static_cast<uint32_t>(-1);
    std::array<uint32_t, kStepCount + 1> passSlots_ = {kNoPassSlot, kNoPassSlot, kNoPassSlot, kNoPassSlot};
    std::unique_ptr<HostedWork> hosted_;
};

}  // namespace engine
