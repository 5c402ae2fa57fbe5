#pragma once

#include <memory>

#include "platform/engine/physics/Shapes.h"

struct btDbvtNode;

namespace engine {

// The broad phase of one physics module: a dynamic tree of bounding boxes (Bullet's btDbvt, used for
// detection only). Each leaf carries an id and a fat box, the shape's bounds grown by a margin, so that a
// shape that moves a little inside it leaves the tree as it is. Queries report the ids of the leaves whose
// fat boxes they meet; the caller tests the shapes.
class BroadPhase {
public:
    using Leaf = btDbvtNode*;
    // How far a fat box reaches beyond its shape's bounds: a bullet's travel in one physics step or so.
    static constexpr float kFatMargin = 0.25f;

    BroadPhase();
    ~BroadPhase();
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    Leaf Insert(const shapes::Aabb& bounds, int id);
    // Whether the leaf's fat box had to change (the bounds left it).
    bool Update(Leaf leaf, const shapes::Aabb& bounds);
    void Remove(Leaf leaf);
    static shapes::Aabb FatBox(Leaf leaf);
    // A few rebalancing passes; the physics step runs it once.
    void Optimize();
    int leafCount() const;

    // f(id) for every leaf whose fat box overlaps the box.
    template <class F>
    void Query(const shapes::Aabb& box, F&& f) const {
        QueryBox(box, &Thunk<F>, &f);
    }
    // f(id) for every leaf whose fat box the box meets when moved along a normalized direction by up to
    // distance (which may be infinite). A box of no size makes it a ray.
    template <class F>
    void Sweep(const shapes::Aabb& box, Vector3 direction, float distance, F&& f) const {
        SweepBox(box, direction, distance, &Thunk<F>, &f);
    }

private:
    using Visit = void (*)(void*, int);
    template <class F>
    static void Thunk(void* f, int id) {
        (*static_cast<std::remove_reference_t<F>*>(f))(id);
    }
    void QueryBox(const shapes::Aabb& box, Visit visit, void* context) const;
    void SweepBox(const shapes::Aabb& box, Vector3 direction, float distance, Visit visit, void* context) const;

    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
