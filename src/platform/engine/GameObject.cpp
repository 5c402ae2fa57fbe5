#include "platform/engine/GameObject.h"

#include <functional>
#include <mutex>
#include <set>

#include "platform/engine/InlineList.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Children up to this many are walked from a copy on the stack instead of the heap.
constexpr size_t kChildrenCopiedOnStack = 32;
// Components of one object that have a sent method, held on the stack up to this many (rarely more than one).
constexpr size_t kReceiversOnStack = 4;
}  // namespace

GameObject::~GameObject() = default;

// Tags come from templates and game code, a few distinct ones for the whole program, so each object keeps
// a pointer to one shared copy. Worlds on other threads may tag at the same time, hence the lock.
const std::string* GameObject::InternedTag(std::string_view t) {
    static std::mutex lock;
    static auto* tags = new std::set<std::string, std::less<>>();  // never destroyed: objects outlive statics
    std::lock_guard<std::mutex> hold(lock);
    auto it = tags->find(t);
    if (it == tags->end()) it = tags->emplace(t).first;
    return &*it;
}

const std::string* GameObject::UntaggedTag() {
    static const std::string* const untagged = InternedTag("Untagged");
    return untagged;
}

void GameObject::set_tag(std::string_view t) {
    tag_ = t == *tag_ ? tag_ : InternedTag(t);
}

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
    // A child's enable steps may change the children, so the walk goes over a copy.
    const auto& children = transform_.children();
    if (children.empty()) return;
    InlineList<Transform*, kChildrenCopiedOnStack> copy;
    for (Transform* t : children) copy.push_back(t);
    for (Transform* t : copy) t->gameObject()->RefreshActiveState();
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_ || IsDestroyed()) return;
    // A class's methods are fixed, so who has this one is settled first; only those are held (a receiver
    // may add or destroy components of this object), and one destroyed before its turn is skipped.
    struct Receiver {
        std::shared_ptr<Component> component;
        const MethodEntry* entry = nullptr;
    };
    InlineList<Receiver, kReceiversOnStack> receivers;
    for (const auto& sp : components_) {
        if (sp->IsDestroyed()) continue;
        if (const MethodEntry* e = sp->Methods().Find(method)) receivers.push_back({sp, e});
    }
    for (const Receiver& r : receivers) {
        Component* c = r.component.get();
        if (c->IsDestroyed()) continue;
        if (!r.entry->call(*c, arg))
            world_->console().Error("SendMessage " + std::string(method) + " to " +
                                    std::string(c->ClassName()) + ": the argument does not fit the method.");
    }
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_ || IsDestroyed()) return;
    SendMessage(method, arg);
    const auto& children = transform_.children();
    for (Transform* t : std::vector<Transform*>(children.begin(), children.end()))
        t->gameObject()->BroadcastMessage(method, arg);
}

}  // namespace engine
