#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace json {

template <class T>
struct IsVectorTrait : std::false_type {};
template <class T, class A>
struct IsVectorTrait<std::vector<T, A>> : std::true_type {};
template <class T>
inline constexpr bool kIsVector = IsVectorTrait<T>::value;

template <class T>
struct IsTextMapTrait : std::false_type {};
template <class T, class C, class A>
struct IsTextMapTrait<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
inline constexpr bool kIsTextMap = IsTextMapTrait<T>::value;

template <class T>
struct IsSharedTrait : std::false_type {};
template <class T>
struct IsSharedTrait<std::shared_ptr<T>> : std::true_type {};
template <class T>
inline constexpr bool kIsShared = IsSharedTrait<T>::value;

// The value a shared pointer points at; T itself otherwise.
template <class T>
struct UnsharedTrait {
    using type = T;
};
template <class T>
struct UnsharedTrait<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
using Unshared = typename UnsharedTrait<T>::type;

// Whole numbers: integer types other than bool, and enums (written as their numbers).
template <class T>
inline constexpr bool kIsWhole = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T>
inline constexpr bool kIsFloating = std::is_same_v<T, float> || std::is_same_v<T, double>;

template <class T>
inline constexpr bool kIsText = std::is_same_v<T, std::string>;

template <class T>
inline constexpr bool kIsScalar = std::is_same_v<T, bool> || kIsWhole<T> || kIsFloating<T> || kIsText<T>;

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace json
