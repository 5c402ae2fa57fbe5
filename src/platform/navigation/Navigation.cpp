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
uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    return Fnv1a(std::string(bytes.begin(), bytes.end()));
}

// A cache file: this tag, the mesh's size and its hash (8 bytes each, little end first), then the mesh.
// Detour trusts the counts inside a mesh, so a file cut short or changed on disk must never reach it.
constexpr char kCacheTag[8] = {'N', 'A', 'V', 'M', 'E', 'S', 'H', '1'};
constexpr size_t kCacheHeader = sizeof kCacheTag + 16;

void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
uint64_t GetU64(const std::string& in, size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// The mesh bytes of a cache file's contents; false when the file is not a whole, unchanged one.
bool ReadCacheFile(const std::string& contents, std::vector<uint8_t>& bytes) {
    if (contents.size() < kCacheHeader ||
        contents.compare(0, sizeof kCacheTag, kCacheTag, sizeof kCacheTag) != 0)
        return false;
    uint64_t size = GetU64(contents, sizeof kCacheTag);
    if (size != contents.size() - kCacheHeader) return false;
    bytes.assign(contents.begin() + kCacheHeader, contents.end());
    return Fnv1a(bytes) == GetU64(contents, sizeof kCacheTag + 8);
}
}  // namespace

Navigation::Navigation(engine::World& world)
    : world_(world), cacheFolder_(world.dataDir() / "NavMeshCache") {}

Navigation& Navigation::Of(engine::World& world) {
    return world.Module<Navigation>();
}

std::filesystem::path Navigation::CachePathFor(const MapLayout& layout, const std::string& layoutText) const {
    char hex[17];
    std::snprintf(
        hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(Fnv1a(layoutText + "#" + std::to_string(NavMesh::kBuildVersion))));
    return cacheFolder_ / (layout.name + "-" + hex + ".navmesh");
}

std::shared_ptr<const NavMesh> Navigation::MeshFor(const MapLayout& layout, const std::string& layoutText) {
    const auto path = CachePathFor(layout, layoutText);
    std::string error;
    if (std::ifstream in{path, std::ios::binary}) {
        std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<uint8_t> bytes;
        if (!ReadCacheFile(contents, bytes))
            error = "cut short or changed";
        else if (auto mesh = NavMesh::Load(bytes, &error))
            return mesh;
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
    std::string contents(kCacheTag, sizeof kCacheTag);
    PutU64(contents, mesh->bytes().size());
    PutU64(contents, Fnv1a(mesh->bytes()));
    contents.append(mesh->bytes().begin(), mesh->bytes().end());
    // Written aside and then moved into place, so a reader never sees half a file.
    auto partial = path;
    partial += ".partial";
    bool written = false;
    {
        std::ofstream out{partial, std::ios::binary | std::ios::trunc};
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        written = static_cast<bool>(out);
    }
    if (written) std::filesystem::rename(partial, path, ec);
    if (!written || ec) {
        std::filesystem::remove(partial, ec);
        world_.console().Warning("Navigation: could not cache the mesh at " + path.string() +
                                 "; it is built again next time");
    }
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
