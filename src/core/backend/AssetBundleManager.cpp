/*
 * Keeps a table of loaded asset bundles in step with a list from the backend and serves assets out
 * of it. A check sorts the list into bundles to keep, to load from the cache and to download.
 * LoadNext and DownloadNext then walk the two queues one bundle at a time, cached ones first, each
 * coroutine starting the next step until Finish reports completion. A failed bundle stops the walk
 * and raises an alert that leads to a new login. fetching_ holds the request whose bundle is not
 * yet in the table, so that a restarted check can drop it.
 */
#include "core/backend/AssetBundleManager.h"

#include "core/backend/BackendManager.h"
#include "core/framework/DamagedData.h"
#include "core/framework/Master.h"
#include "core/ui/LoginFailAlert.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/engine/Culture.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"

using engine::World;

engine::WorldLocal<engine::Ref<AssetBundleManager>> AssetBundleManager::_instance;

namespace {

std::string Term(const std::string& term) {
    return localization::LocalizationManager::GetTermTranslation(term);
}

// Formats in the device's culture, so the decimal sign follows the player's settings; an unknown
// culture falls back to the invariant one.
std::string Number(float v) {
    const engine::Culture* c = engine::Culture::Get(World::CurrentOrFail().device().culture);
    return (c ? *c : engine::Culture::Invariant()).FormatFloat(v);
}

}  // namespace

AssetBundleManager* AssetBundleManager::Instance() {
    World& world = World::CurrentOrFail();
    engine::Ref<AssetBundleManager>& slot = _instance.Get();
    if (slot) return slot.get();
    // A manager already in the world is taken before a new one is made, so that two do not keep
    // separate tables.
    if (AssetBundleManager* found = world.FindObjectOfType<AssetBundleManager>()) {
        slot = found;
        return found;
    }
    engine::GameObject* go = world.CreateGameObject("AssetBundleManager");
    // The loaded bundles must outlast a scene change, and so must the object that holds their
    // table.
    world.DontDestroyOnLoad(go);
    slot = go->AddComponent<AssetBundleManager>();
    return slot.get();
}

void AssetBundleManager::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool AssetBundleManager::SkippedOnThisPlatform(const AssetBundleInfo& info) const {
    Master::Platform platform = *Master::platform;
    // Only the two mobile platforms exclude each other's entries. On another platform, or for an
    // entry with another platform text, neither test holds and the bundle is taken.
    return (info.platform == "Android" && platform == Master::Platform::iOS) ||
           (info.platform == "iOS" && platform == Master::Platform::Android);
}

void AssetBundleManager::GetBaseDataAndCheck(std::function<void()> complete, std::function<void()> fail) {
    BackendManager::Instance()->GetTitleData(
        KEYBASEDATAONSERVER,
        [this, complete, fail](const std::string& text) {
            json::Result<AssetBundles> read = json::Deserialize<AssetBundles>(text);
            // Text that cannot be parsed leaves the previous assetBundles untouched, because the
            // list is replaced only after this test.
            if (!read) {
                world().console().Error("AssetBundleManager: " + KEYBASEDATAONSERVER + ": " + read.error());
                DamagedData::Report("The game data \"" + KEYBASEDATAONSERVER +
                                    "\" cannot be read: " + read.error());
                if (fail) fail();
                return;
            }
            assetBundles = std::move(read.value());
            CheckAndDownloadAssetBundles(complete, fail);
        },
        [fail](const std::string&) {
            if (fail) fail();
        });
}

void AssetBundleManager::CheckAndDownloadAssetBundles(std::function<void()> complete,
                                                      std::function<void()> fail) {
    // A check started while another runs takes over.
    StopAllCoroutines();
    // Has to follow StopAllCoroutines: the stopped coroutine can no longer pass its bundle to
    // Keep, so the bundle would stay loaded without an entry in the table.
    DropUnkept();
    // A stopped download cannot clear this itself, and Update would go on showing its progress.
    isDownloadingAssetBundles = false;
    // Local assets need no bundles: complete runs before this call returns, and the queues and the
    // table stay as they are.
    if (useLocalAssets) {
        SetActive(loginScreen.downloadingAssetBar, false);
        SetActive(loginScreen.loginButtons, false);
        if (loginScreen.downloadingAssetTitle)
            loginScreen.downloadingAssetTitle->gameObject()->SetActive(false);
        SetActive(loginScreen.loadingBar, true);
        if (complete) complete();
        return;
    }
    SetActive(loginScreen.downloadingAssetBar, true);
    SetActive(loginScreen.loginButtons, false);
    SetActive(loginScreen.loadingBar, false);
    if (loginScreen.downloadingAssetTitle) loginScreen.downloadingAssetTitle->gameObject()->SetActive(false);

    listAssetBundleNeedDownload.clear();
    listAssetBundleNeedLoad.clear();
    currentIndexDownloading = 0;
    currentIndexLoading = 0;
    // Stored because the walk goes on in coroutines after this call has returned.
    onComplete = std::move(complete);
    onFail = std::move(fail);

    // The table of loaded bundles is rebuilt from the list: a bundle loaded before with the same version
    // stays; one whose version changed, or that is no longer listed, is unloaded first, since two bundles of
    // one name cannot be loaded at once.
    std::map<std::string, std::shared_ptr<bundles::AssetBundle>> kept;
    // Runs parallel to kept: the list entry each bundle was loaded from, whose version the next
    // check compares.
    std::map<std::string, AssetBundleInfo> keptFrom;
    bundles::BundleSystem& system = bundles::BundleSystem::Of(world());
    for (const AssetBundleInfo& info : assetBundles.listAssetBundle) {
        if (SkippedOnThisPlatform(info)) continue;
        auto loaded = listLoadedAssetBundle.find(info.name);
        auto from = loadedFrom_.find(info.name);
        // A bundle loaded at version 3 and listed at 3 is kept. Listed at 4, it joins a queue and
        // the old copy is unloaded below.
        if (loaded != listLoadedAssetBundle.end() && loaded->second && loaded->second->isLoaded() &&
            from != loadedFrom_.end() && from->second.version == info.version) {
            kept[info.name] = loaded->second;
            keptFrom[info.name] = from->second;
            continue;
        }
        // Both queues are fetched with the same system call; the split lets cached bundles go
        // first and shows download progress just for the others.
        if (system.IsVersionCached(info.linkToAssetBundleOnServer, info.version))
            listAssetBundleNeedLoad.push_back(info);
        else
            listAssetBundleNeedDownload.push_back(info);
    }
    // Must come before the tables are replaced, since this loop still needs the old one, and
    // before LoadNext or DownloadNext starts a fetch.
    for (auto& [name, bundle] : listLoadedAssetBundle)
        if (bundle && !kept.count(name)) bundle->Unload();
    listLoadedAssetBundle = std::move(kept);
    loadedFrom_ = std::move(keptFrom);

    // LoadNext goes on to the downloads by itself, so starting one queue is enough. With both
    // empty, completion is reported within this call.
    if (!listAssetBundleNeedLoad.empty())
        LoadNext();
    else if (!listAssetBundleNeedDownload.empty())
        DownloadNext();
    else
        Finish();
}

void AssetBundleManager::LoadNext() {
    // An index past the end means the cached queue is done, and the walk moves to the downloads or
    // finishes.
    if (currentIndexLoading < static_cast<int>(listAssetBundleNeedLoad.size())) {
        StartCoroutine(LoadAssetBundle(listAssetBundleNeedLoad[currentIndexLoading]));
    } else if (!listAssetBundleNeedDownload.empty()) {
        currentIndexDownloading = 0;
        DownloadNext();
    } else {
        Finish();
    }
}

void AssetBundleManager::DownloadNext() {
    // With two entries, indexes 0 and 1 start a download; index 2 clears the flag and finishes.
    if (currentIndexDownloading < static_cast<int>(listAssetBundleNeedDownload.size())) {
        StartCoroutine(DownloadAssetBundle(listAssetBundleNeedDownload[currentIndexDownloading]));
    } else {
        isDownloadingAssetBundles = false;
        Finish();
    }
}

void AssetBundleManager::Finish() {
    if (onComplete) onComplete();
}

// The entry is taken by value because the coroutine still uses it after its waits, when a
// reference into the queue might no longer hold.
engine::Routine AssetBundleManager::LoadAssetBundle(AssetBundleInfo info) {
    loadingAssetBundle = info;
    isDownloadingAssetBundles = false;
    if (loginScreen.downloadingProgress)
        loginScreen.downloadingProgress->set_text(Term("CheckingAssetBundles"));
    bundles::BundleSystem& system = bundles::BundleSystem::Of(world());
    bundles::BundleRequestPtr request =
        system.LoadFromCacheOrDownload(info.linkToAssetBundleOnServer, info.version);
    // Set before the wait, so that a check started meanwhile finds the request in DropUnkept.
    fetching_ = request;
    co_await request;
    if (!request->succeeded()) {
        // A cached copy that cannot be loaded is dropped, so that the next login downloads it again.
        world().console().Log("Error");
        world().console().Log("Error: " + request->error);
        system.cache().Remove(info.linkToAssetBundleOnServer, info.version);
        DamagedData::Report(request->error + " (it is downloaded again at the next login)");
        ShowError(request->error);
        co_return;
    }
    // A cached scene bundle without scenes is let through.
    Keep(info, request->assetBundle);
    // Advanced only after success. A failure returns above without calling LoadNext, so the walk
    // ends there and onComplete is not called.
    ++currentIndexLoading;
    LoadNext();
}

engine::Routine AssetBundleManager::DownloadAssetBundle(AssetBundleInfo info) {
    downloadingAssetBundle = info;
    // Reset first, or Update would show the last bundle's progress against this one's size.
    currentDownloadingProgress = 0;
    if (ui::Text* title = loginScreen.downloadingAssetTitle.get()) {
        title->gameObject()->SetActive(true);
        // The index counts from 0 and the title from 1: index 2 of 5 entries shows "(3/5)".
        title->set_text(Term("DownloadingAssetBundlesTitle") + " (" +
                        std::to_string(currentIndexDownloading + 1) + "/" +
                        std::to_string(listAssetBundleNeedDownload.size()) + ")");
    }
    // From here Update writes the progress display each frame.
    isDownloadingAssetBundles = true;
    world().console().Log("Start Download Bundle: " + info.linkToAssetBundleOnServer + " - " +
                          std::to_string(info.version));
    bundles::BundleRequestPtr request = bundles::BundleSystem::Of(world()).LoadFromCacheOrDownload(
        info.linkToAssetBundleOnServer, info.version);
    fetching_ = request;
    // Runs beside this coroutine, which is suspended until the request completes; it ends by
    // itself once isDone is set.
    StartCoroutine(TrackProgress(request));
    co_await request;
    if (!request->succeeded()) {
        world().console().Log("Error: " + request->error);
        ShowError(request->error);
        co_return;
    }
    world().console().Log("Done");
    if (info.type == "Scene") {
        world().console().Log("Downloaded Scene: " + info.name + "-" + info.linkToAssetBundleOnServer + "-" +
                              std::to_string(info.version));
        if (request->assetBundle->GetAllScenePaths().empty()) ShowError(request->error);
        // During this wait the request is done but not yet kept, the case in which DropUnkept
        // unloads the bundle directly.
        co_await engine::WaitForSeconds{1};
    }
    // As with cached bundles, the bundle enters the table before the index moves on; a failed
    // download has returned by now and leaves the rest of the queue unfetched.
    Keep(info, request->assetBundle);
    ++currentIndexDownloading;
    DownloadNext();
}

// Samples the progress about ten times a second. The loop ends as soon as the request is done, so
// the last value stored may be below 1.
engine::Routine AssetBundleManager::TrackProgress(bundles::BundleRequestPtr request) {
    while (!request->isDone) {
        currentDownloadingProgress = request->progress;
        co_await engine::WaitForSeconds{0.1f};
    }
}

void AssetBundleManager::Keep(const AssetBundleInfo& info, std::shared_ptr<bundles::AssetBundle> bundle) {
    // Bundle and list entry are written together, because the next check keeps a bundle only if it
    // finds both.
    listLoadedAssetBundle[info.name] = std::move(bundle);
    loadedFrom_[info.name] = info;
    // The table holds the bundle from now on; left set, this would make the next check unload a
    // bundle in use.
    fetching_ = nullptr;
}

void AssetBundleManager::DropUnkept() {
    // Taken out of the member first, so that the same request is not dropped twice.
    bundles::BundleRequestPtr request = std::move(fetching_);
    fetching_ = nullptr;
    if (!request) return;
    // Loaded but not kept, it would stand in the way of the same bundle in the new check.
    if (request->isDone) {
        if (request->assetBundle) request->assetBundle->Unload();
    } else {
        // Still under way, so there is no bundle to unload yet; the callback does it on arrival.
        // It captures nothing and thus does not depend on this manager.
        request->onComplete = [](bundles::BundleRequest& done) {
            if (done.assetBundle) done.assetBundle->Unload();
        };
    }
}

void AssetBundleManager::ShowError(const std::string& content) {
    // The new login is handed to the alert as a callback and is not started here.
    LoginFailAlert::Show([] { Master::Instance()->ReLogin(false); }, content);
}

void AssetBundleManager::Update() {
    if (!isDownloadingAssetBundles) return;
    // Sizes are shown in kb as listed: a fileSize of 2000 at progress 0.25 reads as 500 of 2000.
    float size = downloadingAssetBundle.fileSize;
    if (loginScreen.downloadingProgress)
        loginScreen.downloadingProgress->set_text(Number(currentDownloadingProgress * size) + " kb/" +
                                                  Number(size) + " kb");
    if (loginScreen.downloadingAssetForceground)
        loginScreen.downloadingAssetForceground->set_fillAmount(currentDownloadingProgress);
}

bundles::AssetPtr AssetBundleManager::GetAssetBundle(const std::string& assetRootName,
                                                     const std::string& pathToAsset) {
    // The root name plays no part here. The path is tried as text first and then as a template, so
    // text wins if both exist; null means neither was found.
    if (useLocalAssets) {
        engine::Resources& resources = world().resources();
        auto asset = std::make_shared<bundles::Asset>();
        asset->name = pathToAsset;
        if (std::optional<std::string> text = resources.LoadText(pathToAsset)) {
            asset->kind = bundles::Asset::Kind::Text;
            asset->text = std::move(*text);
            return asset;
        }
        if (engine::TemplatePtr templ = resources.LoadTemplate(pathToAsset)) {
            asset->kind = bundles::Asset::Kind::Template;
            asset->templ = std::move(templ);
            return asset;
        }
        return nullptr;
    }
    // Finds just what the last check kept or loaded so far. An unknown name and an empty entry are
    // treated alike: logged, then null.
    auto it = listLoadedAssetBundle.find(assetRootName);
    if (it == listLoadedAssetBundle.end() || !it->second) {
        world().console().Error("AssetBundleManager: The given key '" + assetRootName +
                                "' was not present in the dictionary.");
        return nullptr;
    }
    return it->second->LoadAsset(pathToAsset);
}
