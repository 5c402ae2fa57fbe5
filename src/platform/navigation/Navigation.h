#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/navigation/MapLayout.h"
#include "platform/navigation/NavMesh.h"

namespace engine {
class World;
}

namespace navigation {

// The navigation meshes of one world: `navigation::Navigation::Of(world)`. A map scene sets the mesh of its
// layout as the active one while it stays loaded. Built meshes are cached in the data folder beside the
// bundle cache ("NavMeshCache/<map>-<hash of layout and build settings>.navmesh"), so a map is built once per
// change.
class Navigation {
public:
    explicit Navigation(engine::World& world);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    static Navigation& Of(engine::World& world);

    const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
    // The mesh of a layout read from `layoutText`: the cached copy when there is one, else built and cached.
    // None (logged) when it cannot be built.
    std::shared_ptr<const NavMesh> MeshFor(const MapLayout& layout, const std::string& layoutText);
    std::filesystem::path CachePathFor(const MapLayout& layout, const std::string& layoutText) const;

    // The mesh agents walk on while the current scene stays; none clears it.
    void SetActiveMesh(std::shared_ptr<const NavMesh> mesh);
    std::shared_ptr<const NavMesh> activeMesh() const;

    // Meshes built (not read from the cache) so far, for tests.
    int buildCount() const { return builds_; }

private:
    engine::World& world_;
    std::filesystem::path cacheFolder_;
    std::shared_ptr<const NavMesh> active_;
    int activeScene_ = 0;
    int builds_ = 0;
};

}  // namespace navigation
