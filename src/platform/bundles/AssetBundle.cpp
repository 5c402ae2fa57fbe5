/*
 * Turns the JSON text of a bundle into an AssetBundle and answers lookups on it. Parse checks the
 * header first, then fills the assets and the scenes, and the first fault ends it through Fail
 * with no bundle. Template assets and scene entries hold only a builder's name and its parameters.
 * A template looks its builder up each time it is built, so Parse succeeds even for a builder that
 * is not registered.
 */
#include "platform/bundles/AssetBundle.h"

#include "platform/bundles/Builders.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/engine/World.h"
#include "platform/json/Parse.h"

namespace bundles {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "arena-bundle";
constexpr int kFormatVersion = 1;

// Lets Parse refuse in one statement; a caller that wants no reason passes a null `error`.
std::shared_ptr<AssetBundle> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return nullptr;
}

engine::TemplatePtr MakeTemplate(const std::string& assetName, const std::string& builder,
                                 const Json& params) {
    auto t = std::make_shared<engine::Template>();
    t->name = assetName;
    // The captures are copies because the template may outlive both the parsed JSON and the
    // bundle. An unknown builder name shows up only here, as a console error and a null object.
    t->build = [assetName, builder, params](engine::World& world) -> engine::GameObject* {
        const Builders::TemplateBuilder* b = Builders::Global().FindTemplateBuilder(builder);
        if (!b) {
            world.console().Error("Template \"" + assetName + "\" names the builder \"" + builder +
                                  "\", which this build does not have.");
            return nullptr;
        }
        return (*b)(world, params);
    };
    return t;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string_view text, std::string* error) {
    // Bundles are downloaded: the read is bounded in depth, so no later copy or dump of it goes deep.
    Json root;
    std::string problem;
    if (!json::ParseText(text, root, problem))
        return Fail(error, "the bundle file is not valid JSON: " + problem);
    if (!root.is_object()) return Fail(error, "the bundle file is not a JSON object");
    auto format = root.find("format");
    // A format that is not a string compares unequal as well, so it needs no type check of its
    // own.
    if (format == root.end() || *format != kFormat) return Fail(error, "the file is not an asset bundle");
    auto version = root.find("formatVersion");
    // The integer check matters because a JSON 1.0 would compare equal to 1.
    if (version == root.end() || !version->is_number_integer() || *version != kFormatVersion)
        return Fail(error, "the bundle's format version is not one this build reads");
    auto name = root.find("name");
    if (name == root.end() || !name->is_string() || name->get<std::string>().empty())
        return Fail(error, "the bundle has no name");

    // Parse never sets world_, so a new bundle counts as not loaded.
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = name->get<std::string>();

    if (auto assets = root.find("assets"); assets != root.end()) {
        if (!assets->is_object()) return Fail(error, "\"assets\" is not an object");
        for (auto it = assets->begin(); it != assets->end(); ++it) {
            const std::string& assetName = it.key();
            const Json& a = it.value();
            std::string where = "asset \"" + assetName + "\"";
            if (assetName.empty()) return Fail(error, "an asset has no name");
            if (!a.is_object()) return Fail(error, where + " is not an object");
            auto asset = std::make_shared<Asset>();
            asset->name = assetName;
            // The first key found decides the kind: an entry with both "text" and "template"
            // becomes a text, and its template is ignored.
            if (auto t = a.find("text"); t != a.end()) {
                asset->kind = Asset::Kind::Text;
                // A value such as {"a": 1} is stored as the text {"a":1}, and the number 5 as "5".
                asset->text = t->is_string() ? t->get<std::string>() : t->dump();
            } else if (auto b = a.find("template"); b != a.end()) {
                if (!b->is_string() || b->get<std::string>().empty())
                    return Fail(error, where + " names no template builder");
                // The contains check must come first: reading a missing key of a const JSON object
                // with [] is undefined.
                Json params = a.contains("params") ? a["params"] : Json::object();
                asset->kind = Asset::Kind::Template;
                asset->templ = MakeTemplate(assetName, b->get<std::string>(), params);
            } else if (auto l = a.find("layout"); l != a.end()) {
                asset->kind = Asset::Kind::MapLayout;
                asset->data = *l;
            } else {
                return Fail(error, where + " is neither a text, a template nor a layout");
            }
            // The map sorts by name, so the file's order is kept in this second list. Both must be
            // filled together, or GetAllAssetNames and LoadAsset would disagree.
            bundle->assetOrder_.push_back(assetName);
            bundle->assets_[assetName] = std::move(asset);
        }
    }

    if (auto scenes = root.find("scenes"); scenes != root.end()) {
        if (!scenes->is_array()) return Fail(error, "\"scenes\" is not a list");
        for (const Json& s : *scenes) {
            if (!s.is_object()) return Fail(error, "a scene entry is not an object");
            auto n = s.find("name");
            auto b = s.find("builder");
            if (n == s.end() || !n->is_string() || n->get<std::string>().empty())
                return Fail(error, "a scene entry has no name");
            if (b == s.end() || !b->is_string() || b->get<std::string>().empty())
                return Fail(error, "scene \"" + n->get<std::string>() + "\" names no scene builder");
            bundle->scenes_.push_back({n->get<std::string>(), b->get<std::string>(),
                                       s.contains("params") ? s["params"] : Json::object()});
        }
    }
    return bundle;
}

// The answer shares ownership, so an asset stays usable after its bundle is destroyed.
AssetPtr AssetBundle::LoadAsset(const std::string& assetName) const {
    auto it = assets_.find(assetName);
    return it == assets_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return assetOrder_;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& s : scenes_) out.push_back(s.name);
    return out;
}

void AssetBundle::Unload() {
    if (world_) BundleSystem::Of(*world_).Unload(*this);
}

}  // namespace bundles
