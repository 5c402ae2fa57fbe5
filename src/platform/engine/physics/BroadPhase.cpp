/*
 * Finds which bounds may meet a box or a swept box, without testing them all one by one. Leaves
 * sit either in a balanced binary tree, whose inner nodes store the boxes of both children, or in
 * a short loose list that each query scans in full. New and fast-moving leaves go to the loose
 * list while it has room; Maintain moves the new ones into the tree and rebuilds it after enough
 * changes. Queries compare stored boxes, which may be larger than the real bounds, so the ids they
 * report are candidates.
 */
#include "platform/engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/physics/Slots.h"

namespace engine {

namespace {

using shapes::Aabb;

Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

// The surface area, used as the cost of visiting a box: a unit cube gives 6, a 2 by 1 by 1 box
// gives 10. A box flat along one axis still has an area, where a volume would be zero.
float Area(const Aabb& b) {
    Vector3 d = b.max - b.min;
    return 2 * (d.x * d.y + d.y * d.z + d.z * d.x);
}

// A balanced tree of two billion leaves is less than 50 high; a walk holds at most one node per level and
// one more.
constexpr int kWalkDepth = 128;

// The segment from `from` over [0, reach] along a direction (given by its inverse; a zero component is
// parallel to that axis) against a box.
bool SegmentMeetsBox(const float from[3], const float inv[3], const bool parallel[3], float reach,
                     const Aabb& b) {
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    // The part of the segment still inside every axis range seen so far; the box is missed once it
    // becomes empty.
    float enter = 0, leave = reach;
    for (int i = 0; i < 3; ++i) {
        if (parallel[i]) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - from[i]) * inv[i];
        float t2 = (hi[i] - from[i]) * inv[i];
        // A negative direction crosses the high side first. From 0 with an inverse of 0.5, the
        // range 4 to 6 gives 2 and 3: a reach of 2.5 hits, a reach of 1 misses.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

int BroadPhase::Allocate() {
    int i = TakeSlot(nodes_, free_);
    // The side arrays are indexed like nodes_ and must grow with it. A reused slot starts as an
    // inner node until Insert gives it an id.
    leafIds_.resize(nodes_.size(), -1);
    leafIds_[static_cast<size_t>(i)] = -1;
    // A reused slot needs no reset here, since Unloosen and Rebuild put back -1 before a node that
    // was loose can be freed.
    looseAt_.resize(nodes_.size(), -1);
    return i;
}

void BroadPhase::Free(int i) {
    // A height of -1 marks a free node, which Rebuild skips.
    nodes_[static_cast<size_t>(i)].height = -1;
    leafIds_[static_cast<size_t>(i)] = -1;
    free_.push_back(i);
}

BroadPhase::Leaf BroadPhase::Insert(const Aabb& bounds, int id) {
    int leaf = Allocate();
    Node& n = nodes_[static_cast<size_t>(leaf)];
    // Tight until it first moves out: what never moves keeps the tree lean.
    n.boxes[0] = bounds;
    // A leaf keeps its id in child2, and again in leafIds_ for Walk. Ids must be zero or more,
    // because -1 there means an inner node.
    n.child2 = id;
    leafIds_[static_cast<size_t>(leaf)] = id;
    ++leaves_;
    if (looseLeaves_.size() < kMostLoose) {
        // Waits in the loose list until Maintain, so a leaf removed before then never touches the
        // tree.
        Loosen(leaf);
        settling_.push_back(leaf);
    } else {
        InsertLeaf(leaf);
        ++churn_;
    }
    return leaf;
}

// Returns false while the stored box still holds the bounds, with nothing changed. Otherwise the
// leaf gets a new fat box and ends up in the loose list or in the tree, depending on its speed and
// the room left.
bool BroadPhase::Update(Leaf leaf, const Aabb& bounds, Vector3 moved) {
    if (FatBox(leaf).Contains(bounds)) return false;
    bool fast = moved.sqrMagnitude() > kFatMargin * kFatMargin;
    int at = looseAt_[static_cast<size_t>(leaf)];
    // A leaf that moved is no longer settling. Left in settling_, it would be taken out of the
    // loose list by Maintain even if it had already left it.
    if (at >= 0 && !settling_.empty()) std::erase(settling_, leaf);
    if (at >= 0 && !fast) Unloosen(leaf);  // slowed down: back into the tree below
    // Must come before the box and parent change, while the tree still links to the leaf.
    if (at < 0) RemoveLeaf(leaf);
    Aabb fat = bounds.Expanded(kFatMargin);
    Vector3 ahead = moved * kMovesAhead;
    float* lo[3] = {&fat.min.x, &fat.min.y, &fat.min.z};
    float* hi[3] = {&fat.max.x, &fat.max.y, &fat.max.z};
    const float by[3] = {ahead.x, ahead.y, ahead.z};
    for (int i = 0; i < 3; ++i) {
        // The box is stretched only on the side it moves towards: a reach of -0.3 lowers the
        // minimum by 0.3 and leaves the maximum alone.
        float reach = std::clamp(by[i], -kMaxReachAhead, kMaxReachAhead);
        (reach < 0 ? *lo[i] : *hi[i]) += reach;
    }
    nodes_[static_cast<size_t>(leaf)].boxes[0] = fat;
    if (at >= 0 && fast) {
        // Already loose and still fast: a new box in both places is all it needs, with no tree
        // work and no churn counted.
        looseBoxes_[static_cast<size_t>(at)] = fat;
        return true;
    }
    if (fast && looseLeaves_.size() < kMostLoose) {
        Loosen(leaf);
    } else {
        InsertLeaf(leaf);
    }
    ++churn_;
    return true;
}

void BroadPhase::Remove(Leaf leaf) {
    if (looseAt_[static_cast<size_t>(leaf)] >= 0) {
        Unloosen(leaf);
        // Otherwise Maintain would later handle a freed node.
        if (!settling_.empty()) std::erase(settling_, leaf);
    } else {
        RemoveLeaf(leaf);
    }
    Free(leaf);
    --leaves_;
}

// The three loose arrays run in parallel, and looseAt_ maps a leaf back to its place in them. The
// box is copied, so it must already be set on the node.
void BroadPhase::Loosen(int leaf) {
    const Node& n = nodes_[static_cast<size_t>(leaf)];
    looseAt_[static_cast<size_t>(leaf)] = static_cast<int>(looseLeaves_.size());
    looseBoxes_.push_back(n.boxes[0]);
    looseLeaves_.push_back(leaf);
    looseIds_.push_back(n.child2);
    nodes_[static_cast<size_t>(leaf)].parent = -1;
}

// Out of the loose list (the last one takes its place); the leaf is then in neither the list nor the tree.
void BroadPhase::Unloosen(int leaf) {
    auto at = static_cast<size_t>(looseAt_[static_cast<size_t>(leaf)]);
    int last = looseLeaves_.back();
    looseBoxes_[at] = looseBoxes_.back();
    looseLeaves_[at] = last;
    looseIds_[at] = looseIds_.back();
    looseAt_[static_cast<size_t>(last)] = static_cast<int>(at);
    looseBoxes_.pop_back();
    looseLeaves_.pop_back();
    looseIds_.pop_back();
    // Kept last: when the leaf is itself the last entry, the swap above has just given it a place
    // again.
    looseAt_[static_cast<size_t>(leaf)] = -1;
}

// A negative parent means that `from` was the root. The parent's stored boxes are not touched, so
// callers refit it afterwards.
void BroadPhase::ReplaceChild(int parent, int from, int to) {
    if (parent < 0) {
        root_ = to;
        return;
    }
    Node& p = nodes_[static_cast<size_t>(parent)];
    (p.child1 == from ? p.child1 : p.child2) = to;
}

Aabb BroadPhase::BoxOf(int i) const {
    const Node& n = nodes_[static_cast<size_t>(i)];
    return n.leaf() ? n.boxes[0] : Union(n.boxes[0], n.boxes[1]);
}

// Reads only the direct children, so nodes must be refitted from the bottom up.
void BroadPhase::Refit(int i) {
    Node& n = nodes_[static_cast<size_t>(i)];
    n.height = 1 + std::max(nodes_[static_cast<size_t>(n.child1)].height,
                            nodes_[static_cast<size_t>(n.child2)].height);
    n.boxes[0] = BoxOf(n.child1);
    n.boxes[1] = BoxOf(n.child2);
}

void BroadPhase::InsertLeaf(int leaf) {
    if (root_ < 0) {
        root_ = leaf;
        nodes_[static_cast<size_t>(leaf)].parent = -1;
        return;
    }
    // Down to the sibling that costs least: a new parent over a node costs twice the union's area, and
    // every node above it grows by what the union adds.
    const Aabb box = nodes_[static_cast<size_t>(leaf)].boxes[0];
    int at = root_;
    while (!nodes_[static_cast<size_t>(at)].leaf()) {
        const Node& n = nodes_[static_cast<size_t>(at)];
        Aabb own = Union(n.boxes[0], n.boxes[1]);
        float area = Area(own);
        float combined = Area(Union(own, box));
        float here = 2 * combined;
        float inherited = 2 * (combined - area);
        auto descend = [&](int c, const Aabb& childBox) {
            // A leaf child would need a new parent of the full union's size, while an inner child
            // already exists and only adds its growth.
            float grown = Area(Union(box, childBox));
            return (nodes_[static_cast<size_t>(c)].leaf() ? grown : grown - Area(childBox)) + inherited;
        };
        float cost1 = descend(n.child1, n.boxes[0]), cost2 = descend(n.child2, n.boxes[1]);
        // For unit cubes at x 0 to 1 and 1 to 2 and a new one at 10 to 11, the areas are 10 and
        // 46. Stopping here costs 92, the children 118 and 114, so the new parent goes above this
        // node.
        if (here < cost1 && here < cost2) break;
        at = cost1 < cost2 ? n.child1 : n.child2;
    }
    int sibling = at;
    int oldParent = nodes_[static_cast<size_t>(sibling)].parent;
    // Allocate may grow nodes_, so the reference to the new parent is taken after it and the
    // others are reached by index.
    int parent = Allocate();
    Node& p = nodes_[static_cast<size_t>(parent)];
    p.parent = oldParent;
    p.child1 = sibling;
    p.child2 = leaf;
    ReplaceChild(oldParent, sibling, parent);
    nodes_[static_cast<size_t>(sibling)].parent = parent;
    nodes_[static_cast<size_t>(leaf)].parent = parent;
    // Heights and boxes are brought up to date all the way to the root. Balance may put another
    // node in this place, so the walk goes on from the one it returns.
    for (int i = parent; i >= 0; i = nodes_[static_cast<size_t>(i)].parent) {
        i = Balance(i);
        Refit(i);
    }
}

// Expects a leaf that is in the tree, not in the loose list. Its parent node is freed and the
// sibling takes that place; the leaf's own node stays allocated.
void BroadPhase::RemoveLeaf(int leaf) {
    if (leaf == root_) {
        root_ = -1;
        return;
    }
    int parent = nodes_[static_cast<size_t>(leaf)].parent;
    const Node& p = nodes_[static_cast<size_t>(parent)];
    int grand = p.parent;
    int sibling = p.child1 == leaf ? p.child2 : p.child1;
    ReplaceChild(grand, parent, sibling);
    nodes_[static_cast<size_t>(sibling)].parent = grand;
    Free(parent);
    for (int i = grand; i >= 0; i = nodes_[static_cast<size_t>(i)].parent) {
        i = Balance(i);
        Refit(i);
    }
}

// Returns the node that now stands in iA's place. With child heights 1 and 3, the higher child
// rises; if its children have heights 2 and 1, both it and A's subtree end with heights 3 and 2,
// where A had 4.
int BroadPhase::Balance(int iA) {
    Node& a = nodes_[static_cast<size_t>(iA)];
    if (a.leaf()) return iA;
    int iB = a.child1, iC = a.child2;
    int balance = nodes_[static_cast<size_t>(iC)].height - nodes_[static_cast<size_t>(iB)].height;
    if (balance >= -1 && balance <= 1) return iA;
    // The higher child rises to A's place; A keeps the lower child and the lower of the riser's children.
    int iUp = balance > 1 ? iC : iB;
    int iKeep = balance > 1 ? iB : iC;
    Node& up = nodes_[static_cast<size_t>(iUp)];
    int iF = up.child1, iG = up.child2;
    if (nodes_[static_cast<size_t>(iF)].height < nodes_[static_cast<size_t>(iG)].height) std::swap(iF, iG);
    // iF is the higher grandchild: it stays under the riser; iG goes down to A.
    up.parent = a.parent;
    ReplaceChild(a.parent, iA, iUp);
    up.child1 = iA;
    up.child2 = iF;
    a.parent = iUp;
    a.child1 = iKeep;
    a.child2 = iG;
    nodes_[static_cast<size_t>(iG)].parent = iA;
    // A is now below the riser, so it must be refitted first.
    Refit(iA);
    Refit(iUp);
    return iUp;
}

// Settles the new leaves, then rebuilds once the changes counted reach the number of leaves or the
// set minimum, whichever is larger. The cost of a rebuild is thus spread over many changes.
void BroadPhase::Maintain() {
    for (int leaf : settling_) {
        Unloosen(leaf);
        InsertLeaf(leaf);
        ++churn_;
    }
    settling_.clear();
    if (churn_ < std::max(leaves_, kLeastChurnToRebuild)) return;
    Rebuild();
}

// Leaves keep their nodes (their handles stay good); inner nodes are made anew.
void BroadPhase::Rebuild() {
    churn_ = 0;
    // The fast movers join the build too; those still fast leave it again at their next update.
    for (int leaf : looseLeaves_) looseAt_[static_cast<size_t>(leaf)] = -1;
    settling_.clear();
    looseBoxes_.clear();
    looseLeaves_.clear();
    looseIds_.clear();
    std::vector<int> leaves;
    leaves.reserve(static_cast<size_t>(leaves_));
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        // Free nodes are skipped, or they would enter the free list twice.
        if (n.height < 0) continue;
        if (n.leaf())
            leaves.push_back(static_cast<int>(i));
        else
            Free(static_cast<int>(i));
    }
    root_ = leaves.empty() ? -1 : BuildRange(leaves, 0, leaves.size(), -1);
}

// Builds a subtree over leaves[lo, hi), which must not be empty, and returns its top node. The
// range is reordered in place.
int BroadPhase::BuildRange(std::vector<int>& leaves, size_t lo, size_t hi, int parent) {
    if (hi - lo == 1) {
        nodes_[static_cast<size_t>(leaves[lo])].parent = parent;
        return leaves[lo];
    }
    auto centre = [&](int l) { return nodes_[static_cast<size_t>(l)].boxes[0].center(); };
    Vector3 first = centre(leaves[lo]);
    Aabb spread{first, first};
    for (size_t i = lo + 1; i < hi; ++i) {
        Vector3 c = centre(leaves[i]);
        spread = Union(spread, Aabb{c, c});
    }
    Vector3 e = spread.max - spread.min;
    // Splits along the axis on which the centres spread most; ties go to x, then y.
    int axis = e.x >= e.y && e.x >= e.z ? 0 : e.y >= e.z ? 1 : 2;
    auto key = [&](int l) {
        Vector3 c = centre(l);
        return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
    };
    // Splitting by count leaves neither half empty, even when all centres coincide: five leaves
    // become two and three.
    size_t mid = (lo + hi) / 2;
    auto at = [&](size_t i) { return leaves.begin() + static_cast<std::ptrdiff_t>(i); };
    // Only divides the range around the middle element, which is cheaper than a full sort.
    std::nth_element(at(lo), at(mid), at(hi), [&](int a, int b) { return key(a) < key(b); });
    // Held as an index, because the recursive calls allocate nodes and could leave a reference
    // dangling.
    int me = Allocate();
    nodes_[static_cast<size_t>(me)].parent = parent;
    int a = BuildRange(leaves, lo, mid, me);
    int b = BuildRange(leaves, mid, hi, me);
    nodes_[static_cast<size_t>(me)].child1 = a;
    nodes_[static_cast<size_t>(me)].child2 = b;
    Refit(me);
    return me;
}

// Calls visit for each leaf whose stored box passes the test, loose ones first and in no spatial
// order. The callback must not change the tree, as the walk holds references into its arrays.
template <class Test>
void BroadPhase::Walk(Test&& test, Visit visit, void* context) const {
    for (size_t k = 0; k < looseBoxes_.size(); ++k)
        if (test(looseBoxes_[k])) visit(context, looseIds_[k]);
    if (root_ < 0) return;
    const Node& top = nodes_[static_cast<size_t>(root_)];
    // A lone leaf has no parent holding its box, so it is tested here.
    if (top.leaf()) {
        if (test(top.boxes[0])) visit(context, top.child2);
        return;
    }
    int stack[kWalkDepth];
    int depth = 0;
    stack[depth++] = root_;
    while (depth > 0) {
        const Node& n = nodes_[static_cast<size_t>(stack[--depth])];
        for (int k = 0; k < 2; ++k) {
            if (!test(n.boxes[k])) continue;
            int c = k == 0 ? n.child1 : n.child2;
            // Tells a leaf from an inner node without loading the child, so leaves are reported
            // from the parent's data alone.
            int id = leafIds_[static_cast<size_t>(c)];
            if (id >= 0) {
                visit(context, id);
            } else {
                __builtin_prefetch(&nodes_[static_cast<size_t>(c)]);
                stack[depth++] = c;
            }
        }
    }
}

void BroadPhase::QueryBox(const Aabb& box, Visit visit, void* context) const {
    Walk([&](const Aabb& b) { return b.Overlaps(box); }, visit, context);
}

void BroadPhase::SweepBox(const Aabb& box, Vector3 direction, float distance, Visit visit,
                          void* context) const {
    // Written this way round so that a NaN distance is refused along with negative ones.
    if (!(distance >= 0)) return;
    Vector3 c = box.center();
    Vector3 half = box.halfSize();
    const float from[3] = {c.x, c.y, c.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    float inv[3];
    bool parallel[3];
    for (int i = 0; i < 3; ++i) {
        // Near-zero components are treated as parallel, which avoids dividing by zero; the inverse
        // is then not used.
        parallel[i] = std::fabs(d[i]) < 1e-12f;
        inv[i] = parallel[i] ? 0 : 1 / d[i];
    }
    // Measured in lengths of `direction`, so it is a true distance only for a unit vector. An
    // infinite sweep uses the largest float.
    float reach = std::isfinite(distance) ? distance : std::numeric_limits<float>::max();
    // The moving box meets a box where its centre meets that box grown by its half size.
    Walk(
        [&](const Aabb& b) {
            return SegmentMeetsBox(from, inv, parallel, reach, Aabb{b.min - half, b.max + half});
        },
        visit, context);
}

}  // namespace engine
