#include "platform/navigation/Navigation.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/World.h"

namespace navigation {

namespace {
// FNV-1a: stable between runs and builds, unlike std::hash.
uint64_t Fnv1a(const std::string& text, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

Navigation::Navigation(engine::World& world) : world_(world), cacheFolder_(world.dataDir() / "NavMeshCache") {}

Navigation& Navigation::Of(engine::World& world) { return world.Module<Navigation>(); }

std::filesystem::path Navigation::CachePathFor(const MapLayout& layout, const std::string& layoutText) const {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(layoutText + "#" + std::to_string(NavMesh::kBuildVersion))));
    return cacheFolder_ / (layout.name + "-" + hex + ".navmesh");
}

std::shared_ptr<const NavMesh> Navigation::MeshFor(const MapLayout& layout, const std::string& layoutText) {
    const auto path = CachePathFor(layout, layoutText);
    std::string error;
    if (std::ifstream in{path, std::ios::binary}) {
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto mesh = NavMesh::Load(bytes, &error)) return mesh;
        world_.console().Warning("Navigation: the cached mesh " + path.string() + " is unreadable (" + error +
                                 "); building it again");
    }
    auto mesh = NavMesh::Build(layout, &error);
    if (!mesh) {
        world_.console().Error("Navigation: " + error);
        return nullptr;
    }
    ++builds_;
    std::error_code ec;
    std::filesystem::create_directories(cacheFolder_, ec);
    std::ofstream out{path, std::ios::binary | std::ios::trunc};
    out.write(reinterpret_cast<const char*>(mesh->bytes().data()), static_cast<std::streamsize>(mesh->bytes().size()));
    if (!out) world_.console().Warning("Navigation: could not cache the mesh at " + path.string() + "; it is built again next time");
    return mesh;
}

void Navigation::SetActiveMesh(std::shared_ptr<const NavMesh> mesh) {
    active_ = std::move(mesh);
    activeScene_ = world_.activeSceneId();
}

std::shared_ptr<const NavMesh> Navigation::activeMesh() const {
    return activeScene_ == world_.activeSceneId() ? active_ : nullptr;
}

}  // namespace navigation
