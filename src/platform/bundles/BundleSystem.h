#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleRequest.h"

namespace engine {
class World;
}

namespace bundles {

// The asset bundles of one world: `bundles::BundleSystem::Of(world)`. Bundles are fetched by address and
// version: from the cache in the world's data folder (folder "AssetBundleCache") when that version is
// there, else downloaded through the web module and then kept in the cache. A fetched bundle is loaded:
// it is found by its name until it is unloaded, and a scene bundle's scenes load by name meanwhile. Two
// bundles of one name are never loaded at once.
//
// Addresses may begin with "file://{install}/": "{install}" stands for the install folder, which holds the
// shipped bundles under "bundles/" (engine::InstallDataDir()).
class BundleSystem {
public:
    struct Settings {
        std::filesystem::path installDir;
    };

    explicit BundleSystem(engine::World& world);
    BundleSystem(const BundleSystem&) = delete;
    BundleSystem& operator=(const BundleSystem&) = delete;

    static BundleSystem& Of(engine::World& world);
    static std::filesystem::path DefaultInstallDir();

    Settings& settings() { return settings_; }
    BundleCache& cache() { return cache_; }
    // The address with "{install}" replaced.
    std::string ResolveAddress(const std::string& address) const;

    bool IsVersionCached(const std::string& address, int version) const;
    BundleRequestPtr LoadFromCacheOrDownload(const std::string& address, int version);

    std::shared_ptr<AssetBundle> FindLoaded(const std::string& name) const;
    std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles() const;
    void Unload(AssetBundle& bundle);

private:
    void FromCache(const BundleRequestPtr& request);
    void Download(const BundleRequestPtr& request);
    // Loads the parsed bundle into the world and ends the request.
    void End(const BundleRequestPtr& request, std::shared_ptr<AssetBundle> bundle, std::string error);
    void Later(std::function<void()> fn, int64_t askedFrame);
    void UpdateProgress();

    engine::World& world_;
    Settings settings_;
    BundleCache cache_;
    std::map<std::string, std::shared_ptr<AssetBundle>> loaded_;
    std::vector<std::weak_ptr<BundleRequest>> downloads_;
};

}  // namespace bundles
