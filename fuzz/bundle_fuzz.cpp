// Downloaded bundle files: any text is a bundle or a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/bundles/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto bundle = bundles::AssetBundle::Parse(text, &error);
    if (!bundle) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Each name a parsed bundle lists must also load; a listed asset that doesn't is a failure of
    // the parser, not of the input.
    for (const std::string& name : bundle->GetAllAssetNames())
        if (!bundle->LoadAsset(name)) std::abort();
    // The result is dropped: the call only has to return.
    bundle->GetAllScenePaths();
    return 0;
}
