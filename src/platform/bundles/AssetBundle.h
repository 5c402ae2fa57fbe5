#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/Asset.h"

namespace engine {
class World;
}

namespace bundles {

// A bundle: one file holding named assets and, for a scene bundle, scene entries.
//
// The file is JSON:
//   {
//     "format": "arena-bundle", "formatVersion": 1,
//     "name": "JSON",
//     "assets": {
//       "ZombieMatchBaseData": {"text": "..."},       a text (a JSON value that is not a string stands
//                                                     for its own JSON text)
//       "Zombie_01": {"template": "Zombie", "params": {...}},   an object template: the builder it names
//                                                     (registered in code, see Builders) and its parameters
//       "Map_City_Layout": {"layout": {...}}          a map layout
//     },
//     "scenes": [{"name": "Map_City", "builder": "ArenaMap", "params": {...}}]
//   }
// "assets" and "scenes" may be left out. A bundle with scenes is a scene bundle: while it is loaded its
// scenes load by name like the app's own (World::LoadScene, LoadSceneAsync).
class AssetBundle {
public:
    struct SceneEntry {
        std::string name;
        std::string builder;
        nlohmann::ordered_json params;
    };

    // A bundle file's text; none with the reason in `error`. Texts nested deeper than json::kMaxTextDepth
    // are refused while reading.
    static std::shared_ptr<AssetBundle> Parse(std::string_view text, std::string* error);

    const std::string& name() const { return name_; }
    bool Contains(const std::string& assetName) const { return assets_.count(assetName) != 0; }
    // None when the bundle has no asset of that name.
    AssetPtr LoadAsset(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    bool isStreamedSceneAssetBundle() const { return !scenes_.empty(); }
    // The scene names, in file order.
    std::vector<std::string> GetAllScenePaths() const;
    const std::vector<SceneEntry>& scenes() const { return scenes_; }

    // Loaded into a world (see BundleSystem); false once unloaded.
    bool isLoaded() const { return world_ != nullptr; }
    // Unloads it from its world: its scenes are no longer loadable. Nothing when it is not loaded.
    void Unload();

private:
    friend class BundleSystem;
    std::string name_;
    std::map<std::string, AssetPtr> assets_;
    std::vector<std::string> assetOrder_;
    std::vector<SceneEntry> scenes_;
    engine::World* world_ = nullptr;
};

}  // namespace bundles
