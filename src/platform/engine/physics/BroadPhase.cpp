#include "platform/engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
long g_nodes=0,g_queries=0;
namespace {

using shapes::Aabb;

Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

float Area(const Aabb& b) {
    Vector3 d = b.max - b.min;
    return 2 * (d.x * d.y + d.y * d.z + d.z * d.x);
}

// A balanced tree of two billion leaves is less than 50 high; a walk holds at most one node per level and
// one more.
constexpr int kWalkDepth = 128;

// The segment from `from` over [0, reach] along a direction (given by its inverse; a zero component is
// parallel to that axis) against a box.
bool SegmentMeetsBox(const float from[3], const float inv[3], const bool parallel[3], float reach, const Aabb& b) {
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    float enter = 0, leave = reach;
    for (int i = 0; i < 3; ++i) {
        if (parallel[i]) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - from[i]) * inv[i];
        float t2 = (hi[i] - from[i]) * inv[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

int BroadPhase::Allocate() {
    int i;
    if (free_.empty()) {
        i = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    } else {
        i = free_.back();
        free_.pop_back();
        nodes_[static_cast<size_t>(i)] = Node{};
    }
    return i;
}

void BroadPhase::Free(int i) {
    nodes_[static_cast<size_t>(i)].height = -1;
    free_.push_back(i);
}

BroadPhase::Leaf BroadPhase::Insert(const Aabb& bounds, int id) {
    int leaf = Allocate();
    Node& n = nodes_[static_cast<size_t>(leaf)];
    n.box = bounds.Expanded(kFatMargin);
    n.id = id;
    InsertLeaf(leaf);
    ++leaves_;
    return leaf;
}

bool BroadPhase::Update(Leaf leaf, const Aabb& bounds, Vector3 moved) {
    if (FatBox(leaf).Contains(bounds)) return false;
    RemoveLeaf(leaf);
    Aabb fat = bounds.Expanded(kFatMargin);
    Vector3 ahead = moved * kMovesAhead;
    float* lo[3] = {&fat.min.x, &fat.min.y, &fat.min.z};
    float* hi[3] = {&fat.max.x, &fat.max.y, &fat.max.z};
    const float by[3] = {ahead.x, ahead.y, ahead.z};
    for (int i = 0; i < 3; ++i) {
        float reach = std::clamp(by[i], -kMaxReachAhead, kMaxReachAhead);
        (reach < 0 ? *lo[i] : *hi[i]) += reach;
    }
    nodes_[static_cast<size_t>(leaf)].box = fat;
    InsertLeaf(leaf);
    return true;
}

void BroadPhase::Remove(Leaf leaf) {
    RemoveLeaf(leaf);
    Free(leaf);
    --leaves_;
}

void BroadPhase::ReplaceChild(int parent, int from, int to) {
    if (parent < 0) {
        root_ = to;
        return;
    }
    Node& p = nodes_[static_cast<size_t>(parent)];
    (p.child1 == from ? p.child1 : p.child2) = to;
}

void BroadPhase::Refit(int i) {
    Node& n = nodes_[static_cast<size_t>(i)];
    const Node& a = nodes_[static_cast<size_t>(n.child1)];
    const Node& b = nodes_[static_cast<size_t>(n.child2)];
    n.height = 1 + std::max(a.height, b.height);
    n.box = Union(a.box, b.box);
}

void BroadPhase::InsertLeaf(int leaf) {
    if (root_ < 0) {
        root_ = leaf;
        nodes_[static_cast<size_t>(leaf)].parent = -1;
        return;
    }
    // Down to the sibling that costs least: a new parent over a node costs twice the union's area, and
    // every node above it grows by what the union adds.
    const Aabb box = nodes_[static_cast<size_t>(leaf)].box;
    int at = root_;
    while (!nodes_[static_cast<size_t>(at)].leaf()) {
        const Node& n = nodes_[static_cast<size_t>(at)];
        float area = Area(n.box);
        float combined = Area(Union(n.box, box));
        float here = 2 * combined;
        float inherited = 2 * (combined - area);
        auto descend = [&](int c) {
            const Node& child = nodes_[static_cast<size_t>(c)];
            float grown = Area(Union(box, child.box));
            return (child.leaf() ? grown : grown - Area(child.box)) + inherited;
        };
        float cost1 = descend(n.child1), cost2 = descend(n.child2);
        if (here < cost1 && here < cost2) break;
        at = cost1 < cost2 ? n.child1 : n.child2;
    }
    int sibling = at;
    int oldParent = nodes_[static_cast<size_t>(sibling)].parent;
    int parent = Allocate();
    Node& p = nodes_[static_cast<size_t>(parent)];
    p.parent = oldParent;
    p.child1 = sibling;
    p.child2 = leaf;
    ReplaceChild(oldParent, sibling, parent);
    nodes_[static_cast<size_t>(sibling)].parent = parent;
    nodes_[static_cast<size_t>(leaf)].parent = parent;
    for (int i = parent; i >= 0; i = nodes_[static_cast<size_t>(i)].parent) {
        i = Balance(i);
        Refit(i);
    }
}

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
    Refit(iA);
    Refit(iUp);
    return iUp;
}

// Both children go on the walk's stack; their lines are asked for now, to be there when they are popped.
void BroadPhase::Push(int* stack, int& depth, int a, int b) const {
    __builtin_prefetch(&nodes_[static_cast<size_t>(a)]);
    __builtin_prefetch(&nodes_[static_cast<size_t>(b)]);
    stack[depth++] = a;
    stack[depth++] = b;
}

void BroadPhase::QueryBox(const Aabb& box, Visit visit, void* context) const {
    if (root_ < 0) return;
    int stack[kWalkDepth];
    int depth = 0;
    stack[depth++] = root_;
    while (depth > 0) {
        const Node& n = nodes_[static_cast<size_t>(stack[--depth])];
        if (!n.box.Overlaps(box)) continue;
        if (n.leaf()) {
            visit(context, n.id);
        } else {
            Push(stack, depth, n.child1, n.child2);
        }
    }
}

void BroadPhase::SweepBox(const Aabb& box, Vector3 direction, float distance, Visit visit, void* context) const {
    if (root_ < 0 || !(distance >= 0)) return;
    Vector3 c = box.center();
    Vector3 half = box.halfSize();
    const float from[3] = {c.x, c.y, c.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    float inv[3];
    bool parallel[3];
    for (int i = 0; i < 3; ++i) {
        parallel[i] = std::fabs(d[i]) < 1e-12f;
        inv[i] = parallel[i] ? 0 : 1 / d[i];
    }
    ++g_queries;
    float reach = std::isfinite(distance) ? distance : std::numeric_limits<float>::max();
    int stack[kWalkDepth];
    int depth = 0;
    stack[depth++] = root_;
    while (depth > 0) {
        const Node& n = nodes_[static_cast<size_t>(stack[--depth])];
        // The moving box meets the node's box where its centre meets the node's box grown by its half size.
        ++g_nodes;
        Aabb grown{n.box.min - half, n.box.max + half};
        if (!SegmentMeetsBox(from, inv, parallel, reach, grown)) continue;
        if (n.leaf()) {
            visit(context, n.id);
        } else {
            Push(stack, depth, n.child1, n.child2);
        }
    }
}

}  // namespace engine
