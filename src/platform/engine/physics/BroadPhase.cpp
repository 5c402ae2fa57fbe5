#include "platform/engine/physics/BroadPhase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cmath>

namespace engine {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btDbvtVolume Volume(const shapes::Aabb& box) { return btDbvtVolume::FromMM(ToBt(box.min), ToBt(box.max)); }

// Hands each leaf met to the caller's visitor.
struct LeafVisitor : btDbvt::ICollide {
    void (*visit)(void*, int);
    void* context;
    LeafVisitor(void (*v)(void*, int), void* c) : visit(v), context(c) {}
    void Process(const btDbvtNode* leaf) override { visit(context, leaf->dataAsInt); }
};

}  // namespace

struct BroadPhase::Tree {
    btDbvt dbvt;
    // The ray walk's stack, kept between queries so that a query does not allocate.
    mutable btAlignedObjectArray<const btDbvtNode*> stack;
};

BroadPhase::BroadPhase() : tree_(std::make_unique<Tree>()) {}

BroadPhase::~BroadPhase() = default;

BroadPhase::Leaf BroadPhase::Insert(const shapes::Aabb& bounds, int id) {
    Leaf leaf = tree_->dbvt.insert(Volume(bounds.Expanded(kFatMargin)), nullptr);
    leaf->dataAsInt = id;
    return leaf;
}

bool BroadPhase::Update(Leaf leaf, const shapes::Aabb& bounds) {
    if (FatBox(leaf).Contains(bounds)) return false;
    btDbvtVolume fat = Volume(bounds.Expanded(kFatMargin));
    tree_->dbvt.update(leaf, fat);
    return true;
}

void BroadPhase::Remove(Leaf leaf) { tree_->dbvt.remove(leaf); }

shapes::Aabb BroadPhase::FatBox(Leaf leaf) {
    return {FromBt(leaf->volume.Mins()), FromBt(leaf->volume.Maxs())};
}

// About one leaf in a hundred per step, as Bullet's own broad phase does for moving leaves.
void BroadPhase::Optimize() { tree_->dbvt.optimizeIncremental(1 + tree_->dbvt.m_leaves / 100); }

int BroadPhase::leafCount() const { return tree_->dbvt.m_leaves; }

void BroadPhase::QueryBox(const shapes::Aabb& box, Visit visit, void* context) const {
    LeafVisitor visitor(visit, context);
    tree_->dbvt.collideTV(tree_->dbvt.m_root, Volume(box), visitor);
}

void BroadPhase::SweepBox(const shapes::Aabb& box, Vector3 direction, float distance, Visit visit,
                          void* context) const {
    if (!tree_->dbvt.m_root) return;
    // A zero component gets a large inverse, as Bullet's own ray test does.
    auto inverse = [](float d) { return d == 0.0f ? float(BT_LARGE_FLOAT) : 1.0f / d; };
    btVector3 inv(inverse(direction.x), inverse(direction.y), inverse(direction.z));
    unsigned signs[3] = {inv.x() < 0, inv.y() < 0, inv.z() < 0};
    Vector3 from = box.center();
    Vector3 half = box.halfSize();
    // A finite end keeps the walk's arithmetic finite; nothing lies beyond the tree's own box.
    float reach = distance;
    if (!std::isfinite(reach)) {
        shapes::Aabb all = FatBox(tree_->dbvt.m_root);
        reach = (all.center() - from).magnitude() + all.halfSize().magnitude() + half.magnitude() + 1;
    }
    Vector3 to = from + direction * reach;
    LeafVisitor visitor(visit, context);
    tree_->dbvt.rayTestInternal(tree_->dbvt.m_root, ToBt(from), ToBt(to), inv, signs, reach, ToBt(-half),
                                ToBt(half), tree_->stack, visitor);
}

}  // namespace engine
