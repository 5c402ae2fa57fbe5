/*
 * Creates world objects, keeps the roots ordered and hands destroyed objects to a graveyard. The
 * object list holds the shared pointers, while the root list holds raw pointers to the same
 * objects. Slots stored in each GameObject link it to its entries, so any direct edit of a list
 * must bring those slots up to date.
 */
#include "platform/engine/ObjectRegistry.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/PoolAllocator.h"

namespace engine {

uint32_t& ObjectRegistry::ObjectSlot(const std::shared_ptr<GameObject>& go) {
    return go->objectSlot_;
}
uint32_t& ObjectRegistry::RootSlot(GameObject* const& go) {
    return go->rootSlot_;
}

GameObject* ObjectRegistry::Create(World& world, std::string name, int sceneId) {
    // Objects lie side by side in their own pool, with their shared counts.
    struct Pooled : GameObject {
        explicit Pooled(std::string n) : GameObject(std::move(n)) {}
    };
    std::shared_ptr<GameObject> go = std::allocate_shared<Pooled>(PoolAllocator<Pooled>{}, std::move(name));
    go->world_ = &world;
    go->instanceId_ = NewInstanceId();
    go->sceneId_ = sceneId;
    // Taken before the move below leaves `go` empty.
    GameObject* raw = go.get();
    objects_.Add(std::move(go));
    roots_.Add(raw);
    return raw;
}

// Ownership passes to the graveyard, so the object stays readable until the caller empties it.
void ObjectRegistry::Release(GameObject* go, std::vector<std::shared_ptr<GameObject>>& graveyard) {
    RemoveRoot(go);
    if (go->objectSlot_ != decltype(objects_)::kNone) graveyard.push_back(objects_.Take(go->objectSlot_));
}

void ObjectRegistry::RemoveRoot(GameObject* go) {
    if (go->rootSlot_ != decltype(roots_)::kNone) roots_.Take(go->rootSlot_);
}

// A detached object joins the roots and keeps its scene; one already a root keeps its place.
void ObjectRegistry::ParentChanged(GameObject* go) {
    Transform* parent = go->transform()->parent();
    if (!parent) {
        if (go->rootSlot_ == decltype(roots_)::kNone) roots_.Add(go);
        return;
    }
    RemoveRoot(go);
    SetScene(go, parent->gameObject()->sceneId_);
}

void ObjectRegistry::SetScene(GameObject* tree, int sceneId) {
    tree->sceneId_ = sceneId;
    for (Transform* t : tree->transform()->children()) SetScene(t->gameObject(), sceneId);
}

std::vector<GameObject*> ObjectRegistry::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.count());
    for (GameObject* r : roots_.items())
        if (r) out.push_back(r);
    return out;
}

// Sibling places count the roots of the object's own scene.
int ObjectRegistry::RootSiblingIndex(const GameObject* go) const {
    // Objects with a parent have no place among the roots and give -1.
    if (go->rootSlot_ == decltype(roots_)::kNone) return -1;
    int i = 0;
    for (size_t k = 0; k < go->rootSlot_; ++k)
        if (roots_.items()[k] && roots_.items()[k]->sceneId_ == go->sceneId_) ++i;
    return i;
}

void ObjectRegistry::SetRootSiblingIndex(GameObject* go, int index) {
    if (go->rootSlot_ == decltype(roots_)::kNone) return;
    // Closes the holes first, because the loop below dereferences every entry.
    roots_.Compact();
    auto& list = roots_.items();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(go->rootSlot_));
    int i = 0;
    auto pos = list.begin();
    for (; pos != list.end(); ++pos) {
        if ((*pos)->sceneId_ != go->sceneId_) continue;
        // For roots B1, A1, A2, moving A2 to 0 skips B1 and stops at A1, giving B1, A2, A1. An
        // index that no sibling matches leads to the end.
        if (i++ == index) break;
    }
    list.insert(pos, go);
    // The erase and insert shifted entries without touching their stored slots.
    roots_.Renumber();
}

void ObjectRegistry::Clear() {
    roots_.Clear();
    objects_.Clear();
}

}  // namespace engine
