#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/InlineList.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Told when a transform's world pose changes, through its own setters or a parent's, and whether its chain
// of parents changed with it (the physics keeps its broad phase and its bodies current this way instead of
// comparing every pose at every query).
class TransformWatcher {
public:
    virtual void OnTransformMoved(bool reparented) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of one object, relative to its parent. Y is up; angles are degrees.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p) { Change(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) { Change(localRotation_, q.normalized()); }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) { Change(localScale_, s); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    void Translate(Vector3 d, bool worldSpace = false);
    void Rotate(Vector3 euler, bool worldSpace = false);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Most transforms have a few children; more move the list to the heap.
    static constexpr std::size_t kInlineChildren = 4;
    using ChildList = InlineList<Transform*, kInlineChildren>;
    const ChildList& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A watcher hears every later change of this transform's world pose until it is removed.
    void AddWatcher(TransformWatcher* w);
    void RemoveWatcher(TransformWatcher* w);

private:
    friend class GameObject;
    friend class DestroyQueue;
    // Leaves a parent that lives on when this object is destroyed: no pose change, no hierarchy events.
    void DetachForDestroy();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    ChildList children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    std::vector<TransformWatcher*> watchers_;
    // The children that are watched below, in sibling order: a pose change walks only those, not every
    // bone of a model.
    std::vector<Transform*> watchedChildren_;
    // The transforms at and below this one that have watchers, in the order they are told (own first, then
    // the watched children depth first): a move reads one list instead of walking a model's bone chains.
    // Gathered again on the first move after a change of the watched tree below; a watcher removed leaves
    // its transform listed (with no watchers) until then.
    std::vector<Transform*> watchedFlat_;
    // This transform or one below it has a watcher; set up the parent chain, cleared by the parent's next
    // gather once none is left. A marked transform sits in its parent's watchedChildren_.
    bool watchedBelow_ = false;
    bool watchedFlatStale_ = true;

    // Watchers hear of a change only: code that sets the same pose every frame moves nothing.
    template <class V>
    void Change(V& field, V value) {
        if (field == value) return;
        field = value;
        if (watchedBelow_) TellWatchers(false);
    }
    void TellWatchers(bool reparented);
    void MarkWatchedUp();
    // The watched tree at and above this transform changed: every list up the chain is gathered again.
    void StaleWatchedFlatUp();
    void GatherWatchedFlat(std::vector<Transform*>& into);
    // Takes this transform out of its parent's child lists (sibling order of the others kept).
    void LeaveParentLists();
    void RefreshWatchedChildren();
};

}  // namespace engine
