#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Overlap.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() > b.collider->GetInstanceID();
    });
}

using AnyShape2D = std::variant<std::monostate, shapes::Box2D, shapes::Circle>;

AnyShape2D ShapeOf(const Collider2D* c) {
    if (auto* b = dynamic_cast<const BoxCollider2D*>(c)) return b->worldShape();
    if (auto* k = dynamic_cast<const CircleCollider2D*>(c)) return k->worldShape();
    return std::monostate{};
}

bool Touch(const AnyShape2D& a, const AnyShape2D& b) {
    return std::visit(
        [](const auto& x, const auto& y) -> bool {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<Y, std::monostate>)
                return false;
            else if constexpr (requires { shapes::Overlap(x, y); })
                return shapes::Overlap(x, y);
            else
                return shapes::Overlap(y, x);
        },
        a, b);
}

void Send(Collider2D* self, Rigidbody2D* body, const char* method, const MessageArg& arg) {
    GameObject* own = self->gameObject();
    own->SendMessage(method, arg);
    if (body && body->gameObject() != own) body->gameObject()->SendMessage(method, arg);
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
    world.AddFrameHook(FramePhase::AfterFixedUpdate, [this] { DeliverEntries(); });
}

void Physics2D::DeliverEntries() {
    std::vector<Collider2D*> active = ActiveColliders(kAllLayers);
    std::vector<AnyShape2D> shapes;
    std::vector<Rigidbody2D*> bodies;
    for (Collider2D* c : active) {
        shapes.push_back(ShapeOf(c));
        bodies.push_back(c->gameObject()->GetComponentInParent<Rigidbody2D>());
    }
    std::set<std::pair<int64_t, int64_t>> now;
    std::vector<std::pair<size_t, size_t>> entered;
    for (size_t i = 0; i < active.size(); ++i)
        for (size_t j = i + 1; j < active.size(); ++j) {
            Collider2D* a = active[i];
            Collider2D* b = active[j];
            if (a->gameObject() == b->gameObject() || (bodies[i] && bodies[i] == bodies[j])) continue;
            if (!a->isTrigger() && !b->isTrigger() && !bodies[i] && !bodies[j]) continue;
            if (!Touch(shapes[i], shapes[j])) continue;
            std::pair<int64_t, int64_t> key{a->GetInstanceID(), b->GetInstanceID()};
            now.insert(key);
            if (!touching_.count(key)) entered.push_back({i, j});
        }
    touching_ = std::move(now);
    for (auto [i, j] : entered) {
        Collider2D* a = active[i];
        Collider2D* b = active[j];
        if (a->isTrigger() || b->isTrigger()) {
            Collider2D* other = b;
            Send(a, bodies[i], "OnTriggerEnter2D", MessageArg(other));
            other = a;
            Send(b, bodies[j], "OnTriggerEnter2D", MessageArg(other));
        } else {
            Collision2D withB{b, b->gameObject()};
            Send(a, bodies[i], "OnCollisionEnter2D", MessageArg(withB));
            Collision2D withA{a, a->gameObject()};
            Send(b, bodies[j], "OnCollisionEnter2D", MessageArg(withA));
        }
    }
}

Physics2D& Physics2D::Of(World& world) { return world.Module<Physics2D>(); }

void Physics2D::Register(Collider2D* c) { colliders_.emplace_back(c); }

void Physics2D::Forget(const Collider2D* c) {
    int64_t id = c->GetInstanceID();
    std::erase_if(touching_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

std::vector<Collider2D*> Physics2D::ActiveColliders(int layerMask) const {
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    std::vector<Collider2D*> out;
    for (auto& r : colliders_) {
        Collider2D* c = r.get();
        if (c->isActiveAndEnabled() && (layerMask & (1 << (c->gameObject()->layer() & 31)))) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Collider2D* a, Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : ActiveColliders(layerMask))
        if (c->OverlapPoint(point)) hits.push_back({c, c->gameObject(), point, {}, 0, c->isTrigger()});
    SortHits(hits);
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) const {
    Vector2 dir = direction.normalized();
    if (dir == Vector2{}) return OverlapPointAll(origin, layerMask);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : ActiveColliders(layerMask)) {
        shapes::RayHit2D h;
        if (!c->IntersectRay(origin, dir, h) || h.distance > distance) continue;
        hits.push_back({c, c->gameObject(), origin + dir * h.distance, h.normal, h.distance, c->isTrigger()});
    }
    SortHits(hits);
    return hits;
}

}  // namespace engine
