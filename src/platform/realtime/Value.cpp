/*
 * Turns values and their kinds into short text meant for people, not for reading back:
 * quaternions, byte arrays and lists are reduced to a word or a size.
 */
#include "platform/realtime/Value.h"

namespace realtime {

const char* Value::KindName(Kind k) {
    // Indexed by the number of the kind, so the order must follow the Kind enum.
    static const char* const names[kKindCount] = {"none",    "bool",       "int",  "float", "text",
                                                  "vector3", "quaternion", "enum", "bytes", "list"};
    auto i = static_cast<uint8_t>(k);
    return i < kKindCount ? names[i] : "?";
}

std::string Value::DebugText() const {
    // kind() is the index of the variant, whose alternatives stand in the order of Kind, so each
    // Get below finds its type and can be dereferenced without a check.
    switch (kind()) {
        case Kind::None:
            return "none";
        case Kind::Bool:
            return *Get<bool>() ? "true" : "false";
        case Kind::Int:
            return std::to_string(*Get<int32_t>());
        case Kind::Float:
            return std::to_string(*Get<float>());
        case Kind::Text:
            return "\"" + *Get<std::string>() + "\"";
        case Kind::Vector3: {
            const auto& v = *Get<engine::Vector3>();
            return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
        }
        case Kind::Quaternion:
            return "quaternion";
        case Kind::Enum:
            return "enum " + std::to_string(Get<Enum>()->value);
        case Kind::Bytes:
            return std::to_string(Get<json::Bytes>()->size()) + " bytes";
        case Kind::List:
            return "list of " + std::to_string(Get<List>()->size());
    }
    return "?";
}

}  // namespace realtime
