#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/physics/ColliderTable.h"
#include "platform/engine/physics/Overlap.h"

namespace engine {

// The trigger and contact entries of one physics module, with the rules Physics lists. A pair is kept while
// the two colliders' fat boxes overlap; at each physics step the colliders that moved since the last one
// look for new neighbours in the broad phase, and only the pairs of colliders that changed are tested again,
// so a step costs what moved, not the square of what exists.
template <class Traits>
class ContactPairs {
public:
    using Table = ColliderTable<Traits>;
    using TCollider = typename Traits::Collider;
    using TBody = typename Traits::Body;
    using Proxy = typename Table::Proxy;

    explicit ContactPairs(Table& table) : table_(table) {
        table_.SetOnLeave([this](int slot) { Forget(slot); });
    }
    ~ContactPairs() { table_.SetOnLeave(nullptr); }
    ContactPairs(const ContactPairs&) = delete;
    ContactPairs& operator=(const ContactPairs&) = delete;

    // After a physics step: the pairs that began to overlap since the last one report their entries.
    void DeliverEntries() {
        table_.Sync();
        // The lists of a step keep their room for the next one.
        std::vector<int>& changed = changed_;
        table_.TakeChanged(changed);
        for (int i : changed) {
            Proxy& p = table_.at(i);
            if (!p.boxMoved) continue;
            p.boxMoved = false;
            table_.broadPhase().Query(p.fat, [&](int j) {
                if (j != i) Connect(i, j);
            });
        }
        ++stamp_;
        std::vector<int>& retest = retest_;
        retest.clear();
        for (int i : changed)
            ForEachPair(i, [&](const Link& l) {
                if (pairs_[static_cast<size_t>(l.pair)].stamp != stamp_) {
                    pairs_[static_cast<size_t>(l.pair)].stamp = stamp_;
                    retest.push_back(l.pair);
                }
            });
        std::vector<Entry> entries;
        entries.swap(entries_);
        for (int k : retest) Retest(k, entries);
        std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
            return std::pair(x.a->GetInstanceID(), x.b->GetInstanceID()) <
                   std::pair(y.a->GetInstanceID(), y.b->GetInstanceID());
        });
        table_.broadPhase().Maintain();
        // Receivers may switch colliders off and on again: the entries were settled before the first one.
        for (const Entry& e : entries) Deliver(e);
        entries.clear();
        entries_.swap(entries);
    }

    size_t pairCount() const { return pairs_.size() - freePairs_.size(); }

private:
    struct Pair {
        int a = -1, b = -1;  // slots, lower first; -1 for a free record
        bool touching = false;
        uint64_t stamp = 0;
    };
    // The pair's colliders, the older first, with their bodies, as they were when it began to overlap.
    struct Entry {
        TCollider* a;
        TCollider* b;
        Ref<TBody> bodyA, bodyB;
        bool trigger;
    };

    // One of a slot's pairs, with the slot at its other end.
    struct Link {
        int pair;
        int other;
    };
    // A slot's pairs in the order they were made: the first few in line, in one array with the other
    // slots' (a changed collider's few pairs cost one read), the rest (the ground's, a wall's) beyond.
    static constexpr size_t kLinksInLine = 4;
    struct SlotLinks {
        uint32_t size = 0;
        Link first[kLinksInLine];
        std::vector<Link> more;
    };

    template <class F>
    void ForEachPair(int slot, F&& f) {
        const SlotLinks& s = LinksOf(slot);
        size_t inLine = std::min<size_t>(s.size, kLinksInLine);
        for (size_t n = 0; n < inLine; ++n) f(s.first[n]);
        for (const Link& l : s.more) f(l);
    }

    // A collider has a few neighbours: the shorter list of the two answers faster than a hash of all
    // pairs.
    void Connect(int i, int j) {
        if (i > j) std::swap(i, j);
        bool known = false;
        int from = LinksOf(i).size <= LinksOf(j).size ? i : j;
        int to = from == i ? j : i;
        ForEachPair(from, [&](const Link& l) { known = known || l.other == to; });
        if (known) return;
        int k = TakeSlot(pairs_, freePairs_);
        pairs_[static_cast<size_t>(k)] = Pair{i, j, false, 0};
        AddLink(i, {k, j});
        AddLink(j, {k, i});
    }

    SlotLinks& LinksOf(int slot) {
        auto at = static_cast<size_t>(slot);
        if (bySlot_.size() <= at) bySlot_.resize(at + 1);
        return bySlot_[at];
    }

    void AddLink(int slot, Link l) {
        SlotLinks& s = LinksOf(slot);
        if (s.size < kLinksInLine)
            s.first[s.size] = l;
        else
            s.more.push_back(l);
        ++s.size;
    }

    // Keeps the order of the others.
    void RemoveLink(int slot, int pair) {
        SlotLinks& s = LinksOf(slot);
        size_t inLine = std::min<size_t>(s.size, kLinksInLine);
        size_t at = 0;
        while (at < inLine && s.first[at].pair != pair) ++at;
        if (at == inLine) {
            if (std::erase_if(s.more, [&](const Link& l) { return l.pair == pair; }) == 0) return;
        } else {
            for (size_t n = at; n + 1 < inLine; ++n) s.first[n] = s.first[n + 1];
            if (!s.more.empty()) {
                s.first[inLine - 1] = s.more.front();
                s.more.erase(s.more.begin());
            }
        }
        --s.size;
    }

    void Disconnect(int k) {
        Pair& pr = pairs_[static_cast<size_t>(k)];
        RemoveLink(pr.a, k);
        RemoveLink(pr.b, k);
        pr = Pair{};
        freePairs_.push_back(k);
    }

    void Forget(int slot) {
        std::vector<int>& mine = forgetting_;  // its room kept for the next one
        mine.clear();
        ForEachPair(slot, [&](const Link& l) { mine.push_back(l.pair); });
        for (int k : mine) Disconnect(k);
    }

    void Retest(int k, std::vector<Entry>& entries) {
        Pair& pr = pairs_[static_cast<size_t>(k)];
        const Proxy& a = table_.at(pr.a);
        const Proxy& b = table_.at(pr.b);
        if (!a.fat.Overlaps(b.fat)) {
            Disconnect(k);
            return;
        }
        const TBody* bodyA = a.bodyId;
        const TBody* bodyB = b.bodyId;
        bool trigger = a.trigger || b.trigger;
        // The bounds first: most pairs fail there, on the slots' first cache lines.
        bool meet = a.bounds.Overlaps(b.bounds) && (trigger || bodyA || bodyB) &&
                    !(bodyA && bodyA == bodyB) && a.object != b.object &&
                    shapes::OverlapAny(a.shape, b.shape);
        if (meet && !pr.touching) {
            bool aFirst = a.id < b.id;
            entries.push_back(aFirst ? Entry{a.collider, b.collider, a.body, b.body, trigger}
                                     : Entry{b.collider, a.collider, b.body, a.body, trigger});
        }
        pr.touching = meet;
    }

    void Deliver(const Entry& e) {
        if (e.trigger) {
            TCollider* other = e.b;
            Send(e.a, e.bodyA.get(), Traits::kTriggerEnter, MessageArg(other));
            other = e.a;
            Send(e.b, e.bodyB.get(), Traits::kTriggerEnter, MessageArg(other));
        } else {
            typename Traits::Collision withB{e.b, e.b->gameObject()};
            Send(e.a, e.bodyA.get(), Traits::kCollisionEnter, MessageArg(withB));
            typename Traits::Collision withA{e.a, e.a->gameObject()};
            Send(e.b, e.bodyB.get(), Traits::kCollisionEnter, MessageArg(withA));
        }
    }

    // The object and, when the collider's body sits on another object, that object too.
    static void Send(TCollider* self, TBody* body, const char* method, const MessageArg& arg) {
        GameObject* own = self->gameObject();
        own->SendMessage(method, arg);
        if (body && body->gameObject() != own) body->gameObject()->SendMessage(method, arg);
    }

    Table& table_;
    std::vector<Pair> pairs_;
    std::vector<int> freePairs_;
    std::vector<SlotLinks> bySlot_;
    uint64_t stamp_ = 0;
    std::vector<int> changed_;
    std::vector<int> retest_;
    std::vector<int> forgetting_;
    std::vector<Entry> entries_;
};

}  // namespace engine
