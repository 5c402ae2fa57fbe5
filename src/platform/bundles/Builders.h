#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace bundles {

class AssetBundle;

// The builders that bundle files name. A bundle carries descriptions, not code: a template asset names a
// template builder and gives it parameters, a scene entry names a scene builder. The folders that own the
// builders register them at start-up, like the app's own templates and scenes.
class Builders {
public:
    // Makes the template's object tree at the scene root and returns its root.
    using TemplateBuilder =
        std::function<engine::GameObject*(engine::World&, const nlohmann::ordered_json& params)>;
    // Builds the objects of a scene; the bundle that holds the scene is given for its other assets.
    using SceneBuilder =
        std::function<void(engine::World&, const nlohmann::ordered_json& params, const AssetBundle& bundle)>;

    static Builders& Global();

    void RegisterTemplateBuilder(const std::string& name, TemplateBuilder build);
    void RegisterSceneBuilder(const std::string& name, SceneBuilder build);
    const TemplateBuilder* FindTemplateBuilder(const std::string& name) const;
    const SceneBuilder* FindSceneBuilder(const std::string& name) const;

private:
    std::map<std::string, TemplateBuilder> templates_;
    std::map<std::string, SceneBuilder> scenes_;
};

}  // namespace bundles
