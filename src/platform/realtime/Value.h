#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/Bytes.h"

namespace realtime {

// An enum value as it travels: its number, kept apart from plain ints so the receiver knows it asked for one.
struct Enum {
    int32_t value = 0;
    friend bool operator==(const Enum&, const Enum&) = default;
};

// One typed argument of a remote call, an instantiation datum or a stream value. Ints stay apart from
// floats; byte arrays carry records in their byte-array form.
class Value {
public:
    using List = std::vector<Value>;
    // The kinds, in wire order.
    enum class Kind : uint8_t { None, Bool, Int, Float, Text, Vector3, Quaternion, Enum, Bytes, List };
    static constexpr uint8_t kKindCount = static_cast<uint8_t>(Kind::List) + 1;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int32_t i) : v_(i) {}
    Value(float f) : v_(f) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(engine::Vector3 v) : v_(v) {}
    Value(engine::Quaternion q) : v_(q) {}
    Value(Enum e) : v_(e) {}
    Value(json::Bytes b) : v_(std::move(b)) {}
    Value(List l) : v_(std::move(l)) {}
    template <class E>
    requires std::is_enum_v<E>
    static Value Of(E e) { return Value(Enum{static_cast<int32_t>(e)}); }
    template <class Range>
    static Value ListOf(const Range& items) {
        List l;
        for (const auto& item : items) l.emplace_back(item);
        return Value(std::move(l));
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNone() const { return kind() == Kind::None; }
    // The value when it is of that kind, else none.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&v_);
    }
    template <class E>
    requires std::is_enum_v<E>
    bool GetEnum(E& out) const {
        const Enum* e = Get<Enum>();
        if (!e) return false;
        out = static_cast<E>(e->value);
        return true;
    }

    // A short text for log lines.
    std::string DebugText() const;
    static const char* KindName(Kind k);

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, bool, int32_t, float, std::string, engine::Vector3, engine::Quaternion, Enum,
                 json::Bytes, List>
        v_;
};

using Args = std::vector<Value>;

}  // namespace realtime
