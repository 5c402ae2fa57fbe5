#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/TransformChain.h"
#include "platform/engine/World.h"

namespace engine {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 p) {
    Change(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    const TransformChain chain(this);
    const Transform* top = chain.at[chain.n - 1];
    Quaternion q =
        chain.rest ? (chain.rest->rotation() * top->localRotation_).normalized() : top->localRotation_;
    for (int i = chain.n - 1; i-- > 0;) q = (q * chain.at[i]->localRotation_).normalized();
    return q;
}

void Transform::set_rotation(Quaternion q) {
    Change(localRotation_,
           parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized());
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const TransformChain chain(this);
    const Transform* top = chain.at[chain.n - 1];
    Vector3 s = chain.rest ? Vector3::Scale(chain.rest->lossyScale(), top->localScale_) : top->localScale_;
    for (int i = chain.n - 1; i-- > 0;) s = Vector3::Scale(s, chain.at[i]->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const TransformChain chain(this);
    if (chain.rest) p = chain.rest->InverseTransformPoint(p);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    for (int i = chain.n; i-- > 0;) {
        const Transform* t = chain.at[i];
        Vector3 v = Quaternion::Inverse(t->localRotation_) * (p - t->localPosition_);
        p = {safeDiv(v.x, t->localScale_.x), safeDiv(v.y, t->localScale_.y), safeDiv(v.z, t->localScale_.z)};
    }
    return p;
}

void Transform::Translate(Vector3 d, bool worldSpace) {
    if (worldSpace)
        set_position(position() + d);
    else
        set_position(position() + TransformDirection(d));
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
    Quaternion q = Quaternion::Euler(euler);
    if (worldSpace)
        set_rotation(q * rotation());
    else
        set_localRotation(localRotation_ * q);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    if (d.sqrMagnitude() > 0) set_rotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    if (parent_) LeaveParentLists();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (watchedBelow_) {
            parent_->watchedChildren_.push_back(this);  // the last sibling
            parent_->StaleWatchedFlatUp();
        }
    }
    if (worldPositionStays) {
        set_position(pos);
        set_rotation(rot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    }
    if (watchedBelow_) {
        MarkWatchedUp();
        TellWatchers(true);
    }
    gameObject_->OnParentChanged();
}

void Transform::DetachForDestroy() {
    if (!parent_) return;
    LeaveParentLists();
    parent_ = nullptr;
}

void Transform::LeaveParentLists() {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    if (!watchedBelow_) return;
    std::erase(parent_->watchedChildren_, this);
    parent_->StaleWatchedFlatUp();
}

void Transform::RefreshWatchedChildren() {
    watchedChildren_.clear();
    for (Transform* c : children_)
        if (c->watchedBelow_) watchedChildren_.push_back(c);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_->world().RootSiblingIndex(gameObject_);
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject_->world().SetRootSiblingIndex(gameObject_, index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    if (!watchedBelow_) return;
    parent_->RefreshWatchedChildren();
    parent_->StaleWatchedFlatUp();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::AddWatcher(TransformWatcher* w) {
    // A transform with watchers is in every current list at and above it; one without may not be.
    if (watchers_.empty()) StaleWatchedFlatUp();
    watchers_.push_back(w);
    MarkWatchedUp();
}

void Transform::RemoveWatcher(TransformWatcher* w) {
    std::erase(watchers_, w);
}

// A marked transform has its whole parent chain marked; a marked subtree that moves to a new parent marks
// the new chain. Each newly marked one joins its parent's watched children.
void Transform::MarkWatchedUp() {
    if (!watchedBelow_) {
        watchedBelow_ = true;
        if (parent_) parent_->RefreshWatchedChildren();
    }
    for (Transform* t = parent_; t && !t->watchedBelow_; t = t->parent_) {
        t->watchedBelow_ = true;
        if (t->parent_) t->parent_->RefreshWatchedChildren();
    }
}

// No early stop: a list gathered below does not make the ones above it current.
void Transform::StaleWatchedFlatUp() {
    for (Transform* t = this; t; t = t->parent_) t->watchedFlatStale_ = true;
}

// A watched child's own list is current unless something changed below it, so a change deep in a model
// gathers again only the lists on its way up.
// A child left with no watchers at or below it (a pooled bullet whose collider is off) loses its mark
// here, so the next gather no longer reads it; a new watcher marks it again.
void Transform::GatherWatchedFlat(std::vector<Transform*>& into) {
    if (!watchers_.empty()) into.push_back(this);
    size_t kept = 0;
    for (Transform* c : watchedChildren_) {
        if (!c->watchedChildren_.empty() && c->watchedFlatStale_) {
            c->watchedFlat_.clear();
            c->GatherWatchedFlat(c->watchedFlat_);
            c->watchedFlatStale_ = false;
        }
        if (c->watchedChildren_.empty()) {
            if (c->watchers_.empty()) {
                c->watchedBelow_ = false;
                c->watchedFlat_.clear();
                c->watchedFlatStale_ = true;
                continue;
            }
            into.push_back(c);
        } else {
            into.insert(into.end(), c->watchedFlat_.begin(), c->watchedFlat_.end());
        }
        watchedChildren_[kept++] = c;
    }
    watchedChildren_.resize(kept);
}

void Transform::TellWatchers(bool reparented) {
    if (watchedFlatStale_) {
        watchedFlat_.clear();
        GatherWatchedFlat(watchedFlat_);
        watchedFlatStale_ = false;
    }
    // Watchers only mark themselves; none changes the tree or a watcher list while this runs.
    for (Transform* t : watchedFlat_)
        for (TransformWatcher* w : t->watchers_) w->OnTransformMoved(reparented);
}

}  // namespace engine
