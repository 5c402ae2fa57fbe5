#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/InlineList.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Object.h"
#include "platform/engine/PoolAllocator.h"
#include "platform/engine/Transform.h"

namespace engine {

// A scene object: name, active flags, layer, tag, transform and components. The world owns it;
// game code keeps Ref<GameObject> handles, which read as none once it is destroyed.
class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return *tag_; }
    void set_tag(std::string_view t);
    bool CompareTag(std::string_view t) const { return *tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    GameObject* parent() const;
    // The scene this object belongs to (its root's); kPersistentScene when kept across scene changes.
    int sceneId() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Most objects carry one to four components; more move the list to the heap.
    static constexpr std::size_t kInlineComponents = 4;
    using ComponentList = InlineList<std::shared_ptr<Component>, kInlineComponents>;
    const ComponentList& components() const { return components_; }

    // Every component of this object that has the method runs it, at once. Objects without it are
    // skipped silently; inactive objects get no messages.
    void SendMessage(std::string_view method, const MessageArg& arg = {});
    // The same to this object and all its active descendants.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    template <class T>
    std::weak_ptr<T> WeakSelf() {
        return std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

private:
    friend class ObjectRegistry;
    friend class ComponentPasses;
    friend class DestroyQueue;
    friend class Transform;
    explicit GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

    void AttachComponent(std::shared_ptr<Component> c);
    template <class T>
    void AppendComponents(std::vector<T*>& out) const;
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    void OnParentChanged();
    void RefreshActiveState();
    static const std::string* InternedTag(std::string_view t);
    static const std::string* UntaggedTag();

    std::string name_;
    const std::string* tag_ = UntaggedTag();  // one shared copy per distinct tag
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Destroy was asked for this object itself, not only for an ancestor.
    bool destroyRequested_ = false;
    int sceneId_ = 0;                                  // meaningful on roots
    uint32_t objectSlot_ = static_cast<uint32_t>(-1);  // places in the world's lists (none: -1)
    uint32_t rootSlot_ = static_cast<uint32_t>(-1);
    Transform transform_;
    ComponentList components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
    T* raw = c.get();
    c->steps_ = Component::StepsOf<T>();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
        if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    AppendComponentsInChildren(out, includeInactive);
    return out;
}

// One list for the whole tree, in the same order: this object's first, then each child's tree.
template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    AppendComponents(out);
    for (Transform* c : transform_.children())
        c->gameObject()->AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent())
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
