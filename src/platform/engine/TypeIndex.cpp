#include "platform/engine/TypeIndex.h"

#include "platform/engine/ObjectRegistry.h"

namespace engine {

TypeIndex::Members& TypeIndex::MembersOf(std::type_index type, Matcher matches) {
    auto it = byType_.find(type);
    if (it != byType_.end()) return *it->second;
    auto members = std::make_unique<Members>();
    members->matches = matches;
    objects_.FindFirst([&](GameObject* go) {
        for (auto& c : go->components())
            if (!c->IsDestroyed() && matches(c.get())) members->components.emplace(OrderOf(c.get()), c.get());
        return false;
    });
    Members* raw = members.get();
    asked_.push_back(raw);
    byType_.emplace(type, std::move(members));
    return *raw;
}

TypeIndex::ClassTypes& TypeIndex::TypesOf(const Component* c) {
    ClassTypes& types = byClass_[&typeid(*c)];
    for (; types.checked < asked_.size(); ++types.checked)
        if (asked_[types.checked]->matches(c)) types.members.push_back(asked_[types.checked]);
    return types;
}

void TypeIndex::Add(Component* c) {
    if (asked_.empty()) return;
    // A new object's component goes last: the hint spares the walk down the tree.
    for (Members* m : TypesOf(c).members) m->components.emplace_hint(m->components.end(), OrderOf(c), c);
}

void TypeIndex::Remove(Component* c) {
    if (asked_.empty()) return;
    for (Members* m : TypesOf(c).members) m->components.erase(OrderOf(c));
}

void TypeIndex::Clear() {
    byClass_.clear();
    asked_.clear();
    byType_.clear();
}

}  // namespace engine
