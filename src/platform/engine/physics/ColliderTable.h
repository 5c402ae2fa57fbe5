#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/physics/BroadPhase.h"
#include "platform/engine/physics/Slots.h"

namespace engine {

// The colliders of one physics module that are enabled on active objects, each with its world shape and
// bounds as of its last move, in a broad phase. A collider joins when it is switched on and leaves when it
// is switched off; its transform tells it of moves, which mark it, and the next query or physics step
// brings the marked ones up to date (Sync), so that the cost follows what moved. Traits are the 3D or the
// 2D kinds (Physics3DTraits, Physics2DTraits).
template <class Traits>
class ColliderTable : public std::enable_shared_from_this<ColliderTable<Traits>> {
public:
    using TCollider = typename Traits::Collider;
    using TBody = typename Traits::Body;
    using Shape = typename Traits::Shape;

    // Three cache lines: the first holds what a mark, a pair test and the step's look for new neighbours
    // read, the second what a sync reads besides, the third what only entries and new bodies need.
    struct alignas(64) Proxy {
        shapes::Aabb bounds;
        shapes::Aabb fat;  // the leaf's fat box, kept here so that pair tests need not read the tree
        // The body the collider belongs to, on its object or higher up: this plain pointer for tests of
        // identity (a body that goes tells its colliders first), `body` for use.
        const TBody* bodyId = nullptr;
        int unsyncedAt = -1;     // index in unsynced_, -1 when up to date
        bool trigger = false;    // the collider's flag as of its last sync
        bool kindKnown = false;  // its shape is computed without the virtual call
        bool bodyStale = false;
        // Marked by more than a move of its transform (its shape, trigger flag or body): tested again even
        // when its world shape came out the same.
        bool mustRetest = false;
        // Its fat box changed since the last physics step: it may have new neighbours.
        bool boxMoved = false;

        TCollider* collider = nullptr;  // none: a free slot
        GameObject* object = nullptr;
        Shape shape{};
        int changedAt = -1;  // index in changed_, -1 when unchanged since the last physics step

        int64_t id = 0;  // the collider's instance id: creation order
        BroadPhase::Leaf leaf = -1;
        Ref<TBody> body;
    };

    // Told of a collider's slot before it leaves (its pairs go with it).
    void SetOnLeave(std::function<void(int)> onLeave) { onLeave_ = std::move(onLeave); }

    void Join(TCollider* c) {
        if (c->proxy_ >= 0) return;
        int i = TakeSlot(proxies_, free_);
        Proxy& p = proxies_[static_cast<size_t>(i)];
        p.collider = c;
        p.id = c->GetInstanceID();
        p.object = c->gameObject();
        p.shape = c->WorldShape();
        p.kindKnown = c->kindKnown_;
        p.trigger = c->isTrigger();
        p.bounds = shapes::Bounds(p.shape);
        p.body = FindBody(c);
        p.bodyId = p.body.get();
        p.leaf = broad_.Insert(p.bounds, i);
        p.fat = broad_.FatBox(p.leaf);
        p.boxMoved = true;
        Track(changed_, i, p.changedAt);
        c->proxy_ = i;
        c->table_ = this;
        c->tableAlive_ = this->weak_from_this();
        c->transform()->AddWatcher(c);
    }

    void Leave(TCollider* c) {
        int i = c->proxy_;
        if (i < 0) return;
        if (onLeave_) onLeave_(i);
        Proxy& p = proxies_[static_cast<size_t>(i)];
        broad_.Remove(p.leaf);
        Untrack(unsynced_, p.unsyncedAt);
        Untrack(changed_, p.changedAt);
        c->unsynced_ = false;
        p = Proxy{};
        free_.push_back(i);
        c->proxy_ = -1;
        c->table_ = nullptr;
        c->tableAlive_.reset();
        c->transform()->RemoveWatcher(c);
    }

    // A collider destroyed without being switched off (a destruction cut short) still leaves its table,
    // unless the world's physics went first, and its transform.
    static void Abandon(TCollider* c) {
        if (c->proxy_ < 0) return;
        if (auto table = c->tableAlive_.lock()) {
            table->Leave(c);
        } else {
            c->transform()->RemoveWatcher(c);
        }
    }

    // Its pose or shape changed; bodyMayDiffer when its parents changed or a body came or went above it,
    // poseOnly when only its transform moved.
    static void Mark(TCollider* c, bool bodyMayDiffer, bool poseOnly) {
        if (c->proxy_ < 0 || !c->table_) return;
        // A collider waiting for its sync learns nothing new from one more move of its transform (a walker
        // is moved and turned several times a frame), and its slot need not be read.
        if (c->unsynced_ && poseOnly && !bodyMayDiffer) return;
        ColliderTable& t = *c->table_;
        Proxy& p = t.proxies_[static_cast<size_t>(c->proxy_)];
        p.bodyStale = p.bodyStale || bodyMayDiffer;
        p.mustRetest = p.mustRetest || !poseOnly;
        if (p.unsyncedAt < 0) Track(t.unsynced_, c->proxy_, p.unsyncedAt);
        c->unsynced_ = true;
    }

    void Sync() {
        for (int i : unsynced_) {
            Proxy& p = proxies_[static_cast<size_t>(i)];
            p.unsyncedAt = -1;
            p.collider->unsynced_ = false;
            bool retest = p.mustRetest;
            if (p.mustRetest) p.trigger = p.collider->isTrigger();
            p.mustRetest = false;
            if (p.bodyStale) {
                const TBody* had = p.bodyId;
                p.body = FindBody(p.collider);
                p.bodyId = p.body.get();
                p.bodyStale = false;
                retest = retest || p.bodyId != had;
            }
            // A move that leaves the world shape as it was (a sphere turning, a pose set again) changes
            // no pair.
            shapes::Aabb bounds;
            if (!Renew(p, bounds, retest)) continue;
            // Within its fat box the tree stays as it is; the copy here spares reading the leaf.
            if (!p.fat.Contains(bounds) &&
                broad_.Update(p.leaf, bounds, bounds.center() - p.bounds.center())) {
                p.fat = broad_.FatBox(p.leaf);
                p.boxMoved = true;
            }
            p.bounds = bounds;
            if (p.changedAt < 0) Track(changed_, i, p.changedAt);
        }
        unsynced_.clear();
    }

    // The slots changed since the last call, for the physics step (out's room is kept for the next ones).
    void TakeChanged(std::vector<int>& out) {
        out.clear();
        out.swap(changed_);
        for (int i : out) proxies_[static_cast<size_t>(i)].changedAt = -1;
    }

    Proxy& at(int i) { return proxies_[static_cast<size_t>(i)]; }
    const BroadPhase& broadPhase() const { return broad_; }
    BroadPhase& broadPhase() { return broad_; }

    static bool InMask(const Proxy& p, int layerMask) {
        return (layerMask & (1 << (p.object->layer() & 31))) != 0;
    }

    // f(proxy) for the colliders in the mask whose fat boxes overlap the box, once up to date.
    template <class F>
    void Query(const shapes::Aabb& box, int layerMask, F&& f) {
        Sync();
        broad_.Query(box, [&](int i) {
            const Proxy& p = proxies_[static_cast<size_t>(i)];
            if (InMask(p, layerMask)) f(p);
        });
    }
    // The same along a sweep of the box (see BroadPhase::Sweep).
    template <class F>
    void Sweep(const shapes::Aabb& box, Vector3 direction, float distance, int layerMask, F&& f) {
        Sync();
        broad_.Sweep(box, direction, distance, [&](int i) {
            const Proxy& p = proxies_[static_cast<size_t>(i)];
            if (InMask(p, layerMask)) f(p);
        });
    }

    // Every collider in the mask, in creation order (a scan for tools and tests).
    std::vector<TCollider*> All(int layerMask) const {
        std::vector<const Proxy*> in;
        for (const Proxy& p : proxies_)
            if (p.collider && InMask(p, layerMask)) in.push_back(&p);
        std::sort(in.begin(), in.end(), [](const Proxy* a, const Proxy* b) { return a->id < b->id; });
        std::vector<TCollider*> out;
        for (const Proxy* p : in) out.push_back(p->collider);
        return out;
    }

private:
    // The collider's world shape over the slot's, with its bounds, when it differs or must be tested
    // again; whether it was written. A kind computes it in line, its result kept in registers up to the
    // slot.
    static bool Renew(Proxy& p, shapes::Aabb& bounds, bool retest) {
        if (p.kindKnown) {
            return std::visit(
                [&](auto& shape) {
                    using S = std::remove_reference_t<decltype(shape)>;
                    using Kind = typename Traits::template KindOf<S>;
                    S now = static_cast<const Kind*>(p.collider)->worldShape();
                    if (!retest && now == shape) return false;
                    shape = now;
                    bounds = shapes::Bounds(now);
                    return true;
                },
                p.shape);
        }
        Shape now = p.collider->WorldShape();
        if (!retest && now == p.shape) return false;
        p.shape = now;
        bounds = shapes::Bounds(now);
        return true;
    }

    static Ref<TBody> FindBody(const TCollider* c) {
        return c->gameObject()->template GetComponentInParent<TBody>();
    }

    static void Track(std::vector<int>& list, int i, int& at) {
        at = static_cast<int>(list.size());
        list.push_back(i);
    }
    void Untrack(std::vector<int>& list, int& at) {
        if (at < 0) return;
        int last = list.back();
        list[static_cast<size_t>(at)] = last;
        Proxy& moved = proxies_[static_cast<size_t>(last)];
        (&list == &unsynced_ ? moved.unsyncedAt : moved.changedAt) = at;
        list.pop_back();
        at = -1;
    }

    std::vector<Proxy> proxies_;
    std::vector<int> free_;
    std::vector<int> unsynced_;
    std::vector<int> changed_;
    BroadPhase broad_;
    std::function<void(int)> onLeave_;
};

}  // namespace engine
