#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Resources.h"

namespace bundles {

// One named asset of a bundle (or of the app's own resources): a text, an object template, or a map layout
// (structured data that a map scene reads).
class Asset {
public:
    enum class Kind { Text, Template, MapLayout };

    Kind kind = Kind::Text;
    std::string name;
    std::string text;             // Text
    engine::TemplatePtr templ;    // Template
    nlohmann::ordered_json data;  // MapLayout

    bool isText() const { return kind == Kind::Text; }
    bool isTemplate() const { return kind == Kind::Template; }
    bool isMapLayout() const { return kind == Kind::MapLayout; }
};

using AssetPtr = std::shared_ptr<const Asset>;

}  // namespace bundles
