#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/json/Converter.h"
#include "platform/json/Traits.h"

// Declares a record's field list once, inside the struct:
//
//   struct RewardData {
//       std::string RewardID;
//       int Quantity = 0;
//       JSON_RECORD(RewardData, JSON_FIELD(RewardID, ToString), JSON_FIELD(Quantity))
//   };
//
// The list gives the JSON keys (the field names, in this order), the converter of each field and the
// record's name; reading, writing, copying and the byte-array form all walk it.
// clang-format off
#define JSON_RECORD(Type, ...)                                              \
    static constexpr std::string_view JsonRecordName() { return #Type; }   \
    static constexpr auto JsonFields() {                                    \
        using JsonSelf = Type;                                              \
        return std::make_tuple(__VA_ARGS__);                                \
    }

// A record that extends another: the base's fields first, then its own, one list for both.
#define JSON_RECORD_DERIVED(Type, Base, ...)                                \
    static constexpr std::string_view JsonRecordName() { return #Type; }   \
    static constexpr auto JsonFields() {                                    \
        using JsonSelf = Type;                                              \
        return std::tuple_cat(Base::JsonFields(), std::make_tuple(__VA_ARGS__)); \
    }

// One entry of JSON_RECORD: a field name and, optionally, one of the converters of json::Converter.
#define JSON_FIELD(name, ...) \
    ::json::Field<&JsonSelf::name __VA_OPT__(, ::json::Converter::__VA_ARGS__)> { #name }
// clang-format on

namespace json {

template <class>
struct MemberPointerTrait;
template <class C, class M>
struct MemberPointerTrait<M C::*> {
    using Class = C;
    using Member = M;
};

// Whether a converter may sit on a field of type M (a shared pointer is judged by what it points at).
template <class M>
constexpr bool ConverterFits(Converter converter) {
    using U = Unshared<M>;
    constexpr bool isList = kIsVector<U>;
    constexpr bool listOfWhole = [] {
        if constexpr (kIsVector<U>) return kIsWhole<typename U::value_type>;
        return false;
    }();
    constexpr bool listOfFloating = [] {
        if constexpr (kIsVector<U>) return kIsFloating<typename U::value_type>;
        return false;
    }();
    constexpr bool listOfBool = [] {
        if constexpr (kIsVector<U>) return std::is_same_v<typename U::value_type, bool>;
        return false;
    }();
    constexpr bool listOfText = [] {
        if constexpr (kIsVector<U>) return kIsText<typename U::value_type>;
        return false;
    }();
    switch (converter) {
        case Converter::None:
            return true;
        case Converter::ToInt:
            return kIsWhole<U> || listOfWhole;
        case Converter::ToFloat:
            return kIsFloating<U> || listOfFloating;
        case Converter::ToBool:
            return std::is_same_v<U, bool> || listOfBool;
        case Converter::ToString:
            return kIsText<U> || listOfText;
        case Converter::ToListInt:
            return isList && listOfWhole;
        case Converter::ToListBool:
            return isList && listOfBool;
        case Converter::ToListString:
            return isList && listOfText;
    }
    return false;
}

// One entry of a record's field list.
template <auto MemberPtr, Converter Conv = Converter::None>
struct Field {
    using Class = typename MemberPointerTrait<decltype(MemberPtr)>::Class;
    using Member = typename MemberPointerTrait<decltype(MemberPtr)>::Member;
    static constexpr auto member = MemberPtr;
    static constexpr Converter converter = Conv;
    static_assert(ConverterFits<Member>(Conv), "this converter does not fit the field's type");

    std::string_view name;
};

template <class T>
concept Record = requires {
    { T::JsonRecordName() } -> std::convertible_to<std::string_view>;
    T::JsonFields();
};

template <Record T>
constexpr std::string_view RecordName() {
    return T::JsonRecordName();
}

// The field list itself: a tuple of json::Field.
template <Record T>
constexpr auto Fields() {
    return T::JsonFields();
}

namespace detail {

template <class Visitor, class Member>
constexpr bool VisitOne(Visitor& visitor, std::string_view name, Converter converter, Member& member) {
    if constexpr (std::is_same_v<std::invoke_result_t<Visitor&, std::string_view, Converter, Member&>,
                                 bool>) {
        return visitor(name, converter, member);
    } else {
        visitor(name, converter, member);
        return true;
    }
}

}  // namespace detail

// Calls visitor(std::string_view name, json::Converter converter, Member& member) for each field in
// declaration order; const records give const members. A visitor that returns bool stops the walk by
// returning false; ForEachField then returns false.
template <class T, class Visitor>
requires Record<std::remove_const_t<T>>
constexpr bool ForEachField(T& record, Visitor&& visitor) {
    return std::apply(
        [&](const auto&... field) {
            return (detail::VisitOne(visitor, field.name, field.converter, record.*(field.member)) && ...);
        },
        std::remove_const_t<T>::JsonFields());
}

}  // namespace json
