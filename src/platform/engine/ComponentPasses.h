#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SlotList.h"

namespace engine {

class GameObject;
class RoutineScheduler;
class World;

// The components' steps: creation steps (inside the call that made them, or when the open build scope
// closes), on-enable and on-disable as their state changes, the start pass, and the update passes in
// execution order, then creation order. Each update pass holds only the components whose class defines
// that step, so objects that never update cost the frame nothing.
class ComponentPasses {
public:
    ComponentPasses(World& world, RoutineScheduler& routines) : world_(world), routines_(routines) {}
    ComponentPasses(const ComponentPasses&) = delete;
    ComponentPasses& operator=(const ComponentPasses&) = delete;

    void Add(Component* c);
    void OpenBuildScope() { ++buildDepth_; }
    void CloseBuildScope();
    void DeliverEnableState(Component* c);
    void ActiveChanged(GameObject* go);
    void RunStartPass();
    // The update passes: started components that are active and enabled.
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // App pause and focus reach every component of an active object that had its creation step.
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationFocus(bool focused);
    // On-disable, then the destruction step, for a component that had its creation step.
    static void RunDestructionSteps(Component* c);
    // Takes a destroyed component out of the passes.
    void Remove(Component* c);
    // How many components a step's pass holds (destroyed ones leave it at once).
    size_t PassCount(Component::Step step) const;

private:
    static constexpr size_t kEveryComponent = 3;  // the slot of the list of all components
    template <size_t List>
    static uint32_t& PassSlot(Component* const& c);
    // The components of one execution order, in creation order.
    template <size_t List>
    using OrderList = SlotList<Component*, &ComponentPasses::PassSlot<List>>;
    template <size_t List>
    using Pass = std::map<int, OrderList<List>>;
    template <size_t List>
    static void Join(Pass<List>& pass, Component* c);
    template <size_t List>
    void Leave(Pass<List>& pass, Component* c);
    template <void (Component::*Step)(), size_t List>
    void RunPass(Pass<List>& pass);
    template <void (Component::*Step)(), size_t List>
    static void RunList(OrderList<List>& list, size_t count);
    template <class Visit>
    void ForEachAwake(Visit visit);
    void RunCreationSteps(Component* c);
    void QueueStart(Component* c);

    World& world_;
    RoutineScheduler& routines_;
    Pass<kEveryComponent> byOrder_;  // for app pause and focus
    Pass<Component::kFixedUpdateStep> fixedUpdates_;
    Pass<Component::kUpdateStep> updates_;
    Pass<Component::kLateUpdateStep> lateUpdates_;
    int passDepth_ = 0;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    bool added_ = false;  // a component was added during the current start round
    int buildDepth_ = 0;
    std::vector<Component*> pendingCreation_;
    // Used lists kept for the next scopes, with their room: as many as scopes ever nested.
    std::vector<std::vector<Component*>> spareCreation_;
};

}  // namespace engine
