#pragma once

#include <type_traits>
#include <vector>

#include "platform/engine/physics/Shapes.h"

namespace engine {

// The broad phase of one physics module: a dynamic tree of bounding boxes, balanced as it changes (the
// insertion picks the sibling that grows the tree's surface least; rotations keep the heights even). Each
// leaf carries an id and a fat box, the shape's bounds grown by a margin, so that a shape that moves a
// little inside it leaves the tree as it is. Queries report the ids of the leaves whose fat boxes they
// meet; the caller tests the shapes. Nodes sit in one array, so that a walk stays in few cache lines.
class BroadPhase {
public:
    using Leaf = int;
    // How far a fat box reaches beyond its shape's bounds: a fighter's travel in a few physics steps.
    static constexpr float kFatMargin = 0.25f;
    // A moving shape's fat box reaches further along its last move: that many such moves ahead, but no
    // further than kMaxReachAhead (a shape put somewhere new must not get a huge box). A bullet of the
    // shipped guns (30 units a second, moved in the frame and in the physics steps) goes about 1.6 units
    // a step: with 4 units ahead it leaves its box every other step or so, not at every one.
    static constexpr float kMovesAhead = 4;
    static constexpr float kMaxReachAhead = 4;
    // A small tree is built again no more often than this many changes.
    static constexpr int kLeastChurnToRebuild = 64;
    // A shape that moves further than the margin in one update (a bullet) leaves its fat box at almost
    // every step: it is kept out of the tree, in a short list that every query tests box by box, so that
    // its moves cost no removal, insertion and refit of the tree. Past this many such leaves a walk of the
    // tree is the cheaper test; the rest go into the tree as before.
    // A new leaf waits in that list too until the physics step: a shot's first move is a fast one, so
    // its leaf need not go into the tree only to leave it again. One that has not moved fast by then
    // (Maintain) goes into the tree.
    static constexpr size_t kMostLoose = 32;

    Leaf Insert(const shapes::Aabb& bounds, int id);
    // Whether the leaf's fat box had to change (the bounds left it). moved is the shape's last move.
    bool Update(Leaf leaf, const shapes::Aabb& bounds, Vector3 moved);
    void Remove(Leaf leaf);
    const shapes::Aabb& FatBox(Leaf leaf) const { return nodes_[static_cast<size_t>(leaf)].boxes[0]; }
    int leafCount() const { return leaves_; }
    // Leaves kept out of the tree as fast movers (for tests).
    int looseCount() const { return static_cast<int>(looseLeaves_.size()); }
    // Puts the new leaves that did not move fast into the tree. Then, once as many leaves have been
    // inserted or moved as the tree holds, builds it again from its leaves, top down. Each insert picks a
    // good place for itself, but their sum overlaps more and more: after a scene's worth of them a ray walked
    // three times the nodes of a tree built at once. The physics step calls it; the cost is a small share of
    // the moves it follows.
    void Maintain();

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
    // One cache line each. An inner node keeps its two children's boxes, so that a walk tests both
    // children with the line it has and goes down only where they pass; a leaf keeps its fat box first
    // and its id in child2.
    struct alignas(64) Node {
        shapes::Aabb boxes[2];
        int parent = -1;
        int child1 = -1;  // -1: a leaf
        int child2 = -1;  // a leaf's id
        int height = 0;   // 0 for a leaf, -1 for a free node
        bool leaf() const { return child1 < 0; }
    };

    using Visit = void (*)(void*, int);
    template <class F>
    static void Thunk(void* f, int id) {
        (*static_cast<std::remove_reference_t<F>*>(f))(id);
    }
    void QueryBox(const shapes::Aabb& box, Visit visit, void* context) const;
    void SweepBox(const shapes::Aabb& box, Vector3 direction, float distance, Visit visit,
                  void* context) const;

    int Allocate();
    void Free(int i);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    // Rotates the subtree at i when its children's heights differ by more than one; answers its new root.
    int Balance(int i);
    void Refit(int i);
    void Rebuild();
    // The subtree over leaves[lo, hi), split at the median of the longest side of their centres.
    int BuildRange(std::vector<int>& leaves, size_t lo, size_t hi, int parent);
    void ReplaceChild(int parent, int from, int to);
    void Loosen(int leaf);
    void Unloosen(int leaf);
    shapes::Aabb BoxOf(int i) const;
    // f(id) for the leaves below the walk's test; test(box) says whether a box passes.
    template <class Test>
    void Walk(Test&& test, Visit visit, void* context) const;

    std::vector<Node> nodes_;
    // Each node's leaf id, -1 for the others: a walk learns what a child is without reading its line.
    std::vector<int> leafIds_;
    std::vector<int> free_;
    // The fast movers outside the tree: their fat boxes side by side, their leaves and ids, and each node's
    // place among them (-1 for the others).
    std::vector<shapes::Aabb> looseBoxes_;
    std::vector<int> looseLeaves_;
    std::vector<int> looseIds_;
    std::vector<int> looseAt_;
    // New leaves in the loose list that have not moved yet, for Maintain.
    std::vector<int> settling_;
    int root_ = -1;
    int leaves_ = 0;
    int churn_ = 0;  // leaves inserted or moved since the last build
};

}  // namespace engine
