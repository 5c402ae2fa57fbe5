#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

namespace json {

// The failure side of a Result: a text for the log or an onFail callback.
struct Error {
    std::string text;
};

// A value or an error text; the small stand-in for std::expected that every module can return.
// value() on an error is a programming fault and aborts: check ok() first.
template <class T>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return *Checked(); }
    const T& value() const& { return *Checked(); }
    T&& value() && { return std::move(*Checked()); }

    T value_or(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }

    // Empty when ok().
    const std::string& error() const {
        static const std::string kNone;
        return ok() ? kNone : std::get<1>(state_).text;
    }

private:
    T* Checked() const {
        if (!ok()) {
            std::fprintf(stderr, "json::Result::value() on an error: %s\n", std::get<1>(state_).text.c_str());
            std::abort();
        }
        return const_cast<T*>(&std::get<0>(state_));
    }

    std::variant<T, Error> state_;
};

// Success without a value, or an error text.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error.text)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
    bool failed_ = false;
};

using Status = Result<void>;

}  // namespace json
