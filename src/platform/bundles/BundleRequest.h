#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/web/WebRequest.h"

namespace bundles {

// A bundle fetched from the cache or downloaded (BundleSystem::LoadFromCacheOrDownload). It is answered
// in a later frame; `progress` follows the download. On success `assetBundle` is the loaded bundle, else
// `error` says why.
class BundleRequest : public engine::AsyncOperation {
public:
    std::string address;  // as the caller wrote it
    int version = 0;
    bool fromCache = false;
    std::shared_ptr<AssetBundle> assetBundle;
    // The transfer of a download; none when served from the cache.
    web::WebRequestPtr download;
    // Runs once when the request ends, after `completed`.
    std::function<void(BundleRequest&)> onComplete;

    bool succeeded() const { return isDone && error.empty() && assetBundle; }
};

using BundleRequestPtr = std::shared_ptr<BundleRequest>;

}  // namespace bundles
