#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <typeindex>
#include <utility>

#include "platform/json/Record.h"
#include "platform/json/Traits.h"

namespace json {

namespace detail {

// Objects already copied, so that two holders of one shared object in the source share one copy.
using CopyMemo = std::map<std::pair<const void*, std::type_index>, std::shared_ptr<void>>;

template <class T>
T CopyValue(const T& value, CopyMemo& memo);

template <Record T>
T CopyRecord(const T& source, CopyMemo& memo) {
    T copy = source;  // fields outside the list are copied as they are
    std::apply(
        [&](const auto&... field) {
            ((copy.*(field.member) = CopyValue(source.*(field.member), memo)), ...);
        },
        T::JsonFields());
    return copy;
}

template <class T>
T CopyValue(const T& value, CopyMemo& memo) {
    if constexpr (kIsShared<T>) {
        using Pointee = typename T::element_type;
        if (!value) return nullptr;
        const auto key =
            std::make_pair(static_cast<const void*>(value.get()), std::type_index(typeid(Pointee)));
        if (auto found = memo.find(key); found != memo.end())
            return std::static_pointer_cast<Pointee>(found->second);
        auto copy = std::make_shared<Pointee>();
        memo.emplace(key, copy);
        *copy = CopyValue(*value, memo);
        return copy;
    } else if constexpr (kIsVector<T>) {
        if constexpr (kIsScalar<typename T::value_type>) {
            return value;
        } else {
            T copy;
            copy.reserve(value.size());
            for (const auto& element : value) copy.push_back(CopyValue(element, memo));
            return copy;
        }
    } else if constexpr (kIsTextMap<T>) {
        T copy;
        for (const auto& [key, element] : value) copy.emplace(key, CopyValue(element, memo));
        return copy;
    } else if constexpr (Record<T>) {
        return CopyRecord(value, memo);
    } else {
        return value;
    }
}

}  // namespace detail

// A copy that shares nothing with `value`: every shared object it reaches through the field list is copied.
// A null pointer stays null.
template <class T>
T DeepCopy(const T& value) {
    detail::CopyMemo memo;
    return detail::CopyValue(value, memo);
}

}  // namespace json
