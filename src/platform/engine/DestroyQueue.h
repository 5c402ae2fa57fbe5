#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Component;
class ComponentPasses;
class GameObject;
class InvocationQueue;
class ObjectRegistry;
class RoutineScheduler;
class TypeIndex;
class World;

// Destruction asked during the frame takes effect at its end: destruction steps, parent before children,
// then the objects leave the world; their memory goes last, once no list of the world points at it.
class DestroyQueue {
public:
    struct Parts {
        ObjectRegistry& objects;
        ComponentPasses& passes;
        RoutineScheduler& routines;
        InvocationQueue& invocations;
        TypeIndex& types;
    };
    DestroyQueue(World& world, Parts parts) : world_(world), parts_(parts) {}
    DestroyQueue(const DestroyQueue&) = delete;
    DestroyQueue& operator=(const DestroyQueue&) = delete;

    void Destroy(GameObject* go, float delaySeconds);
    void Destroy(Component* c);
    // An object is pending destruction when it or an ancestor is; moving it in the tree changes that.
    void RefreshPendingMark(GameObject* go);
    // Timed destroys that are due are asked, in the order they were asked.
    void AskDueTimedDestroys();
    // Applies what was asked, and what destruction steps ask meanwhile.
    void Apply();
    bool empty() const { return objects_.empty() && components_.empty(); }

private:
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c, bool withSteps);

    World& world_;
    Parts parts_;
    std::vector<Ref<GameObject>> objects_;
    std::vector<std::weak_ptr<Component>> components_;
    std::map<std::pair<double, uint64_t>, Ref<GameObject>> timed_;  // by due time, then the order asked
    uint64_t nextTimedSeq_ = 0;
    std::vector<std::shared_ptr<GameObject>> graveyard_;
    std::vector<Ref<GameObject>> lostComponents_;  // objects that keep living with a destroyed component
};

}  // namespace engine
