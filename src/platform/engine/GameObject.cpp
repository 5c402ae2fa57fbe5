#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? p->gameObject() : nullptr;
}

int GameObject::sceneId() const {
    return sceneId_;
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->gameObject_ = this;
    c->world_ = world_;
    c->instanceId_ = world_->NewInstanceId();
    c->self_ = c;
    components_.push_back(c);
    world_->ComponentAdded(c.get());
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActiveState();
}

void GameObject::OnParentChanged() {
    world_->ParentChanged(this);
    RefreshActiveState();
}

void GameObject::RefreshActiveState() {
    GameObject* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        world_->ActiveChanged(this);
    }
    for (Transform* t : std::vector<Transform*>(transform_.children())) t->gameObject()->RefreshActiveState();
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_ || IsDestroyed()) return;
    for (auto& sp : std::vector<std::shared_ptr<Component>>(components_)) {
        Component* c = sp.get();
        if (c->IsDestroyed()) continue;
        const MethodEntry* e = c->Methods().Find(method);
        if (!e) continue;
        if (!e->call(*c, arg))
            world_->console().Error("SendMessage " + std::string(method) + " to " +
                                    std::string(c->ClassName()) + ": the argument does not fit the method.");
    }
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_ || IsDestroyed()) return;
    SendMessage(method, arg);
    for (Transform* t : std::vector<Transform*>(transform_.children()))
        t->gameObject()->BroadcastMessage(method, arg);
}

}  // namespace engine
