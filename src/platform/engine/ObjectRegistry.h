#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SlotList.h"

namespace engine {

class GameObject;
class World;

// The world's objects in creation order and its root objects in hierarchy order. Each object knows its
// place in both lists, so adding or taking out one object costs the same whatever the world holds; a
// removal leaves a hole that a later compaction closes.
class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    GameObject* Create(World& world, std::string name, int sceneId);
    int64_t NewInstanceId() { return ++nextInstanceId_; }
    // Takes a destroyed object out of both lists; its memory moves to `graveyard`.
    void Release(GameObject* go, std::vector<std::shared_ptr<GameObject>>& graveyard);
    // Puts the object among the roots or takes it out, as its parent says; a child takes its parent's scene.
    void ParentChanged(GameObject* go);
    static void SetScene(GameObject* tree, int sceneId);

    std::vector<GameObject*> Roots() const;
    int RootSiblingIndex(const GameObject* go) const;
    void SetRootSiblingIndex(GameObject* go, int index);
    size_t count() const { return objects_.count(); }

    // Visits the objects in creation order until `visit` answers true; answers that object.
    template <class Visit>
    GameObject* FindFirst(Visit visit) const {
        for (auto& go : objects_.items())
            if (go && visit(go.get())) return go.get();
        return nullptr;
    }
    void Clear();

private:
    static uint32_t& ObjectSlot(const std::shared_ptr<GameObject>& go);
    static uint32_t& RootSlot(GameObject* const& go);
    void RemoveRoot(GameObject* go);

    int64_t nextInstanceId_ = 0;
    SlotList<std::shared_ptr<GameObject>, &ObjectRegistry::ObjectSlot> objects_;
    SlotList<GameObject*, &ObjectRegistry::RootSlot> roots_;
};

}  // namespace engine
