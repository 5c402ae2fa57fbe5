#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/Asset.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WorldLocal.h"
#include "platform/json/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Downloaded content: reads the bundle list from title data "AssetBundles_New", loads each listed bundle
// from the device's cache or downloads it, shows the progress on the login screen, keeps the loaded bundles
// by name for the run and hands out their assets.
class AssetBundleManager : public engine::Component {
    ENGINE_CLASS(AssetBundleManager, engine::Component)

    struct AssetBundleInfo {
        std::string name;
        std::string linkToAssetBundleOnServer;
        int version = 0;
        float fileSize = 0;
        std::string type;
        std::string platform = "Android";

        JSON_RECORD(AssetBundleInfo, JSON_FIELD(name), JSON_FIELD(linkToAssetBundleOnServer),
                    JSON_FIELD(version), JSON_FIELD(fileSize), JSON_FIELD(type), JSON_FIELD(platform))
    };

    struct AssetBundles {
        std::vector<AssetBundleInfo> listAssetBundle;

        JSON_RECORD(AssetBundles, JSON_FIELD(listAssetBundle))
    };

    // The widgets of the login screen that the check drives; the login screen hands them over. Any of them
    // may be none.
    struct LoginScreen {
        engine::Ref<engine::GameObject> downloadingAssetBar;
        engine::Ref<ui::Image> downloadingAssetForceground;
        engine::Ref<ui::Text> downloadingAssetTitle;
        engine::Ref<ui::Text> downloadingProgress;
        engine::Ref<engine::GameObject> loginButtons;
        engine::Ref<engine::GameObject> loadingBar;
    };

    static engine::WorldLocal<engine::Ref<AssetBundleManager>> _instance;
    static inline const std::string KEYBASEDATAONSERVER = "AssetBundles_New";

    bool useLocalAssets = false;
    AssetBundles assetBundles;
    std::vector<AssetBundleInfo> listAssetBundleNeedDownload;
    std::vector<AssetBundleInfo> listAssetBundleNeedLoad;
    AssetBundleInfo downloadingAssetBundle;
    AssetBundleInfo loadingAssetBundle;
    float currentDownloadingProgress = 0;
    int currentIndexDownloading = 0;
    int currentIndexLoading = 0;
    bool isDownloadingAssetBundles = false;
    std::function<void()> onComplete;
    std::function<void()> onFail;
    std::map<std::string, std::shared_ptr<bundles::AssetBundle>> listLoadedAssetBundle;
    LoginScreen loginScreen;

    // The stored instance; else one on an active object of the loaded scenes; else a new kept object.
    static AssetBundleManager* Instance();

    void GetBaseDataAndCheck(std::function<void()> onComplete, std::function<void()> onFail);
    // onComplete runs once every listed bundle is loaded; onFail is kept but not called.
    void CheckAndDownloadAssetBundles(std::function<void()> onComplete, std::function<void()> onFail);
    // With useLocalAssets the app's own resource `pathToAsset`, else that asset of the loaded bundle
    // `assetRootName`. None (and an error line) when the bundle is not loaded; none when it lacks the asset.
    bundles::AssetPtr GetAssetBundle(const std::string& assetRootName, const std::string& pathToAsset);

protected:
    void Update() override;

private:
    void LoadNext();
    void DownloadNext();
    engine::Routine LoadAssetBundle(AssetBundleInfo info);
    engine::Routine DownloadAssetBundle(AssetBundleInfo info);
    engine::Routine TrackProgress(bundles::BundleRequestPtr request);
    void Keep(const AssetBundleInfo& info, std::shared_ptr<bundles::AssetBundle> bundle);
    void DropUnkept();
    void ShowError(const std::string& content);
    void Finish();
    bool SkippedOnThisPlatform(const AssetBundleInfo& info) const;
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);

    // The list entry each loaded bundle came from (its version tells whether a later check keeps it).
    std::map<std::string, AssetBundleInfo> loadedFrom_;
    // The fetch whose bundle is not kept yet; a check that takes over unloads that bundle.
    bundles::BundleRequestPtr fetching_;
};
