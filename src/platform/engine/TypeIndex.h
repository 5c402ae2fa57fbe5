#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PoolAllocator.h"

namespace engine {

class ObjectRegistry;

// Find by type without a look at every object. For each type that was asked for, the components that are
// of it (subclasses included), in the order find-by-type reads them: by their object's creation, then by
// their place on the object. A type's list is made on its first find and then kept as components come
// and go; which types a class of component belongs to is worked out once per class.
class TypeIndex {
public:
    explicit TypeIndex(const ObjectRegistry& objects) : objects_(objects) {}
    TypeIndex(const TypeIndex&) = delete;
    TypeIndex& operator=(const TypeIndex&) = delete;

    // The first (or every) component of the type on an object that is not destroyed; only active objects
    // unless asked. Enabled and disabled components alike.
    template <class T>
    T* First(bool includeInactive);
    template <class T>
    std::vector<T*> All(bool includeInactive);

    void Add(Component* c);
    void Remove(Component* c);
    void Clear();

private:
    using Order = std::pair<int64_t, int64_t>;  // object's instance id, component's instance id
    using Matcher = bool (*)(const Component*);
    struct Members {
        Matcher matches;
        // Nodes from a pool: a batch of new components fills neighbouring memory, not the heap's scattered
        // holes.
        std::map<Order, Component*, std::less<Order>, PoolAllocator<std::pair<const Order, Component*>>>
            components;
    };
    struct ClassTypes {
        size_t checked = 0;             // how many of `asked_` were tested
        std::vector<Members*> members;  // the asked types this class belongs to
    };

    template <class T>
    static bool Matches(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    Members& MembersOf(std::type_index type, Matcher matches);
    ClassTypes& TypesOf(const Component* c);
    static Order OrderOf(const Component* c) {
        return {c->gameObject()->GetInstanceID(), c->GetInstanceID()};
    }
    static bool Visible(const Component* c, bool includeInactive) {
        const GameObject* go = c->gameObject();
        return !c->IsDestroyed() && !go->IsDestroyed() && (includeInactive || go->activeInHierarchy());
    }

    const ObjectRegistry& objects_;
    std::unordered_map<std::type_index, std::unique_ptr<Members>> byType_;
    std::vector<Members*> asked_;  // in the order first asked
    // By the class's type record: one record may come twice from two libraries, then each keeps its own
    // entry.
    std::unordered_map<const std::type_info*, ClassTypes> byClass_;
};

template <class T>
T* TypeIndex::First(bool includeInactive) {
    for (auto& [order, c] : MembersOf(typeid(T), &Matches<T>).components)
        if (Visible(c, includeInactive)) return dynamic_cast<T*>(c);
    return nullptr;
}

template <class T>
std::vector<T*> TypeIndex::All(bool includeInactive) {
    std::vector<T*> out;
    for (auto& [order, c] : MembersOf(typeid(T), &Matches<T>).components)
        if (Visible(c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace engine
