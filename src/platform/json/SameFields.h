#pragma once

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/json/Record.h"
#include "platform/json/Traits.h"

namespace json {

namespace detail {

template <class T>
bool SameValue(const T& a, const T& b);

template <Record T>
bool SameRecord(const T& a, const T& b) {
    return std::apply(
        [&](const auto&... field) { return (SameValue(a.*(field.member), b.*(field.member)) && ...); },
        T::JsonFields());
}

template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (kIsShared<T>) {
        if (!a || !b) return !a && !b;
        return a == b || SameValue(*a, *b);
    } else if constexpr (kIsVector<T>) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return SameValue(x, y); });
    } else if constexpr (kIsTextMap<T>) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.first == y.first && SameValue(x.second, y.second);
        });
    } else if constexpr (Record<T>) {
        return SameRecord(a, b);
    } else if constexpr (kIsFloating<T>) {
        // Bit for bit: 0 and -0 are written differently, and a NaN is never the same.
        return std::memcmp(&a, &b, sizeof(T)) == 0 && a == b;
    } else {
        return a == b;
    }
}

}  // namespace detail

// Whether two values hold the same in every field their field lists write, so that both write the same
// text or bytes. Shared objects are compared by what they hold.
template <class T>
bool SameFields(const T& a, const T& b) {
    return detail::SameValue(a, b);
}

}  // namespace json
