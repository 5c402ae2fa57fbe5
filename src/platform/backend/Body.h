#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace backend {

// A request body: a JSON object handed over as a value (the in-process form, read without any text), or
// as JSON text (the network form, and what tests and outside callers may send). Copies share the value.
class Body {
public:
    // The empty body, {}.
    Body() = default;
    Body(nlohmann::json value);
    Body(std::string text);
    Body(const char* text) : Body(std::string(text)) {}

    // The value form; null for a text body.
    const nlohmann::json* value() const { return value_.get(); }
    std::shared_ptr<const nlohmann::json> shared() const { return value_; }
    // The value form handed over: the body's own value when no copy of the body shares it, else a copy;
    // null for a text body. The body is left empty.
    std::shared_ptr<nlohmann::json> TakeValue();
    // The text form; "" for a value body.
    const std::string& text() const { return text_; }
    // The body as JSON text, as the network form sends it.
    std::string ToText() const;
    // The body as a JSON value, for readers that want one whatever its form: null when its text is not JSON.
    nlohmann::json ToJson() const;

private:
    std::shared_ptr<nlohmann::json> value_;
    std::string text_;
};

}  // namespace backend
