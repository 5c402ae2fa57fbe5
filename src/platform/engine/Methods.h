#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// An argument passed by reference to a method called by name (a record sent is the sender's own object).
class MessageArg {
public:
    MessageArg() = default;
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, MessageArg>) MessageArg(T&& value)
        : ptr_(const_cast<void*>(static_cast<const void*>(&value))), type_(typeid(std::remove_cvref_t<T>)) {}

    bool empty() const { return ptr_ == nullptr; }
    template <class T>
    T* As() const {
        return (ptr_ && type_ == std::type_index(typeid(T))) ? static_cast<T*>(ptr_) : nullptr;
    }
    std::type_index type() const { return type_; }

private:
    void* ptr_ = nullptr;
    std::type_index type_ = typeid(void);
};

// Returns false when the argument does not fit the method (the caller logs).
using MethodThunk = bool (*)(Component&, const MessageArg&);

struct MethodEntry {
    std::string_view name;
    MethodThunk call;
};

// The named methods a class lists once; invocations, messages, animation events and template-bound handlers
// all use it. Lookups walk from the most derived class to its bases; entries call through member pointers,
// so overrides of virtual methods are honoured.
struct MethodTable {
    const MethodTable* base = nullptr;
    std::vector<MethodEntry> entries;

    const MethodEntry* Find(std::string_view name) const {
        for (const MethodTable* t = this; t; t = t->base)
            for (const auto& e : t->entries)
                if (e.name == name) return &e;
        return nullptr;
    }
};

namespace detail {
template <class M>
struct MemberTraits;
template <class C, class R>
struct MemberTraits<R (C::*)()> {
    using Class = C;
    using Arg = void;
};
template <class C, class R, class A>
struct MemberTraits<R (C::*)(A)> {
    using Class = C;
    using Arg = A;
};

template <auto M>
bool Thunk(Component& self, const MessageArg& arg) {
    using Traits = MemberTraits<decltype(M)>;
    using C = typename Traits::Class;
    auto& obj = static_cast<C&>(self);
    if constexpr (std::is_void_v<typename Traits::Arg>) {
        (void)arg;
        (obj.*M)();
        return true;
    } else {
        using A = std::remove_cvref_t<typename Traits::Arg>;
        A* a = arg.As<A>();
        if (!a) {
            if constexpr (std::is_default_constructible_v<A>) {
                if (arg.empty()) {
                    A def{};
                    (obj.*M)(def);
                    return true;
                }
            }
            return false;
        }
        (obj.*M)(*a);
        return true;
    }
}
}  // namespace detail

}  // namespace engine

// Inside a component class: its name, base, and the methods callable by name.
//   ENGINE_CLASS(Bullet, engine::Component)
//   ENGINE_CLASS_METHODS(Fighter, engine::Component, ENGINE_METHOD(HitByPlayerBullet),
//   ENGINE_METHOD(Respawn))
#define ENGINE_METHOD(Name)                            \
    ::engine::MethodEntry {                            \
#Name, &::engine::detail::Thunk < &Self::Name> \
    }

#define ENGINE_CLASS_METHODS(Class, Base, ...)                                                \
public:                                                                                       \
    using Self = Class;                                                                       \
    using Super = Base;                                                                       \
    static const ::engine::MethodTable& StaticMethodTable() {                                 \
        static const ::engine::MethodTable table{&Super::StaticMethodTable(), {__VA_ARGS__}}; \
        return table;                                                                         \
    }                                                                                         \
    const ::engine::MethodTable& Methods() const override {                                   \
        return StaticMethodTable();                                                           \
    }                                                                                         \
    std::string_view ClassName() const override {                                             \
        return #Class;                                                                        \
    }                                                                                         \
                                                                                              \
public:

#define ENGINE_CLASS(Class, Base) ENGINE_CLASS_METHODS(Class, Base)
