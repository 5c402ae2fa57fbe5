/*
 * Fetches asset bundles for one world, from the device cache or over the web, and keeps each
 * loaded one under its name until it is unloaded. Both routes parse the bytes and meet in End,
 * which puts the bundle in the loaded map, registers its scenes and completes the request. The
 * cache route goes through Later so that it too ends in a later frame, while a download ends in
 * its transfer's callback. Running downloads are held weakly, just to copy their progress.
 */
#include "platform/bundles/BundleSystem.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bundles/Builders.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/World.h"
#include "platform/web/WebModule.h"

namespace bundles {

namespace {
constexpr std::string_view kInstallPlaceholder = "{install}";
}

BundleSystem::BundleSystem(engine::World& world)
    : world_(world), settings_{DefaultInstallDir()}, cache_(world.dataDir() / "AssetBundleCache") {
    // The web module polls its transfers in the same phase; made first, it polls first.
    world.Module<web::WebModule>();
    world.AddFrameHook(engine::FramePhase::Animators, [this] { UpdateProgress(); });
}

BundleSystem& BundleSystem::Of(engine::World& world) {
    return world.Module<BundleSystem>();
}

std::filesystem::path BundleSystem::DefaultInstallDir() {
    return engine::InstallDataDir();
}

std::string BundleSystem::ResolveAddress(const std::string& address) const {
    std::string out = address;
    for (size_t at = out.find(kInstallPlaceholder); at != std::string::npos;
         at = out.find(kInstallPlaceholder, at)) {
        // generic_string writes forward slashes on every platform, as a file address needs.
        std::string dir = settings_.installDir.generic_string();
        out.replace(at, kInstallPlaceholder.size(), dir);
        at += dir.size();
    }
    return out;
}

bool BundleSystem::IsVersionCached(const std::string& address, int version) const {
    return cache_.IsVersionCached(address, version);
}

// Requests for the same bundle are not merged: each parses its own copy, and one that reaches End
// while the other's bundle is loaded fails on the name.
BundleRequestPtr BundleSystem::LoadFromCacheOrDownload(const std::string& address, int version) {
    auto request = std::make_shared<BundleRequest>();
    request->address = address;
    request->version = version;
    if (cache_.IsVersionCached(address, version))
        FromCache(request);
    else
        Download(request);
    return request;
}

// Reads and parses at once but delivers later, which leaves the caller time to set onComplete. The
// posted function holds a share of the request, so it ends even if the caller lets go of it,
// unlike a download.
void BundleSystem::FromCache(const BundleRequestPtr& request) {
    request->fromCache = true;
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
    if (std::optional<std::string> bytes = cache_.Read(request->address, request->version, &error)) {
        bundle = AssetBundle::Parse(*bytes, &error);
        if (!bundle) error = "The cached bundle " + request->address + " is damaged: " + error;
    }
    Later([this, request, bundle, error] { End(request, bundle, error); }, world_.time().frameCount);
}

void BundleSystem::Download(const BundleRequestPtr& request) {
    // The request owns the transfer and the transfer keeps this callback, so a strong capture
    // would make a cycle. If the caller has dropped the request, the reply is ignored and not
    // cached.
    std::weak_ptr<BundleRequest> weak = request;
    // The transfer gets the resolved address, while the cache is keyed by the address as written,
    // so cached copies are still found when the install folder changes.
    request->download = world_.Module<web::WebModule>().Get(
        ResolveAddress(request->address), [this, weak](web::WebRequest& r) {
            BundleRequestPtr req = weak.lock();
            if (!req) return;
            if (!r.succeeded()) {
                std::string error = r.error;
                // A failure without a message of its own is told by its status, such as "HTTP/1.1
                // 404".
                if (error.empty()) error = "HTTP/1.1 " + std::to_string(r.responseCode);
                End(req, nullptr, error);
                return;
            }
            std::string bytes = r.text();
            std::string error;
            std::shared_ptr<AssetBundle> bundle = AssetBundle::Parse(bytes, &error);
            if (!bundle) {
                End(req, nullptr, "The downloaded bundle " + req->address + " is not a bundle: " + error);
                return;
            }
            // Stored only once the bytes have parsed, so a reply that is not a bundle stays out of
            // the cache. A failed store just warns, and the bundle is loaded all the same.
            std::string storeError;
            if (!cache_.Store(req->address, req->version, bytes, &storeError))
                world_.console().Warning(storeError);
            End(req, bundle, "");
        });
    downloads_.push_back(request);
}

void BundleSystem::End(const BundleRequestPtr& request, std::shared_ptr<AssetBundle> bundle,
                       std::string error) {
    if (bundle && error.empty()) {
        // The name is tested here, not when the request is made, since another request may have
        // loaded it in between. On a clash the request ends with an error and no bundle.
        if (loaded_.count(bundle->name())) {
            error = "The AssetBundle '" + request->address +
                    "' can't be loaded because another AssetBundle with the same files is already loaded.";
        } else {
            bundle->world_ = &world_;
            loaded_[bundle->name()] = bundle;
            // The scene loader holds the bundle weakly, so that a registered scene does not keep
            // it alive; the builder is looked up when the scene loads.
            std::weak_ptr<AssetBundle> weak = bundle;
            for (const AssetBundle::SceneEntry& scene : bundle->scenes()) {
                world_.resources().RegisterScene(scene.name, [weak, scene](engine::World& world) {
                    std::shared_ptr<AssetBundle> b = weak.lock();
                    const Builders::SceneBuilder* build = Builders::Global().FindSceneBuilder(scene.builder);
                    if (!b || !build) {
                        world.console().Error("Scene \"" + scene.name + "\" names the builder \"" +
                                              scene.builder + "\", which this build does not have.");
                        return;
                    }
                    (*build)(world, scene.params, *b);
                });
            }
            request->assetBundle = std::move(bundle);
        }
    }
    // The result is in place before Finish, so that whatever it notifies can read it.
    request->error = std::move(error);
    request->Finish();
    if (request->onComplete) {
        // Moved out before the call, so it runs once and the handler may set onComplete without
        // destroying the function it is running in.
        auto cb = std::move(request->onComplete);
        request->onComplete = nullptr;
        cb(*request);
    }
}

void BundleSystem::Later(std::function<void()> fn, int64_t askedFrame) {
    // askedFrame is passed on unchanged: asked in frame 10, a run in frame 10 posts again and a
    // run in frame 11 calls fn.
    world_.Post([this, fn = std::move(fn), askedFrame]() mutable {
        // Completions posted during a frame run in that frame's completions pass; wait for a later one.
        if (world_.time().frameCount == askedFrame) {
            Later(std::move(fn), askedFrame);
            return;
        }
        fn();
    });
}

void BundleSystem::UpdateProgress() {
    std::erase_if(downloads_, [](const std::weak_ptr<BundleRequest>& w) {
        BundleRequestPtr r = w.lock();
        if (!r || r->isDone) return true;
        if (r->download) r->progress = r->download->progress;
        return false;
    });
}

std::shared_ptr<AssetBundle> BundleSystem::FindLoaded(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

// Returns shares in name order, so a caller may unload bundles while walking the list.
std::vector<std::shared_ptr<AssetBundle>> BundleSystem::GetAllLoadedAssetBundles() const {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& [name, b] : loaded_) out.push_back(b);
    return out;
}

void BundleSystem::Unload(AssetBundle& bundle) {
    // Makes a second unload, or one of another world's bundle, do nothing.
    if (bundle.world_ != &world_) return;
    for (const AssetBundle::SceneEntry& scene : bundle.scenes())
        world_.resources().UnregisterScene(scene.name);
    bundle.world_ = nullptr;
    auto it = loaded_.find(bundle.name());
    // The erase comes last because the map may hold the last share, after which `bundle` would be
    // gone.
    if (it != loaded_.end() && it->second.get() == &bundle) loaded_.erase(it);
}

}  // namespace bundles
