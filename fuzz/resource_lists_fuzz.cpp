// Resource lists (clips, sprites, texts): the first byte picks the list, the rest is its text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::Resources resources;
    using Loader =
        engine::ResourceFolderReport (*)(engine::Resources&, const std::string&, const std::string&);
    const Loader loaders[] = {&engine::LoadClipList, &engine::LoadSpriteList, &engine::LoadTextList};
    const engine::ResourceFolderReport report = loaders[data[0] % 3](resources, text, "list.json");
    if (report.clips < 0 || report.sprites < 0 || report.texts < 0) std::abort();
    return 0;
}
