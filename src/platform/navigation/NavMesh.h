#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/navigation/MapLayout.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace navigation {

// The walkable surface of one map, built with Recast from its layout (the ground less the obstacles, kept an
// agent's radius away from them) and searched with Detour. Its surface lies up to one voxel (0.2) above
// the ground it was built from. The built mesh is a byte blob that can be cached.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh of a layout; none with the reason in `error`.
    static std::shared_ptr<NavMesh> Build(const MapLayout& layout, std::string* error);
    // A mesh from the bytes of Save; none when they do not make one.
    static std::shared_ptr<NavMesh> Load(const std::vector<uint8_t>& bytes, std::string* error);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // A point taken to the mesh and the polygon it lies on.
    struct Spot {
        uint64_t polygon = 0;
        engine::Vector3 point;
    };

    // The nearest point of the mesh within a few units of `p`; none off the mesh.
    std::optional<engine::Vector3> ClosestPoint(engine::Vector3 p) const;
    std::optional<Spot> NearestSpot(engine::Vector3 p) const;
    // The corners of the shortest walk from `from` to `to` (both taken to the mesh), ending at `to` or, when
    // it cannot be reached, at the reachable point nearest it. Empty when `from` is off the mesh.
    std::vector<engine::Vector3> FindPath(engine::Vector3 from, engine::Vector3 to) const;
    // The same to a goal already taken to the mesh by NearestSpot (none: off the mesh).
    std::vector<engine::Vector3> FindPathToSpot(engine::Vector3 from, const std::optional<Spot>& to) const;
    // Slides from `from` towards `to` along the surface: the walk stops at the mesh's edge.
    engine::Vector3 MoveAlongSurface(engine::Vector3 from, engine::Vector3 to) const;

    // Bumped when the build settings change, so cached meshes of older settings are rebuilt.
    static constexpr int kBuildVersion = 1;

private:
    NavMesh() = default;
    bool Init(std::vector<uint8_t> bytes, std::string* error);

    std::vector<uint8_t> bytes_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace navigation
