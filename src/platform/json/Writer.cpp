#include "platform/json/Writer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace json {

namespace detail {

void AppendMember(Json& object, const std::string& key, Json value) {
    static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>())
        .emplace_back(key, std::move(value));
}

}  // namespace detail

namespace {

// Up to here every whole number is exact in a double, so its digits are the number itself.
constexpr double kWholeDigitsUpTo = 9007199254740992.0;  // 2^53

void AppendNumber(double number, std::string& out) {
    char buffer[32];
    const bool whole = std::trunc(number) == number && std::fabs(number) <= kWholeDigitsUpTo;
    const auto end = whole
                         ? std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed).ptr
                         : std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendText(const std::string& text, std::string& out) {
    out += detail::Json(text).dump(-1, ' ', false, detail::Json::error_handler_t::replace);
}

void DumpTo(const detail::Json& value, std::string& out) {
    using Type = detail::Json::value_t;
    switch (value.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendText(it.key(), out);
                out += ':';
                DumpTo(it.value(), out);
            }
            out += '}';
            break;
        }
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                DumpTo(element, out);
            }
            out += ']';
            break;
        }
        case Type::string:
            AppendText(value.get_ref<const std::string&>(), out);
            break;
        case Type::number_float: {
            const double number = value.get<double>();
            if (!std::isfinite(number)) {
                out += "null";  // as nlohmann writes it; the record writer never stores one
                break;
            }
            AppendNumber(number, out);
            break;
        }
        default:
            out += value.dump(-1, ' ', false, detail::Json::error_handler_t::replace);
            break;
    }
}

}  // namespace

std::string Dump(const nlohmann::ordered_json& value) {
    std::string out;
    DumpTo(value, out);
    return out;
}

}  // namespace json
