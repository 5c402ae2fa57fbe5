#include "platform/engine/ObjectRegistry.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// A list is compacted once its holes outnumber its entries: each removal pays for one later move.
bool WorthCompacting(size_t holes, size_t size) { return holes > 32 && holes * 2 > size; }
}  // namespace

GameObject* ObjectRegistry::Create(World& world, std::string name, int sceneId) {
    auto go = std::shared_ptr<GameObject>(new GameObject(std::move(name)));
    go->world_ = &world;
    go->instanceId_ = NewInstanceId();
    go->sceneId_ = sceneId;
    go->objectSlot_ = objects_.size();
    objects_.push_back(go);
    AddRoot(go.get());
    return go.get();
}

void ObjectRegistry::Release(GameObject* go, std::vector<std::shared_ptr<GameObject>>& graveyard) {
    RemoveRoot(go);
    auto& slot = objects_[go->objectSlot_];
    if (slot.get() != go) return;
    graveyard.push_back(std::move(slot));
    slot = nullptr;
    ++objectHoles_;
    if (!WorthCompacting(objectHoles_, objects_.size())) return;
    size_t n = 0;
    for (auto& o : objects_)
        if (o) {
            o->objectSlot_ = n;
            objects_[n++] = std::move(o);
        }
    objects_.resize(n);
    objectHoles_ = 0;
}

void ObjectRegistry::AddRoot(GameObject* go) {
    if (go->rootSlot_ != GameObject::kNotRoot) return;
    go->rootSlot_ = roots_.size();
    roots_.push_back(go);
}

void ObjectRegistry::RemoveRoot(GameObject* go) {
    if (go->rootSlot_ == GameObject::kNotRoot) return;
    roots_[go->rootSlot_] = nullptr;
    go->rootSlot_ = GameObject::kNotRoot;
    ++rootHoles_;
    if (WorthCompacting(rootHoles_, roots_.size())) CompactRoots();
}

void ObjectRegistry::CompactRoots() {
    size_t n = 0;
    for (GameObject* r : roots_)
        if (r) {
            r->rootSlot_ = n;
            roots_[n++] = r;
        }
    roots_.resize(n);
    rootHoles_ = 0;
}

void ObjectRegistry::ParentChanged(GameObject* go) {
    Transform* parent = go->transform()->parent();
    if (!parent) {
        AddRoot(go);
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
    out.reserve(roots_.size() - rootHoles_);
    for (GameObject* r : roots_)
        if (r) out.push_back(r);
    return out;
}

// Sibling places count the roots of the object's own scene.
int ObjectRegistry::RootSiblingIndex(const GameObject* go) const {
    if (go->rootSlot_ == GameObject::kNotRoot) return -1;
    int i = 0;
    for (size_t k = 0; k < go->rootSlot_; ++k)
        if (roots_[k] && roots_[k]->sceneId_ == go->sceneId_) ++i;
    return i;
}

void ObjectRegistry::SetRootSiblingIndex(GameObject* go, int index) {
    if (go->rootSlot_ == GameObject::kNotRoot) return;
    CompactRoots();
    roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(go->rootSlot_));
    int i = 0;
    auto pos = roots_.begin();
    for (; pos != roots_.end(); ++pos) {
        if ((*pos)->sceneId_ != go->sceneId_) continue;
        if (i++ == index) break;
    }
    roots_.insert(pos, go);
    CompactRoots();  // renumbers the places
}

void ObjectRegistry::Clear() {
    roots_.clear();
    rootHoles_ = 0;
    objects_.clear();
    objectHoles_ = 0;
}

}  // namespace engine
