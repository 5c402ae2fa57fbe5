#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace social {

// The form of a graph post: text fields and binary fields (a photo upload).
struct GraphForm {
    struct Binary {
        std::vector<std::uint8_t> data;
        std::string fileName;
        std::string mimeType;
    };

    void AddField(const std::string& name, std::string value) { fields[name] = std::move(value); }
    void AddBinaryData(const std::string& name, std::vector<std::uint8_t> data, std::string fileName = "",
                       std::string mimeType = "") {
        binaries[name] = Binary{std::move(data), std::move(fileName), std::move(mimeType)};
    }
    bool empty() const { return fields.empty() && binaries.empty(); }

    std::map<std::string, std::string> fields;
    std::map<std::string, Binary> binaries;
};

}  // namespace social
