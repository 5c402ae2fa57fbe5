#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct Invocation;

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
    friend class GameObject;
    friend class ComponentPasses;
    friend class RoutineScheduler;
    friend class InvocationQueue;
    GameObject* gameObject_ = nullptr;
    std::weak_ptr<Component> self_;
    int64_t seq_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;     // last OnEnable/OnDisable delivered
    bool creationPending_ = false;  // waits for the open build scope to close
    bool startQueued_ = false;
    size_t passSlot_ = static_cast<size_t>(-1);  // place in its execution order's pass list
    // The time-based work this component hosts, so that stopping it never looks at anyone else's.
    std::vector<RoutineState*> routines_;
    std::vector<Invocation*> invocations_;
};

}  // namespace engine
