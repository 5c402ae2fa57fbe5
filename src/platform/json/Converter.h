#pragma once

#include <string_view>

namespace json {

// The per-field value converters a record may attach to a field. Every converted field refuses a JSON
// null; None reads leniently and turns a null into the empty value of a text, list, map or record.
enum class Converter { None, ToBool, ToFloat, ToInt, ToListBool, ToListInt, ToListString, ToString };

constexpr std::string_view ConverterName(Converter converter) {
    switch (converter) {
        case Converter::None:
            return "None";
        case Converter::ToBool:
            return "ToBool";
        case Converter::ToFloat:
            return "ToFloat";
        case Converter::ToInt:
            return "ToInt";
        case Converter::ToListBool:
            return "ToListBool";
        case Converter::ToListInt:
            return "ToListInt";
        case Converter::ToListString:
            return "ToListString";
        case Converter::ToString:
            return "ToString";
    }
    return "?";
}

}  // namespace json
